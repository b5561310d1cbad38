// ads_screens: pictures of the rewarded-video offers, for a person to look
// at (not a test). Draws offscreen with SDL's software renderer, so it needs
// no display:
//
//   ads_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour and writes OUT_DIR/ads_hub_offers.png (the
// hub with its three offers up), ads_confirm.png (the confirmation of the
// gold offer over the hub) and ads_battle_potion.png (a battle with the
// potion offer up beside the battle menu).
#include <string>

#include "economy/ads_on_scene.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/currency.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kPopInFrames = 30;

/// Every offer of the scene up at once.
void ShowEveryOffer() {
    if (AdsOnScene* offers = AdsOnScene::_internal.Get())
        offers->timerRunes = offers->timerGems = offers->timerGold = offers->timerPotion = 0.0f;
}

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("ads_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::lvlMax = 6;
    Currency::gold = 1250.0f;
    Currency::gems = 40;
    engine::Engine::RunFrames(2);

    ShowEveryOffer();
    engine::Engine::RunFrames(20);
    bool ok = tool.Shot("ads_hub_offers.png");
    ok = tool.Click("AdOfferGold") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("ads_confirm.png") && ok;
    ok = tool.Click("AskForAdsCloseButton") && ok;

    Tutorial::isOverTutBattle = true;
    GameManager::StartBattle(false);
    for (int frame = 0; frame < 600 && engine::Scenes::CurrentScene().name != "SampleScene"; ++frame)
        engine::Engine::RunFrames(1);
    engine::Engine::RunFrames(kPopInFrames);
    ShowEveryOffer();
    engine::Engine::RunFrames(20);
    ok = tool.Shot("ads_battle_potion.png") && ok;
    return tool.Finish(ok);
}
