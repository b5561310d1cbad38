#pragma once
// The hub and battle screens of the game harness (headless, 1920 x 1080, one
// canvas unit a pixel), and a sound manager on a device that notes what it
// plays, for the presentation's tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "presentation/sound_manager.h"
#include "testing/game_harness.h"
#include "testing/recording_audio_device.h"

namespace hudtest {

using RecordingDevice = delvetest::RecordingAudioDevice;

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
