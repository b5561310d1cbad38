// quests_panel_screens: pictures of the hub's quest panel, for a person to
// look at (not a test). Draws offscreen with SDL's software renderer, so it
// needs no display:
//
//   quests_panel_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, gives the player some progress (level 7
// reached, 25 kills, 5 crafts, an upgrade, 3 videos watched), and writes
// OUT_DIR/quests_claimable.png (the panel with the levels, kills, crafting
// and ad quests ready to claim) and quests_claimed.png (the same after the
// kill quest was claimed once: its goal is 20 and it can still be claimed).
#include <string>

#include "economy/quests.h"
#include "flow/game_manager.h"
#include "persistence/currency.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

int main(int argc, char** argv) {
    delvetest::PictureTool tool("quests_panel_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::lvlMax = 7;
    Quests::curProgress[Quests::kKills] = 25;
    Quests::curProgress[Quests::kCrafts] = 5;
    Quests::curProgress[Quests::kUpgrades] = 1;
    Quests::curProgress[Quests::kAds] = 3;
    Currency::gold = 1250.0f;
    Currency::gems = 40;
    engine::Engine::RunFrames(2);

    bool ok = tool.Click("Quests");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("quests_claimable.png") && ok;
    ok = tool.Click("QuestClaimButton1") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("quests_claimed.png") && ok;
    return tool.Finish(ok);
}
