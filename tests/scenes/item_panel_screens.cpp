// item_panel_screens: pictures of the hub's small item panels, for a person
// to look at (not a test). Draws offscreen with SDL's software renderer, so
// it needs no display:
//
//   item_panel_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, gives the player levels up to 8 and two Epic
// Runes, and writes OUT_DIR/runes.png (the rune panel), level_panel_rune.png
// (an Epic Rune put on, the level panel open on its second page showing it),
// stats.png (the character stats panel), new_item_chest.png (a legendary
// chest: two items and three amounts) and new_item.png (one item got).
#include <cstdio>
#include <filesystem>
#include <string>

#include "economy/shop.h"
#include "flow/game_manager.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget_lookup.h"
#include "scenes/scene_registry.h"

namespace {

constexpr int kPopInFrames = 30;  // the new-item panel has grown to full size

bool Shot(render::Renderer& renderer, const std::filesystem::path& file) {
    if (!renderer.SaveScreenshot(file.string())) {
        std::fprintf(stderr, "item_panel_screens: could not write %s\n", file.c_str());
        return false;
    }
    std::printf("item_panel_screens: %s\n", file.c_str());
    return true;
}

bool Click(const char* name) {
    if (ui::ClickButton(name)) return true;
    std::fprintf(stderr, "item_panel_screens: there is no button %s to click\n", name);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: item_panel_screens OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    render::RendererOptions options;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "item_panel_screens: the size reads like 1280x720\n");
        return 2;
    }
    options.offscreen = true;
    std::string error;
    auto renderer = render::CreateRenderer("sdl", options, &error);
    if (!renderer) {
        std::fprintf(stderr, "item_panel_screens: cannot draw offscreen (%s)\n", error.c_str());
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
    engine::Engine::RunFrames(120);  // the tour has begun
    for (int stage = 0; stage < 10 && ui::ClickButton("TutorialNext"); ++stage) engine::Engine::RunFrames(2);
    GameManager::lvlMax = 8;
    Currency::Rune = {1, 2, 0};
    engine::Engine::RunFrames(2);

    bool ok = Click("Runes");
    engine::Engine::RunFrames(2);
    ok = Shot(*renderer, out / "runes.png") && ok;
    ok = Click("RuneButton1") && Click("Fight") && ok;
    engine::Engine::RunFrames(2);
    ok = Shot(*renderer, out / "level_panel_rune.png") && ok;
    ok = Click("LevelCloseButton") && ok;

    ok = Click("Stats") && ok;
    engine::Engine::RunFrames(2);
    ok = Shot(*renderer, out / "stats.png") && ok;
    ok = Click("StatsCloseButton") && ok;

    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    Shop::goldChest = 684;
    Shop::hpChest = 9;
    Shop::runeChest = 231;
    if (PanelNewItem* panel = PanelNewItem::instance.Get()) {
        panel->OpenPanel(2, art.Find(k::Item(k::ItemSlot::Helmet, 3, 0)),
                         art.Find(k::Item(k::ItemSlot::Sword, 3, 1)), "<color=#FFA00D>Dragon Helm</color>",
                         "<color=#FFA00D>Sunfire Blade</color>");
        engine::Engine::RunFrames(kPopInFrames);
        ok = Shot(*renderer, out / "new_item_chest.png") && ok;
        panel->ClosePanel();
        engine::Engine::RunFrames(2);
        panel->OpenPanel("You got <color=#FFA00D>350</color> gold!", art.Find(k::GoldPack(0)));
        engine::Engine::RunFrames(kPopInFrames);
        ok = Shot(*renderer, out / "new_item.png") && ok;
    } else {
        std::fprintf(stderr, "item_panel_screens: the hub has no new-item panel\n");
        ok = false;
    }

    engine::Engine::Shutdown();
    render::RenderSystem::SetRenderer(nullptr);
    return ok ? 0 : 1;
}
