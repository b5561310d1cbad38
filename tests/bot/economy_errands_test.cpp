// The bot's errands in the hub's economy, through the game's own hub and
// panels: it claims every quest reward that is ready (again while a counter
// far above its goal stays ready), opens the shop's free chest with a video
// when its timer allows and not while it counts down, and puts a rune on the
// next level: the best one in stock, else the best the gems buy. A video cut
// short or failing pays nothing, counts nothing, and the stay goes on; one on
// screen is waited out and closed once it has run. Every panel is closed
// behind it and it never opens a purchase question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "bot/hub_errands.h"
#include "bot/player_hand.h"
#include "economy/ads_on_scene.h"
#include "economy/quests.h"
#include "flow/game_manager.h"
#include "items/panel_modifiers.h"
#include "persistence/currency.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/purchase_service.h"
#include "presentation/ui_script.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kFramesPerSecond = 60;
constexpr int kMostFrames = kFramesPerSecond * 600;
constexpr int kKitFrames = 3;  // frames the hub takes to stand with the starting kit handed out
constexpr const char* kPanels[] = {"ShopPanel",      "QuestsPanel",    "RunePanel",     "NewItemPanel",
                                   "AskForAdsPanel", "PurchaseDialog", "AdVideoOverlay"};

bool HasObject(std::string_view name) {
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (object->name == name) return true;
    }
    return false;
}

/// The hub this needs: the shop, the quests and the rune panel built.
bool HubHasTheEconomy() {
    return HasObject("ShopAdChestButton") && HasObject("QuestClaimButton0") && HasObject("RuneButton0");
}

/// Boots the game into the hub and lets the bot do one stay before any level (the hub tour
/// first); `meddle` runs once the hub stands with its panels, before the errands begin.
bool StayInHub(delvetest::GameHarness& harness, const std::function<void()>& meddle, bot::HubDeeds& deeds,
               const std::function<void()>& each = {}) {
    harness.RegisterGameScenes();
    bot::AutoplaySettings settings;
    settings.levels = 0;
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    bool meddled = false;
    int hubFrames = 0;
    for (int frame = 0; frame < kMostFrames && !bot.done(); ++frame) {
        // Once the hub has handed out the starting kit (its potions and gems), before the errands.
        if (!meddled && engine::Scenes::CurrentScene().name == SceneNames::Hub && HasObject("CraftPanel") &&
            ++hubFrames > kKitFrames) {
            meddled = true;
            meddle();
        }
        bot.Step();
        harness.StepFrames(1);
        if (each) each();
    }
    deeds = bot.beforeLevels();
    return meddled && bot.done();
}

void ExpectEveryPanelClosed() {
    for (const char* panel : kPanels) EXPECT_FALSE(delvetest::Shown(panel)) << panel << " was left open";
}

class BotEconomyErrands : public ::testing::Test {
protected:
    /// False (and the test skipped) when the game has no hero or the hub no economy yet.
    bool Stay(const std::function<void()>& meddle) {
        stayed = StayInHub(harness, meddle, deeds, each);
        return engine::Templates::Has(kHeroTemplate) && HubHasTheEconomy();
    }

    delvetest::GameHarness harness;
    bot::HubDeeds deeds;
    bool stayed = false;
    std::function<void()> each;  // after every frame of the stay
};

TEST_F(BotEconomyErrands, ClaimsEveryReadyRewardOpensTheFreeChestAndBuysARuneWithTheGems) {
    // Level 3 unlocked: the levels quest (goal 1) is ready once; 25 kills: the kill quest's goal
    // 5 is passed, and after that claim its goal 20 is too.
    if (!Stay([] {
            GameManager::lvlMax = 3;
            Quests::curProgress[Quests::kKills] = 25;
        }))
        GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";

    EXPECT_EQ(deeds.claims, 3);
    EXPECT_EQ(Quests::lvlQuest[Quests::kLevels], 1);
    EXPECT_EQ(Quests::lvlQuest[Quests::kKills], 2);
    EXPECT_EQ(Quests::statQuest[Quests::kKills], 80.0f) << "5, then 20, then 80";
    EXPECT_FALSE(Quests::IsClaimable(Quests::kKills));
    // A fresh save's chest timer is 0: the free chest is there, and its video counts for the ad quest.
    EXPECT_EQ(deeds.chests, 1);
    EXPECT_EQ(deeds.videos, 1);
    EXPECT_EQ(Quests::curProgress[Quests::kAds], 1);
    EXPECT_EQ(harness.ads().shows.size(), 1u);
    // The starting kit's 250 gems and the levels quest's 10: the "Legendary Rune" (50) is bought
    // and goes on.
    EXPECT_EQ(deeds.runesBought, 1);
    EXPECT_EQ(PanelModifiers::idAppoint, 2);
    EXPECT_TRUE(GameManager::isActiveRune[2]);
    EXPECT_EQ(Currency::Rune[2], 0);
    EXPECT_EQ(Currency::gems, 210);
    ExpectEveryPanelClosed();
    EXPECT_EQ(services::PurchaseService::Current().Question(), nullptr);
    EXPECT_TRUE(harness.purchases().started.empty()) << "the bot never buys with money";

    // Another stay at once: the chest counts down, so no video; nothing is ready to claim; the
    // rune already put on stays on and nothing more is bought.
    bot::PlayerHand hand;
    bot::UpgradeMemory memory;
    bot::HubErrands again(memory);
    for (int frame = 0; frame < kMostFrames && !again.done(); ++frame) {
        hand.NextStep();
        again.Step(hand);
        harness.StepFrames(1);
    }
    ASSERT_TRUE(again.done());
    EXPECT_EQ(again.deeds().chests, 0);
    EXPECT_EQ(again.deeds().videos, 0);
    EXPECT_EQ(again.deeds().claims, 0);
    EXPECT_EQ(again.deeds().runesBought, 0);
    EXPECT_EQ(again.runePutOn(), 2);
    EXPECT_EQ(harness.ads().shows.size(), 1u);
    EXPECT_EQ(Currency::gems, 210);
    ExpectEveryPanelClosed();
}

TEST_F(BotEconomyErrands, WhatTheStayReadiesIsClaimedBeforeItLeavesAndARuneInStockGoesOnFirst) {
    // One item short of the disassembly quest's goal of 3: the bag visit takes apart what it will
    // not wear (the free chest's piece, or the kit's piece it replaced).
    if (!Stay([] { Quests::curProgress[Quests::kDisassemblies] = 2; }))
        GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    ASSERT_GE(deeds.disassembled, 1);
    EXPECT_EQ(Quests::lvlQuest[Quests::kDisassemblies], 1) << "claimed in the same stay";
    for (int m = 0; m < Quests::kQuests; ++m) EXPECT_FALSE(Quests::IsClaimable(m)) << "quest " << m;
    EXPECT_FALSE(UIScript::isNotifQuest) << "the hub's quest mark is not left lit";
    // The claim paid a "Rare Rune": the one in stock goes on, and the kit's gems are kept.
    EXPECT_EQ(deeds.runesBought, 0);
    EXPECT_EQ(PanelModifiers::idAppoint, 0);
    EXPECT_EQ(Currency::gems, 250);
    ExpectEveryPanelClosed();
}

TEST_F(BotEconomyErrands, AnOfferUpInTheHubIsAnsweredAndWatched) {
    // The gold offer brought up now rather than in its own time; the others stay hidden.
    if (!Stay([] {
            AdsOnScene* offers = AdsOnScene::_internal.Get();
            ASSERT_NE(offers, nullptr);
            offers->timerGold = 0.0f;
            offers->timerGems = offers->timerRunes = 1000.0f;
        }))
        GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    EXPECT_EQ(deeds.videos, 2) << "the free chest's and the gold offer's";
    EXPECT_EQ(harness.ads().shows.size(), 2u);
    EXPECT_EQ(Quests::curProgress[Quests::kAds], 2);
    EXPECT_FALSE(delvetest::Shown("AdOfferGold")) << "its turn is over once watched";
    ExpectEveryPanelClosed();
}

TEST_F(BotEconomyErrands, ShortOfRuneUpgradesWhileStrugglingTheStayWaitsForTheirOffer) {
    if (!Stay([] {})) GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    struct Case {
        const char* what;
        bool struggling, runesOnly;
        bool waits;
    };
    const std::vector<Case> cases = {
        {"winning: no wait", false, true, false},
        {"struggling but short of gold too: no wait", true, false, false},
        {"struggling and short of rune upgrades alone: waits and watches", true, true, true},
    };
    for (const Case& c : cases) {
        AdsOnScene* offers = AdsOnScene::_internal.Get();
        ASSERT_NE(offers, nullptr);
        // The rune upgrades' offer comes up some seconds into the stay; the others stay away.
        offers->timerRunes = 5.0f;
        offers->timerGold = offers->timerGems = offers->timerPotion = 1000.0f;
        bot::PlayerHand hand;
        bot::UpgradeMemory memory;
        memory.wasShort = true;
        memory.runesOnly = c.runesOnly;
        // Short at these very balances: the upgrade only looks and leaves the memory as it is.
        memory.gold = Currency::gold;
        memory.runes = static_cast<float>(Currency::runeUpgrade);
        const int runesBefore = Currency::runeUpgrade;
        bot::HubErrands stay(memory, c.struggling);
        for (int frame = 0; frame < kMostFrames && !stay.done(); ++frame) {
            hand.NextStep();
            stay.Step(hand);
            harness.StepFrames(1);
        }
        ASSERT_TRUE(stay.done()) << c.what;
        EXPECT_EQ(stay.deeds().videos, c.waits ? 1 : 0) << c.what;
        EXPECT_EQ(Currency::runeUpgrade > runesBefore, c.waits) << c.what;
        ExpectEveryPanelClosed();
    }
}

TEST_F(BotEconomyErrands, AVideoOnScreenIsWaitedOutAndClosedOnceItHasRunNeverSkipped) {
    // The window's stand-in video: a countdown of real seconds, "Skip" while it runs (no reward),
    // "Close" once it has run.
    services::LocalAdSettings playback;
    playback.playback = services::AdPlayback::Video;
    services::AdService::Install(std::make_unique<services::LocalAdService>(playback));
    int framesShown = 0;
    each = [&framesShown] { framesShown += delvetest::Shown("AdVideoOverlay") ? 1 : 0; };
    if (!Stay([] {})) GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    EXPECT_GE(framesShown, static_cast<int>(playback.videoSeconds * kFramesPerSecond) - 1)
        << "the video ran its time on screen";
    EXPECT_EQ(deeds.chests, 1) << "closed with its reward, not skipped";
    EXPECT_EQ(deeds.videos, 1);
    EXPECT_EQ(Quests::curProgress[Quests::kAds], 1);
    ExpectEveryPanelClosed();
}

struct RuneCase {
    int gems;
    int inStock;  // a rune kind in stock before the stay, -1 none
    int bought;
    int putOn;  // the rune on the next level, -1 none
    int gemsLeft;
};

class BotRuneKeeping : public BotEconomyErrands, public ::testing::WithParamInterface<RuneCase> {};

TEST_P(BotRuneKeeping, TheRuneIsTheBestInStockElseTheBestTheGemsBuy) {
    const RuneCase c = GetParam();
    if (!Stay([&c] {
            Currency::gems = c.gems;
            if (c.inStock >= 0) Currency::Rune[static_cast<std::size_t>(c.inStock)] = 1;
        }))
        GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    EXPECT_EQ(deeds.runesBought, c.bought);
    EXPECT_EQ(PanelModifiers::idAppoint, c.putOn < 0 ? PanelModifiers::kNone : c.putOn);
    EXPECT_EQ(Currency::gems, c.gemsLeft);
    for (int kind = 0; kind < Currency::kRuneKinds; ++kind)
        EXPECT_EQ(Currency::Rune[static_cast<std::size_t>(kind)], 0)
            << "rune " << kind << " is on, not in stock";
    ExpectEveryPanelClosed();
}

INSTANTIATE_TEST_SUITE_P(GemsAndStock, BotRuneKeeping,
                         ::testing::Values(RuneCase{0, -1, 0, -1, 0},     // no stock, no gems: no rune
                                           RuneCase{7, -1, 1, 0, 2},      // "Rare Rune" at 5
                                           RuneCase{25, -1, 1, 1, 5},     // "Epic Rune" at 20
                                           RuneCase{60, -1, 1, 2, 10},    // "Legendary Rune" at 50
                                           RuneCase{100, 1, 0, 1, 100}),  // one in stock: put on, none bought
                         [](const auto& info) {
                             return "Gems" + std::to_string(info.param.gems) +
                                    (info.param.inStock >= 0 ? "WithOneInStock" : "");
                         });

struct CutShortCase {
    const char* name;
    bool fails;
    services::ShowCompletionState ends;
};

class BotVideoCutShort : public BotEconomyErrands, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(BotVideoCutShort, AVideoCutShortOrFailingPaysNothingAndTheStayGoesOn) {
    harness.ads().showFails = GetParam().fails;
    harness.ads().showResult = GetParam().ends;
    if (!Stay([] {})) GTEST_SKIP() << "the hub has no shop, quests or rune panel yet";
    ASSERT_TRUE(stayed) << "the hub stay did not end";
    EXPECT_GE(harness.ads().shows.size(), 1u) << "the free chest's video was asked for";
    EXPECT_EQ(deeds.videos, 0);
    EXPECT_EQ(deeds.chests, 0);
    EXPECT_EQ(Quests::curProgress[Quests::kAds], 0);
    ExpectEveryPanelClosed();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BotVideoCutShort,
    ::testing::Values(CutShortCase{"Skipped", false, services::ShowCompletionState::Skipped},
                      CutShortCase{"Failing", true, services::ShowCompletionState::Completed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
