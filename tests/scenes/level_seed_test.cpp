// Battle levels built from seeds of their own: a level played again from its
// recorded seed has the same rooms and the same enemies in the same places;
// the seeds are kept in the store, newest last; the text form L:S.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "dungeon/level_seed.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

/// What makes a level: its rooms, and every enemy with its kind, place and health.
struct LevelPrint {
    std::vector<std::tuple<int, int, int, int>> rooms;
    std::vector<std::tuple<std::string, int, int, int>> enemies;
    bool operator==(const LevelPrint&) const = default;
};

LevelPrint Print() {
    LevelPrint print;
    for (const auto& room : Dungeon::rooms) print.rooms.emplace_back(room->x, room->y, room->w, room->h);
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>()) {
        if (!fighter->object().HasTag("Enemy")) continue;
        const auto at = fighter->transform().position();
        print.enemies.emplace_back(fighter->object().name, static_cast<int>(at.x * 100),
                                   static_cast<int>(at.y * 100), static_cast<int>(fighter->StartHealth));
    }
    std::sort(print.enemies.begin(), print.enemies.end());
    return print;
}

class LevelSeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        Tutorial::isOverTut = true;
        Tutorial::isOverTutBattle = true;
    }

    /// The battle scene built anew for level `level`, as a fight starts it.
    LevelPrint Battle(int level) {
        GameManager::lvlGeneral = level;
        harness.LoadScene("SampleScene");
        harness.StepFrames(3);  // the level builds once the scene is awake, its groups wake after
        return Print();
    }

    delvetest::GameHarness harness;
};

TEST_F(LevelSeedTest, AReplayedSeedBuildsTheSameLevelWithTheSameEnemies) {
    const LevelPrint first = Battle(4);
    const std::uint32_t seed = LevelSeed::current;
    ASSERT_EQ(LevelSeed::currentLevel, 4);
    ASSERT_FALSE(first.rooms.empty());
    ASSERT_FALSE(first.enemies.empty());

    const LevelPrint other = Battle(4);  // a fresh seed: another level
    EXPECT_NE(LevelSeed::current, seed);
    EXPECT_NE(other, first);

    LevelSeed::replay = LevelSeed::Entry{4, seed};
    const LevelPrint again = Battle(4);
    EXPECT_EQ(LevelSeed::current, seed);
    EXPECT_EQ(again.rooms, first.rooms);
    EXPECT_EQ(again.enemies, first.enemies);

    // The replay is for its level only.
    Battle(5);
    EXPECT_NE(LevelSeed::current, seed);

    // Every battle's seed is in the store, newest last.
    const auto recorded = LevelSeed::Recorded();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].level, 4);
    EXPECT_EQ(recorded[0].seed, seed);
    EXPECT_EQ(recorded[2].seed, seed);
    EXPECT_EQ(recorded[3].level, 5);
}

TEST_F(LevelSeedTest, TheStoreKeepsTheLastTenSeeds) {
    for (int n = 1; n <= 12; ++n) LevelSeed::Begin(n);
    const auto recorded = LevelSeed::Recorded();
    ASSERT_EQ(recorded.size(), LevelSeed::kKept);
    EXPECT_EQ(recorded.front().level, 3);
    EXPECT_EQ(recorded.back().level, 12);
    EXPECT_EQ(recorded.back().seed, LevelSeed::current);
}

TEST(LevelSeedText, ReadsLevelColonSeed) {
    struct Case {
        const char* text;
        bool ok;
        int level;
        std::uint32_t seed;
    };
    for (const Case& c : {Case{"7:123", true, 7, 123}, Case{"1:0", true, 1, 0},
                          Case{"2:4294967295", true, 2, 4294967295u}, Case{"0:5", false, 0, 0},
                          Case{"3:4294967296", false, 0, 0}, Case{"3", false, 0, 0}, Case{"a:1", false, 0, 0},
                          Case{"3:-1", false, 0, 0}, Case{"3:1x", false, 0, 0}, Case{"", false, 0, 0}}) {
        const auto entry = LevelSeed::Parse(c.text);
        EXPECT_EQ(entry.has_value(), c.ok) << c.text;
        if (entry && c.ok) {
            EXPECT_EQ(entry->level, c.level) << c.text;
            EXPECT_EQ(entry->seed, c.seed) << c.text;
        }
    }
}

}  // namespace
