// The skill panel's own operations in the real hub: a slot is only ever one
// of the four (never the basic attack's button, never a number past them),
// an entry placing "into" its skill passes the slot that skill sits in (not
// its id), nothing is placed without placing first, and the stat badges each
// skill shows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/skills_panel.h"
#include "combat/skills_panel_fixture.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"

namespace {

using delvetest::Shown;
using delvetest::TextOf;
using Slots = std::array<int, 5>;

/// The entry (unlock position) that shows skill `id`.
int EntryOf(int id) {
    for (int p = 0; p < SkillsPanel::kEntries; ++p)
        if (ActiveSpellManager::needLvlForSpellIndexes[static_cast<std::size_t>(p)] == id) return p;
    return -1;
}

SkillIdSet& Entry(int p) {
    return *SkillsPanel::instance->SkillObj[static_cast<std::size_t>(p)]->GetComponent<SkillIdSet>();
}

TEST_F(SkillsPanelTest, OnlySlotsOneToFourTakeASkill) {
    struct Case {
        int slot;
        Slots after;
    };
    const Case cases[] = {
        {0, {0, 1, 0, 0, 0}},    // the basic attack's button
        {-1, {0, 1, 0, 0, 0}},   // no slot
        {5, {0, 1, 0, 0, 0}},    // past the four
        {13, {0, 1, 0, 0, 0}},   // a skill id, not a slot
        {999, {0, 1, 0, 0, 0}},  // nothing
        {1, {0, 3, 0, 0, 0}},   {4, {0, 1, 0, 0, 3}},
    };
    LoadHub(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ActiveSpellManager::skillId = {0, 1, 0, 0, 0};
        Tap("Skills");
        Tap("SkillEntry2");  // the stun
        Tap("SkillAppointButton");
        Panel().AppointSkillFinish(c.slot);
        EXPECT_EQ(ActiveSpellManager::skillId, c.after);
        // A refused number leaves the panel waiting for a real slot.
        EXPECT_EQ(Panel().isAppointExecute, (c.after == Slots{0, 1, 0, 0, 0}));
        Tap("SkillsCloseButton");
    }
}

TEST_F(SkillsPanelTest, NothingIsPlacedUnlessThePanelAsksForASlot) {
    LoadHub(8);
    Tap("Skills");
    Tap("SkillEntry2");
    Panel().AppointSkillFinish(2);  // a slot picked without pressing the place button
    Entry(1).AppointSkillFinish();  // Explosion's entry, likewise
    EXPECT_EQ(ActiveSpellManager::skillId, (Slots{0, 1, 0, 0, 0}));
    EXPECT_EQ(GameGPS::Get(keys::skillId[2]), 0);
}

TEST_F(SkillsPanelTest, AnEntryPlacesIntoTheSlotItsSkillHoldsNotIntoItsId) {
    struct Case {
        const char* what;
        Slots before;
        int entryOfSkill;  // the entry tapped through its placing call
        Slots after;
    };
    // The bundle (id 2) sitting in slot 4 and the stun (id 3) in slot 1:
    // taken for slot numbers, the ids would name slots 2 and 3.
    const Case cases[] = {
        {"the bundle's slot", {0, 1, 0, 0, 2}, 2, {0, 1, 0, 0, 6}},
        {"Explosion's slot", {0, 1, 0, 0, 2}, 1, {0, 6, 0, 0, 2}},
        {"a skill in no slot", {0, 1, 0, 0, 2}, 3, {0, 1, 0, 0, 2}},
        {"the basic attack", {0, 1, 0, 0, 2}, 0, {0, 1, 0, 0, 2}},
        {"a skill id past the slots", {0, 13, 0, 0, 0}, 13, {0, 6, 0, 0, 0}},
    };
    LoadHub(100);  // the sprint (id 6) and the stun + (id 13) unlocked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActiveSpellManager::skillId = c.before;
        Tap("Skills");
        Tap("SkillEntry" + std::to_string(EntryOf(6)));
        Tap("SkillAppointButton");
        ASSERT_TRUE(Panel().isAppointExecute);
        Entry(EntryOf(c.entryOfSkill)).AppointSkillFinish();
        EXPECT_EQ(ActiveSpellManager::skillId, c.after);
        Tap("SkillsCloseButton");
    }
}

TEST_F(SkillsPanelTest, EachSkillShowsTheStatsItGrowsWith) {
    struct Case {
        int id;
        const char* first;   // nullptr: no badge
        const char* second;  // nullptr: one badge at most
    };
    const Case cases[] = {
        {0, "Power", nullptr},        {1, "Power", "Agility"},       {19, "Power", "Agility"},
        {2, "Intelligence", "Power"}, {15, "Intelligence", "Power"}, {3, nullptr, nullptr},
        {10, nullptr, nullptr},       {17, nullptr, nullptr},
    };
    LoadHub(301);  // everything unlocked
    Tap("Skills");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tap("SkillEntry" + std::to_string(EntryOf(c.id)));
        EXPECT_EQ(TextOf("SkillTitle"), ActiveSpellManager::nameSkill[static_cast<std::size_t>(c.id)]);
        EXPECT_EQ(Shown("SkillStat0"), c.first != nullptr);
        EXPECT_EQ(Shown("SkillStat1"), c.second != nullptr);
        if (c.first) {
            EXPECT_EQ(TextOf("SkillStatText0"), c.first);
        }
        if (c.second) {
            EXPECT_EQ(TextOf("SkillStatText1"), c.second);
        }
    }
    // The words keep their colours: power orange, intelligence cyan.
    Tap("SkillEntry" + std::to_string(EntryOf(2)));
    const auto colour = [](const char* name) {
        return delvetest::Find(name)->GetComponent<ui::Text>()->color;
    };
    EXPECT_EQ(colour("SkillStatText0"), (engine::Color{0.0f, 0.92f, 1.0f, 1.0f}));
    EXPECT_EQ(colour("SkillStatText1"), (engine::Color{1.0f, 0.62f, 0.0f, 1.0f}));
}

}  // namespace
