// A whole window frame as the player's machine pays it with SDL's software
// renderer (the slowest back end there is; a GPU window is faster): the
// game's frame (input, physics, every component, the canvases laid out) and
// then the picture drawn, at 1280 x 720 and at 1920 x 1080. The battle is the
// busiest one there is: a fully populated level-30 dungeon with every enemy
// awake and going for the hero, as in bench_battle; the hub is the screen a
// player idles on. The picture goes into an offscreen surface of the window's
// size, so no display is needed and the figure does not wait for a vsync.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_renderer.h"
#include "testing/game_harness.h"

namespace {

constexpr int kLevel = 30;
constexpr float kAwareDistance = 1.0e6f;  // every enemy notices the hero wherever it stands
constexpr float kHeroHealth = 1.0e9f;     // more than a run of blows can take
constexpr int kWarmUpFrames = 5;          // textures and text runs are made once, before the timing

std::vector<Character4D*> Fighters(bool heroes) {
    std::vector<Character4D*> out;
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>())
        if ((fighter->object().tag == "Player") == heroes) out.push_back(fighter);
    return out;
}

std::unique_ptr<render::SdlRenderer> Picture(benchmark::State& state) {
    render::RendererOptions options;
    options.offscreen = true;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    std::string error;
    auto renderer = render::SdlRenderer::Create(options, &error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer;
}

void BM_WindowFrame_Battle(benchmark::State& state) {
    delvetest::GameHarness harness;
    auto picture = Picture(state);
    if (!picture) return;
    render::RenderSystem::SetRenderer(picture.get());
    harness.RegisterGameScenes();
    GameManager::lvlGeneral = kLevel;
    Tutorial::isOverTutBattle = true;  // the tour would clear the enemies near the start
    engine::Scenes::LoadScene("SampleScene");
    harness.StepFrames(3);  // the scene wakes, the level builds, the hero enters
    for (Character4D* enemy : Fighters(false)) {
        enemy->maxDistance = kAwareDistance;
        enemy->needFindPlayer = true;
    }
    const std::vector<Character4D*> heroes = Fighters(true);
    if (ActiveSpellManager* skills = ActiveSpellManager::instance.Get())
        skills->startPlusHealthEquip = kHeroHealth;
    harness.StepFrames(kWarmUpFrames);
    for (auto _ : state) {
        for (Character4D* hero : heroes) hero->curHealth = hero->StartHealth;
        engine::Engine::Frame();
    }
    state.counters["sprites"] = static_cast<double>(render::RenderSystem::lastFrame().world.size());
    state.counters["screen items"] = static_cast<double>(render::RenderSystem::lastFrame().screen.size());
    render::RenderSystem::SetRenderer(&harness.screen());
}
BENCHMARK(BM_WindowFrame_Battle)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_WindowFrame_Hub(benchmark::State& state) {
    delvetest::GameHarness harness;
    auto picture = Picture(state);
    if (!picture) return;
    render::RenderSystem::SetRenderer(picture.get());
    harness.RegisterGameScenes();
    engine::Scenes::LoadScene("Hub");
    harness.StepFrames(kWarmUpFrames);
    for (auto _ : state) engine::Engine::Frame();
    state.counters["sprites"] = static_cast<double>(render::RenderSystem::lastFrame().world.size());
    state.counters["screen items"] = static_cast<double>(render::RenderSystem::lastFrame().screen.size());
    render::RenderSystem::SetRenderer(&harness.screen());
}
BENCHMARK(BM_WindowFrame_Hub)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
