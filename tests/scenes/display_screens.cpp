// display_screens: pictures of what the Display page changes, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   display_screens OUT_DIR [WIDTHxHEIGHT]
//
// fills the bag with an item of every rarity and writes bag_marks.png (the
// open bag, every icon with its rarity mark), bag_marks_colorblind.png (the
// same in the colour-blind palette), display_page.png (the Display page) and
// hub_scaled.png (the hub at interface size 150% and text size 130%).
#include "items/inventory.h"
#include "persistence/game_options.h"
#include "platform/engine/engine.h"
#include "testing/picture_tool.h"

int main(int argc, char** argv) {
    delvetest::PictureTool tool("display_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    for (const char* item :
         {"Delve.Sword.Short.Common", "Delve.Helmet.Cap.Rare", "Delve.Helmet.Great.Epic",
          "Delve.Helmet.Horned.Legendary", "Delve.Shield.Round.Common", "Delve.Helmet.Kettle.Epic"})
        Inventory::AddItem(item, 3, 1);
    bool ok = tool.Click("Bag");
    engine::Engine::RunFrames(30);
    ok = tool.Shot("bag_marks.png") && ok;
    GameOptions options = GameOptions::Current();
    options.colorBlindPalette = true;
    GameOptions::Apply(options);
    engine::Engine::RunFrames(2);
    ok = tool.Shot("bag_marks_colorblind.png") && ok;
    ok = tool.Click("Bag") && ok;
    engine::Engine::RunFrames(30);

    ok = tool.Click("SettingsButton") && ok;
    ok = tool.Click("DisplayTab") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("display_page.png") && ok;
    ok = tool.Click("Close") && ok;

    options.colorBlindPalette = false;
    options.uiScale = 1.5f;
    options.textScale = 1.3f;
    GameOptions::Apply(options);
    engine::Engine::RunFrames(30);
    ok = tool.Shot("hub_scaled.png") && ok;
    return tool.Finish(ok);
}
