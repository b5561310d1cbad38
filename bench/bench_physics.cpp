// What one physics step costs in a battle level: about three thousand wall
// tiles (rooms of 13 x 13 floor inside a ring of walls, under one level root,
// as the dungeon builds them), a hundred pickups lying about, and two hundred
// enemies, each a body with solid feet, a contact trigger and a facing
// trigger, wandering and pressing into the walls. Goal: well under 0.3 ms a
// step in a Release build, so 50 steps a second leave the frame to the game.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_query.h"
#include "platform/physics/physics_world.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr int kRoomSide = 13;              // floor tiles across a room
constexpr int kRoomPitch = kRoomSide + 2;  // a room and its ring of walls
constexpr int kRoomsAcross = 9;
constexpr int kRoomsDown = 6;  // 54 rooms x 56 wall tiles = 3024 walls
constexpr int kEnemies = 200;
constexpr int kPickups = 100;
constexpr float kEnemySpeed = 3.0f;  // world units per second
constexpr int kStepsPerTurn = 40;    // enemies change their mind every 0.8 s

/// Counts what it hears, as a game component reading contacts would.
class ContactCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerStay(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
    static inline long heard = 0;
};

struct Level {
    std::vector<engine::Body*> enemies;
    std::vector<float> headings;  // radians
};

Level BuildLevel() {
    engine::Engine::Init();
    Level level;
    SceneObject& root = SceneObject::Create("Dungeon");
    for (int rx = 0; rx < kRoomsAcross; ++rx) {
        for (int ry = 0; ry < kRoomsDown; ++ry) {
            int x0 = rx * kRoomPitch, y0 = ry * kRoomPitch;
            for (int i = 0; i < kRoomPitch; ++i) {
                for (int j = 0; j < kRoomPitch; ++j) {
                    bool ring = i == 0 || j == 0 || i == kRoomPitch - 1 || j == kRoomPitch - 1;
                    if (!ring) continue;
                    SceneObject& tile = SceneObject::Create("Wall", &root.transform());
                    tile.tag = "Wall";
                    tile.transform().localPosition = {static_cast<float>(x0 + i), static_cast<float>(y0 + j),
                                                      0};
                    tile.AddComponent<engine::BoxCollider>();
                }
            }
        }
    }
    auto roomCentre = [](int index) {
        int rx = index % kRoomsAcross, ry = (index / kRoomsAcross) % kRoomsDown;
        return Vector2{rx * kRoomPitch + kRoomPitch * 0.5f, ry * kRoomPitch + kRoomPitch * 0.5f};
    };
    for (int i = 0; i < kPickups; ++i) {
        Vector2 at =
            roomCentre(i) + Vector2{static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5) - 2.0f};
        SceneObject& coin = SceneObject::Create("Coin");
        coin.transform().localPosition = {at.x, at.y, 0};
        coin.AddComponent<engine::CircleCollider>(0.3f).isTrigger = true;
        coin.AddComponent<ContactCounter>();
    }
    for (int i = 0; i < kEnemies; ++i) {
        Vector2 at =
            roomCentre(i) + Vector2{static_cast<float>(i % 9) - 4.0f, static_cast<float>(i % 11) - 5.0f};
        SceneObject& enemy = SceneObject::Create("Enemy");
        enemy.tag = "Enemy";
        enemy.transform().localPosition = {at.x, at.y, 0};
        level.enemies.push_back(&enemy.AddComponent<engine::Body>());
        enemy.AddComponent<engine::CircleCollider>(0.3f, Vector2{0, -0.2f});
        enemy.AddComponent<engine::BoxCollider>(Vector2{1.2f, 1.6f}).isTrigger = true;
        enemy.AddComponent<ContactCounter>();
        SceneObject& front = SceneObject::Create("Front", &enemy.transform());
        front.transform().localPosition = {0, -0.7f, 0};
        front.AddComponent<engine::BoxCollider>(Vector2{0.8f, 0.5f}).isTrigger = true;
        level.headings.push_back(static_cast<float>(i) * 2.39996f);  // the golden angle spreads them
    }
    return level;
}

void Steer(Level& level, int step) {
    if (step % kStepsPerTurn != 0) return;
    for (std::size_t i = 0; i < level.enemies.size(); ++i) {
        level.headings[i] += 1.1f + 0.01f * static_cast<float>(i);
        level.enemies[i]->velocity =
            Vector2{std::cos(level.headings[i]), std::sin(level.headings[i])} * kEnemySpeed;
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Level level = BuildLevel();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    int step = 0;
    for (int warm = 0; warm < 100; ++warm) {  // let them spread and meet the walls first
        Steer(level, step++);
        world.Step(0.02f);
    }
    ContactCounter::heard = 0;
    long steps = 0;
    for (auto _ : state) {
        Steer(level, step++);
        world.Step(0.02f);
        ++steps;
    }
    state.counters["walls"] = static_cast<double>(world.staticCount());
    state.counters["bodyColliders"] = static_cast<double>(world.movingCount());
    state.counters["pairs"] = static_cast<double>(world.pairCount());
    state.counters["reportsPerStep"] =
        static_cast<double>(ContactCounter::heard) / static_cast<double>(steps);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The share of a step spent noticing whether any of the walls moved.
void BM_StepWallsOnly(benchmark::State& state) {
    Level level = BuildLevel();
    for (engine::Body* enemy : level.enemies) engine::Destroy(&enemy->object());
    engine::Engine::Frame();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    for (auto _ : state) world.Step(0.02f);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_StepWallsOnly)->Unit(benchmark::kMicrosecond);

// A query a skill might make: every collider within reach of the hero.
void BM_OverlapCircleAll(benchmark::State& state) {
    Level level = BuildLevel();
    engine::PhysicsWorld::Get().Step(0.02f);
    Vector2 at = level.enemies[0]->position();
    for (auto _ : state) benchmark::DoNotOptimize(engine::PhysicsQuery::OverlapCircleAll(at, 4.0f));
    engine::Engine::Shutdown();
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMicrosecond);

}  // namespace
