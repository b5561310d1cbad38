// The loot roll of a kill and of a level's end: how often an item drops, the
// rarity bounds each rune gives, the slot, and the label a kill shows; then
// the grants: the template picks, the rewards of the final chest and of the
// run, the level-end roll and the shop's chests, each ending in the item grant.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "flow/game_manager.h"
#include "items/inventory_shop.h"
#include "items/item_catalogues.h"
#include "items/item_list.h"
#include "items/panel_craft.h"
#include "items/probability_armor.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/rig/item_catalogue.h"
#include "presentation/ui_script.h"
#include "testing/game_harness.h"
#include "testing/log_capture.h"

namespace {

using Runes = std::array<bool, GameManager::kRuneKinds>;

// The bounds are inclusive upper limits on a roll from 1 to 100, and what lies above epic is
// Legendary. NoRune therefore gives 77 Common, 16 Rare, 6 Epic and 1 Legendary in 100. The drop
// threshold belongs to a separate, earlier roll.
struct Odds {
    const char* name;
    Runes runes;
    int drop, common, rare, epic;
};

// One active rune is enough to raise the drop threshold from 8 to 15, and more runes don't raise
// it further. Rune 0 leaves the rarity bounds alone; rune 2 shifts them furthest, to 35 Common, 40
// Rare, 20 Epic and 5 Legendary, but only while rune 1 is off.
const Odds kOdds[] = {
    {"NoRune", {false, false, false}, 8, 77, 93, 99},    {"Rune0", {true, false, false}, 15, 77, 93, 99},
    {"Rune1", {false, true, false}, 15, 60, 85, 99},     {"Rune2", {false, false, true}, 15, 35, 75, 95},
    {"Runes1And2", {false, true, true}, 15, 60, 85, 99},  // the second rune is asked first
    {"AllRunes", {true, true, true}, 15, 60, 85, 99},
};

// The order of the tests matters, as each bound only excludes the grades before it. With NoRune,
// 77 is still Common, 78 is Rare and 100 is Legendary.
std::string Expected(int roll, const Odds& o) {
    if (roll <= o.common) return "Common";
    if (roll <= o.rare) return "Rare";
    if (roll <= o.epic) return "Epic";
    return "Legendary";
}

// Anything but the first three words gets the Legendary color, so pass only the four known grades.
std::string Tag(const std::string& rarity) {
    if (rarity == "Common") return "<color=green>";
    if (rarity == "Rare") return "<color=#4796FF>";
    if (rarity == "Epic") return "<color=#F848FF>";
    return "<color=#FFA00D>";
}

class AddItemInList : public ::testing::TestWithParam<Odds> {
protected:
    // The harness is a member and so is constructed before SetUp runs; the rune flags are written
    // after the game has started.
    void SetUp() override { GameManager::isActiveRune = GetParam().runes; }
    delvetest::GameHarness harness;
};

TEST_P(AddItemInList, AKillDropsOnlyOnRollsUpToItsThreshold) {
    int drops = 0;
    for (int i = 0; i < 1500; ++i) {
        // Peeks at the coming roll: save the generator's state, draw, then restore it, so that
        // AddItemInList draws the same number. This lets the test predict each outcome exactly
        // instead of checking frequencies.
        const auto state = engine::Random::GetState();
        const int chance = engine::Random::Range(1, 101);  // the roll the kill makes first
        engine::Random::SetState(state);
        const std::size_t before = ItemList::itemType.size();
        ProbabilityArmor::AddItemInList(7, false);
        const bool dropped = ItemList::itemType.size() == before + 1;
        ASSERT_EQ(dropped, chance <= GetParam().drop) << "roll " << chance;
        // Drops and misses alternate in this loop, so a miss has to clear the label which an
        // earlier drop left behind.
        ASSERT_EQ(ProbabilityArmor::equipName.empty(), !dropped);
        drops += dropped;
    }
    // Guards against a loop in which nothing drops. Even at the lowest threshold, 8 in 100, about
    // 120 of the 1500 rolls should hit.
    EXPECT_GT(drops, 0);
}

TEST_P(AddItemInList, AGuaranteedRollAlwaysAddsOneItemOfTheRarityItsRollGives) {
    // Indexed by the roll itself, 1 to 100, so element 0 stays unused.
    bool seenRoll[101] = {};
    for (int i = 0; i < 3000; ++i) {
        // The draws it will make: the slot, a weapon's class, then the rarity.
        const auto state = engine::Random::GetState();
        // The upper end of Range is exclusive, so this gives 0 to 3. Slot 2 is the weapon. A
        // guaranteed item makes no drop roll, which is why the slot is the first draw here.
        const int slot = engine::Random::Range(0, 4);
        // The value is thrown away, but the draw must be made: skipping it would shift the
        // sequence, and the rarity roll below would be predicted wrongly for each weapon.
        if (slot == 2) engine::Random::Range(1, 101);
        const int roll = engine::Random::Range(1, 101);
        engine::Random::SetState(state);
        seenRoll[roll] = true;

        ProbabilityArmor::AddItemInList(12, true);
        // The pending lists run in parallel, one entry per item in each, so they must grow
        // together. The exact size also requires that they were empty when the test began.
        ASSERT_EQ(ItemList::itemRarity.size(), static_cast<std::size_t>(i + 1));
        ASSERT_EQ(ItemList::itemType.size(), ItemList::itemRarity.size());
        ASSERT_EQ(ItemList::itemLvl.size(), ItemList::itemRarity.size());
        const std::string& rarity = ItemList::itemRarity.back();
        const std::string& type = ItemList::itemType.back();
        ASSERT_EQ(rarity, Expected(roll, GetParam())) << "roll " << roll;
        ASSERT_EQ(ItemList::itemLvl.back(), 12);
        // The weapon's place is a null that is never read, because slot 2 is checked against
        // "Sword" and "Bow" instead.
        const char* slots[] = {"Helmet", "Armor", nullptr, "Shield"};
        if (slot == 2)
            ASSERT_TRUE(type == "Sword" || type == "Bow") << type;
        else
            ASSERT_EQ(type, slots[slot]);
        // The label names a weapon's class; its icon is the weapon slot's.
        ASSERT_EQ(ProbabilityArmor::equipName, Tag(rarity) + rarity + " " + type + "</color>");
        ASSERT_EQ(ProbabilityArmor::typeFotHits, slot == 2 ? std::string("Weapon") : type);
    }
    // Makes sure the random rolls really hit the edges: the last Common, the first Rare and both
    // ends of the range. Each value is expected about 30 times in 3000 rolls.
    for (int roll : {1, GetParam().common, GetParam().common + 1, 99, 100})
        EXPECT_TRUE(seenRoll[roll]) << roll;
}

INSTANTIATE_TEST_SUITE_P(RuneFlags, AddItemInList, ::testing::ValuesIn(kOdds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- grants ------------------------------------------------------------------

/// One grant as the loot service reports it.
struct Granted {
    std::string rarity, type;  // the words the roll used ("Sword", not "Weapon")
    int lvl = 0;
    std::string id;  // the template's Id
};

/// The grants made while it lives, read from the loot service's log lines.
class Grants {
public:
    // Parses the log again on each call and returns the grants so far, in the order they were
    // made. After the head a line is read as rarity, slot word, two filler words, level and
    // "(Id)", for example "Rare Sword at level 7 (X)". Extraction stops at white space, so an Id
    // may not contain a space.
    std::vector<Granted> list() const {
        std::vector<Granted> out;
        constexpr std::string_view head = "loot: grants ";
        for (const std::string& line : m_log.Lines(engine::LogLevel::Info)) {
            if (!line.starts_with(head)) continue;
            Granted g;
            std::istringstream in(line.substr(head.size()));
            std::string at, level, id;
            in >> g.rarity >> g.type >> at >> level >> g.lvl >> id;
            // Drops the first and last characters: "(X)" has size 3, so one character is kept from
            // index 1.
            g.id = id.substr(1, id.size() - 2);  // "(Id)"
            out.push_back(g);
        }
        return out;
    }
    const delvetest::LogCapture& log() const { return m_log; }

private:
    delvetest::LogCapture m_log;
};

const rig::ItemTemplate& TemplateOf(const Granted& g) {
    const rig::ItemTemplate* t = ItemTemplates().Find(g.id);
    EXPECT_NE(t, nullptr) << g.id;
    // Static, so the returned reference stays valid after the call. An unknown Id is recorded as a
    // failure, and the test can go on with this empty template.
    static const rig::ItemTemplate kNone;
    return t ? *t : kNone;
}

/// Whether a template is of a rarity word and a pending slot word.
bool Fits(const rig::ItemTemplate& t, std::string_view rarity, std::string_view type) {
    // "Sword" and "Bow" are not item types in the catalogue: both are of type Weapon and differ by
    // class. The other slot words are compared directly with the type's name.
    if (ProbabilityArmor::RarityWord(t.Rarity) != rarity) return false;
    if (type == "Sword") return t.Type == rig::ItemType::Weapon && t.Class == rig::ItemClass::Sword;
    if (type == "Bow") return t.Type == rig::ItemType::Weapon && t.Class == rig::ItemClass::Bow;
    return rig::ItemTypeName(t.Type) == type;
}

class Loot : public ::testing::Test {
protected:
    void SetUp() override {
        // ArmorAsReward is called on an instance, so the component needs a scene object to live
        // on; the other grants tested here are static calls.
        loot = &engine::SceneObject::Create("Loot").AddComponent<ProbabilityArmor>();
        // The flags are static. Clearing them gives the tests below the odds without runes, on
        // which the threshold of 8 in the level-end test depends.
        GameManager::isActiveRune = {};
        UIScript::isNotifInventory = false;
    }
    delvetest::GameHarness harness;
    ProbabilityArmor* loot = nullptr;
};

constexpr const char* kTypes[] = {"Helmet", "Armor", "Shield", "Sword", "Bow"};
constexpr const char* kRarities[] = {"Common", "Rare", "Epic", "Legendary"};

TEST_F(Loot, ARewardPicksAmongTheTemplatesOfTheWantedGradeSlotAndClassOnly) {
    const rig::ItemCatalogue& templates = ItemTemplates();
    ASSERT_GT(templates.size(), 0u);
    for (const char* type : kTypes) {
        for (const char* rarity : kRarities) {
            SCOPED_TRACE(std::string(rarity) + " " + type);
            // Worked out here independently of the loot code. The order counts, because armorList
            // is compared with it element by element.
            std::vector<int> candidates;  // in catalogue order
            for (std::size_t i = 0; i < templates.size(); ++i)
                if (Fits(templates[i], rarity, type)) candidates.push_back(static_cast<int>(i));
            ASSERT_GE(candidates.size(), 3u) << "loot needs a choice of looks";
            std::set<std::string> picked;
            Grants grants;
            for (int n = 0; n < 60; ++n) {
                loot->ArmorAsReward(type, rarity, false);
                // Checked after each reward, so the list has to be rebuilt on each call; if
                // candidates piled up, the second round would already fail.
                ASSERT_EQ(ProbabilityArmor::armorList, candidates);
                // An index into armorList, not into the catalogue. Finding the template takes two
                // steps: c picks an entry of the list, and that entry is the template's index.
                const int c = ProbabilityArmor::c;
                ASSERT_TRUE(c >= 0 && c < static_cast<int>(candidates.size())) << c;
                picked.insert(
                    templates[static_cast<std::size_t>(candidates[static_cast<std::size_t>(c)])].Id);
            }
            const auto list = grants.list();
            ASSERT_EQ(list.size(), 60u);
            for (const Granted& g : list) EXPECT_TRUE(Fits(TemplateOf(g), rarity, type)) << g.id;
            // Sixty picks make a missing look very unlikely when there are few: with three
            // candidates, one given look is missed with a chance of (2/3)^60.
            EXPECT_EQ(picked.size(), candidates.size()) << "every look comes up";
        }
    }
}

TEST_F(Loot, ARewardsLabelLevelAndSlotWord) {
    struct Case {
        const char* what;
        const char* type;
        const char* rarity;
        bool arena, isCraft;
        const char* label;
        const char* slot;
        int grantedAt, lvlFinal;
    };
    // Level 6 is played, the arena's pending item was rolled at 9, a craft is at 4;
    // the last reward before each case was at level 2.
    const Case cases[] = {
        {"a bow keeps its class in the label only", "Bow", "Epic", false, false,
         "<color=#F848FF>Epic Bow</color>", "Weapon", 6, 6},
        {"a common helmet", "Helmet", "Common", false, false, "<color=green>Common Helmet</color>", "Helmet",
         6, 6},
        {"the arena's pay-out takes the item's level", "Sword", "Legendary", true, false,
         "<color=#FFA00D>Legendary Sword</color>", "Weapon", 9, 9},
        {"a craft takes the crafting level and leaves the summary's", "Shield", "Rare", false, true,
         "<color=#4796FF>Rare Shield</color>", "Shield", 4, 2},
        {"an unknown rarity has no label and keeps the last grade", "Armor", "Odd", false, false, "", "Armor",
         6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Played, pending and crafting levels are 6, 9 and 4, all different, so the granted level
        // tells which of them was used.
        GameManager::lvlGeneral = 6;
        GameManager::lvlArmor = 9;
        GameManager::arena = c.arena;
        PanelCraft::curLvl = 4;
        // Stands for the previous reward. In the craft case it must still be 2 afterwards,
        // although the item itself is granted at 4.
        ProbabilityArmor::lvlFinal = 2;
        // Preset so that the unknown word "Odd" has a known grade to fall back on. The recognized
        // words must replace it.
        loot->needRarity = rig::ItemRarity::Epic;
        Grants grants;
        loot->ArmorAsReward(c.type, c.rarity, c.isCraft);
        EXPECT_EQ(ProbabilityArmor::equipName, c.label);
        EXPECT_EQ(ProbabilityArmor::typeFinal, c.slot);
        EXPECT_EQ(ProbabilityArmor::typeFotHits, c.slot);
        EXPECT_EQ(ProbabilityArmor::rarityFinal, c.rarity);
        EXPECT_EQ(ProbabilityArmor::lvlFinal, c.lvlFinal);
        const auto list = grants.list();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].lvl, c.grantedAt);
        // For "Odd" the grant uses the preset Epic grade, while rarityFinal above still holds the
        // word as it was passed in.
        const std::string rarity = std::string(c.rarity) == "Odd" ? "Epic" : c.rarity;
        EXPECT_TRUE(Fits(TemplateOf(list[0]), rarity, c.type)) << list[0].id;
    }
    // The flag is static and SetUp does not reset it, so the test clears it itself.
    GameManager::arena = false;
}

TEST_F(Loot, TheFinalChestGrantsItsFixedRewardUpToLevelElevenAndRollsAbove) {
    struct Case {
        int lvl;
        const char* type;
        const char* rarity;
    };
    // One row for each level from 1 to 11, with no gaps. A changed reward in the game needs the
    // same change here.
    const Case fixed[] = {{1, "Bow", "Common"}, {2, "Helmet", "Rare"}, {3, "Armor", "Rare"},
                          {4, "Sword", "Epic"}, {5, "Shield", "Rare"}, {6, "Helmet", "Common"},
                          {7, "Sword", "Rare"}, {8, "Armor", "Epic"},  {9, "Shield", "Legendary"},
                          {10, "Bow", "Epic"},  {11, "Helmet", "Rare"}};
    for (const Case& c : fixed) {
        SCOPED_TRACE(c.lvl);
        GameManager::lvlGeneral = c.lvl;
        Grants grants;
        GameManager::ArmorFinal();
        const auto list = grants.list();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].lvl, c.lvl);
        EXPECT_TRUE(Fits(TemplateOf(list[0]), c.rarity, c.type)) << list[0].id;
        EXPECT_EQ(ProbabilityArmor::lvlFinal, c.lvl);
        EXPECT_EQ(ProbabilityArmor::rarityFinal, c.rarity);
    }
    // Levels below 1 match no fixed reward and don't reach the roll either, so nothing is granted.
    for (int lvl : {0, -3}) {
        GameManager::lvlGeneral = lvl;
        Grants grants;
        GameManager::ArmorFinal();
        EXPECT_TRUE(grants.list().empty()) << lvl;
    }
    for (int lvl : {12, 40}) {
        SCOPED_TRACE(lvl);
        GameManager::lvlGeneral = lvl;
        GameManager::isActiveRune = {};
        for (int n = 0; n < 30; ++n) {
            // Cleared in each round, so that finding it true afterwards proves this very call
            // raised it.
            UIScript::isNotifInventory = false;
            Grants grants;
            GameManager::ArmorFinal();
            const auto list = grants.list();
            ASSERT_EQ(list.size(), 1u) << "above level 11 the roll is guaranteed";
            EXPECT_EQ(list[0].lvl, lvl);
            // A guaranteed roll leaves chance at 1, a value that lies within the drop threshold
            // with or without runes.
            EXPECT_EQ(ProbabilityArmor::chance, 1);
            EXPECT_TRUE(UIScript::isNotifInventory);
        }
    }
}

TEST_F(Loot, TheLevelEndRollLabelsAWeaponByItsSlotAndTheRollMayMiss) {
    GameManager::lvlGeneral = 14;
    std::set<std::string> labels;
    for (int n = 0; n < 400; ++n) {
        Grants grants;
        ProbabilityArmor::GetArmor(true);
        const auto list = grants.list();
        ASSERT_EQ(list.size(), 1u);
        const Granted& g = list[0];
        EXPECT_EQ(g.lvl, 14);
        EXPECT_TRUE(Fits(TemplateOf(g), g.rarity, g.type)) << g.id;
        const bool weapon = g.type == "Sword" || g.type == "Bow";
        // Here the label says "Weapon" for both classes, unlike the label of a kill or a direct
        // reward, which names the sword or bow. The granted type still tells them apart.
        const std::string word = weapon ? "Weapon" : g.type;
        ASSERT_EQ(ProbabilityArmor::equipName, Tag(g.rarity) + g.rarity + " " + word + "</color>");
        ASSERT_EQ(ProbabilityArmor::typeFotHits, word);
        labels.insert(ProbabilityArmor::equipName);
    }
    // Four slot words times four grades make 16 possible labels. Asking for 12 allows for
    // Legendary, at 1 roll in 100, being absent from some or all of the slots.
    EXPECT_GE(labels.size(), 12u) << "the slots and the common rarities all come up";

    // Without the guarantee it rolls like a kill: above the threshold nothing drops.
    int missed = 0;
    for (int n = 0; n < 200; ++n) {
        // The drop roll is the first draw when nothing is guaranteed, so it can be peeked at and
        // the state restored before the call.
        const auto state = engine::Random::GetState();
        const int chance = engine::Random::Range(1, 101);
        engine::Random::SetState(state);
        UIScript::isNotifInventory = false;
        Grants grants;
        ProbabilityArmor::GetArmor(false);
        EXPECT_EQ(ProbabilityArmor::chance, chance);
        const bool granted = !grants.list().empty();
        // 8 is the threshold without runes, inclusive: a roll of 8 grants an item and 9 does not.
        ASSERT_EQ(granted, chance <= 8) << chance;
        EXPECT_EQ(UIScript::isNotifInventory, granted);
        // Holds for hits as well as misses. The guaranteed loop above left a label behind, so the
        // call must clear it.
        EXPECT_TRUE(ProbabilityArmor::equipName.empty()) << "only the guaranteed roll is labelled";
        missed += !granted;
    }
    EXPECT_GT(missed, 0);
}

TEST_F(Loot, AShopChestGrantsAboveTheHighestLevelByRarity) {
    struct Case {
        const char* rarity;
        int lowest, highest;  // with lvlMax 10
    };
    // Relative to the highest level, Common and Rare add 2 to 5, Epic 3 to 5 and Legendary 3 to 7.
    // With lvlMax at 10, Legendary thus spans 13 to 17.
    const Case cases[] = {{"Common", 12, 15}, {"Rare", 12, 15}, {"Epic", 13, 15}, {"Legendary", 13, 17}};
    GameManager::lvlMax = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        std::set<int> levels;
        for (int n = 0; n < 200; ++n) {
            UIScript::isNotifInventory = false;
            Grants grants;
            ProbabilityArmor::GetArmorChest(c.rarity);
            const auto list = grants.list();
            ASSERT_EQ(list.size(), 1u);
            const Granted& g = list[0];
            ASSERT_TRUE(g.lvl >= c.lowest && g.lvl <= c.highest) << g.lvl;
            levels.insert(g.lvl);
            EXPECT_TRUE(Fits(TemplateOf(g), c.rarity, g.type)) << g.id;
            const bool weapon = g.type == "Sword" || g.type == "Bow";
            EXPECT_EQ(ProbabilityArmor::equipName,
                      Tag(c.rarity) + c.rarity + " " + (weapon ? "Weapon" : g.type) + "</color>");
            EXPECT_TRUE(UIScript::isNotifInventory);
        }
        // Both ends are inclusive, hence the + 1: Epic from 13 to 15 gives 3 distinct levels.
        // Together with the range check in the loop, this shows that each level in the range comes
        // up and no other does.
        EXPECT_EQ(levels.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
    // A new capture, so the single error counted below comes from the unknown grade alone. Such a
    // grade is reported in the log and grants nothing.
    Grants grants;
    ProbabilityArmor::GetArmorChest("Mythic");
    EXPECT_TRUE(grants.list().empty());
    EXPECT_EQ(grants.log().Errors().size(), 1u);
}

TEST_F(Loot, TheItemGrantKnowsOnlyWhatTheStoreHolds) {
    delvetest::LogCapture log;
    EXPECT_TRUE(InventoryShop::AddItemToMainInventory("Delve.Helmet.Cap.Rare", 3));
    EXPECT_TRUE(InventoryShop::AddItemToMainInventory("HealthPotion", 0));
    EXPECT_FALSE(InventoryShop::AddItemToMainInventory("Delve.Helmet.Pot.Rare", 4));
    // The name already carries a level suffix, and the level passed in differs from it; the grant
    // refuses this rather than treating it as the plain potion.
    EXPECT_FALSE(InventoryShop::AddItemToMainInventory("HealthPotion[1]", 2)) << "the potion has no level";
    const auto lines = log.Lines(engine::LogLevel::Info);
    // The Russian text says that the item does not exist. It is followed by the long name, so the
    // refused "Delve.Helmet.Pot.Rare" at level 4 appears with "[4]" attached. The whole line must
    // match.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Предмет не существует Delve.Helmet.Pot.Rare[4]"),
              lines.end());
}

}  // namespace
