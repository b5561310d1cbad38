// One battle frame: 3,000 dungeon tiles, 80 characters of 8 part sprites
// each and 50 labels, gathered by the render system and drawn by the SDL
// software renderer into a 1280 x 720 offscreen picture (the slowest back end
// there is: a GPU window is faster). "Game view" is the camera as the game
// holds it (most of the level is culled); "everything in view" zooms out until
// all 3,000 tiles and every character are on screen. "new labels" makes every
// label a text never drawn before, as damage numbers and timers do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/art/art_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite_view.h"

namespace {

using engine::SceneObject;

constexpr int kGridWidth = 60;  // tiles: 60 x 50 = 3,000
constexpr int kGridHeight = 50;
constexpr int kCharacters = 80;
constexpr int kPartsPerCharacter = 8;
constexpr int kLabels = 50;
constexpr float kGameOrthographicSize = 5.0f;
constexpr float kWholeLevelOrthographicSize = 26.0f;  // 52 x 92 units on 16:9: the whole grid

/// Builds the level: tiles, characters (a body with eight parts, the way the
/// rig layers them) and a camera over the middle.
render::Camera& BuildLevel() {
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            bool wall =
                x == 0 || y == 0 || x == kGridWidth - 1 || y == kGridHeight - 1 || (x % 13 == 0 && y % 3);
            SceneObject& tile = SceneObject::Create("Tile");
            tile.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 10.0f});
            tile.AddComponent<render::SpriteView>().SetSprite(wall ? art::keys::TileWall(1)
                                                              : (x * 7 + y * 5) % 9 == 0
                                                                  ? art::keys::TileFloorAlt(1, x % 3)
                                                                  : art::keys::TileFloor(1));
        }
    }
    for (int c = 0; c < kCharacters; ++c) {
        SceneObject& body = SceneObject::Create("Character");
        body.transform().SetPosition(
            {2.0f + (c * 37) % (kGridWidth - 4), 2.0f + (c * 23) % (kGridHeight - 4), 0.0f});
        for (int p = 0; p < kPartsPerCharacter; ++p) {
            SceneObject& part = SceneObject::Create("Part", &body.transform());
            part.transform().localPosition = {0.05f * (p % 3), 0.1f * p, -0.01f * p};
            part.transform().localRotation = p == 5 ? 20.0f : 0.0f;  // a weapon held at an angle
            auto& sprite = part.AddComponent<render::SpriteView>();
            sprite.SetSprite(p == 0 ? std::string(art::keys::kShadow) : art::keys::Deco(p));
            sprite.drawOrder = p;
        }
    }
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.transform().SetPosition({kGridWidth * 0.5f, kGridHeight * 0.5f, -10.0f});
    return eye.AddComponent<render::Camera>();
}

/// 50 labels over the world: health numbers, names and the HUD.
void AddLabels(bool fresh) {
    render::RenderSystem::AddSubmitter(0, [fresh, frame = 0](render::DrawList& list) mutable {
        ++frame;
        for (int i = 0; i < kLabels; ++i) {
            auto& text = std::get<render::ScreenText>(
                list.screen.emplace_back(std::in_place_type<render::ScreenText>));
            text.text = fresh ? std::to_string(frame * kLabels + i) : "Goblin " + std::to_string(i);
            text.position = {20.0f + (i % 5) * 250.0f, 20.0f + (i / 5) * 68.0f};
            text.size = i % 3 == 0 ? 28.0f : 20.0f;
            text.outline = i % 2 == 0;
            text.bold = i % 4 == 0;
        }
    });
}

void SoftwareFrame(benchmark::State& state, float orthographicSize, bool freshLabels) {
    engine::Engine::Init();
    render::RenderSystem::ResetClassState();
    render::RendererOptions options;
    options.offscreen = true;
    options.width = 1280;
    options.height = 720;
    std::string error;
    auto renderer = render::SdlRenderer::Create(options, &error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    render::RenderSystem::SetRenderer(renderer.get());
    BuildLevel().orthographicSize = orthographicSize;
    AddLabels(freshLabels);
    render::RenderSystem::RenderFrame();  // textures and text made once
    for (auto _ : state) render::RenderSystem::RenderFrame();
    state.counters["sprites drawn"] = static_cast<double>(render::RenderSystem::lastFrame().world.size());
    render::RenderSystem::ResetClassState();
    engine::Engine::Shutdown();
}

void BM_SoftwareFrame_GameView(benchmark::State& state) {
    SoftwareFrame(state, kGameOrthographicSize, false);
}
void BM_SoftwareFrame_GameViewNewLabels(benchmark::State& state) {
    SoftwareFrame(state, kGameOrthographicSize, true);
}
void BM_SoftwareFrame_EverythingInView(benchmark::State& state) {
    SoftwareFrame(state, kWholeLevelOrthographicSize, false);
}
BENCHMARK(BM_SoftwareFrame_GameView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame_GameViewNewLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame_EverythingInView)->Unit(benchmark::kMillisecond);

/// The render system's own share: gathering, culling and sorting the level
/// for the null back end, which draws nothing.
void GatherFrame(benchmark::State& state, float orthographicSize) {
    engine::Engine::Init();
    render::RenderSystem::ResetClassState();
    render::NullRenderer renderer(1280, 720);
    render::RenderSystem::SetRenderer(&renderer);
    BuildLevel().orthographicSize = orthographicSize;
    for (auto _ : state) render::RenderSystem::RenderFrame();
    state.counters["sprites drawn"] = static_cast<double>(render::RenderSystem::lastFrame().world.size());
    render::RenderSystem::ResetClassState();
    engine::Engine::Shutdown();
}

void BM_GatherFrame_GameView(benchmark::State& state) {
    GatherFrame(state, kGameOrthographicSize);
}
void BM_GatherFrame_EverythingInView(benchmark::State& state) {
    GatherFrame(state, kWholeLevelOrthographicSize);
}
BENCHMARK(BM_GatherFrame_GameView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GatherFrame_EverythingInView)->Unit(benchmark::kMicrosecond);

}  // namespace
