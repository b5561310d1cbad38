// shop_panel_screens: pictures of the hub's shop, for a person to look at
// (not a test). Draws offscreen with SDL's software renderer, so it needs no
// display:
//
//   shop_panel_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, gives the player some gems and gold, watches
// the free chest's video, and writes OUT_DIR/shop_chests.png (the chest tab,
// the free chest's countdown running a minute and a half in),
// shop_gems.png (the gem packs with the local store's prices), shop_runes.png (the
// rune tab with one rune too dear) and shop_about.png (the legendary chest's page).
#include <string>

#include "economy/ads_manager.h"
#include "economy/shop.h"
#include "persistence/currency.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/services/money_services_factory.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPopInFrames = 30;

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("shop_panel_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    // The game's own store, so the packs show its prices.
    services::LocalPurchaseSettings store;
    store.dataDir = tool.out();
    services::PurchaseService::Install(
        services::CreatePurchaseService(services::MoneyServicesKind::Local, store));
    tool.EnterHubPastTour();
    Currency::gems = 240;
    Currency::gold = 12850.0f;
    engine::Engine::RunFrames(2);

    bool ok = Shop::instance.Get() != nullptr || tool.Fail("the hub has no shop");
    if (ok) Shop::instance->AdChest();  // as when the free chest's video was watched
    engine::Engine::RunFrames(kPopInFrames);
    ok = tool.Click("NewItemCloseButton") && ok;
    engine::Engine::RunFrames(90 * kFramesPerSecond);
    ok = tool.Click("Shop") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("shop_chests.png") && ok;
    ok = tool.Click("ShopTab2") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("shop_gems.png") && ok;
    ok = tool.Click("ShopTab3") && ok;
    Currency::gems = 30;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("shop_runes.png") && ok;
    ok = tool.Click("ShopTab0") && tool.Click("ShopChestInfo2") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("shop_about.png") && ok;
    return tool.Finish(ok);
}
