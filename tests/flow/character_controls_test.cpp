// The battle controller in a small battle of its own: a hero tagged "Player",
// a joystick whose flags the test sets, enemies the test registers, the
// progress bar and its label, the dungeon starter with test templates for
// the reward chest and the portal. What the controller writes is read back
// from the objects and the store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/character4d.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/portal_script.h"
#include "dungeon/wall_script.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/prefs/store.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/jst_pos.h"
#include "testing/game_harness.h"

namespace {

// Drives the controller frame by frame: StartBattle loads a scene that Build fills, then registers
// goblins, and the first stepped frame makes the controller take its starting count and set up its
// panels. From there a test sets joystick flags, removes goblins with Kill or calls a button
// handler directly, steps further and compares. Much of the battle state is static (GameManager,
// ItemList, PortalScript), so a test sets what it depends on before the frame or call that reads
// it. Timings count in frames of a sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

// Holds one battle at a time. Loading the scene again replaces the hero, the stick and the
// controller, so a test that loops over cases must fetch them anew through Hero(), stick and
// controls after each StartBattle.
class CharacterControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tutorial::isOverTut = true;  // the store writes only once the hub tour is over
        // The template builders only name the root object. That is enough for Count, which finds a
        // chest or portal by name among the untagged objects.
        engine::Templates::Register("TestChest",
                                    [](engine::SceneObject& root) { root.name = "RewardChest"; });
        engine::Templates::Register("TestPortal", [](engine::SceneObject& root) { root.name = "Portal"; });
        // Build runs whenever the scene is loaded, not here, and points stick and controls at the
        // objects of that load.
        harness.RegisterScene("SampleScene", [this] { Build(); });
    }

    void Build() {
        engine::SceneObject& hero = engine::SceneObject::Create("Hero");
        // Hero() finds the hero by this tag, and Count passes over it for the same reason.
        hero.tag = "Player";
        hero.AddComponent<rig::AnimationManager>();
        hero.AddComponent<Character4D>();

        stick = engine::SceneObject::Create("Knob").AddComponent<JstPos>();

        auto& starter = engine::SceneObject::Create("DungeonizerStarter").AddComponent<DungeonizerStarter>();
        starter.chest = "TestChest";
        starter.portal = "TestPortal";
        starter.portalPoint = &engine::SceneObject::Create("PortalPoint");

        auto& c = engine::SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
        c.textPercent = engine::SceneObject::Create("ProgressPercent").AddComponent<ui::Text>();
        c.sliderEnemyCount = engine::SceneObject::Create("ProgressFill").AddComponent<ui::Image>();
        c.textLvl = engine::SceneObject::Create("LevelCaption").AddComponent<ui::Text>();
        c.buttonExit = &engine::SceneObject::Create("ExitButton");
        c.PanelWin = &engine::SceneObject::Create("PanelWin");
        c.PanelNextStage = &engine::SceneObject::Create("PanelNextStage");
        c.PanelLose = &engine::SceneObject::Create("PanelLose");
        c.textRespawnLeft = engine::SceneObject::Create("RespawnsLeft").AddComponent<ui::Text>();
        c.btnRespawn = engine::SceneObject::Create("RespawnButton").AddComponent<ui::Button>();
        c.PanelItemsRec = &engine::SceneObject::Create("PanelItemsRec");
        c.TextItemsRec = engine::SceneObject::Create("ItemsList").AddComponent<ui::Text>();
        c.TextGold = engine::SceneObject::Create("Gold").AddComponent<ui::Text>();
        c.TextRuneUpg = engine::SceneObject::Create("RuneUpg").AddComponent<ui::Text>();
        c.TextSpare = engine::SceneObject::Create("Spare").AddComponent<ui::Text>();
        controls = c;
    }

    /// A battle on level `lvl` with `enemies` counted enemies registered as Part of
    /// the level, and `summons` more that arrived later (not counted).
    void StartBattle(int lvl, int enemies, int summons = 0, bool arena = false) {
        // The statics go in before the load, so the new scene already starts with the level and
        // mode asked for.
        GameManager::lvlGeneral = lvl;
        GameManager::arena = arena;
        // Indexes for Kill start again at 0 with this battle's goblins; the old pointers belong to
        // the battle before.
        enemyObjects.clear();
        harness.LoadScene("SampleScene");
        // Registration must come before the first stepped frame, since the controller fixes
        // startEnemyCount there. With 2 enemies and 2 summons, goblins 0 and 1 enter both lists
        // while 2 and 3 enter AllChars alone, so the summons never weigh on the progress bar.
        for (int i = 0; i < enemies + summons; ++i) {
            engine::SceneObject& object = engine::SceneObject::Create("Goblin" + std::to_string(i));
            object.tag = "Enemy";
            auto& goblin = object.AddComponent<Character4D>();
            goblin.isSpawn = i >= enemies;
            if (!goblin.isSpawn) controls->Chars.emplace_back(goblin);
            controls->AllChars.emplace_back(goblin);
            enemyObjects.push_back(&object);
        }
    }

    /// An enemy's death as the combatant reports it: off the counted list, then gone.
    void Kill(int i) {
        // The component is looked up first because both removals compare against it, and the
        // object is destroyed last. The entry in enemyObjects stays, so later indexes do not
        // shift, but the same index must not be killed twice.
        Character4D* goblin = enemyObjects[static_cast<std::size_t>(i)]->GetComponent<Character4D>();
        std::erase_if(controls->Chars, [goblin](const engine::Ref<Character4D>& c) { return c == goblin; });
        std::erase_if(controls->AllChars,
                      [goblin](const engine::Ref<Character4D>& c) { return c == goblin; });
        engine::Destroy(enemyObjects[static_cast<std::size_t>(i)]);
    }

    Character4D& Hero() { return *engine::SceneObject::FindWithTag("Player")->GetComponent<Character4D>(); }
    // The count runs on through the test, so callers note it beforehand and check the difference.
    static std::uint64_t Saves() { return prefs::Store::File().SaveRequestCount(); }
    static int Count(const char* name) {
        int n = 0;
        for (engine::SceneObject* object : engine::SceneObject::FindAllWithTag("Untagged"))
            n += object->name == name;
        return n;
    }

    // Declared first, so it is destroyed last, after the references below that point into its
    // scenes.
    delvetest::GameHarness harness;
    engine::Ref<CharacterControls> controls;
    engine::Ref<JstPos> stick;
    std::vector<engine::SceneObject*> enemyObjects;
};

TEST_F(CharacterControlsTest, TheJoysticksFlagsWalkAndTurnTheHero) {
    struct Case {
        const char* what;
        // Pointers to members let a case name several flags to hold at the same time; an empty
        // list leaves the stick at rest.
        std::vector<bool JstPos::*> flags;
        engine::Vector2 perSecond;  // world units the hero walks in a second at speed 5
        engine::Vector2 facing;     // zero: the facing the hero had
    };
    // Speed 5 split evenly over two axes, about 3.54 on each, so that a diagonal covers 5 units a
    // second as well. The blended case adds up (0, 1) and up-right (1, 1) to (1, 2), which scaled
    // to length 5 is about (2.24, 4.47).
    const float d = 5.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"right", {&JstPos::directionRight}, {5.0f, 0.0f}, {1.0f, 0.0f}},
        {"down", {&JstPos::directionDown}, {0.0f, -5.0f}, {0.0f, -1.0f}},
        {"up", {&JstPos::directionUp}, {0.0f, 5.0f}, {0.0f, 1.0f}},
        {"left and right cancel", {&JstPos::directionLeft, &JstPos::directionRight}, {}, {-1.0f, 0.0f}},
        {"up-left walks the diagonal at straight speed, facing left",
         {&JstPos::directionUpLeft},
         {-d, d},
         {-1.0f, 0.0f}},
        {"down-right faces right", {&JstPos::directionDownRight}, {d, -d}, {1.0f, 0.0f}},
        {"up beside up-right blends the two",
         {&JstPos::directionUp, &JstPos::directionUpRight},
         {5.0f * std::sin(std::atan(0.5f)), 5.0f * std::cos(std::atan(0.5f))},
         {1.0f, 0.0f}},
        {"no flag", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle per case also brings a new stick, so no flag from the case before is still
        // held.
        StartBattle(5, 1);
        // The first frame sets the hero's starting facing; reading it earlier would give the wrong
        // base for the cases that expect no turn.
        harness.StepFrames(1);
        Character4D& hero = Hero();
        const engine::Vector2 before = hero.direction();
        const engine::Vector3 from = hero.transform().position();
        for (bool JstPos::*flag : c.flags) stick.Get()->*flag = true;
        // Sixty frames make one second, so the distance covered can be compared with perSecond
        // directly.
        harness.StepFrames(60);
        const engine::Vector3 to = hero.transform().position();
        EXPECT_NEAR(to.x - from.x, c.perSecond.x, 1e-3f);
        EXPECT_NEAR(to.y - from.y, c.perSecond.y, 1e-3f);
        EXPECT_EQ(to.z, from.z);
        // A zero vector stands for an unchanged facing. Left and right together are different: the
        // hero does not move but still turns left, so that case names its facing.
        const engine::Vector2 facing = c.facing == engine::Vector2{} ? before : c.facing;
        EXPECT_EQ(hero.direction(), facing);
        // Judged by the expected movement, not by the flags: opposite flags are held, yet the hero
        // must idle.
        const bool walking = c.perSecond != engine::Vector2{};
        EXPECT_EQ(hero.GetComponent<rig::AnimationManager>()->state(),
                  walking ? rig::AnimationManager::Run : rig::AnimationManager::Idle);
        EXPECT_EQ(controls->_moving, walking);
    }
}

TEST_F(CharacterControlsTest, LettingGoStopsTheRunAndSpeedZeroStandsStill) {
    StartBattle(5, 1);
    stick->directionRight = true;
    harness.StepFrames(10);
    auto* animation = Hero().GetComponent<rig::AnimationManager>();
    EXPECT_EQ(animation->state(), rig::AnimationManager::Run);
    stick->directionRight = false;
    harness.StepFrames(1);
    EXPECT_EQ(animation->state(), rig::AnimationManager::Idle);
    EXPECT_FALSE(controls->_moving);

    // The flag is still raised below, so this shows that the speed alone can hold the hero in
    // place, down to exact equality.
    controls->MovementSpeed = 0;
    const engine::Vector3 from = Hero().transform().position();
    stick->directionUp = true;
    harness.StepFrames(30);
    EXPECT_EQ(Hero().transform().position(), from);
}

TEST_F(CharacterControlsTest, TheLabelTrailsTheBarByOneFrame) {
    // Four enemies keep the fractions at quarters, which a float holds exactly, so the fill can be
    // compared without a tolerance.
    StartBattle(5, 4);
    auto percent = [&] { return controls->textPercent->text; };
    auto fill = [&] { return controls->sliderEnemyCount->fillAmount; };
    harness.StepFrames(1);
    EXPECT_EQ(controls->startEnemyCount, 4.0f);
    EXPECT_EQ(percent(), "0%");
    EXPECT_EQ(fill(), 0.0f);

    Kill(0);
    harness.StepFrames(1);
    EXPECT_EQ(fill(), 0.25f);
    EXPECT_EQ(percent(), "0%") << "the label shows the last frame's count";
    harness.StepFrames(1);
    EXPECT_EQ(percent(), "25%");

    // Three deaths within one frame take the bar from 0.25 to 1 in one go, while the label still
    // shows the 25% of the frame before.
    Kill(1);
    Kill(2);
    Kill(3);
    harness.StepFrames(1);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ(CharacterControls::percentEnemyAlive, 0.0f);
    EXPECT_EQ(percent(), "25%");
    harness.StepFrames(1);
    EXPECT_EQ(percent(), "100%");
}

TEST_F(CharacterControlsTest, TheLevelClearsOnceAFifthOfASecondAfterTheLastCountedEnemyDespiteSummons) {
    // The level played equals the highest one unlocked, the condition for the clear to raise
    // lvlMax to 8.
    GameManager::lvlMax = 7;
    StartBattle(7, 2, /*summons=*/2);
    harness.StepFrames(2);
    Kill(0);
    // Ten frames with one of two counted enemies left prove that a half-full bar schedules
    // nothing.
    harness.StepFrames(10);
    EXPECT_FALSE(controls->isSpawnChest);
    Kill(1);
    harness.StepFrames(1);  // the frame that sees the bar full schedules the clear
    EXPECT_TRUE(controls->isSpawnChest);
    // Taken after the clear is scheduled but before it runs, so the single save found later
    // belongs to the clear itself.
    const std::uint64_t saves = Saves();

    // This stops about 10 frames into the 12 that make up 0.2 seconds; the two frames stepped
    // afterwards bring the clear.
    harness.StepSeconds(0.2 - 2 * kFrame);
    EXPECT_FALSE(controls->buttonExit->isActive()) << "not yet";
    EXPECT_EQ(Count("Portal"), 0);
    harness.StepFrames(2);
    EXPECT_TRUE(controls->buttonExit->isActive());
    EXPECT_EQ(Count("RewardChest"), 1);
    EXPECT_EQ(Count("Portal"), 1);
    EXPECT_EQ(GameManager::lvlMax, 8);
    EXPECT_EQ(GameGPS::Get(keys::lvlMax), 8);
    EXPECT_EQ(GameGPS::Get(keys::lvlGeneral), 7);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(controls->AllChars.size(), 2u) << "the summons are still about";

    harness.StepSeconds(3.0);  // the bar stays full: nothing runs twice
    EXPECT_EQ(Count("RewardChest"), 1);
    EXPECT_EQ(Count("Portal"), 1);
    EXPECT_EQ(GameManager::lvlMax, 8);
}

TEST_F(CharacterControlsTest, ClearingALowerLevelKeepsTheCountersButStillSaves) {
    // The counter and the stored values both say 9, so a wrong write of the level played, 6, would
    // show in either place.
    GameManager::lvlMax = 9;
    GameGPS::Set(keys::lvlMax, 9);
    GameGPS::Set(keys::lvlGeneral, 9);
    StartBattle(6, 1);
    harness.StepFrames(1);
    const std::uint64_t saves = Saves();
    Kill(0);
    // Half a second is well past the 0.2 second delay, so the clear has run by the checks below.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(controls->buttonExit->isActive());
    EXPECT_EQ(GameManager::lvlMax, 9);
    EXPECT_EQ(GameManager::lvlGeneral, 6);
    EXPECT_EQ(GameGPS::Get(keys::lvlGeneral), 9) << "the level played is not stored";
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(CharacterControlsTest, AnArenaStageClearRaisesTheRecordAndAddsTheStageRewards) {
    // The stage is one above the record, so clearing it must lift the record from 3 to 4.
    GameManager::recordLvlArena = 3;
    GameManager::curLvlArena = 4;
    // These amounts survive because the fixture's StartBattle only loads the scene; it does not go
    // through GameManager::StartBattle, which clears pending rewards for a battle outside the
    // arena.
    ItemList::goldList = 10.0f;
    ItemList::runeUpgradeList = 1;
    StartBattle(12, 1, 0, /*arena=*/true);
    harness.StepFrames(1);
    Kill(0);
    harness.StepSeconds(0.5);
    EXPECT_EQ(GameManager::recordLvlArena, 4);
    EXPECT_EQ(GameGPS::Get(keys::recordLvlArena), 4);
    // The stage pays its level plus one in gold and in upgrade runes, 12 + 1 = 13, on top of what
    // was pending.
    EXPECT_EQ(ItemList::goldList, 10.0f + 13.0f);
    EXPECT_EQ(ItemList::runeUpgradeList, 1 + 13);
    EXPECT_EQ(ItemList::itemLvl, std::vector<int>{14}) << "one stage reward two levels up";
    EXPECT_EQ(Count("RewardChest"), 0) << "the arena has no reward chest";
    EXPECT_EQ(Count("Portal"), 1);
    EXPECT_TRUE(controls->buttonExit->isActive());
}

TEST_F(CharacterControlsTest, TheFirstThreeLevelsTakeTheFirstEnemyOutBeforeCounting) {
    struct Case {
        int lvl;
        bool bossFirst;  // the dungeon places its boss before the others
    };
    for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, false}, Case{2, true}}) {
        SCOPED_TRACE(std::to_string(c.lvl) + (c.bossFirst ? " boss first" : ""));
        // Three enemies, so taking one out shows as a start count of 2 against 3. Levels 3 and 4
        // sit on either side of the limit.
        StartBattle(c.lvl, 3);
        // Marked before the first frame, because that is when the controller picks the enemy to
        // take out. With the boss at index 0 the choice must pass on to index 1.
        if (c.bossFirst) enemyObjects[0]->GetComponent<Character4D>()->isBoss = true;
        engine::SceneObject* out = enemyObjects[c.bossFirst ? 1 : 0];
        // An enemy taken out of play must leave the hero's own list too, or the hero would keep a
        // target that is no longer active.
        Hero().Enemies.emplace_back(out->GetComponent<Character4D>());  // it stood in the hero's reach
        harness.StepFrames(1);
        const bool gentle = c.lvl <= 3;
        EXPECT_EQ(controls->startEnemyCount, gentle ? 2.0f : 3.0f);
        EXPECT_EQ(controls->AllChars.size(), gentle ? 2u : 3u);
        // The enemy is switched off rather than destroyed, so the pointer can still be read here
        // and firstGoblin can keep hold of it.
        EXPECT_EQ(out->isActive(), !gentle);
        EXPECT_EQ(controls->firstGoblin == out->GetComponent<Character4D>(), gentle);
        EXPECT_EQ(Hero().Enemies.empty(), gentle);
        // Reads as an implication: if the boss came first, it must still be active. The other
        // cases pass whatever the state of enemy 0.
        EXPECT_TRUE(enemyObjects[0]->isActive() || !c.bossFirst) << "the boss stays in its room";
        // Further frames must not take out a second enemy or count again.
        harness.StepFrames(5);
        EXPECT_EQ(controls->startEnemyCount, gentle ? 2.0f : 3.0f) << "once per battle";
    }
}

TEST_F(CharacterControlsTest, TheLosePanelCountsTheRespawnsLeft) {
    struct Case {
        bool arena;
        int used;
        const char* label;
        bool usable;
    };
    // The number left is the limit minus those used, with a limit of 3 in a level and 1 in the
    // arena: 3 - 2 = 1 keeps the button usable, 3 - 3 = 0 disables it.
    for (const Case& c : {Case{false, 0, "Respawns left: 3", true}, Case{false, 2, "Respawns left: 1", true},
                          Case{false, 3, "Respawns left: 0", false}, Case{true, 0, "Respawns left: 1", true},
                          Case{true, 1, "Respawns left: 0", false}}) {
        SCOPED_TRACE(c.label);
        StartBattle(5, 1, 0, c.arena);
        harness.StepFrames(1);
        EXPECT_FALSE(controls->PanelLose->isActive());
        // Set after the battle has started, so the label must be worked out when the panel opens,
        // not at the start.
        GameManager::respawnCount = c.used;
        controls->GetPanelLose(true);
        EXPECT_TRUE(controls->PanelLose->isActive());
        EXPECT_EQ(controls->textRespawnLeft->text, c.label);
        EXPECT_EQ(controls->btnRespawn->interactable, c.usable);
        controls->GetPanelLose(false);
        EXPECT_FALSE(controls->PanelLose->isActive());
    }
}

TEST_F(CharacterControlsTest, TheExitButtonOpensTheEndPanelOnlyInsideThePortal) {
    for (bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "level");
        WallScript::posCenter = {30.0f, 40.0f, 0.0f};
        StartBattle(5, 1, 0, arena);
        harness.StepFrames(1);
        PortalScript::isInPortal = false;
        // Outside the portal the button moves the hero to the centre held in WallScript and opens
        // neither panel; a press inside the portal is what ends the stage.
        controls->OpenPanelWin();
        const engine::Vector3 at = Hero().transform().position();
        EXPECT_EQ(at.x, 30.0f);
        EXPECT_EQ(at.y, 40.0f);
        EXPECT_FALSE(controls->PanelWin->isActive());
        EXPECT_FALSE(controls->PanelNextStage->isActive());

        PortalScript::isInPortal = true;
        controls->OpenPanelWin();
        // One press opens exactly one of the two panels: the win panel after a level, the
        // next-stage panel in the arena.
        EXPECT_EQ(controls->PanelWin->isActive(), !arena);
        EXPECT_EQ(controls->PanelNextStage->isActive(), arena);
    }
}

TEST_F(CharacterControlsTest, TheNextArenaStageClimbsThreeLevelsAndCarriesTheHealth) {
    GameManager::curLvlArena = 2;
    StartBattle(8, 1, 0, true);
    harness.StepFrames(1);
    // A fraction that a float holds exactly, so the stored health can be compared for equality.
    Hero().curHealth = 42.5f;
    // The dungeon level goes up by three, 8 to 11, while the stage number goes up by one, 2 to 3.
    // The health is stored so that the next stage can carry on from it.
    controls->NextStageArena();
    EXPECT_EQ(GameManager::lvlGeneral, 11);
    EXPECT_EQ(GameManager::curLvlArena, 3);
    EXPECT_EQ(GameGPS::Get(keys::curHealthArena), 42.5f);
    EXPECT_TRUE(GameManager::arena);
    EXPECT_EQ(controls->firstGoblin, nullptr);
}

TEST_F(CharacterControlsTest, TheSummaryListsTheRunsItemsAndAmounts) {
    struct Item {
        const char* rarity;
        const char* type;
        int lvl;
    };
    struct Case {
        const char* what;
        bool arena;
        std::vector<Item> items;
        const char* finalRarity;
        // Level 0 means that no final reward has been given, so the rarity beside it must be
        // ignored: "Epic" at level 0 still reads as no rare items.
        int finalLvl;
        std::string text;
    };
    const Case cases[] = {
        {"nothing rare",
         false,
         {{"Common", "Helmet", 3}},
         "Common",
         0,
         "No Rare Items Received\n<color=green>Common</color> Helmet Lvl 3\n"},
        {"no reward yet: a rarity left from a craft, or none at all, is not a rare reward",
         false,
         {{"Common", "Sword", 2}},
         "Epic",
         0,
         "No Rare Items Received\n<color=green>Common</color> Sword Lvl 2\n"},
        {"no reward and no rarity yet", false, {}, "", 0, "No Rare Items Received\n"},
        {"every rarity and the level's reward",
         false,
         {{"Rare", "Sword", 4}, {"Epic", "Bow", 5}, {"Legendary", "Armor", 6}},
         "Common",
         7,
         "When you complete a level you will receive:\n<color=#4796FF>Rare</color> Sword Lvl 4\n"
         "<color=#F848FF>Epic</color> Bow Lvl 5\n<color=#FFA00D>Legendary</color> Armor Lvl 6\n"
         "<color=green>Common</color> Shield Lvl 7"},
        {"the arena's header; a rare reward alone counts",
         true,
         {},
         "Rare",
         9,
         "If you exit now you will get:\n<color=#4796FF>Rare</color> Shield Lvl 9"},
        {"an unknown rarity has no colour",
         false,
         {{"Odd", "Bow", 2}},
         "Odd",
         2,
         "When you complete a level you will receive:\n<color=Odd</color> Bow Lvl 2\n"
         "<color=white>Odd</color> Shield Lvl 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartBattle(5, 1, 0, c.arena);
        // The pending lists are static and outlast a scene load, so without this a case would also
        // list the items of the one before.
        ItemList::ClearPending();
        // An item is spread over three parallel lists and held together by its index, so they must
        // grow in step.
        for (const Item& item : c.items) {
            ItemList::itemRarity.emplace_back(item.rarity);
            ItemList::itemType.emplace_back(item.type);
            ItemList::itemLvl.push_back(item.lvl);
        }
        ProbabilityArmor::rarityFinal = c.finalRarity;
        // The same type in every case, so "Shield" in the expected text marks the final reward and
        // its absence shows that none was listed.
        ProbabilityArmor::typeFinal = "Shield";
        ProbabilityArmor::lvlFinal = c.finalLvl;
        // The gold is shown rounded to the nearest whole number, 1234.6 as X1235, not cut to 1234.
        ItemList::goldList = 1234.6f;
        ItemList::runeUpgradeList = 12;
        ItemList::sparePartsList = 3;
        // The controller gets its first frame before the summary is asked for, so its start-up
        // cannot undo the panel that the call opens.
        harness.StepFrames(1);
        controls->PanelItemsReceived();
        EXPECT_EQ(controls->TextItemsRec->text, c.text);
        EXPECT_EQ(controls->TextGold->text, "X1235");
        EXPECT_EQ(controls->TextRuneUpg->text, "X12");
        EXPECT_EQ(controls->TextSpare->text, "X3");
        EXPECT_TRUE(controls->PanelItemsRec->isActive());
    }
}

TEST_F(CharacterControlsTest, TheCaptionAndPanelsAtTheStart) {
    GameManager::curLvlArena = 6;
    for (bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "level");
        // Level 17 and stage 6 differ on purpose: the arena caption must take its number from the
        // stage, not from the level.
        StartBattle(17, 1, 0, arena);
        // Switched on between the load and the first frame, so it is the controller's start-up
        // that has to close it.
        controls->PanelWin->SetActive(true);  // as a scene might leave it
        harness.StepFrames(1);
        EXPECT_EQ(controls->textLvl->text, arena ? "Arena Level 6" : "Level 17");
        EXPECT_FALSE(controls->PanelWin->isActive());
        EXPECT_FALSE(controls->buttonExit->isActive());
        EXPECT_EQ(Hero().direction(), (engine::Vector2{0.0f, -1.0f})) << "the hero enters facing down";
    }
}

}  // namespace
