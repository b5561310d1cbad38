// The skill panel in the real hub, played by its buttons: what a new player
// sees, taking a slotted skill out, placing a skill into a slot of the
// panel's attack strip (an empty one, an occupied one, through the slot or
// through the entry of the skill to replace), the slots a hero's level
// leaves locked, the "new" markers and the stored slots.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "combat/skills_panel_fixture.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"

namespace {

using delvetest::Shown;
using delvetest::TextOf;

std::array<int, 5> StoredSlots() {
    std::array<int, 5> slots{};
    for (int i = 0; i < 5; ++i) slots[static_cast<std::size_t>(i)] = GameGPS::Get(keys::skillId[i]);
    return slots;
}

TEST_F(SkillsPanelTest, ANewPlayerSeesTheBasicAttackAndExplosionSlottedAndEverythingElseLocked) {
    LoadHub(1);
    Tap("Skills");
    ASSERT_TRUE(Shown("SkillsPanel"));

    EXPECT_EQ(TextOf("SkillName0"), "Slash");
    EXPECT_EQ(TextOf("SkillLevel0"), "Level: 1");
    EXPECT_TRUE(Checked(0));
    EXPECT_EQ(TextOf("SkillName1"), "Explosion");
    EXPECT_EQ(TextOf("SkillLevel1"), "Level: 1");
    EXPECT_TRUE(Checked(1));
    EXPECT_TRUE(Interactable("SkillEntry1"));
    EXPECT_EQ(NameAlpha(1), 1.0f);

    // Entry by entry, the level whose passing unlocks it.
    struct Locked {
        int entry;
        const char* name;
        int passing;
    };
    const Locked locked[] = {
        {2, "Stun", 3},
        {3, "A Bundle of Pure Energy", 5},
        {4, "Sprint", 10},
        {5, "Witchcraft Flow", 15},
        {10, "Directed Anger", 50},
        {11, "Explosion +", 60},
        {12, "Stun +", 75},
        {20, "Directed Anger +", 300},
    };
    for (const Locked& c : locked) {
        SCOPED_TRACE(c.name);
        const std::string p = std::to_string(c.entry);
        EXPECT_EQ(TextOf("SkillName" + p), c.name);
        EXPECT_EQ(TextOf("SkillLevel" + p), "Unlocked upon passing level " + std::to_string(c.passing));
        EXPECT_FALSE(Interactable("SkillEntry" + p));
        EXPECT_EQ(NameAlpha(c.entry), 0.25f);
        EXPECT_FALSE(Checked(c.entry));
        EXPECT_FALSE(New(c.entry));
    }
    // Nothing chosen yet.
    EXPECT_EQ(TextOf("SkillTitle"), "");
    EXPECT_EQ(TextOf("SkillDescr"), "Please select a skill");
    EXPECT_FALSE(Interactable("SkillAppointButton"));
    EXPECT_FALSE(Shown("SkillStat0"));
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 0, 0, 0}));
    // The strip: Explosion in slot 1, the lock on the three slots above level 1.
    const AttackButtons& strip = *Panel().attackButtons;
    ASSERT_NE(SpriteCollector::instance->closeSprite, nullptr);
    EXPECT_TRUE(SlotIcon(1));
    EXPECT_EQ(strip.imageSkill[1]->sprite, SpriteCollector::instance->skillSprite[1]);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_TRUE(Shown("SkillSlotIcon" + std::to_string(n))) << n;
        EXPECT_EQ(strip.imageSkill[static_cast<std::size_t>(n)]->sprite,
                  SpriteCollector::instance->closeSprite)
            << n;
    }
}

TEST_F(SkillsPanelTest, TheBasicAttackCanBeReadButNeverTakenOut) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry0");
    EXPECT_EQ(TextOf("SkillTitle"), "Slash");
    EXPECT_NE(TextOf("SkillDescr").find("Basic attack that deals"), std::string::npos);
    EXPECT_FALSE(Interactable("SkillAppointButton"));
    Panel().AppointSkill();  // even pressed from code
    EXPECT_FALSE(Panel().isAppointExecute);
    EXPECT_EQ(ActiveSpellManager::skillId[0], 0);
}

TEST_F(SkillsPanelTest, ASlottedSkillIsTakenOutWithoutChoosingASlot) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry1");
    EXPECT_EQ(TextOf("SkillAppointCaption"), "Remove");
    ASSERT_TRUE(Interactable("SkillAppointButton"));
    Tap("SkillAppointButton");

    EXPECT_EQ(ActiveSpellManager::skillId[1], 0);
    EXPECT_EQ(StoredSlots(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(Checked(1));
    EXPECT_FALSE(Panel().isAppointExecute);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Glowing(n)) << n;
    // Still chosen, so it can go back in at once.
    EXPECT_EQ(TextOf("SkillTitle"), "Explosion");
    EXPECT_EQ(TextOf("SkillAppointCaption"), "Place");
    EXPECT_FALSE(Shown("SkillSlotIcon1"));  // an open slot with nothing in it
}

TEST_F(SkillsPanelTest, PlacingIntoAnOccupiedSlotReplacesItsSkill) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry2");  // the stun
    EXPECT_EQ(TextOf("SkillAppointCaption"), "Place");
    Tap("SkillAppointButton");
    ASSERT_TRUE(Panel().isAppointExecute);
    EXPECT_EQ(TextOf("SkillTitle"), "Stun");
    EXPECT_EQ(TextOf("SkillDescr"), "Choose a skill to replace");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(Glowing(n)) << n;
        EXPECT_TRUE(Interactable("SkillSlot" + std::to_string(n))) << n;
    }

    Tap("SkillSlot1");
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 3, 0, 0, 0}));
    EXPECT_EQ(StoredSlots(), (std::array<int, 5>{0, 3, 0, 0, 0}));
    EXPECT_FALSE(Checked(1));  // Explosion lost its place
    EXPECT_TRUE(Checked(2));
    EXPECT_FALSE(Panel().isAppointExecute);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Glowing(n)) << n;
    EXPECT_FALSE(Interactable("SkillSlot1"));  // a slot takes a tap only while one is asked for
    EXPECT_EQ(TextOf("SkillAppointCaption"), "Remove");
}

TEST_F(SkillsPanelTest, PlacingIntoAnEmptySlotKeepsTheOthers) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry3");  // the energy bundle
    Tap("SkillAppointButton");
    Tap("SkillSlot4");
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 0, 0, 2}));
    EXPECT_TRUE(Checked(1));
    EXPECT_TRUE(Checked(3));
    EXPECT_TRUE(SlotIcon(4));
}

TEST_F(SkillsPanelTest, WhilePlacingASlottedSkillsEntryNamesTheSlotToReplace) {
    LoadHub(8);
    ActiveSpellManager::skillId = {0, 1, 0, 3, 0};
    Tap("Skills");
    Tap("SkillEntry3");  // the energy bundle, in no slot
    Tap("SkillAppointButton");
    Tap("SkillEntry2");  // the stun, in slot 3
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 0, 2, 0}));
    EXPECT_EQ(StoredSlots(), (std::array<int, 5>{0, 1, 0, 2, 0}));
    EXPECT_FALSE(Checked(2));
    EXPECT_TRUE(Checked(3));
    EXPECT_FALSE(Panel().isAppointExecute);
}

TEST_F(SkillsPanelTest, WhilePlacingAnEntryInNoSlotIsChosenInsteadAndThePlacingEnds) {
    struct Case {
        const char* entry;
        int chosen;
    };
    for (const Case& c : {Case{"SkillEntry3", 2}, Case{"SkillEntry0", 0}}) {
        SCOPED_TRACE(c.entry);
        LoadHub(8);
        Tap("Skills");
        Tap("SkillEntry2");
        Tap("SkillAppointButton");
        Tap(c.entry);
        EXPECT_FALSE(Panel().isAppointExecute);
        EXPECT_EQ(Panel().chooseIdSkill, c.chosen);
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Glowing(n)) << n;
        EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 0, 0, 0}));
    }
}

TEST_F(SkillsPanelTest, OnlyTheSlotsTheHerosLevelOpensGlowAndTakeTheSkill) {
    struct Case {
        int lvlMax;
        std::array<bool, 4> open;
    };
    const Case cases[] = {
        {4, {true, true, true, false}},
        {5, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lvlMax);
        LoadHub(c.lvlMax);
        Tap("Skills");
        Tap("SkillEntry2");  // the stun, open from level 4
        Tap("SkillAppointButton");
        for (int n = 1; n <= 4; ++n) {
            const bool open = c.open[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(Glowing(n), open) << n;
            EXPECT_EQ(Interactable("SkillSlot" + std::to_string(n)), open) << n;
        }
        // A locked slot refuses the skill even when asked from code.
        Panel().AppointSkillFinish(4);
        EXPECT_EQ(ActiveSpellManager::skillId[4], c.open[3] ? 3 : 0);
        ActiveSpellManager::skillId = {0, 1, 0, 0, 0};
    }
}

TEST_F(SkillsPanelTest, TheNewMarkerGoesForGoodOnceTheEntryIsOpened) {
    LoadHub(8);
    EXPECT_TRUE(UIScript::isNotifSkill);  // the stun and the bundle came with the levels
    Tap("Skills");
    EXPECT_FALSE(UIScript::isNotifSkill);
    EXPECT_FALSE(New(0));
    EXPECT_FALSE(New(1));
    EXPECT_TRUE(New(2));
    EXPECT_TRUE(New(3));
    EXPECT_FALSE(New(4));  // locked

    Tap("SkillEntry2");
    EXPECT_FALSE(New(2));
    EXPECT_TRUE(New(3));
    EXPECT_TRUE(GameGPS::Get(keys::isClick[3]));  // by the skill's id
    EXPECT_FALSE(GameGPS::Get(keys::isClick[2]));

    Tap("SkillsCloseButton");
    EXPECT_FALSE(Shown("SkillsPanel"));
    LoadHub(8);  // another visit to the hub
    Tap("Skills");
    EXPECT_FALSE(New(2));
    EXPECT_TRUE(New(3));
    EXPECT_EQ(TextOf("SkillDescr"), "Please select a skill");  // the last choice is gone with the close
}

TEST_F(SkillsPanelTest, TheStoredSlotsComeBackWithTheNextScene) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry3");
    Tap("SkillAppointButton");
    Tap("SkillSlot2");
    ASSERT_EQ(StoredSlots(), (std::array<int, 5>{0, 1, 2, 0, 0}));

    ActiveSpellManager::skillId = {0, 1, 0, 0, 0};  // what a new run starts with
    LoadHub(8);
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 2, 0, 0}));
    Tap("Skills");
    EXPECT_TRUE(Checked(3));
    EXPECT_TRUE(SlotIcon(2));
}

TEST_F(SkillsPanelTest, EscClosesThePanelAndLeavesNothingGlowing) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry2");
    Tap("SkillAppointButton");
    input::Input::PressKey(input::Key::Escape);
    harness.StepFrames(1);
    input::Input::ReleaseKey(input::Key::Escape);
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("SkillsPanel"));
    EXPECT_FALSE(Panel().isAppointExecute);
    EXPECT_EQ(Panel().chooseIdSkill, SkillsPanel::kNone);
    // A slot picked meanwhile changes nothing.
    Panel().AppointSkillFinish(2);
    EXPECT_EQ(ActiveSpellManager::skillId, (std::array<int, 5>{0, 1, 0, 0, 0}));
}

}  // namespace
