// The loot roll of a kill and of a level's end: how often an item drops, the
// rarity bounds each rune gives, the slot, and the label a kill shows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/game_manager.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "platform/engine/random.h"
#include "testing/game_harness.h"

namespace {

using Runes = std::array<bool, GameManager::kRuneKinds>;

struct Odds {
    const char* name;
    Runes runes;
    int drop, common, rare, epic;
};

const Odds kOdds[] = {
    {"NoRune", {false, false, false}, 8, 77, 93, 99},    {"Rune0", {true, false, false}, 15, 77, 93, 99},
    {"Rune1", {false, true, false}, 15, 60, 85, 99},     {"Rune2", {false, false, true}, 15, 35, 75, 95},
    {"Runes1And2", {false, true, true}, 15, 60, 85, 99},  // the second rune is asked first
    {"AllRunes", {true, true, true}, 15, 60, 85, 99},
};

std::string Expected(int roll, const Odds& o) {
    if (roll <= o.common) return "Common";
    if (roll <= o.rare) return "Rare";
    if (roll <= o.epic) return "Epic";
    return "Legendary";
}

std::string Tag(const std::string& rarity) {
    if (rarity == "Common") return "<color=green>";
    if (rarity == "Rare") return "<color=#4796FF>";
    if (rarity == "Epic") return "<color=#F848FF>";
    return "<color=#FFA00D>";
}

class AddItemInList : public ::testing::TestWithParam<Odds> {
protected:
    void SetUp() override { GameManager::isActiveRune = GetParam().runes; }
    delvetest::GameHarness harness;
};

TEST_P(AddItemInList, AKillDropsOnlyOnRollsUpToItsThreshold) {
    int drops = 0;
    for (int i = 0; i < 1500; ++i) {
        const auto state = engine::Random::GetState();
        const int chance = engine::Random::Range(1, 101);  // the roll the kill makes first
        engine::Random::SetState(state);
        const std::size_t before = ItemList::itemType.size();
        ProbabilityArmor::AddItemInList(7, false);
        const bool dropped = ItemList::itemType.size() == before + 1;
        ASSERT_EQ(dropped, chance <= GetParam().drop) << "roll " << chance;
        ASSERT_EQ(ProbabilityArmor::equipName.empty(), !dropped);
        drops += dropped;
    }
    EXPECT_GT(drops, 0);
}

TEST_P(AddItemInList, AGuaranteedRollAlwaysAddsOneItemOfTheRarityItsRollGives) {
    bool seenRoll[101] = {};
    for (int i = 0; i < 3000; ++i) {
        // The draws it will make: the slot, a weapon's class, then the rarity.
        const auto state = engine::Random::GetState();
        const int slot = engine::Random::Range(0, 4);
        if (slot == 2) engine::Random::Range(1, 101);
        const int roll = engine::Random::Range(1, 101);
        engine::Random::SetState(state);
        seenRoll[roll] = true;

        ProbabilityArmor::AddItemInList(12, true);
        ASSERT_EQ(ItemList::itemRarity.size(), static_cast<std::size_t>(i + 1));
        ASSERT_EQ(ItemList::itemType.size(), ItemList::itemRarity.size());
        ASSERT_EQ(ItemList::itemLvl.size(), ItemList::itemRarity.size());
        const std::string& rarity = ItemList::itemRarity.back();
        const std::string& type = ItemList::itemType.back();
        ASSERT_EQ(rarity, Expected(roll, GetParam())) << "roll " << roll;
        ASSERT_EQ(ItemList::itemLvl.back(), 12);
        const char* slots[] = {"Helmet", "Armor", nullptr, "Shield"};
        if (slot == 2)
            ASSERT_TRUE(type == "Sword" || type == "Bow") << type;
        else
            ASSERT_EQ(type, slots[slot]);
        // The label names a weapon's class; its icon is the weapon slot's.
        ASSERT_EQ(ProbabilityArmor::equipName, Tag(rarity) + rarity + " " + type + "</color>");
        ASSERT_EQ(ProbabilityArmor::typeFotHits, slot == 2 ? std::string("Weapon") : type);
    }
    for (int roll : {1, GetParam().common, GetParam().common + 1, 99, 100})
        EXPECT_TRUE(seenRoll[roll]) << roll;
}

INSTANTIATE_TEST_SUITE_P(RuneFlags, AddItemInList, ::testing::ValuesIn(kOdds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
