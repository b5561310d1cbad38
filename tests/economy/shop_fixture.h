#pragma once
// The shop in the real hub: "Hub" is the game's hub scene, "Loading" and
// "SampleScene" stay empty. The hub tour is over, so saves write, and a
// "restart" puts the game's class-wide state back as a new process would find
// it, reading the record the last save left on disk.

#include <gtest/gtest.h>

#include <string>

#include "economy/ads_manager.h"
#include "economy/economy_class_state.h"
#include "economy/shop.h"
#include "flow/flow_state.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/persistence_state.h"
#include "persistence/save_keys.h"
#include "platform/device/scripted_device.h"
#include "platform/prefs/store.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/presentation_state.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
        Tutorial::isOverTut = true;
    }

    /// The hub after its first frame, once the purchase service has answered
    /// and delivered what it owed (a frame each).
    void LoadHub() {
        GameManager::isFirstEnter = false;  // the level counters are the test's
        // No starting kit: its gems would blur what the shop grants.
        if (!GameGPS::HasKey(keys::isFirstEnter)) GameGPS::Set(keys::isFirstEnter, false);
        harness.LoadScene("Hub");
        harness.StepFrames(3);
    }

    Shop& shop() { return *Shop::instance; }

    /// Leaves the hub, as a battle or quitting would.
    void LeaveHub() {
        harness.LoadScene("Loading");
        harness.StepFrames(1);
    }

    /// The process ends after its last save and a new one starts: nothing of
    /// the game's state survives but what the preference store has on disk.
    void Restart() {
        LeaveHub();
        ASSERT_TRUE(prefs::Store::Flush());
        prefs::Store::Close();
        ResetPersistenceClassState();
        ResetFlowClassState();
        ResetEconomyClassState();
        ResetPresentationClassState();
        ASSERT_TRUE(prefs::Store::Open(harness.dataDir()));
        ASSERT_TRUE(GameGPS::LoadLocal());
        Tutorial::isOverTut = true;
    }

    /// Whether the active button with this name takes a tap.
    static bool Interactable(const std::string& name) {
        const ui::Button* button = ui::FindButton(name);
        return button && button->interactable;
    }

    delvetest::GameHarness harness;
};
