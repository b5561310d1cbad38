#pragma once
// The scene flow on the game harness (a fresh game, a scripted device, the
// preference store on the harness's folder): the four scenes as bare stand-ins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/game_gps_loader.h"
#include "persistence/time_manager.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/prefs/store.h"
#include "testing/game_harness.h"

namespace delvetest {

/// One item handed to the loot grant.
struct Grant {
    std::string type;
    std::string rarity;
    int lvlArmor = 0;
    bool arena = false;
    bool operator==(const Grant&) const = default;
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = harness.device();
        ASSERT_TRUE(prefs::Store::IsOpen());

        harness.RegisterScene("Loading",
                              [] { engine::SceneObject::Create("LoadManager").AddComponent<LoadManager>(); });
        harness.RegisterScene("Hub", [this] { MakeGameManager("HubGameManager"); });
        harness.RegisterScene("SampleScene", [this] { MakeGameManager("BattleGameManager"); });
        engine::Templates::Register("Player", [](engine::SceneObject& root) { root.tag = "Player"; });
    }

    void MakeGameManager(const char* name) {
        auto& object = engine::SceneObject::Create(name);
        object.AddComponent<GameManager>().playerPrefab = "Player";
        object.AddComponent<Currency>();
        object.AddComponent<ProbabilityArmor>();
    }

    /// The game manager of the active scene.
    static GameManager& Manager() {
        auto* manager = engine::SceneObject::FindComponent<GameManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    /// Runs frames until the loading screen has handed over to its target.
    void PassLoadingScreen() {
        auto active = [] { return engine::Scenes::CurrentScene().name; };
        ASSERT_TRUE(harness.StepUntil([&] { return active() == "Loading"; }, 60))
            << "never reached the loading screen";
        ASSERT_TRUE(harness.StepUntil([&] { return active() != "Loading"; }, 400))
            << "stuck on the loading screen";
    }

    /// Pending rewards as a battle would leave them.
    static void Pending(std::vector<Grant> items, float gold, int stones, int spares) {
        ItemList::ClearPending();
        for (const Grant& g : items) {
            ItemList::itemType.push_back(g.type);
            ItemList::itemRarity.push_back(g.rarity);
            ItemList::itemLvl.push_back(g.lvlArmor);
        }
        ItemList::goldList = gold;
        ItemList::runeUpgradeList = stones;
        ItemList::sparePartsList = spares;
    }

    GameHarness harness;
    device::ScriptedDevice* device = nullptr;
};

}  // namespace delvetest
