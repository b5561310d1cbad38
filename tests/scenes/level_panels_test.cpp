// The hub's level, arena and boss panels in the real hub: which page opens,
// which levels are open, finished or locked, where the arrows stop, what the
// chosen level's boss resists, the rune hint, the arena's start stage and its
// lock, and the keys (Enter opens and fights, Esc closes the top panel).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "flow/boss_type_data.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/panel_about_boss.h"
#include "flow/panel_arena.h"
#include "flow/panel_select_diff.h"
#include "items/item_list.h"
#include "items/panel_modifiers.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/time_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

/// The image on the active object with this name; nullptr when there is none.
const ui::Image* ImageOf(std::string_view name) {
    const engine::SceneObject* object = delvetest::Find(name);
    return object ? object->GetComponent<ui::Image>() : nullptr;
}

// Fixture over the real hub scene. The constructor just registers the scenes; a test calls LoadHub
// itself, so it can first set state that the hub reads while starting, such as the arena record or
// a rune left put on.
class LevelPanelsTest : public ::testing::Test {
protected:
    LevelPanelsTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        // The loading and battle scenes are empty, so starting a fight builds no dungeon and the
        // tests can look at the counters and flags the fight left.
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
    }

    /// The hub with `lvlMax` open, after its first frame.
    void LoadHub(int lvlMax) {
        GameManager::isFirstEnter = false;  // the counters are the test's, not the store's
        GameManager::lvlMax = lvlMax;
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    // Needs LoadHub first, since it dereferences the instance. It is looked up on each call rather
    // than kept, because some tests load the hub more than once.
    static PanelSelectDiff& Levels() { return *PanelSelectDiff::instance; }

    // A missing button gives false just like a disabled one, so expecting false here does not
    // prove that the button exists.
    static bool Interactable(const std::string& name) {
        const ui::Button* button = ui::FindButton(name);
        return button && button->interactable;
    }

    /// A key pressed for one frame.
    void Press(input::Key key) {
        // The frame after the release lets the key be seen as up, so two calls with the same key
        // count as two separate presses.
        input::Input::PressKey(key);
        harness.StepFrames(1);
        input::Input::ReleaseKey(key);
        harness.StepFrames(1);
    }

    delvetest::GameHarness harness;
};

/// What a page shows of each of its five buttons.
enum class Mark { Finished, Frontier, Locked };

// One row per value of lvlMax. Pages and buttons count from 0 and levels from 1, so button i on
// page p stands for level 5 * p + i + 1.
struct OpenCase {
    int lvlMax;
    int page;
    int selected;  // the level chosen on opening
    std::array<Mark, 5> marks;
    bool prev, next;  // arrows usable
};

TEST_F(LevelPanelsTest, OpeningShowsThePageOfTheHighestOpenLevelWithItChosen) {
    using M = Mark;
    // The page is (lvlMax - 1) / 5 and the frontier button (lvlMax - 1) % 5. For 8 that is page 1
    // and button 2: levels 6 and 7 are finished, 8 is the frontier, 9 and 10 are locked. The rows
    // for 5 and 6 sit on either side of a page edge. The next arrow is off in every row because
    // the panel opens on the last page that has an open level.
    const OpenCase cases[] = {
        {1, 0, 1, {M::Frontier, M::Locked, M::Locked, M::Locked, M::Locked}, false, false},
        {5, 0, 5, {M::Finished, M::Finished, M::Finished, M::Finished, M::Frontier}, false, false},
        {6, 1, 6, {M::Frontier, M::Locked, M::Locked, M::Locked, M::Locked}, true, false},
        {11, 2, 11, {M::Frontier, M::Locked, M::Locked, M::Locked, M::Locked}, true, false},
        {36, 7, 36, {M::Frontier, M::Locked, M::Locked, M::Locked, M::Locked}, true, false},
        {8, 1, 8, {M::Finished, M::Finished, M::Frontier, M::Locked, M::Locked}, true, false},
    };
    const art::Sprite* lock = nullptr;
    const art::Sprite* finished = nullptr;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE("lvlMax " + std::to_string(c.lvlMax));
        LoadHub(c.lvlMax);
        // Read again for each case, because LoadHub has just built the hub anew. Entry 0 is the
        // lock and entry 1 the finished mark.
        lock = Levels().spriteFinish[0];
        finished = Levels().spriteFinish[1];
        ASSERT_NE(lock, nullptr);
        ASSERT_NE(finished, nullptr);
        EXPECT_FALSE(Shown("LevelPanel"));
        ASSERT_TRUE(Click("Fight"));
        EXPECT_TRUE(Shown("LevelPanel"));
        EXPECT_EQ(Levels().pageNum, c.page);
        EXPECT_EQ(Levels().selectCurLvl, c.selected);
        EXPECT_EQ(TextOf("LevelInfoText"), Character4D::GetDamage(c.selected));
        // Page, chosen level and info text are checked straight after the click; the button marks
        // and the highlight are checked after one more frame.
        harness.StepFrames(1);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("button " + std::to_string(i));
            const std::string n = std::to_string(i);
            EXPECT_EQ(TextOf("LevelCaption" + n), "Lvl. " + std::to_string(5 * c.page + i + 1));
            const ui::Image* back = ImageOf("LevelSelect" + n);
            ASSERT_NE(back, nullptr);
            // Full opacity marks the chosen level and a quarter the other four. With lvlMax 8,
            // button 2 gives 5 * 1 + 2 + 1 = 8 and is the opaque one.
            EXPECT_FLOAT_EQ(back->color.a, 5 * c.page + i + 1 == c.selected ? 1.0f : 0.25f);
            // Taken from the panel's own array instead of by name: the frontier's mark is
            // inactive, and ImageOf finds active objects only.
            const ui::Image* mark = Levels().closeImage[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(mark, nullptr);
            switch (c.marks[static_cast<std::size_t>(i)]) {
                case Mark::Finished:
                    EXPECT_TRUE(Interactable("LevelButton" + n));
                    EXPECT_TRUE(mark->object().isActive());
                    EXPECT_EQ(mark->sprite, finished);
                    break;
                case Mark::Frontier:
                    EXPECT_TRUE(Interactable("LevelButton" + n));
                    EXPECT_FALSE(mark->object().isActive());
                    break;
                case Mark::Locked:
                    EXPECT_FALSE(Interactable("LevelButton" + n));
                    EXPECT_TRUE(mark->object().isActive());
                    EXPECT_EQ(mark->sprite, lock);
                    break;
            }
        }
        EXPECT_EQ(Interactable("LevelPrevButton"), c.prev);
        EXPECT_EQ(Interactable("LevelNextButton"), c.next);
        // What the bot taps for the next level: the panel's fight plays the highest open one.
        ASSERT_TRUE(Click("LevelFightButton"));
        EXPECT_EQ(GameManager::lvlGeneral, c.lvlMax);
    }
}

TEST_F(LevelPanelsTest, TheArrowsTurnPagesAndStopAtEitherEnd) {
    // With 11 open there are pages 0 to 2, and level 11 is the single open level on the last one.
    LoadHub(11);
    ASSERT_TRUE(Click("Fight"));
    ASSERT_TRUE(Click("LevelPrevButton"));
    EXPECT_EQ(Levels().pageNum, 1);
    EXPECT_EQ(Levels().selectCurLvl, 6) << "a new page starts at its first level";
    EXPECT_EQ(TextOf("LevelCaption0"), "Lvl. 6");
    EXPECT_EQ(TextOf("LevelInfoText"), Character4D::GetDamage(6));
    EXPECT_TRUE(Interactable("LevelButton4")) << "level 10 is finished";
    ASSERT_TRUE(Click("LevelNextButton"));
    EXPECT_EQ(Levels().pageNum, 2);
    EXPECT_EQ(TextOf("LevelCaption4"), "Lvl. 15");
    EXPECT_FALSE(Click("LevelNextButton")) << "the page after holds only locked levels";
    // Calls the panel directly, past the disabled arrow, to show that the limit is kept by the
    // method as well as by the button. True turns forward, false back.
    Levels().NextorPrev(true);
    EXPECT_EQ(Levels().pageNum, 2) << "refused from code too";
    ASSERT_TRUE(Click("LevelPrevButton"));
    ASSERT_TRUE(Click("LevelPrevButton"));
    EXPECT_EQ(Levels().pageNum, 0);
    EXPECT_FALSE(Click("LevelPrevButton")) << "there is no page before the first";
    Levels().NextorPrev(false);
    EXPECT_EQ(Levels().pageNum, 0);

    // Reopening starts again at the highest open level's page.
    ASSERT_TRUE(Click("LevelCloseButton"));
    EXPECT_FALSE(Shown("LevelPanel"));
    // Changed without loading the hub again: opening the panel has to work the page out afresh,
    // here (36 - 1) / 5 = 7.
    GameManager::lvlMax = 36;
    ASSERT_TRUE(Click("Fight"));
    EXPECT_EQ(Levels().pageNum, 7);
    ASSERT_TRUE(Click("LevelPrevButton"));
    EXPECT_EQ(Levels().pageNum, 6);
    EXPECT_EQ(TextOf("LevelCaption0"), "Lvl. 31");
    EXPECT_EQ(TextOf("LevelCaption4"), "Lvl. 35");

    // Exactly a full page open: no page after it.
    ASSERT_TRUE(Click("LevelCloseButton"));
    // Level 10 is the last on its page: (10 - 1) / 5 = 1. A plain 10 / 5 would give page 2, where
    // levels 11 to 15 are all locked.
    GameManager::lvlMax = 10;
    ASSERT_TRUE(Click("Fight"));
    EXPECT_EQ(Levels().pageNum, 1);
    EXPECT_FALSE(Interactable("LevelNextButton"));
}

TEST_F(LevelPanelsTest, AnOpenLevelIsChosenAndFoughtALockedOneIsRefused) {
    LoadHub(8);
    // Set to something other than zero so that the check after the fight shows it was reset.
    TimeManager::timeInBattle = 42.0f;
    ASSERT_TRUE(Click("Fight"));
    EXPECT_FALSE(Click("LevelButton3")) << "level 9 is locked";
    // The argument is the button's index on the open page, not a level number: on page 1, index 3
    // means level 9.
    Levels().SelectLvl(3);
    EXPECT_EQ(Levels().selectCurLvl, 8) << "refused from code too";
    ASSERT_TRUE(Click("LevelButton0"));
    // selectLvl holds the button index and selectCurLvl the level number, 5 * 1 + 0 + 1 = 6.
    EXPECT_EQ(Levels().selectLvl, 0);
    EXPECT_EQ(Levels().selectCurLvl, 6);
    EXPECT_EQ(TextOf("LevelInfoText"), Character4D::GetDamage(6));
    // The boss table is asked by level number, and choosing a level must already have stored its
    // boss in the two static fields, before any fight starts.
    const BossTypeItem boss = BossTypeData::Shared().At(6);
    EXPECT_EQ(PanelSelectDiff::idBoss, boss.id);
    EXPECT_EQ(PanelSelectDiff::valueBoss, boss.value);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(ImageOf("LevelSelect0")->color.a, 1.0f);
    // Button 2 is level 8, chosen when the panel opened, so it has to lose the highlight.
    EXPECT_FLOAT_EQ(ImageOf("LevelSelect2")->color.a, 0.25f);

    const int battles = GameManager::level_count;
    ASSERT_TRUE(Click("LevelFightButton"));
    EXPECT_FALSE(Shown("LevelPanel"));
    EXPECT_EQ(GameManager::lvlGeneral, 6);
    // Fighting the older level 6 must leave the highest open level as it was.
    EXPECT_EQ(GameManager::lvlMax, 8);
    EXPECT_FALSE(GameManager::arena);
    EXPECT_EQ(GameManager::level_count, battles + 1);
    EXPECT_EQ(TimeManager::timeInBattle, 0.0f);
    EXPECT_EQ(LoadManager::NameScene, "SampleScene");
}

TEST_F(LevelPanelsTest, TheBossButtonTellsTheChosenLevelsAbilityAndEscClosesTheTopPanel) {
    LoadHub(8);
    ASSERT_TRUE(Click("Fight"));
    // No level has been clicked, so the chosen one is still level 8, picked on opening.
    const BossTypeItem boss = BossTypeData::Shared().At(8);
    ASSERT_TRUE(Click("BossInfoButton"));
    EXPECT_TRUE(Shown("BossPanel"));
    EXPECT_EQ(TextOf("BossText"), "Ability: " + PanelAboutBoss::AbilityText(boss.id, boss.value));
    Press(input::Key::Escape);
    EXPECT_FALSE(Shown("BossPanel"));
    EXPECT_TRUE(Shown("LevelPanel")) << "one press closes one panel";
    Press(input::Key::Escape);
    EXPECT_FALSE(Shown("LevelPanel"));

    // Enter opens the level panel, the arrow keys turn its pages as its
    // arrows do, and Enter fights the chosen level.
    Press(input::Key::Enter);
    EXPECT_TRUE(Shown("LevelPanel"));
    Press(input::Key::Left);
    EXPECT_EQ(Levels().pageNum, 0);
    EXPECT_EQ(Levels().selectCurLvl, 1);
    Press(input::Key::Left);
    EXPECT_EQ(Levels().pageNum, 0) << "no page before the first";
    // The first press goes from page 0 to page 1; the second is the one that must be refused.
    Press(input::Key::Right);
    Press(input::Key::Right);
    EXPECT_EQ(Levels().pageNum, 1) << "none after the highest open level's";
    // Turning the page chose its first level, 6, so level 8 has to be picked again before Enter
    // fights it.
    ASSERT_TRUE(Click("LevelButton2"));
    // Still zero: the Enter that opened the panel did not also start a fight.
    EXPECT_EQ(GameManager::level_count, 0);
    Press(input::Key::Enter);
    EXPECT_EQ(GameManager::level_count, 1);
    EXPECT_EQ(GameManager::lvlGeneral, 8);
}

TEST_F(LevelPanelsTest, TheBossPanelNamesEachKindAndNothingForAnUnknownOne) {
    LoadHub(3);
    struct Case {
        int id;
        int value;
        std::string text;
    };
    // The ids 3 and -1 lie just outside the known kinds 0 to 2, one on each side; the text then
    // stops after its prefix, even though a value is set.
    const Case cases[] = {
        {0, 12, "Ability: Magic Damage Resistance by <color=#FF4E4E>12</color> %"},
        {1, 30, "Ability: Physical Damage Resistance by <color=#FF4E4E>30</color> %"},
        {2, 5, "Ability: Poison Damage Resistance by <color=#FF4E4E>5</color> %"},
        {3, 40, "Ability: "},
        {-1, 40, "Ability: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The panel takes its boss from these static fields when it opens, so they are set before
        // OpenPanel and no level needs choosing.
        PanelSelectDiff::idBoss = c.id;
        PanelSelectDiff::valueBoss = c.value;
        PanelAboutBoss::instance->OpenPanel();
        EXPECT_EQ(TextOf("BossText"), c.text);
        EXPECT_EQ(Shown("BossKind"), c.id >= 0 && c.id <= 2) << "no picture for a kind that does not exist";
        ASSERT_TRUE(Click("BossCloseButton"));
    }
}

TEST_F(LevelPanelsTest, TheRuneHintShowsWhileARuneCouldBePutOnAndTheRuneOnceItIs) {
    PanelModifiers::idAppoint = 2;  // left from before the hub started
    LoadHub(4);
    EXPECT_EQ(PanelModifiers::idAppoint, PanelModifiers::kNone) << "the hub starts with no rune put on";
    ASSERT_TRUE(Click("Fight"));
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("LevelRuneNotif")) << "no rune in stock";
    EXPECT_FALSE(Shown("LevelRuneIcon"));

    // The stock changes while the panel is open, and one frame is enough for the hint to follow.
    // The two runes are of the kind with index 1, the index put on below.
    Currency::Rune = {0, 2, 0};
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("LevelRuneNotif"));
    EXPECT_FALSE(Shown("LevelRuneIcon"));

    // Put on directly, without the rune panel. The stock still holds two runes, so the hint goes
    // away because of the rune put on and not for lack of stock.
    PanelModifiers::idAppoint = 1;
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("LevelRuneNotif")) << "a rune is already put on";
    ASSERT_TRUE(Shown("LevelRuneIcon"));
    EXPECT_EQ(ImageOf("LevelRuneIcon")->sprite,
              SpriteCollector::At(SpriteCollector::instance->spriteRune, 1));
}

TEST_F(LevelPanelsTest, TheClassicModeIsNotPlayableYet) {
    LoadHub(2);
    ASSERT_TRUE(Click("Fight"));
    ASSERT_TRUE(Click("LevelClassicButton"));
    EXPECT_EQ(UIScript::instance->textAllert->text, "Coming soon!");
    EXPECT_TRUE(Shown("LevelPanel"));
    EXPECT_EQ(GameManager::level_count, 0);
}

TEST_F(LevelPanelsTest, TheArenaOpensAtLevelSixAndStartsThreeStagesUnderTheRecord) {
    LoadHub(5);
    ASSERT_TRUE(Click("Arena"));
    EXPECT_FALSE(Shown("ArenaPanel"));
    EXPECT_EQ(UIScript::instance->textAllert->text, "Unlocked at level 6");

    struct Case {
        int record;
        int start;
        int level;
    };
    // The start is the record less three, but at least 1: 10 gives 7, while 2 would give -1 and is
    // held at 1, and 4 lands exactly on 1. The expected battle level is 3 * start + 1, so stage 7
    // is fought at level 22.
    for (const Case& c : {Case{2, 1, 4}, Case{10, 7, 22}, Case{4, 1, 4}}) {
        SCOPED_TRACE("record " + std::to_string(c.record));
        GameManager::recordLvlArena = c.record;
        LoadHub(6);  // the start stage is worked out as the hub starts
        EXPECT_EQ(PanelArena::startLvl, c.start);
        ASSERT_TRUE(Click("Arena"));
        ASSERT_TRUE(Shown("ArenaPanel"));
        EXPECT_EQ(TextOf("ArenaText"), "Record passing: Level " + std::to_string(c.record) +
                                           "\nStarting from Level " + std::to_string(c.start));
        // What an earlier run left behind.
        ItemList::itemType = {"Bow"};
        ItemList::itemRarity = {"Rare"};
        ItemList::itemLvl = {3};
        ItemList::goldList = 9.0f;
        AttackButtons::timerCD = {1.0f, 2.0f, 3.0f, 4.0f};
        Character4D::afterResp = true;
        GameGPS::Set(keys::curHealthArena, 55.0f);
        TimeManager::timeInBattle = 7.0f;

        // The click has to clear everything planted above. Each value was set to something not
        // empty, zero or false, so the checks below cannot pass merely on starting values.
        ASSERT_TRUE(Click("ArenaFightButton"));
        EXPECT_FALSE(Shown("ArenaPanel"));
        EXPECT_TRUE(GameManager::arena);
        // curLvlArena counts arena stages, whereas lvlGeneral holds the battle level that goes
        // with the stage.
        EXPECT_EQ(GameManager::curLvlArena, c.start);
        EXPECT_EQ(GameManager::lvlGeneral, c.level);
        EXPECT_TRUE(ItemList::itemType.empty() && ItemList::itemRarity.empty() && ItemList::itemLvl.empty());
        EXPECT_EQ(ItemList::goldList, 0.0f);
        EXPECT_EQ(AttackButtons::timerCD, (std::array<float, 4>{}));
        EXPECT_FALSE(Character4D::afterResp);
        EXPECT_EQ(GameGPS::Get(keys::curHealthArena), 0.0f);
        EXPECT_EQ(TimeManager::timeInBattle, 0.0f);
        EXPECT_EQ(LoadManager::NameScene, "SampleScene");
    }
}

}  // namespace
