// An arena run through the arena panel and the battle controller's next
// stage: the start stage from the record, each stage three levels harder,
// and the rune put on the run spent with it on every way out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "flow/panel_arena.h"
#include "flow_fixture.h"
#include "items/panel_modifiers.h"
#include "persistence/save_keys.h"
#include "platform/engine/scenes.h"

namespace {

using delvetest::FlowTest;

class ArenaRunTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        harness.RegisterScene("Hub", [this] {
            MakeGameManager("HubGameManager");
            engine::SceneObject& host = engine::SceneObject::Create("ArenaPanels");
            auto& arena = host.AddComponent<PanelArena>();
            arena.Panel = &engine::SceneObject::Create("ArenaPanel", &host.transform());
        });
        harness.RegisterScene("SampleScene", [this] {
            MakeGameManager("BattleGameManager");
            engine::SceneObject& hero = engine::SceneObject::Create("Hero");
            hero.tag = "Player";
            auto& controls =
                engine::SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
            controls.Character = hero.AddComponent<Character4D>();
        });
    }

    /// The hub after its first frame, when the arena's start stage is set.
    void EnterHub() {
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    static PanelArena& Arena() { return *engine::SceneObject::FindComponent<PanelArena>(); }

    /// Starts a run from the arena panel and waits for the battle.
    void StartRun() {
        Arena().OpenPanel();
        Arena().Fight();
        PassLoadingScreen();
        ASSERT_EQ(GameManager::GetNameScene(), "SampleScene");
    }

    /// A rune put on the next run as the rune panel does: taken from the
    /// stock without saving, its flag set.
    static void PutOnRune(int kind) {
        PanelModifiers::idAppoint = kind;
        GameManager::isActiveRune[static_cast<std::size_t>(kind)] = true;
        Currency::MinusRune(kind, 1, false);
    }
};

TEST_F(ArenaRunTest, AThreeStageRunFromStageTwoPlaysLevelsSevenTenAndThirteen) {
    GameManager::lvlMax = 9;
    GameManager::recordLvlArena = 5;
    EnterHub();
    ASSERT_EQ(PanelArena::startLvl, 2);
    StartRun();

    std::vector<int> levels{GameManager::lvlGeneral}, stages{GameManager::curLvlArena};
    for (int next = 0; next < 2; ++next) {
        CharacterControls& controls = *CharacterControls::instance;
        controls.Character->curHealth = 70.0f + static_cast<float>(next);
        ItemList::itemType.push_back("Bow");  // what the stage won
        ItemList::itemRarity.push_back("Rare");
        ItemList::itemLvl.push_back(GameManager::lvlGeneral + 2);
        controls.NextStageArena();
        EXPECT_EQ(GameGPS::Get(keys::curHealthArena), 70.0f + static_cast<float>(next))
            << "the hero's health goes on to the next stage";
        PassLoadingScreen();
        ASSERT_EQ(GameManager::GetNameScene(), "SampleScene");
        EXPECT_TRUE(GameManager::arena);
        levels.push_back(GameManager::lvlGeneral);
        stages.push_back(GameManager::curLvlArena);
    }
    EXPECT_EQ(levels, (std::vector<int>{7, 10, 13}));
    EXPECT_EQ(stages, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ItemList::itemLvl, (std::vector<int>{9, 12})) << "each stage adds to what the run has won";
    EXPECT_EQ(GameManager::level_count, 3);
    EXPECT_EQ(GameManager::lvlMax, 9) << "the arena unlocks no level";
}

TEST_F(ArenaRunTest, ARunSpendsTheRunePutOnItWhicheverWayItEnds) {
    using End = std::function<void(GameManager&)>;
    struct Case {
        const char* way;
        End end;
    };
    // The exit, the lose panel's leave and the next-stage panel's collect
    // buttons all end the run through ExitBattle; a button may also be
    // bound to CollectEndExitArena itself.
    const Case cases[] = {
        {"exit", [](GameManager& m) { m.ExitBattle(); }},
        {"collect", [](GameManager& m) { m.CollectEndExitArena(); }},
    };
    GameManager::lvlMax = 6;
    Currency::PlusRune(1, 2, true);  // two in the saved stock
    int stock = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        EnterHub();
        PutOnRune(1);
        --stock;
        EXPECT_EQ(GameGPS::Get(keys::Rune[1]), stock + 1) << "not yet stored";
        StartRun();
        EXPECT_EQ(GameGPS::Get(keys::Rune[1]), stock) << "the run takes the rune from the stored stock";
        EXPECT_TRUE(GameManager::isActiveRune[1]) << "the rune works for the whole run";
        CharacterControls::instance->NextStageArena();
        PassLoadingScreen();
        EXPECT_TRUE(GameManager::isActiveRune[1]) << "and for its later stages";

        c.end(Manager());
        EXPECT_EQ(GameManager::isActiveRune, (std::array<bool, 3>{})) << "spent with the run";
        EXPECT_EQ(Currency::Rune[1], stock);
        PassLoadingScreen();
        EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    }
    EXPECT_EQ(stock, 0);
}

}  // namespace
