// The bag's record as JSON: its exact shape, floats that read back to the
// bit, records from hand or from older builds, and text that is no record.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "items/inventory_record.h"
#include "persistence/save_record.h"

namespace {

/// 1.2 grown step by step in single precision, as the level growth does.
float Power(float base, int steps) {
    // The product is stored back into a float after each step, so its last bits can differ from a
    // single std::pow call. Zero steps give 1.0.
    float value = 1.0f;
    for (int i = 0; i < steps; ++i) value *= base;
    return value;
}

// The whole text is compared, so a member that is renamed, moved or dropped fails here. Size,
// Position and Field are not set, which also pins how their defaults are written: 0, two zero
// coordinates and an empty list.
TEST(InventoryRecord, KeysComeInTheirDeclaredOrder) {
    InventoryDataState state;
    InventorySaveData item;
    item.Item = "Delve.Helmet.Cap.Rare[7]";
    item.Counter = 3;
    item.Lvl = 7;
    item.Agility = 1.5f;
    item.Def = 2.0f;
    item.Intellect = 0.25f;
    item.Damage = 0.0f;
    item.isNew = true;
    state.items = {item};
    state.Money = "10000";
    EXPECT_EQ(InventoryToJson(state),
              "{\"items\":[{\"Item\":\"Delve.Helmet.Cap.Rare[7]\",\"Size\":0,\"Counter\":3,"
              "\"Position\":{\"x\":0.0,\"y\":0.0},\"Lvl\":7,\"Agility\":1.5,\"Def\":2.0,"
              "\"Intellect\":0.25,\"Damage\":0.0,\"isNew\":true}],\"Field\":[],\"Money\":\"10000\"}");
    // A default state still writes all three members, with Money as an empty string and not as a
    // number.
    EXPECT_EQ(InventoryToJson({}), "{\"items\":[],\"Field\":[],\"Money\":\"\"}");
}

TEST(InventoryRecord, StatsReadBackToTheBit) {
    // These values strain a decimal round trip: long fractions, both ends of the normal range, the
    // smallest denormal, the neighbour of 1.0 and a negative zero.
    const float awkward[] = {Power(1.2f, 9),
                             Power(1.13f, 57),
                             0.1f,
                             1.0f / 3.0f,
                             16777217.0f,  // rounds to 2^24
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             std::nextafter(1.0f, 2.0f),
                             -0.0f,
                             -123.456f};
    InventoryDataState state;
    for (float value : awkward) {
        InventorySaveData item;
        item.Item = "X[1]";
        // Each seed is stored in four derived forms. Negating it covers the opposite sign, so max
        // also tests the lowest float, and halving min gives a denormal.
        item.Agility = value;
        item.Def = -value;
        item.Intellect = value / 7.0f;
        item.Damage = value * 0.5f;
        state.items.push_back(item);
    }
    auto back = InventoryFromJson(InventoryToJson(state));
    ASSERT_TRUE(back.has_value());
    // The sizes must match before the loop below indexes both lists with the same i.
    ASSERT_EQ(back->items.size(), state.items.size());
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        const InventorySaveData& a = state.items[i];
        const InventorySaveData& b = back->items[i];
        SCOPED_TRACE(a.Agility);
        // Bits are compared because == holds -0.0 and 0.0 equal and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(b.Agility), std::bit_cast<std::uint32_t>(a.Agility));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(b.Def), std::bit_cast<std::uint32_t>(a.Def));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(b.Intellect), std::bit_cast<std::uint32_t>(a.Intellect));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(b.Damage), std::bit_cast<std::uint32_t>(a.Damage));
    }
    // The search is for a substring, so the number written may carry more digits after 5.15978.
    EXPECT_NE(InventoryToJson(state).find("5.15978"), std::string::npos) << "the short form of 1.2^9";
}

TEST(InventoryRecord, EveryFiniteFloatPatternReadsBack) {
    // The standard fixes the sequence of mt19937 for a given seed, so a failing pattern comes up
    // again on the next run.
    std::mt19937 bits(20261224);  // a fixed sample of bit patterns across every exponent
    InventoryDataState state;
    while (state.items.size() < 20000) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // Patterns with all exponent bits set are infinities or NaNs, about 1 in 256, and JSON has
        // no number for them. The loop counts stored items, so skipped patterns are replaced by
        // later ones.
        if (!std::isfinite(value)) continue;
        InventorySaveData item;
        item.Damage = value;
        state.items.push_back(item);
    }
    auto back = InventoryFromJson(InventoryToJson(state));
    ASSERT_TRUE(back.has_value());
    // ASSERT stops at the first mismatch, where EXPECT could print up to 20000 failures.
    for (std::size_t i = 0; i < state.items.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->items[i].Damage),
                  std::bit_cast<std::uint32_t>(state.items[i].Damage))
            << state.items[i].Damage;
}

TEST(InventoryRecord, AWholeRecordRoundTripsAndTheSaveToolTakesIt) {
    InventoryDataState state;
    for (int i = 0; i < 3; ++i) {
        InventorySaveData item;
        item.Item = "Delve.Sword.Short.Common[" + std::to_string(i + 1) + "]";
        item.Counter = i + 1;
        item.Lvl = i + 1;
        // The damages come to about 10.1, 12.12 and 14.54, so the record holds fractions that have
        // no exact binary form.
        item.Damage = Power(1.2f, i) * 10.1f;
        item.isNew = i % 2 == 0;
        state.items.push_back(item);
    }
    state.Money = "9999999";
    const std::string json = InventoryToJson(state);
    auto back = InventoryFromJson(json);
    ASSERT_TRUE(back.has_value());
    // The whole states are compared, so members the loop left at their defaults have to come back
    // unchanged too.
    EXPECT_EQ(*back, state);
    EXPECT_EQ(JsonValueProblem(json), "") << "`delve save import` accepts the entry as written";
}

TEST(InventoryRecord, RecordsFromHandOrOtherBuildsReadWhatTheyCan) {
    struct Case {
        const char* what;
        const char* json;
        InventorySaveData expected;
        const char* money;
    };
    // The first two rows must both give this item, although one shuffles the members and the other
    // writes Counter as 4.0.
    InventorySaveData counted;
    counted.Item = "A[2]";
    counted.Counter = 4;
    counted.Lvl = 2;
    // Just the name is set, so a row that expects this proves that its other values were dropped
    // one by one without losing the item.
    InventorySaveData defaults;
    defaults.Item = "A[2]";
    // The limits sit just past the type: 99999999999 is above the int maximum of 2147483647, and
    // -3.4028236e38 is slightly below the lowest float, about -3.4028235e38. Such values fall back
    // to the default and are not wrapped or turned into infinity. Size is expected at its default
    // despite the 99.
    const Case cases[] = {
        {"members in another order, unknown ones",
         R"({"Money":"5","Extra":[1,2],"items":[{"Lvl":2,"Counter":4,"Item":"A[2]","Colour":"red"}]})",
         counted, "5"},
        {"numbers where the kinds differ", R"({"items":[{"Item":"A[2]","Counter":4.0,"Lvl":2}],"Money":5})",
         counted, "5"},
        {"values of the wrong kind keep their defaults",
         R"({"items":[{"Item":"A[2]","Counter":"4","Lvl":null,"Damage":"x","isNew":1,"Size":99,"Position":[]}]})",
         defaults, ""},
        {"a count beyond an int", R"({"items":[{"Item":"A[2]","Counter":99999999999}]})", defaults, ""},
        {"stats beyond a float",
         R"({"items":[{"Item":"A[2]","Damage":1e300,"Def":-3.4028236e38,"Position":{"x":1e39,"y":0.0}}]})",
         defaults, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto state = InventoryFromJson(c.json, &error);
        ASSERT_TRUE(state.has_value()) << error;
        ASSERT_EQ(state->items.size(), 1u);
        EXPECT_EQ(state->items[0], c.expected);
        EXPECT_EQ(state->Money, c.money);
    }
}

TEST(InventoryRecord, TextThatIsNoRecordIsRefusedWithWhy) {
    // The rows fail at different depths: no JSON at all, JSON cut short, a root that is not an
    // object, items that is not a list, an element that is not an object, and a complete record
    // followed by more text.
    const char* refused[] = {
        "",          "not json",        "{\"items\": [",    "[]",
        "\"items\"", "{\"items\": {}}", "{\"items\": [1]}", "{\"items\": [{}], \"Money\": \"1\"} trailing"};
    for (const char* json : refused) {
        // The string is new for each row, so a reason left by an earlier row cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(InventoryFromJson(json, &error).has_value()) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
    auto empty = InventoryFromJson("{}");
    ASSERT_TRUE(empty.has_value()) << "an empty object is an empty bag";
    EXPECT_TRUE(empty->items.empty());
}

}  // namespace
