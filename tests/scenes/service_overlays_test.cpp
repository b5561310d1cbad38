// The store's dialog and the stand-in video over the real hub and a battle
// screen, with our own local services: each shows while its service asks,
// takes every tap, and its buttons give the service the player's answer. A
// video in a battle holds the battle still and gives the time back after,
// also in a generated battle of the real game, where the hero cannot walk
// meanwhile.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/character4d.h"
#include "flow/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_purchase_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "scenes/battle_hud.h"
#include "scenes/flow_scenes.h"
#include "scenes/scene_registry.h"
#include "scenes/service_overlays.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using services::PurchaseFailureReason;
using services::ShowCompletionState;

// Each test here shows its videos under this one placement. Watcher ignores the id it hears back,
// so endings are told apart only by their order.
constexpr const char* kPlacement = "Rewarded_Android";

/// Stands for the shop: buys through the controller, hears the answers.
class Buyer final : public services::PurchaseListener {
public:
    // Null until the store reports that it has started. LoadHub asserts on it, because the
    // purchases go through this pointer.
    services::PurchaseController* controller = nullptr;
    // Grows over a whole test and is not cleared between purchases, so expected counts are running
    // totals.
    std::vector<services::Purchase> delivered;
    std::vector<PurchaseFailureReason> failures;

    void OnInitialized(services::PurchaseController& c, services::PurchaseExtensions&) override {
        controller = &c;
    }
    void OnInitializeFailed(services::InitializationFailureReason) override {}
    // Records the purchase, then answers Complete, which tells the store the pack was handed over.
    // The dialog test relies on this answer when it expects nothing to be owed at the end.
    services::PurchaseProcessingResult ProcessPurchase(const services::Purchase& purchase) override {
        delivered.push_back(purchase);
        return services::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const services::Product&, PurchaseFailureReason reason) override {
        failures.push_back(reason);
    }
};

/// Stands for the ad component: hears how each video ended.
class Watcher final : public services::AdListener {
public:
    std::vector<ShowCompletionState> endings;
    void OnInitializationComplete() override {}
    void OnInitializationFailed(services::InitializationError, const std::string&) override {}
    void OnShowComplete(const std::string&, ShowCompletionState state) override { endings.push_back(state); }
};

// Installs the local services globally and keeps plain pointers to them, so tests can reach calls
// such as Owed. Buyer and watcher are members that the services hear by reference, so they have to
// be detached before they go away.
class ServiceOverlaysTest : public ::testing::Test {
protected:
    // Scenes are registered by name before any test loads one. "Loading" is registered empty, so
    // passing through it builds nothing.
    ServiceOverlaysTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        // The battle's screen and the overlays, without a dungeon under them.
        harness.RegisterScene("SampleScene", [] {
            MakeCamera();
            BuildBattleHud();
            hud::BuildServiceOverlays();
        });
        // The window's services: the store asks, videos count down.
        services::LocalPurchaseSettings store;
        store.dataDir = harness.dataDir();
        store.ask = true;
        auto purchases = std::make_unique<services::LocalPurchaseService>(store);
        // The pointer is taken before the move, which leaves the local unique_ptr null. "this->"
        // is needed because the local settings object is also called store and hides the member.
        this->store = purchases.get();
        services::PurchaseService::Install(std::move(purchases));
        auto ads = std::make_unique<services::LocalAdService>(
            services::LocalAdSettings{services::AdPlayback::Video});
        this->ads = ads.get();
        services::AdService::Install(std::move(ads));
    }

    // This body runs before any member is destroyed, so the buyer and watcher are still alive
    // while the services let go of them.
    ~ServiceOverlaysTest() override {
        store->Detach(buyer);
        ads->Detach(watcher);
    }

    // Leaves the hub loaded and the store started with both packs. The ASSERT makes this a void
    // function, and when it fails it returns only from here, not from the calling test.
    void LoadHub() {
        GameManager::isFirstEnter = false;
        harness.LoadScene("Hub");
        harness.StepFrames(2);
        store->Initialize(buyer, {{"350gold"}, {"180gems"}});
        harness.StepFrames(1);
        ASSERT_NE(buyer.controller, nullptr);
    }

    /// Whether the overlays' canvas takes a tap at these screen pixels.
    static bool OverlayTakesTapAt(engine::Vector2 screen) {
        const ui::PointerHit hit = ui::PointerRouter::HitTest(screen);
        // False both when nothing is hit and when another canvas is on top. The hit and its canvas
        // are checked before the name is read.
        return hit && hit.canvas && hit.canvas->object().name == "ServiceOverlays";
    }

    // Probes five pixels in from each corner as well as the centre, so a panel that blocks only
    // the middle of the screen fails.
    static void ExpectEveryTapTaken() {
        const float w = delvetest::kScreenWidth, h = delvetest::kScreenHeight;
        for (engine::Vector2 at :
             {engine::Vector2{5, 5}, {w - 5, 5}, {w * 0.5f, h * 0.5f}, {5, h - 5}, {w - 5, h - 5}})
            EXPECT_TRUE(OverlayTakesTapAt(at)) << at.x << "," << at.y;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    delvetest::GameHarness harness;
    services::LocalPurchaseService* store = nullptr;
    services::LocalAdService* ads = nullptr;
    Buyer buyer;
    Watcher watcher;
};

TEST_F(ServiceOverlaysTest, TheDialogAsksForThePackAndItsButtonsAnswer) {
    LoadHub();
    EXPECT_FALSE(Shown("PurchaseDialog"));
    EXPECT_FALSE(OverlayTakesTapAt({960, 540})) << "hidden, it lets the hub be tapped";
    struct Case {
        const char* button;
        std::size_t delivered;
        std::vector<PurchaseFailureReason> failures;
    };
    // The order matters because the buyer keeps its totals: Buy makes one delivery, and Cancel
    // must leave that at one while adding a single UserCancelled.
    const Case cases[] = {
        {"PurchaseBuyButton", 1, {}},
        {"PurchaseCancelButton", 1, {PurchaseFailureReason::UserCancelled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        buyer.controller->InitiatePurchase("180gems");
        harness.StepFrames(1);
        ASSERT_TRUE(Shown("PurchaseDialog"));
        const std::string text = TextOf("PurchaseDialogText");
        EXPECT_NE(text.find("Handful of Gems"), std::string::npos) << text;
        EXPECT_NE(text.find("$1.99"), std::string::npos) << text;
        ExpectEveryTapTaken();
        EXPECT_TRUE(Click(c.button));
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("PurchaseDialog"));
        EXPECT_EQ(buyer.delivered.size(), c.delivered);
        EXPECT_EQ(buyer.failures, c.failures);
    }
    EXPECT_EQ(buyer.delivered[0].productId, "180gems");
    EXPECT_TRUE(store->Owed().empty());
}

TEST_F(ServiceOverlaysTest, TheVideoCountsDownOnItsOwnAndCanBeSkippedOrClosed) {
    LoadHub();
    struct Case {
        double watch;  // seconds before the tap
        const char* button;
        ShowCompletionState ending;
    };
    // The two waits lie on either side of the five-second mark: at 1.0 only Skip may show, at 5.1
    // only Close.
    const Case cases[] = {
        {1.0, "AdVideoSkipButton", ShowCompletionState::Skipped},
        {5.1, "AdVideoCloseButton", ShowCompletionState::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for each case, so the comparison below proves that exactly one ending was heard
        // for this video.
        watcher.endings.clear();
        ads->Show(kPlacement, watcher);
        harness.StepFrames(1);
        ASSERT_TRUE(Shown("AdVideoOverlay"));
        EXPECT_EQ(TextOf("AdVideoCountdown"), "Reward in 5");
        EXPECT_TRUE(Shown("AdVideoSkipButton"));
        EXPECT_FALSE(Shown("AdVideoCloseButton")) << "no reward before the end";
        ExpectEveryTapTaken();
        harness.StepSeconds(c.watch);
        EXPECT_EQ(Shown("AdVideoCloseButton"), c.watch >= 5.0);
        EXPECT_EQ(Shown("AdVideoSkipButton"), c.watch < 5.0);
        if (c.watch >= 5.0) {
            EXPECT_EQ(TextOf("AdVideoCountdown"), "Reward earned!");
        }
        EXPECT_EQ(engine::Time::scale, 1.0f) << "the hub goes on beneath";
        EXPECT_TRUE(Click(c.button));
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("AdVideoOverlay"));
        EXPECT_EQ(watcher.endings, std::vector<ShowCompletionState>{c.ending});
    }
}

TEST_F(ServiceOverlaysTest, AVideoInABattleHoldsTheBattleStillUntilItEnds) {
    harness.LoadScene("SampleScene");
    harness.StepFrames(1);
    ads->Show(kPlacement, watcher);
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("AdVideoOverlay"));
    // Game time, which stops when the scale is zero. It is read after the video is up, so the
    // comparison below can ask for no change at all.
    const double gameTime = engine::Time::nowPrecise();
    harness.StepSeconds(5.1);  // real seconds: the countdown runs while the battle waits
    EXPECT_EQ(engine::Time::scale, 0.0f);
    EXPECT_DOUBLE_EQ(engine::Time::nowPrecise(), gameTime);
    ASSERT_TRUE(Click("AdVideoCloseButton"));
    harness.StepFrames(2);
    EXPECT_EQ(engine::Time::scale, 1.0f);
    EXPECT_GT(engine::Time::nowPrecise(), gameTime);
    EXPECT_EQ(watcher.endings, std::vector<ShowCompletionState>{ShowCompletionState::Completed});

    // Leaving the battle in the middle of a video gives the time back too.
    ads->Show(kPlacement, watcher);
    harness.StepFrames(2);
    ASSERT_EQ(engine::Time::scale, 0.0f);
    harness.LoadScene("Hub");
    // Checked before any frame is stepped, so the load itself must restore the scale. The check
    // after the next frame shows that the unfinished video does not stop time again.
    EXPECT_EQ(engine::Time::scale, 1.0f);
    harness.StepFrames(1);
    EXPECT_EQ(engine::Time::scale, 1.0f) << "the hub does not wait for a video";
}

/// Where every fighter stands and how it fares.
std::vector<float> FightersState() {
    // Three numbers per fighter in one flat list, so two fighters give six. A fighter that appears
    // or vanishes changes the length, which also breaks equality.
    std::vector<float> state;
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>()) {
        const engine::Vector3 at = fighter->transform().position();
        state.insert(state.end(), {at.x, at.y, fighter->curHealth});
    }
    return state;
}

TEST(ServiceOverlaysInTheGame, AGeneratedBattleStandsStillWhileAVideoPlaysAndGoesOnAfter) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    services::AdService::Install(
        std::make_unique<services::LocalAdService>(services::LocalAdSettings{services::AdPlayback::Video}));
    // Steps until the named scene is current, with a limit of 8 * 60 = 480, so a scene that never
    // arrives fails the ASSERT instead of hanging the test.
    const auto reach = [&](const char* scene) {
        return harness.StepUntil([&] { return engine::Scenes::CurrentScene().name == scene; }, 8 * 60);
    };
    engine::Scenes::LoadScene(kFirstScene);
    ASSERT_TRUE(reach("Hub"));
    ASSERT_TRUE(Click("Fight"));
    ASSERT_TRUE(Click("LevelFightButton"));
    ASSERT_TRUE(reach("SampleScene"));
    harness.StepSeconds(1.0);  // the level is built and the enemies are awake

    Watcher watcher;
    services::AdService::Current().Show(kPlacement, watcher);
    // Lets the video take hold before the snapshot, so movement from before the pause is not
    // counted against it.
    harness.StepFrames(1);
    const std::vector<float> before = FightersState();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());
    input::Input::PressKey(input::Key::W);  // the player walks on while the video plays
    // Longer than the five-second countdown, so the Close button is there to click afterwards.
    harness.StepSeconds(5.5);
    // Released before the video closes, so the walking seen later comes from the second key press.
    input::Input::ReleaseKey(input::Key::W);
    harness.StepFrames(1);
    EXPECT_EQ(FightersState(), before) << "nobody moved or was hurt while the player watched";
    ASSERT_TRUE(Click("AdVideoCloseButton"));
    harness.StepFrames(2);
    EXPECT_EQ(watcher.endings, std::vector<ShowCompletionState>{ShowCompletionState::Completed});
    EXPECT_EQ(engine::Time::scale, 1.0f);
    input::Input::PressKey(input::Key::W);
    harness.StepSeconds(1.0);
    input::Input::ReleaseKey(input::Key::W);
    EXPECT_NE(FightersState(), before) << "the hero walks again";
    // The watcher is a local that dies before the harness, so the service must drop it first.
    services::AdService::Current().Detach(watcher);
}

}  // namespace
