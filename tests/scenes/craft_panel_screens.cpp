// craft_panel_screens: pictures of the hub's crafting, gear upgrade and
// disassembly panels, for a person to look at (not a test). Draws offscreen
// with SDL's software renderer, so it needs no display:
//
//   craft_panel_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, gives the player level 10, balances and a few
// items, and writes OUT_DIR/craft_legendary.png (a legendary sword offered:
// slot and rarity chosen, the three prices and the level range),
// craft_result.png (the sword it made, announced), upgrade.png (gear upgrade with an epic sword picked from
// the bag beside it) and disassemble.png (the question over a legendary helmet's info).
#include <string>

#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "persistence/currency.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kPopInFrames = 30;  // the question has grown to full size
constexpr const char* kSword = "Delve.Sword.Short.Epic";
constexpr const char* kHelmet = "Delve.Helmet.Cap.Legendary";

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("craft_panel_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::lvlMax = 10;
    Currency::spareParts = 512;
    Currency::legEssence = 4;
    Currency::gold = 2350.0f;
    Currency::runeUpgrade = 140;
    Inventory::AddItem(kSword, 14, 1);
    Inventory::AddItem(kHelmet, 9, 2);
    engine::Engine::RunFrames(2);

    bool ok = tool.Click("Crafting") && tool.Click("CraftSlotButton2") && tool.Click("CraftRarityButton3");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("craft_legendary.png") && ok;
    ok = tool.Click("CraftLegButton") && ok;
    engine::Engine::RunFrames(kPopInFrames);
    ok = tool.Shot("craft_result.png") && ok;
    ok = tool.Click("NewItemCloseButton") && ok;

    ok = tool.Click("Upgrade") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Click(item_names::LongName(kSword, 14)) && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("upgrade.png") && ok;
    ok = tool.Click("UpgradeCloseButton") && ok;

    ok = tool.Click("Bag") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Click(item_names::LongName(kHelmet, 9)) && tool.Click("DisassembleLegButton") && ok;
    engine::Engine::RunFrames(kPopInFrames);
    ok = tool.Shot("disassemble.png") && ok;
    return tool.Finish(ok);
}
