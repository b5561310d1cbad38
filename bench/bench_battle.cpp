// One frame of a battle at its busiest: a fully populated level-30 dungeon
// (the largest room count and every enemy of it), every enemy awake and
// going for the hero, and the whole pool of 50 floating texts rising. A frame
// here is what the window loop pays: input, the fixed physics steps the frame
// time asks for (with their trigger reports), every component's calls, the
// animations and the canvases laid out for a (null) renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "testing/game_harness.h"

namespace {

constexpr int kLevel = 30;
constexpr int kFloatingTexts = 50;
constexpr float kTextSeconds = 1.0e6f;    // they rise for the whole run
constexpr float kAwareDistance = 1.0e6f;  // every enemy notices the hero wherever it stands
constexpr float kHeroHealth = 1.0e9f;     // more than a run of blows can take

std::vector<Character4D*> Fighters(bool heroes) {
    std::vector<Character4D*> out;
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>())
        if ((fighter->object().tag == "Player") == heroes) out.push_back(fighter);
    return out;
}

void BM_BattleFrame(benchmark::State& state) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    GameManager::lvlGeneral = kLevel;
    Tutorial::isOverTutBattle = true;  // the tour would clear the enemies near the start
    engine::Scenes::LoadScene("SampleScene");
    harness.StepFrames(3);  // the scene wakes, the level builds, the hero enters

    std::vector<Character4D*> enemies = Fighters(false);
    for (Character4D* enemy : enemies) {
        enemy->maxDistance = kAwareDistance;
        enemy->needFindPlayer = true;
    }
    const std::vector<Character4D*> heroes = Fighters(true);
    // The hero must outlive the run: a fallen hero is destroyed, and a frame
    // without one measures enemies walking home instead of fighting.
    if (ActiveSpellManager* skills = ActiveSpellManager::instance.Get())
        skills->startPlusHealthEquip = kHeroHealth;
    for (int i = 0; i < kFloatingTexts; ++i)
        Hits::AddHit({static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f}, std::to_string(i * 7),
                     engine::Color::white(), kTextSeconds, "");
    harness.StepFrames(2);

    harness.StepFrames(3);  // the maximum is computed and given
    for (auto _ : state) {
        // The hero stands the onslaught, so every frame is a frame of fighting.
        for (Character4D* hero : heroes) hero->curHealth = hero->StartHealth;
        engine::Engine::Frame();
    }
    state.counters["enemies"] = static_cast<double>(enemies.size());
    state.counters["heroes"] = static_cast<double>(engine::SceneObject::FindWithTag("Player") ? 1 : 0);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
