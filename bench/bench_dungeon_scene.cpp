// Building the largest battle level from nothing with the game's own
// templates: 11 rooms of 13 by 13 with every scatter option the starter sets
// (chests, barrels, crystals, coins, and in the second case 55 enemy groups
// with their rig-drawn enemies), about 3,000 objects: layout plus scene
// objects, the old level cleared outside the timing.
#include <benchmark/benchmark.h>

#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "flow/game_class_state.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "scenes/dungeon_templates.h"

namespace {

constexpr int kRooms = 11;

/// The starter's options for an 11-room level; `enemies` false leaves the groups out.
void SetLevelOptions(Dungeonizer& builder, const DungeonizerStarter& starter, bool enemies) {
    auto option = [](int min, int max, std::string what) {
        SpawnOption o;
        o.minSpawnCount = min;
        o.maxSpawnCount = max;
        o.spawnTemplate = std::move(what);
        return o;
    };
    const int c = kRooms;
    builder.spawnOptions = {option(c, c + 2, starter.chest), option(c, 2 * c, starter.animBarrel),
                            option(c, 3 * c, starter.crystal), option(c + 1, c + 4, starter.coin)};
    if (enemies) builder.spawnOptions.push_back(option(5 * c, 5 * c, starter.goblinObj));
}

void BuildLevels(benchmark::State& state, bool enemies) {
    engine::Engine::Init();
    ResetGameClassState();
    GameManager::lvlGeneral = 25;
    RegisterDungeonTemplates();
    DungeonizerStarter& starter = AddDungeonObjects();
    Dungeonizer& builder = *starter.dungeonizer;
    builder.floorPrefab = builder.corridorFloorPrefab = starter.floor003;
    builder.wallPrefab = starter.wallStone;
    builder.corridorWallPrefab = starter.wall1Stone;
    builder.cornerPrefab = starter.cornerStone;
    builder.exitPrefab = EnemyPath(37);
    builder.minRoomSize = 12;
    builder.maxRoomSize = 14;
    builder.minimumRoomMargin = builder.roomMargin = 6;
    builder.maximumRoomCount = kRooms;
    SetLevelOptions(builder, starter, enemies);
    builder.Generate();  // draws the art once, outside the timing
    builder.ClearOldDungeon(true);
    engine::Engine::Frame();

    std::uint32_t seed = 1;
    std::size_t objects = 0;
    for (auto _ : state) {
        engine::Random::InitState(seed++);
        builder.Generate();
        state.PauseTiming();
        objects = builder.transform().children().size();
        builder.ClearOldDungeon(true);
        engine::Engine::Frame();  // frees the old dungeon
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["tiles"] = static_cast<double>(Dungeon::map.size());
    engine::Engine::Shutdown();
}

void BM_LevelWithSceneObjects(benchmark::State& state) {
    BuildLevels(state, false);
}
BENCHMARK(BM_LevelWithSceneObjects)->Unit(benchmark::kMicrosecond);

void BM_LevelWithSceneObjectsAndEnemies(benchmark::State& state) {
    BuildLevels(state, true);
}
BENCHMARK(BM_LevelWithSceneObjectsAndEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
