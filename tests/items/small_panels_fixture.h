#pragma once
// The hub as the game builds it, for the tests of its small item panels (the
// rune, stats and new-item panels): "Hub" is the real hub scene, "Loading"
// and "SampleScene" stay empty, so a fight leaves the hub and nothing more.

#include <gtest/gtest.h>

#include <string>

#include "flow/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

class SmallPanelsTest : public ::testing::Test {
protected:
    SmallPanelsTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
    }

    /// The hub with `lvlMax` open, after its first frame.
    void LoadHub(int lvlMax = 8) {
        GameManager::isFirstEnter = false;  // the counters are the test's, not the store's
        GameManager::lvlMax = lvlMax;
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    /// Whether the button with this name takes a tap.
    static bool Interactable(const std::string& name) {
        const ui::Button* button = ui::FindButton(name);
        return button && button->interactable;
    }

    delvetest::GameHarness harness;
};
