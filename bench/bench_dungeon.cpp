// The layout of the largest battle level from nothing: 11 rooms of 13 by 13,
// 6 to 10 tiles apart, with their corridors and doors, about 2,700 tiles.
// The scene objects built from it are measured by bench_dungeon_scene.
#include <benchmark/benchmark.h>

#include "dungeon/dungeon.h"
#include "dungeon/dungeon_class_state.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace {

constexpr int kRooms = 11;

void BM_LayoutOfElevenRooms(benchmark::State& state) {
    engine::Engine::Init();
    ResetDungeonClassState();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        engine::Random::InitState(seed++);
        Dungeon dungeon;
        dungeon.min_size = 12;
        dungeon.max_size = 14;
        dungeon.roomMargin = 6;
        dungeon.minimumRoomMargin = 6;
        dungeon.maximumRoomCount = kRooms;
        dungeon.Generate();
        benchmark::DoNotOptimize(Dungeon::map.data());
    }
    state.counters["tiles"] = static_cast<double>(Dungeon::map.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_LayoutOfElevenRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
