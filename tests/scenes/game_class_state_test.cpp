// The one reset: a game played again in the same process, after the first
// one's harness ended, goes exactly as the first did, from start-up through
// the hub into its first battle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "flow/game_manager.h"
#include "persistence/game_gps.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

/// What one run shows on its way, frame by frame where it matters.
struct Trace {
    std::int64_t hubFrame = -1;     ///< frame the hub was reached in
    std::string gold, level;        ///< the hub's counters
    std::int64_t battleFrame = -1;  ///< frame the battle was reached in
    int levelCount = 0;             ///< battles started, as counted by the game manager
    std::size_t rooms = 0, tiles = 0;
    int fighters = 0;  ///< combatants in the battle, hero and enemies
    bool operator==(const Trace&) const = default;
};

void PrintTo(const Trace& t, std::ostream* os) {
    *os << "hub at frame " << t.hubFrame << " (gold " << t.gold << ", level " << t.level
        << "), battle at frame " << t.battleFrame << " (battle " << t.levelCount << ", " << t.rooms
        << " rooms, " << t.tiles << " tiles, " << t.fighters << " fighters)";
}

std::string Scene() {
    return engine::Scenes::CurrentScene().name;
}

Trace PlayToTheFirstBattle() {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    Trace trace;
    engine::Scenes::LoadScene(kFirstScene);
    if (!harness.StepUntil([] { return Scene() == "Hub"; }, 900)) return trace;
    trace.hubFrame = engine::Time::frame();
    harness.StepFrames(1);
    trace.gold = delvetest::TextOf("GoldValue");
    trace.level = delvetest::TextOf("LevelValue");

    EXPECT_TRUE(delvetest::Click("Fight"));  // opens the level panel
    EXPECT_TRUE(delvetest::Click("LevelFightButton"));
    if (!harness.StepUntil([] { return Scene() == "SampleScene"; }, 900)) return trace;
    trace.battleFrame = engine::Time::frame();
    harness.StepFrames(2);  // the level builds once the scene is awake
    trace.levelCount = GameManager::level_count;
    trace.rooms = Dungeon::rooms.size();
    trace.tiles = Dungeon::map.size();
    trace.fighters = static_cast<int>(engine::SceneObject::FindComponents<Character4D>().size());
    return trace;
}

TEST(GameClassState, ASecondGameInOneProcessPlaysAsTheFirst) {
    const Trace first = PlayToTheFirstBattle();
    ASSERT_GT(first.battleFrame, first.hubFrame) << "the first game never reached its battle";
    EXPECT_EQ(first.levelCount, 1);
    // The first game leaves its marks on class-wide state; the second must not see them.
    ASSERT_TRUE(GameGPS::data.items.empty() && !GameGPS::isInit && GameManager::level_count == 0)
        << "the harness left the game's class-wide state behind";
    EXPECT_EQ(PlayToTheFirstBattle(), first);
}

}  // namespace
