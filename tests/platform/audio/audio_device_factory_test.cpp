// Picking the back end by name. The SDL back end is exercised with SDL's
// dummy driver only: no test may need a sound card.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_device_factory.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

class Factory : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Info) lines.emplace_back(text);
        });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    std::vector<std::string> lines;
    const AudioDeviceOptions noMusicRender{false};
};

TEST_F(Factory, NullIsSilentAndSaysNothing) {
    const auto device = CreateAudioDevice("null");
    EXPECT_EQ(device->Name(), "null");
    EXPECT_FALSE(device->IsAudible());
    EXPECT_TRUE(lines.empty());
}

TEST_F(Factory, UnknownNameFallsBackToNullWithAWarning) {
    const auto device = CreateAudioDevice("openal");
    EXPECT_EQ(device->Name(), "null");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("openal"), std::string::npos);
}

TEST_F(Factory, SdlWithoutASoundDeviceFallsBackToNullInOneLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const auto device = CreateAudioDevice("sdl", noMusicRender);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Name(), "null");
    EXPECT_EQ(lines.size(), 1u);
    const auto channel = device->CreateChannel("effects");
    channel->PlayOneShot(ClipLibrary::Get().Single(clips::kSelectMenu));
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(Factory, SdlPlaysThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = CreateAudioDevice("sdl", noMusicRender);
    ASSERT_NE(device, nullptr);
    if (device->Name() != "sdl") GTEST_SKIP() << "this build has no SDL sound";
    EXPECT_TRUE(device->IsAudible());
    const ClipLibrary& library = ClipLibrary::Get();
    const auto effects = device->CreateChannel("effects");
    const auto loop = device->CreateChannel("loop");
    effects->PlayOneShot(library.Single(clips::kSelectMenu), 0.5f);
    for (const ClipPtr& clip : library.Family(clips::kBowShot)) effects->PlayOneShot(clip);
    EXPECT_TRUE(effects->IsPlaying());
    loop->SetLoop(true);
    loop->Play(library.Single(clips::kMove));
    loop->SetVolume(0.3f);
    loop->SetMute(true);
    device->Update(0.016f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_NEAR(loop->Time(), 0.016f, 1e-6f);
    loop->Stop();
    effects->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FALSE(effects->IsPlaying());
    // More channels than the mixer has dedicated ones: the extra ones still work, silently.
    std::vector<std::shared_ptr<Channel>> many;
    for (int i = 0; i < 12; ++i) many.push_back(device->CreateChannel("extra"));
    many.back()->Play(library.Single(clips::kAppoint));
    EXPECT_TRUE(many.back()->IsPlaying());
    device->Update(0.016f);
}

// The music is rendered and converted ahead on a worker, once, and its first
// play takes what the worker made instead of converting on the caller's thread.
TEST_F(Factory, SdlPreparesMusicOnAWorkerAndPlaysIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "SDL's dummy sound driver did not open";
    constexpr int kRate = 22050;  // the music's rate: the device's differs, so it is converted
    std::atomic<int> renders{0};
    std::thread::id renderedOn;
    auto song = std::make_shared<const Clip>("song", kRate, kRate / 2, [&] {
        ++renders;
        renderedOn = std::this_thread::get_id();
        return std::vector<float>(kRate / 2, 0.25f);
    });
    auto silent = std::make_shared<const Clip>("silent", kRate, 0, [] { return std::vector<float>{}; });
    device->PrepareInBackground({song, silent, nullptr});
    const auto music = device->CreateChannel("music");
    music->Play(song);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(renders.load(), 1);
    EXPECT_NE(renderedOn, std::this_thread::get_id());
    music->Play(silent);  // nothing to convert: the channel stays quiet and nothing breaks
    music->Stop();
    device->PrepareInBackground({song});  // already converted: nothing more is done
    EXPECT_EQ(renders.load(), 1);
}

TEST_F(Factory, SdlChannelsSurviveTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = CreateAudioDevice("sdl", noMusicRender);
    const auto music = device->CreateChannel("music");
    music->Play(ClipLibrary::Get().Single(clips::kWinBattle));
    device.reset();  // the mixer stays open until its last channel goes
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
}

}  // namespace
}  // namespace audio
