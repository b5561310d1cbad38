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
#include <string>

#include "economy/shop.h"
#include "flow/game_manager.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kPopInFrames = 30;  // the new-item panel has grown to full size

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("item_panel_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::lvlMax = 8;
    Currency::Rune = {1, 2, 0};
    engine::Engine::RunFrames(2);

    bool ok = tool.Click("Runes");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("runes.png") && ok;
    ok = tool.Click("RuneButton1") && tool.Click("Fight") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("level_panel_rune.png") && ok;
    ok = tool.Click("LevelCloseButton") && ok;

    ok = tool.Click("Stats") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("stats.png") && ok;
    ok = tool.Click("StatsCloseButton") && ok;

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
        ok = tool.Shot("new_item_chest.png") && ok;
        panel->ClosePanel();
        engine::Engine::RunFrames(2);
        panel->OpenPanel("You got <color=#FFA00D>350</color> gold!", art.Find(k::GoldPack(0)));
        engine::Engine::RunFrames(kPopInFrames);
        ok = tool.Shot("new_item.png") && ok;
    } else {
        ok = tool.Fail("the hub has no new-item panel");
    }
    return tool.Finish(ok);
}
