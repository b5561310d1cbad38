// The channel state machine, as the null back end keeps it by the game's clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/null_audio_device.h"

namespace audio {
namespace {

// A clip of exactly `seconds` (100 samples a second keeps the arithmetic exact).
ClipPtr ClipOf(float seconds, const char* name = "test") {
    // The cast drops any fraction of a sample, and ClipOf(0.0f) gives a clip with no samples,
    // which the tests use as the empty case.
    return std::make_shared<const Clip>(name, 100,
                                        std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.1f));
}

// GoogleTest builds a new fixture for each test, so volume, loop and clip settings never carry
// over from one test to the next.
class NullChannel : public testing::Test {
protected:
    NullAudioDevice device;
    // Must stay declared after the device: members are initialised in order and this one calls
    // into it.
    std::shared_ptr<Channel> channel = device.CreateChannel("effects");
};

TEST_F(NullChannel, StartsIdleWithFullVolume) {
    EXPECT_EQ(device.Name(), "null");
    EXPECT_FALSE(device.IsAudible());
    EXPECT_EQ(channel->Name(), "effects");
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->CurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(channel->ClipLength(), 0.0f);
    EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);
    EXPECT_FALSE(channel->Mute());
    EXPECT_FALSE(channel->Loop());
    channel->Play();  // no clip: nothing happens
    EXPECT_FALSE(channel->IsPlaying());
}

// Time moves only through Update, so the end can be bracketed: 0.5 + 0.49 = 0.99 s is still inside
// the one-second clip, and another 0.02 s takes it to 1.01 s, past the end. Finishing puts the
// time back to zero.
TEST_F(NullChannel, ClipPlaysForItsLength) {
    channel->Play(ClipOf(1.0f));
    EXPECT_FLOAT_EQ(channel->ClipLength(), 1.0f);
    EXPECT_TRUE(channel->IsPlaying());
    device.Update(0.5f);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Time(), 0.5f);
    device.Update(0.49f);
    EXPECT_TRUE(channel->IsPlaying());
    device.Update(0.02f);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Time(), 0.0f);
    EXPECT_NE(channel->CurrentClip(), nullptr);  // the clip stays set, ready to play again
    channel->Play();
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(NullChannel, PlayRestartsFromTheBeginning) {
    channel->Play(ClipOf(1.0f));
    device.Update(0.7f);
    // Had Play resumed instead of restarting, the two steps would add up to 1.4 s and the clip
    // would be over by the last check.
    channel->Play();
    EXPECT_FLOAT_EQ(channel->Time(), 0.0f);
    device.Update(0.7f);
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(NullChannel, LoopRepeatsUntilStoppedAndEndsThePassWhenSwitchedOff) {
    channel->SetLoop(true);
    channel->Play(ClipOf(1.0f));
    // 35 steps of 0.1 s make 3.5 s: three whole passes and half of the fourth. The check on the
    // time is loose because 0.1 has no exact float form and the rounding adds up.
    for (int i = 0; i < 35; ++i) device.Update(0.1f);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NEAR(channel->Time(), 0.5f, 1e-3f);
    channel->SetLoop(false);
    // From 0.5 s this reaches 0.9 s, short of the end; the next 0.2 s crosses it, and with looping
    // off the channel does not wrap.
    device.Update(0.4f);
    EXPECT_TRUE(channel->IsPlaying());  // the current pass plays out...
    device.Update(0.2f);
    EXPECT_FALSE(channel->IsPlaying());  // ...and then it stops
}

// The loop flag counts when the end is reached, not when Play is called. One step of 1.5 s
// overshoots the end, and the extra 0.5 s is carried into the next pass instead of being lost.
TEST_F(NullChannel, LoopSwitchedOnWhilePlayingKeepsGoing) {
    channel->Play(ClipOf(1.0f));
    channel->SetLoop(true);
    device.Update(1.5f);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NEAR(channel->Time(), 0.5f, 1e-4f);
}

TEST_F(NullChannel, StopSilencesClipAndOneShots) {
    channel->SetLoop(true);
    channel->Play(ClipOf(1.0f));
    // At two seconds long, this would still be sounding at the last check if Stop ended only the
    // looping clip.
    channel->PlayOneShot(ClipOf(2.0f));
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Time(), 0.0f);
    device.Update(0.1f);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(NullChannel, MuteKeepsPlayingSilently) {
    channel->Play(ClipOf(1.0f));
    channel->SetMute(true);
    EXPECT_TRUE(channel->Mute());
    // The clock runs on under mute: 0.6 s passes muted and 0.5 s after, so the clip ends at 1.1 s,
    // just as it would have unmuted.
    device.Update(0.6f);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Time(), 0.6f);
    channel->SetMute(false);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);  // muting never touches the volume
    device.Update(0.5f);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(NullChannel, VolumeClampsToTheUnitRange) {
    struct Case {
        float set;
        float expected;
    };
    // Infinity gives 0 and not 1, so values that are not finite are treated as silence instead of
    // being clamped to the nearer end. NaN needs its own handling, as it compares false with both
    // limits.
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{-0.3f, 0.0f},
                         Case{2.0f, 1.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                         Case{std::numeric_limits<float>::infinity(), 0.0f}}) {
        channel->SetVolume(c.set);
        EXPECT_FLOAT_EQ(channel->Volume(), c.expected) << c.set;
    }
}

TEST_F(NullChannel, OneShotsOverlapAndLastTheirOwnLength) {
    // The one-shot count is read through TrackedChannel. The cast is unchecked, so it holds only
    // while the null device hands out channels of that type.
    auto& tracked = static_cast<TrackedChannel&>(*channel);
    const ClipPtr loop = ClipOf(1.0f, "loop");
    channel->SetClip(loop);
    channel->PlayOneShot(ClipOf(0.3f));
    channel->PlayOneShot(ClipOf(0.5f), 0.5f);
    EXPECT_EQ(channel->CurrentClip(), loop);  // a one-shot never replaces the clip
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->Time(), 0.0f);  // the clip itself is not playing
    EXPECT_EQ(tracked.OneShotCount(), 2u);
    // 0.31 s outlasts the 0.3 s one-shot but not the 0.5 s one; the next step brings the total to
    // 0.51 s and ends that too.
    device.Update(0.31f);
    EXPECT_EQ(tracked.OneShotCount(), 1u);
    EXPECT_TRUE(channel->IsPlaying());
    device.Update(0.2f);
    EXPECT_EQ(tracked.OneShotCount(), 0u);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(NullChannel, NothingToPlayIsIgnored) {
    channel->PlayOneShot(nullptr);
    channel->PlayOneShot(ClipOf(0.0f));
    EXPECT_FALSE(channel->IsPlaying());
    channel->SetLoop(true);
    channel->Play(ClipOf(0.0f));  // an empty looping clip must not stay "playing" forever
    EXPECT_FALSE(channel->IsPlaying());
    device.Update(0.1f);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(NullChannel, ChangingTheClipStopsTheOldOne) {
    channel->Play(ClipOf(1.0f));
    device.Update(0.5f);
    // A new clip does not inherit the old one's progress: the channel stops and needs another
    // Play, though the length already reads as the new clip's.
    channel->SetClip(ClipOf(2.0f));
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->ClipLength(), 2.0f);
}

TEST_F(NullChannel, TimeOnlyMovesForward) {
    channel->Play(ClipOf(1.0f));
    device.Update(0.0f);
    device.Update(-1.0f);
    // Added to the time, a NaN would stick, since any sum with NaN is NaN, and the clip could then
    // never reach its end.
    device.Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(channel->Time(), 0.0f);
    EXPECT_TRUE(channel->IsPlaying());
}

TEST(NullAudioDevice, ChannelsAreIndependentAndMayOutliveTheDevice) {
    std::shared_ptr<Channel> music;
    {
        NullAudioDevice device;
        std::shared_ptr<Channel> effects = device.CreateChannel("effects");
        music = device.CreateChannel("music");
        music->Play(ClipOf(2.0f));
        effects->Play(ClipOf(0.5f));
        effects->SetMute(true);
        // One step moves both channels: the 0.5 s effect ends while the music is halfway through
        // its 2 s.
        device.Update(1.0f);
        EXPECT_TRUE(music->IsPlaying());
        EXPECT_FALSE(music->Mute());
        EXPECT_FALSE(effects->IsPlaying());
        effects.reset();  // a dropped channel is simply forgotten
        // Updating after the drop checks that the device copes with a channel that has gone.
        device.Update(0.1f);
    }
    EXPECT_TRUE(music->IsPlaying());  // no device moves it on any more, but it still answers
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace audio
