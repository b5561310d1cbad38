// service_overlay_screens: pictures of what our own store and videos show
// over the hub, for a person to look at (not a test). Draws offscreen with
// SDL's software renderer, so it needs no display:
//
//   service_overlay_screens OUT_DIR [WIDTHxHEIGHT]
//
// clicks through the hub tour, then writes OUT_DIR/purchase_dialog.png (the
// store asking "Buy" or "Cancel" for a gem pack), video_running.png (a
// rewarded video two seconds in, its countdown running and "Skip" under it)
// and video_done.png (the video run out: "Reward earned!" and "Close").
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_purchase_service.h"
#include "platform/ui/widget_lookup.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kFramesPerSecond = 60;

/// Stands for the shop and the ad component: it only needs to be there.
class Listener final : public services::PurchaseListener, public services::AdListener {
public:
    services::PurchaseController* controller = nullptr;
    void OnInitialized(services::PurchaseController& c, services::PurchaseExtensions&) override {
        controller = &c;
    }
    void OnInitializeFailed(services::InitializationFailureReason) override {}
    services::PurchaseProcessingResult ProcessPurchase(const services::Purchase&) override {
        return services::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const services::Product&, services::PurchaseFailureReason) override {}
    void OnInitializationComplete() override {}
    void OnInitializationFailed(services::InitializationError, const std::string&) override {}
    void OnShowComplete(const std::string&, services::ShowCompletionState) override {}
};

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("service_overlay_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    services::LocalPurchaseSettings store;
    store.dataDir = tool.out();  // read only: nothing is ever paid here
    store.ask = true;
    services::PurchaseService::Install(std::make_unique<services::LocalPurchaseService>(store));
    services::AdService::Install(
        std::make_unique<services::LocalAdService>(services::LocalAdSettings{services::AdPlayback::Video}));
    tool.EnterHubPastTour();

    Listener game;
    services::PurchaseService::Current().Initialize(game, {{"180gems"}});
    engine::Engine::RunFrames(2);
    bool ok = game.controller != nullptr || tool.Fail("the store did not start");
    if (game.controller) game.controller->InitiatePurchase("180gems");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("purchase_dialog.png") && ok;
    ok = (ui::ClickButton("PurchaseCancelButton") || tool.Fail("there is no Cancel button")) && ok;
    engine::Engine::RunFrames(2);

    services::AdService::Current().Show("Rewarded_Android", game);
    engine::Engine::RunFrames(2 * kFramesPerSecond);
    ok = tool.Shot("video_running.png") && ok;
    engine::Engine::RunFrames(4 * kFramesPerSecond);
    ok = tool.Shot("video_done.png") && ok;
    services::PurchaseService::Current().Detach(game);
    services::AdService::Current().Detach(game);
    return tool.Finish(ok);
}
