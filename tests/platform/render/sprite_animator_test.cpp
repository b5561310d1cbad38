// Frame animations: which frame shows when, and that frame and end callbacks
// fire exactly once per pass, however the game's frames fall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_view.h"
#include "testing/harness.h"

namespace {

using engine::SceneObject;
using render::SpriteAnimator;
using render::SpriteClip;

/// Four frames of the coin's spin at 10 frames a second: 0.4 s a pass, and
/// with 60 game frames a second each animation frame lasts 6 game frames.
SpriteClip FourFrames(std::string name, bool loop) {
    SpriteClip clip = SpriteClip::FromArt(std::move(name), "prop/coin");
    clip.frames.resize(4);
    clip.framesPerSecond = 10.0f;
    clip.loop = loop;
    return clip;
}

class SpriteAnimatorTest : public ::testing::Test {
protected:
    explicit SpriteAnimatorTest(double frameSeconds = 1.0 / 60.0) : harness({frameSeconds}) {
        SceneObject& object = SceneObject::Create("Prop");
        sprite = &object.AddComponent<render::SpriteView>();
        animator = &object.AddComponent<SpriteAnimator>();
    }

    /// A callback that writes its name into the log.
    SpriteAnimator::Callback Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    void Expect(std::vector<std::string> expected) { EXPECT_EQ(log, expected); }

    delvetest::Harness harness;
    render::SpriteView* sprite = nullptr;
    SpriteAnimator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(SpriteAnimatorTest, ALoopFiresEachFrameEventOncePerPassAndTheEndEventAtEachWrap) {
    animator->AddClip(FourFrames("Spin", true));
    animator->AddFrameEvent("Spin", 0, Note("f0"));
    animator->AddFrameEvent("Spin", 2, Note("f2"));
    animator->AddEndEvent("Spin", Note("end"));

    harness.StepFrames(11);  // 0.183 s: frame 1
    Expect({"f0"});
    EXPECT_EQ(animator->currentFrame(), 1);
    harness.StepFrames(55);  // 1.1 s: a quarter way past the third pass's middle
    Expect({"f0", "f2", "end", "f0", "f2", "end", "f0", "f2"});
    EXPECT_EQ(animator->currentFrame(), 3);
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(sprite->sprite, art::ArtLibrary::Get().Find("prop/coin/3"));
}

TEST_F(SpriteAnimatorTest, AOnceClipEndsOnceAndHoldsItsLastFrame) {
    animator->AddClip(FourFrames("Break", false));
    animator->AddFrameEvent("Break", 3, Note("f3"));
    animator->AddEndEvent("Break", Note("end"));
    harness.StepFrames(23);
    Expect({"f3"});
    EXPECT_FALSE(animator->isFinished());
    harness.StepFrames(1);  // 0.4 s
    Expect({"f3", "end"});
    EXPECT_TRUE(animator->isFinished());
    harness.StepSeconds(2.0);
    Expect({"f3", "end"});
    EXPECT_EQ(animator->currentFrame(), 3);
    EXPECT_EQ(sprite->sprite, art::ArtLibrary::Get().Find("prop/coin/3"));
}

class LongFramesTest : public SpriteAnimatorTest {
protected:
    LongFramesTest() : SpriteAnimatorTest(0.3) {}
};

TEST_F(LongFramesTest, FramesSkippedByALongGameFrameStillFireInOrder) {
    animator->AddClip(FourFrames("Spin", true));
    for (int frame = 0; frame < 4; ++frame)
        animator->AddFrameEvent("Spin", frame, Note("f" + std::to_string(frame)));
    animator->AddEndEvent("Spin", Note("end"));
    harness.StepFrames(1);  // 0.3 s: frames 1 to 3 in one step
    Expect({"f0", "f1", "f2", "f3"});
    harness.StepFrames(1);  // 0.6 s: past the end and 0.2 s into the next pass
    Expect({"f0", "f1", "f2", "f3", "end", "f0", "f1", "f2"});
}

TEST_F(SpriteAnimatorTest, TriggersSwitchClipsAndASecondTriggerDoesNotRestartAPlayingClip) {
    animator->AddClip(SpriteClip::Still("Idle", "prop/chest_closed"));
    animator->AddClip(FourFrames("Opening", false));
    animator->AddClip(SpriteClip::Still("Shine", "prop/chest_open"));
    animator->AddTrigger("Open", "Opening");
    animator->AddEndEvent("Opening", Note("opened"));
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_EQ(sprite->sprite, art::ArtLibrary::Get().Find("prop/chest_closed"));

    harness.StepFrames(3);
    animator->Trigger("Open");
    EXPECT_EQ(animator->currentClip(), "Opening");
    EXPECT_EQ(animator->currentFrame(), 0);
    harness.StepFrames(13);
    animator->Trigger("Open");  // a second hit while it opens changes nothing
    EXPECT_EQ(animator->currentFrame(), 2);
    harness.StepFrames(11);  // 0.4 s after the first trigger
    Expect({"opened"});

    animator->Trigger("Open");  // finished: the trigger plays it again
    EXPECT_EQ(animator->currentFrame(), 0);
    animator->Trigger("Shine");  // no mapping: the clip of the same name
    EXPECT_EQ(animator->currentClip(), "Shine");
    animator->Trigger("Vanish");  // neither: logged, and the clip plays on
    EXPECT_EQ(animator->currentClip(), "Shine");
    animator->Play("Shine");  // Play always restarts
    EXPECT_EQ(animator->currentFrame(), 0);
}

TEST_F(SpriteAnimatorTest, AClipSwitchedFromACallbackAbandonsTheOldPass) {
    animator->AddClip(FourFrames("Spin", true));
    animator->AddClip(FourFrames("Burst", false));
    animator->AddFrameEvent("Spin", 1, [this] {
        log.push_back("spin f1");
        animator->Play("Burst");
    });
    animator->AddFrameEvent("Spin", 2, Note("spin f2"));
    animator->AddEndEvent("Spin", Note("spin end"));
    animator->AddFrameEvent("Burst", 0, Note("burst f0"));
    harness.StepFrames(30);
    Expect({"spin f1", "burst f0"});
    EXPECT_EQ(animator->currentClip(), "Burst");
}

TEST_F(SpriteAnimatorTest, ADecorationThatDiesAtTheEndOfItsPlayClipDiesOnce) {
    // The decoration idles, is told "Play", and calls its Death() at the end.
    int deaths = 0;
    animator->AddClip(SpriteClip::Still("Idle", "deco/0"));
    animator->AddClip(FourFrames("Play", false));
    animator->AddEndEvent("Play", [&] {
        ++deaths;
        engine::Destroy(&animator->object());
    });
    engine::Ref<SceneObject> decoration = animator->object();
    harness.StepFrames(10);
    EXPECT_EQ(deaths, 0);
    animator->Trigger("Play");
    harness.StepFrames(23);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(decoration);
    harness.StepFrames(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(decoration);
}

TEST_F(SpriteAnimatorTest, AFinishedClipHandsOverToItsNextAndEnablingRestartsTheDefault) {
    SpriteClip opening = FourFrames("Opening", false);
    opening.next = "Open";
    animator->AddClip(SpriteClip::Still("Closed", "prop/chest_closed"));
    animator->AddClip(std::move(opening));
    animator->AddClip(SpriteClip::Still("Open", "prop/chest_open"));
    animator->Play("Opening");
    harness.StepFrames(24);
    EXPECT_EQ(animator->currentClip(), "Open");
    EXPECT_EQ(sprite->sprite, art::ArtLibrary::Get().Find("prop/chest_open"));

    animator->object().SetActive(false);
    animator->object().SetActive(true);
    EXPECT_EQ(animator->currentClip(), "Closed");
    EXPECT_EQ(sprite->sprite, art::ArtLibrary::Get().Find("prop/chest_closed"));
}

TEST_F(SpriteAnimatorTest, PausedGameTimeHoldsTheClipUnlessItRunsOnRealTime) {
    animator->AddClip(FourFrames("Spin", true));
    engine::Time::scale = 0.0f;
    harness.StepFrames(30);
    EXPECT_EQ(animator->currentFrame(), 0);
    animator->useUnscaledTime = true;
    harness.StepFrames(12);
    EXPECT_EQ(animator->currentFrame(), 2);
    engine::Time::scale = 1.0f;
}

}  // namespace
