#pragma once
// The hub and battle screens of the game harness (headless, 1920 x 1080, one
// canvas unit a pixel), and a sound manager on a device that notes what it
// plays, for the presentation's tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/tracked_channel.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "presentation/sound_manager.h"
#include "testing/game_harness.h"

namespace hudtest {

/// A channel that notes every clip it starts, as "<channel>:<clip>".
class RecordingChannel final : public audio::TrackedChannel {
public:
    RecordingChannel(std::string name, std::vector<std::string>* log)
        : TrackedChannel(std::move(name)), m_log(log) {}

protected:
    void OnClipStart(const audio::Clip& clip, bool /*loop*/) override {
        m_log->push_back(Name() + ":" + clip.name);
    }
    int OnOneShotStart(const audio::ClipPtr& clip, float /*gain*/) override {
        m_log->push_back(Name() + ":" + clip->name);
        return -1;
    }

private:
    std::vector<std::string>* m_log;
};

/// A silent device whose channels note what they play.
class RecordingDevice final : public audio::AudioDevice {
public:
    std::vector<std::string> played;  ///< "<channel>:<clip>" in order

    std::string_view Name() const override { return "recording"; }
    bool IsAudible() const override { return false; }
    std::shared_ptr<audio::Channel> CreateChannel(std::string name) override {
        auto channel = std::make_shared<RecordingChannel>(std::move(name), &played);
        m_channels.push_back(channel);
        return channel;
    }
    void Update(float dt) override {
        for (auto& weak : m_channels) {
            if (auto channel = weak.lock()) channel->Advance(dt);
        }
    }

private:
    std::vector<std::weak_ptr<RecordingChannel>> m_channels;
};

/// The hub and battle screens of the game harness, with a sound manager on
/// a device that notes what it plays, for the tests of what the screens show.
class HudTest : public ::testing::Test {
protected:
    explicit HudTest(delvetest::HarnessOptions options = {}) : harness(options) {
        harness.RegisterHudScenes();
    }

    /// The run's sound manager on the recording device, as the first scene makes it.
    SoundManager& MakeSoundManager() {
        engine::SceneObject& object = engine::CreateFrom(
            [this](engine::SceneObject& root) {
                auto& manager = root.AddComponent<SoundManager>();
                manager.device = &speaker;
                manager.AssignClips(audio::ClipLibrary::Get());
            },
            "SoundManager");
        engine::Scenes::KeepAcrossScenes(object);
        return *object.GetComponent<SoundManager>();
    }

    RecordingDevice speaker;  // outlives the harness, like the program's device
    delvetest::GameHarness harness;
};

using delvetest::Click;
using delvetest::Find;
using delvetest::ScreenPoint;
using delvetest::Shown;
using delvetest::TextOf;

}  // namespace hudtest
