#pragma once
// The scene flow on the game harness (a fresh game, a scripted device, the
// preference store on the harness's folder): the four scenes as bare stand-ins,
// and every link to the subsystems above the flow recorded instead of acted on.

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
        GameGPS::refreshInventory = [this] { ++saves; };

        harness.RegisterScene("Loading", [] { engine::SceneObject::Create("LoadManager").AddComponent<LoadManager>(); });
        harness.RegisterScene("Hub", [this] { MakeGameManager("HubGameManager"); });
        harness.RegisterScene("SampleScene", [this] { MakeGameManager("BattleGameManager"); });
        engine::Templates::Register("Player", [](engine::SceneObject& root) { root.tag = "Player"; });

        auto& links = GameManager::links;
        links.playMusic = [this] { calls.push_back("playMusic"); };
        links.playMusicBattle = [this] { calls.push_back("playMusicBattle"); };
        links.clearFirstGoblin = [this] { calls.push_back("clearFirstGoblin"); };
        links.getPanelLose = [this](bool open) { calls.push_back(open ? "losePanel shown" : "losePanel hidden"); };
        links.resetSkillCooldowns = [this] { calls.push_back("resetSkillCooldowns"); };
        links.clearSpellActions = [this] { calls.push_back("clearSpellActions"); };
        links.setNotBattleTimer = [this](float s) { calls.push_back("notBattleTimer " + std::to_string(int(s))); };
        links.deathCoord = [] { return engine::Vector3{4.0f, -2.0f, 0.0f}; };
        links.setAfterResp = [this] { calls.push_back("afterResp"); };
        links.clearPortal = [this] { calls.push_back("clearPortal"); };
        links.startEquip = [this] { calls.push_back("startEquip"); };
        links.setNotifInventory = [this] { ++inventoryNotices; };
        links.armorAsReward = [this](const std::string& type, const std::string& rarity, bool isCraft) {
            EXPECT_FALSE(isCraft);
            grants.push_back({type, rarity, GameManager::lvlArmor, GameManager::arena});
        };
        links.getArmor = [this](bool guaranteed) { calls.push_back(guaranteed ? "getArmor guaranteed" : "getArmor"); };
    }

    void MakeGameManager(const char* name) {
        auto& object = engine::SceneObject::Create(name);
        object.AddComponent<GameManager>().playerPrefab = "Player";
        object.AddComponent<Currency>();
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
        ASSERT_TRUE(harness.StepUntil([&] { return active() == "Loading"; }, 60)) << "never reached the loading screen";
        ASSERT_TRUE(harness.StepUntil([&] { return active() != "Loading"; }, 400)) << "stuck on the loading screen";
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
    int saves = 0;             ///< saves that wrote (the store refreshes the bag after each)
    int inventoryNotices = 0;  ///< times the bag's notification was set
    std::vector<std::string> calls;
    std::vector<Grant> grants;
};

}  // namespace delvetest
