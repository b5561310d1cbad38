// The boss table: the shipped file loads and covers the levels it lists,
// levels past its end follow the rule (kinds come round again, the value
// creeps up to the cap), and a broken file is refused whole with one line
// that names the file, the entry and the fault.
#include <gtest/gtest.h>

#include <string>

#include "flow/boss_type_data.h"

namespace {

// Runs JSON text through Parse and judges the Result: a parse that succeeds hands over a table to
// query with At and LastLevel, one that fails hands over an error string. The tests that expect a
// table assert ok() before they dereference data, so a failed parse ends the test with its
// message. The refusal test works from the error text instead. The second argument to Parse is the
// name those messages begin with.
TEST(BossTypeData, TheShippedTableLoads) {
    const BossTypeData::Result shipped = BossTypeData::Parse(BossTypeData::BuiltInJson(), "data/bosses.json");
    ASSERT_TRUE(shipped.ok()) << shipped.error;
    const BossTypeData& table = *shipped.data;
    ASSERT_GE(table.LastLevel(), 100) << "a boss for every level a player reaches in a long game";
    int kinds[BossTypeData::kKinds] = {};
    for (int lvl = 1; lvl <= table.LastLevel(); ++lvl) {
        const BossTypeItem boss = table.At(lvl);
        // The kind indexes the array directly, so it must stay below kKinds; Parse refuses an id
        // outside 0 to 2.
        ++kinds[boss.id];
        EXPECT_GT(boss.value, 0) << "level " << lvl;
        EXPECT_LE(boss.value, table.cap) << "level " << lvl;
        if (lvl > 1) {
            EXPECT_GE(boss.value, table.At(lvl - 1).value) << "later bosses are never weaker";
        }
    }
    // The division is whole: with 100 levels each kind must come up more than 25 times, where an
    // even split among three gives about 33.
    for (int n : kinds) EXPECT_GT(n, table.LastLevel() / 4) << "every kind comes up often";

    // The game's own copy is this table.
    EXPECT_EQ(BossTypeData::Shared().LastLevel(), table.LastLevel());
    EXPECT_EQ(BossTypeData::Shared().At(7).id, table.At(7).id);
}

TEST(BossTypeData, LevelsPastTheTableRepeatItsKindsAndCreepUpToTheCap) {
    const BossTypeData::Result small = BossTypeData::Parse(R"({
        "beyond": {"growEvery": 2, "cap": 23},
        "levels": [{"level": 1, "id": 0, "value": 10}, {"level": 2, "id": 2, "value": 20}]})",
                                                           "small.json");
    ASSERT_TRUE(small.ok()) << small.error;
    struct Case {
        int lvl, id, value;
    };
    // Past the table the kind comes from the repeated entry, but the value builds on the last one:
    // level 3 takes kind 0 from level 1 and 20 from level 2. One point is added per 2 full levels
    // past the end, so level 5 gives 20 + 3 / 2 = 21 and level 8 gives 20 + 6 / 2 = 23, the cap.
    // Level 1000 would reach 519 without it.
    for (const Case& c : {Case{1, 0, 10}, Case{2, 2, 20}, Case{3, 0, 20}, Case{4, 2, 21}, Case{5, 0, 21},
                          Case{8, 2, 23}, Case{1000, 2, 23}, Case{0, 0, 0}, Case{-4, 0, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.lvl));
        const BossTypeItem boss = small.data->At(c.lvl);
        EXPECT_EQ(boss.id, c.id);
        EXPECT_EQ(boss.value, c.value);
    }
    EXPECT_EQ(BossTypeData{}.At(5).value, 0) << "an empty table gives no resistance";
}

TEST(BossTypeData, ABrokenFileIsRefusedWithOneLineNamingTheEntryAndTheFault) {
    const std::string beyond = R"("beyond": {"growEvery": 5, "cap": 60}, )";
    // Wraps the entries in an otherwise valid file, so the fault under test is the one Parse
    // meets.
    auto levels = [&](const std::string& list) { return "{" + beyond + R"("levels": [)" + list + "]}"; };
    const std::string one = R"({"level": 1, "id": 0, "value": 10})";
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // The entry number counts from 0, and the level in brackets is its place in the list, not its
    // "level" field: the lost line reports level 2 although the field says 3.
    const Case cases[] = {
        {"not JSON", "{\"levels\": [", "b.json: not valid JSON"},
        {"a number past a double", levels(R"({"level": 1, "id": 0, "value": 1e999})"),
         "b.json: not valid JSON"},
        {"no list", "{\"beyond\": {\"growEvery\": 5, \"cap\": 60}}",
         "b.json: must be an object whose \"levels\" is a list"},
        {"empty list", levels(""), "b.json: levels: the list is empty"},
        {"unknown kind", levels(one + R"(, {"level": 2, "id": 3, "value": 10})"),
         "b.json: entry 1 (level 2): \"id\" is 3, outside 0 to 2"},
        {"over 100 %", levels(R"({"level": 1, "id": 1, "value": 101})"),
         "b.json: entry 0 (level 1): \"value\" is 101, outside 0 to 100"},
        {"fraction", levels(R"({"level": 1, "id": 1, "value": 10.5})"),
         "b.json: entry 0 (level 1): \"value\" must be a whole number"},
        {"missing field", levels(R"({"level": 1, "value": 10})"),
         "b.json: entry 0 (level 1): \"id\" is missing"},
        {"typo", levels(R"({"level": 1, "id": 1, "value": 10, "vaule": 3})"),
         "b.json: entry 0 (level 1): unknown field \"vaule\""},
        {"a line lost", levels(one + R"(, {"level": 3, "id": 0, "value": 10})"),
         "b.json: entry 1 (level 2): \"level\" is 3; the list must run 1, 2, 3"},
        {"no rule past the end", R"({"levels": [{"level": 1, "id": 0, "value": 10}]})",
         "b.json: beyond: must be an object with growEvery and cap"},
        {"cap under the last", R"({"beyond": {"growEvery": 5, "cap": 5}, "levels": [)" + one + "]}",
         "b.json: beyond: \"cap\" is below the last level's value"},
        {"growth every 0 levels", R"({"beyond": {"growEvery": 0, "cap": 60}, "levels": [)" + one + "]}",
         "b.json: beyond: \"growEvery\" is 0, outside 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BossTypeData::Result result = BossTypeData::Parse(c.text, "b.json");
        EXPECT_FALSE(result.ok());
        // A search from position 0 backwards can match only at the start, so this is a prefix
        // test; the rest of the message, such as the upper bound for growEvery, stays open.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
