// Item names and levels: the long name of a stack, reading a level back out
// of a name (also out of the broken ones old saves may hold), the store key,
// and the growth of stats with the level.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "flow/game_manager.h"
#include "items/item_names.h"
#include "items/store_data.h"

namespace {

using namespace item_names;

TEST(ItemNames, LongNamesCarryTheLevelAndThePotionNone) {
    EXPECT_EQ(LongName("Delve.Helmet.Cap.Rare", 7), "Delve.Helmet.Cap.Rare[7]");
    EXPECT_EQ(LongName("Delve.Bow.Long.Epic", 123), "Delve.Bow.Long.Epic[123]");
    EXPECT_EQ(LongName(kPotion, 0), "HealthPotion");
    EXPECT_EQ(SearchName("Delve.Helmet.Cap.Rare"), "Delve.Helmet.Cap.Rare[1]");
    EXPECT_EQ(SearchName(kPotion), "HealthPotion");
}

TEST(ItemNames, ANameIsCutAtItsLastBracket) {
    struct Case {
        const char* longName;
        const char* shortName;
        int lvl;
    };
    const Case cases[] = {
        {"Delve.Helmet.Cap.Rare[7]", "Delve.Helmet.Cap.Rare", 7},
        {"Delve.Sword.Long.Epic[10]", "Delve.Sword.Long.Epic", 10},
        {"Delve.Sword.Long.Epic[100]", "Delve.Sword.Long.Epic", 100},
        {"HealthPotion", "HealthPotion", 0},
        {"a[b][12]", "a[b]", 12},  // the last "[" counts
        {"x[-3]", "x", -3},        // what LongName writes for a negative level reads back
        // Unreadable suffixes read as level 0 instead of failing the bag's load.
        {"x[", "x", 0},
        {"x[]", "x", 0},
        {"x[a]", "x", 0},
        {"x[7", "x", 0},  // the last character is not the bracket: it is cut off like one
        {"x[7]z", "x", 0},
        {"x[ 7]", "x", 0},
        {"x[99999999999]", "x", 0},  // beyond any level
        {"[5]", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longName);
        EXPECT_EQ(ShortNameOf(c.longName), c.shortName);
        EXPECT_EQ(LevelOf(c.longName), c.lvl);
    }
}

TEST(ItemNames, TheSuffixLengthFollowsTheDigitsOfTheLevel) {
    for (int lvl : {1, 7, 9, 10, 42, 99, 100, 250, 999, 1000, 123456}) {
        EXPECT_EQ(static_cast<std::size_t>(GameManager::GetMinLength(lvl)),
                  LongName("x", lvl).size() - ShortNameOf(LongName("x", lvl)).size())
            << lvl;
    }
}

TEST(ItemNames, StatsGrowPerLevelStepByStepInSinglePrecision) {
    EXPECT_EQ(Grow(10.0f, 0, kDamageGrowth), 10.0f);
    EXPECT_EQ(Grow(10.0f, 1, kDamageGrowth), 10.0f);
    EXPECT_EQ(Grow(10.0f, 2, kDamageGrowth), 12.0f);
    EXPECT_EQ(Grow(10.0f, 3, kDamageGrowth), 10.0f * 1.2f * 1.2f);
    EXPECT_EQ(Grow(0.0f, 40, kDamageGrowth), 0.0f);
    // Step by step in floats: the same bits as the bag, the panels and the sums.
    float expected = 3.5f;
    for (int step = 1; step < 25; ++step) expected *= 1.13f;
    EXPECT_EQ(Grow(3.5f, 25, kAgilityGrowth), expected);
    // A level from a hand-edited save ends at the largest float's limit, at once.
    const float huge = Grow(1.0f, INT_MAX, kDamageGrowth);
    EXPECT_TRUE(std::isinf(huge));

    StoreItem entry;
    entry.damage = 8.0f;
    entry.def = 0.0f;
    entry.agility = 3.0f;
    entry.intellect = 2.0f;
    const ItemStats at5 = StatsAt(entry, 5);
    EXPECT_EQ(at5.damage, Grow(8.0f, 5, 1.2f));
    EXPECT_EQ(at5.def, 0.0f);
    EXPECT_EQ(at5.agility, Grow(3.0f, 5, 1.13f));
    EXPECT_EQ(at5.intellect, Grow(2.0f, 5, 1.13f));
    EXPECT_EQ(StatsAt(entry, 1), (ItemStats{8.0f, 0.0f, 3.0f, 2.0f}));
    EXPECT_EQ(StatsAt(entry, 0), StatsAt(entry, 1));
}

}  // namespace
