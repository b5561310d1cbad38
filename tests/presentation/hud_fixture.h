#pragma once
// The hub and battle screens, headless: a null renderer with a 1920 x 1080
// screen (one canvas unit is one pixel), the input and render hooks, and the
// two scenes built by the game's own HUD builders over a bare camera. A sound
// manager on a device that notes what it plays can be put in first.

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
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/sound_manager.h"
#include "scenes/battle_hud.h"
#include "scenes/hub_layout.h"
#include "testing/harness.h"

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

class HudTest : public ::testing::Test {
protected:
    explicit HudTest(delvetest::HarnessOptions options = {}) : harness(options) {
        render::RenderSystem::SetRenderer(&screen);
        render::RenderSystem::Install();
        input::Input::Install();
        harness.RegisterScene("Hub", [] {
            MakeCamera();
            BuildHubLayout();
        });
        harness.RegisterScene("SampleScene", [] {
            MakeCamera();
            BuildBattleHud();
        });
        harness.RegisterScene("Loading", [] { MakeCamera(); });
    }
    ~HudTest() override { render::RenderSystem::SetRenderer(nullptr); }

    static render::Camera& MakeCamera(engine::Vector3 at = {0.0f, 0.0f, -10.0f}, float size = 6.0f) {
        engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
        object.tag = "MainCamera";
        object.transform().localPosition = at;
        auto& camera = object.AddComponent<render::Camera>();
        camera.orthographicSize = size;
        return camera;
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

    static engine::SceneObject* Find(const std::string& name) { return engine::SceneObject::Find(name); }
    static bool Shown(const std::string& name) { return Find(name) != nullptr; }

    RecordingDevice speaker;                  // outlives the harness, like the program's device
    render::NullRenderer screen{1920, 1080};  // objects ask it for sizes as they go
    delvetest::Harness harness;
};

/// Canvas point to screen pixels on the 1920 x 1080 screen.
inline engine::Vector2 Screen(engine::Vector2 canvasPoint) {
    return {canvasPoint.x, 1080.0f - canvasPoint.y};
}

}  // namespace hudtest
