// hud_screens: pictures of the hub as a new player meets it, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   hud_screens OUT_DIR [WIDTHxHEIGHT]
//
// writes OUT_DIR/hub_tour.png (the hub with the tour's first stage) and
// OUT_DIR/hub_settings.png (the tour clicked through, the settings panel open).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/null_audio_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/scene_registry.h"

namespace {

bool Shot(render::Renderer& renderer, const std::filesystem::path& file) {
    if (!renderer.SaveScreenshot(file.string())) {
        std::fprintf(stderr, "hud_screens: could not write %s\n", file.c_str());
        return false;
    }
    std::printf("hud_screens: %s\n", file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hud_screens OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    render::RendererOptions options;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "hud_screens: the size reads like 1280x720\n");
        return 2;
    }
    options.offscreen = true;
    std::string error;
    auto renderer = render::CreateRenderer("sdl", options, &error);
    if (!renderer) {
        std::fprintf(stderr, "hud_screens: cannot draw offscreen (%s)\n", error.c_str());
        return 1;
    }
    audio::NullAudioDevice speaker;

    engine::Engine::Init({});
    input::Input::Install();
    render::RenderSystem::SetRenderer(renderer.get());
    render::RenderSystem::Install();
    SceneContext context;
    context.dataFolder = out;
    context.audio = &speaker;
    RegisterScenes(context);
    engine::Scenes::LoadScene("Hub");

    engine::Engine::RunFrames(120);  // past the tour's first second and the panel's pop-in
    bool ok = Shot(*renderer, out / "hub_tour.png");

    for (int stage = 0; stage < 10 && ui::ClickButton("TutorialNext"); ++stage) engine::Engine::RunFrames(2);
    ok = ui::ClickButton("SettingsButton") && ok;
    engine::Engine::RunFrames(30);
    ok = Shot(*renderer, out / "hub_settings.png") && ok;

    engine::Engine::Shutdown();
    render::RenderSystem::SetRenderer(nullptr);
    return ok ? 0 : 1;
}
