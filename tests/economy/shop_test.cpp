// The shop in the real hub: what the chests hold and cost, the runes, the
// buttons that follow the gems, the tabs and the chest pages, and the free
// ad chest's timer, across battles and a closed game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "items/inventory.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "persistence/save_keys.h"
#include "persistence/time_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/services/scripted_ad_service.h"
#include "platform/ui/text.h"
#include "presentation/ui_script.h"
#include "shop_fixture.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

/// The bag's equipment stacks (everything but the potions).
int GearStacks() {
    // Adds up the counters rather than counting entries, so an item that joins an existing stack
    // still raises the result by one. Callers take a reading before and after a purchase and
    // compare the difference.
    int stacks = 0;
    for (const InventorySaveInfo& stack : Inventory::pIcon)
        if (stack.item != "HealthPotion") stacks += stack.counter;
    return stacks;
}

TEST_F(ShopTest, EachChestHoldsWhatItPromisesForItsPrice) {
    struct Case {
        int chest;
        int price;
        int items;
        const char* colour;  // of the first item's caption; the common chest draws one of two
        const char* otherColour;
        int goldLow, goldHigh, potionsLow, potionsHigh, stonesLow, stonesHigh;
    };
    const Case cases[] = {
        {0, 10, 1, "<color=green>", "<color=#4796FF>", 30, 70, 2, 4, 0, 0},
        {1, 150, 1, "<color=#F848FF>", "<color=#F848FF>", 150, 200, 4, 7, 100, 120},
        {2, 300, 2, "<color=#FFA00D>", "<color=#FFA00D>", 600, 750, 7, 12, 200, 250},
    };
    LoadHub();
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.chest);
        SCOPED_TRACE("chest " + n);
        // The amounts are drawn anew for each chest, so one purchase would say little about the
        // ranges. Gold, stones, potions and gear pile up over the rounds and cases, which is why
        // each round takes its own starting values and checks differences.
        for (int round = 0; round < 12; ++round) {
            // The odd seven gems show that exactly the price is taken: for chest 1, 157 before and
            // 7 after.
            Currency::gems = c.price + 7;
            const float gold = Currency::gold;
            const int stones = Currency::runeUpgrade;
            const int potions = Inventory::CountItem("HealthPotion");
            const int gear = GearStacks();
            ASSERT_TRUE(Click("Shop"));
            // The buttons follow the gems once a frame, so the balance set above needs this frame
            // before the tap. The shop has to be opened anew each round because a purchase closes
            // it.
            harness.StepFrames(1);
            ASSERT_TRUE(Click("ShopChestButton" + n));

            EXPECT_EQ(Currency::gems, 7);
            EXPECT_EQ(GearStacks() - gear, c.items);
            // goldChest, hpChest and runeChest hold the last chest's draw. Each is checked twice:
            // the draw against its range, and the change in the player's stock against the draw,
            // so an amount that is announced but not credited fails too.
            EXPECT_GE(Shop::goldChest, c.goldLow);
            EXPECT_LE(Shop::goldChest, c.goldHigh);
            // Whole amounts of this size are exact in a float, so the difference can be compared
            // for equality.
            EXPECT_EQ(Currency::gold - gold, static_cast<float>(Shop::goldChest));
            EXPECT_GE(Shop::hpChest, c.potionsLow);
            EXPECT_LE(Shop::hpChest, c.potionsHigh);
            EXPECT_EQ(Inventory::CountItem("HealthPotion") - potions, Shop::hpChest);
            EXPECT_GE(Shop::runeChest, c.stonesLow);
            EXPECT_LE(Shop::runeChest, c.stonesHigh);
            EXPECT_EQ(Currency::runeUpgrade - stones, Shop::runeChest);
            EXPECT_TRUE(UIScript::isNotifInventory);

            // Announced in the chest's own layout, the shop out of the way.
            harness.StepFrames(1);
            EXPECT_FALSE(Shown("ShopPanel"));
            const std::string layout = "NewItemPanel/" + PanelNewItem::LayoutName(c.chest) + "/Image";
            for (int item = 1; item <= c.items; ++item) {
                const std::string caption = TextOf(layout + std::to_string(item) + "/Text1");
                EXPECT_TRUE(caption.starts_with(c.colour) || caption.starts_with(c.otherColour)) << caption;
                EXPECT_TRUE(caption.ends_with("</color>")) << caption;
            }
            // The images count from 1, equipment first and gold right after it. Chest 2 holds two
            // items, so its captions are Image1 and Image2 and its gold is Image3.
            EXPECT_EQ(TextOf(layout + std::to_string(c.items + 1) + "/Text1"),
                      "X" + std::to_string(Shop::goldChest));
            ASSERT_TRUE(Click("NewItemCloseButton"));
            // The flag is class-wide and stays up once raised. Lowering it here makes the next
            // round prove that its own purchase raised it.
            UIScript::isNotifInventory = false;
        }
    }
}

TEST_F(ShopTest, TheCommonChestDrawsBothRarities) {
    LoadHub();
    int rare = 0, common = 0;
    for (int round = 0; round < 30; ++round) {
        // Exactly one common chest's price, set again each round because the purchase before it
        // left nothing.
        Currency::gems = 10;
        shop().OnBuyChest(0);
        // Read without stepping a frame, so OnBuyChest must have filled in the caption by the time
        // it returns.
        const std::string caption = TextOf("NewItemPanel/1Chest/Image1/Text1");
        rare += caption.starts_with("<color=#4796FF>") ? 1 : 0;
        common += caption.starts_with("<color=green>") ? 1 : 0;
    }
    // The sum shows that each of the 30 captions had one of the two colours. The checks below ask
    // only that both turn up, since the draw is random and no exact split can be expected.
    EXPECT_EQ(rare + common, 30);
    EXPECT_GT(rare, 0);
    EXPECT_GT(common, 0);
}

TEST_F(ShopTest, ChestAndRuneButtonsTakeATapOnlyWhenTheGemsAreThere) {
    struct Case {
        const char* tab;
        const char* button;
        int price;
    };
    const Case cases[] = {
        {"ShopTab0", "ShopChestButton0", 10},  {"ShopTab0", "ShopChestButton1", 150},
        {"ShopTab0", "ShopChestButton2", 300}, {"ShopTab3", "ShopRuneButton0", 5},
        {"ShopTab3", "ShopRuneButton1", 20},   {"ShopTab3", "ShopRuneButton2", 50},
    };
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click(c.tab));
        // Both sides of the limit are tried: for the first chest, 9 gems must leave the button
        // closed and 10 must open it. The frame after each change lets the button catch up with
        // the balance.
        Currency::gems = c.price - 1;
        harness.StepFrames(1);
        EXPECT_FALSE(Interactable(c.button));
        Currency::gems = c.price;
        harness.StepFrames(1);
        EXPECT_TRUE(Interactable(c.button));
    }
    harness.StepFrames(1);
    // Nothing is bought in this test, so the balance is still the last case's price of 50.
    EXPECT_EQ(TextOf("ShopGems"), "50");
}

TEST_F(ShopTest, TwoTapsInOneFrameBuyOnlyWhatTheGemsPayFor) {
    LoadHub();
    Currency::gems = 10;
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    const int gear = GearStacks();
    // Calling the handler directly passes by the button's own state, so the handler itself has to
    // check the gems. The first call takes 10 down to 0, and the second must then grant nothing
    // and leave the balance at 0, not at -10.
    shop().OnBuyChest(0);
    shop().OnBuyChest(0);  // the button had no frame to close
    EXPECT_EQ(GearStacks() - gear, 1);
    EXPECT_EQ(Currency::gems, 0);

    Currency::gems = 5;
    shop().OnBuyRune(0);
    shop().OnBuyRune(0);
    EXPECT_EQ(Currency::Rune[0], 1);
    EXPECT_EQ(Currency::gems, 0);
}

TEST_F(ShopTest, ARuneCostsItsGemsAndIsStored) {
    LoadHub();
    const char* const names[] = {"Rare Rune", "Epic Rune", "Legendary Rune"};
    const int prices[] = {5, 20, 50};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        Currency::gems = 100;
        ASSERT_TRUE(Click("Shop"));
        ASSERT_TRUE(Click("ShopTab3"));
        harness.StepFrames(1);
        ASSERT_TRUE(Click("ShopRuneButton" + std::to_string(i)));
        EXPECT_EQ(Currency::gems, 100 - prices[i]);
        EXPECT_EQ(Currency::Rune[static_cast<std::size_t>(i)], 1);
        // Checked before the next frame, so the tap itself must hand the new count to the store
        // and not leave it to a later save. Each kind is bought once, hence 1 in every round.
        EXPECT_EQ(GameGPS::Get(keys::Rune[i]), 1);
        harness.StepFrames(1);
        EXPECT_EQ(TextOf("NewItemText"), names[i]);
        EXPECT_FALSE(Shown("ShopPanel"));
        ASSERT_TRUE(Click("NewItemCloseButton"));
    }
}

TEST_F(ShopTest, TabsShowTheirContentAndMarkTheirCaption) {
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    // The shop opens on tab 0, so starting with 2 makes the first tap a real change, and ending
    // with 0 checks that the opening tab can also be reached by switching back.
    for (int tab : {2, 1, 3, 0}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Click("ShopTab" + std::to_string(tab)));
        for (int i = 0; i < Shop::kTabs; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(Shown("ShopTabContent" + n), i == tab) << n;
            EXPECT_EQ(Shown("ShopTabSelected" + n), i == tab) << n;
            // The red part alone tells the two states apart: 0 for the selected tab's caption and
            // 1 for the others.
            const engine::Color colour = ui::FindText("ShopTabText" + n)->color;
            EXPECT_EQ(colour.r, i == tab ? 0.0f : 1.0f) << n;
        }
    }
    // Opening again starts on the chests.
    ASSERT_TRUE(Click("ShopTab2"));
    ASSERT_TRUE(Click("ShopCloseButton"));
    EXPECT_FALSE(Shown("ShopPanel"));
    ASSERT_TRUE(Click("Shop"));
    EXPECT_TRUE(Shown("ShopTabContent0"));
    EXPECT_FALSE(Shown("ShopTabContent2"));
}

TEST_F(ShopTest, AChestPageTellsItsContents) {
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    ASSERT_TRUE(Click("ShopChestInfo2"));
    EXPECT_TRUE(Shown("ShopAboutPanel"));
    EXPECT_TRUE(Shown("ShopAboutChest2"));
    EXPECT_FALSE(Shown("ShopAboutChest0"));
    const std::string text = TextOf("ShopAboutText2");
    EXPECT_NE(text.find("600 to 750 gold"), std::string::npos) << text;
    EXPECT_NE(text.find("200 to 250 rune-upgrade stones"), std::string::npos) << text;
    // The common chest holds no stones, so its page must not mention any. TextOf can read that
    // page although only chest 2's is on show.
    EXPECT_EQ(TextOf("ShopAboutText0").find("rune-upgrade"), std::string::npos);
    ASSERT_TRUE(Click("ShopAboutCloseButton"));
    EXPECT_FALSE(Shown("ShopAboutPanel"));
    EXPECT_TRUE(Shown("ShopPanel"));
}

TEST_F(ShopTest, EscClosesTheChestPageThenTheShop) {
    // The release gets a frame of its own, so a second call counts as a new press and not as the
    // same key still held. Each press may close one layer only.
    const auto Tap = [this] {
        input::Input::PressKey(input::Key::Escape);
        harness.StepFrames(1);
        input::Input::ReleaseKey(input::Key::Escape);
        harness.StepFrames(1);
    };
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    ASSERT_TRUE(Click("ShopChestInfo1"));
    Tap();
    EXPECT_FALSE(Shown("ShopAboutPanel"));
    EXPECT_TRUE(Shown("ShopPanel"));
    Tap();
    EXPECT_FALSE(Shown("ShopPanel"));
}

// ---- the free ad chest

TEST_F(ShopTest, TheAdChestIsFreeEvenWithoutGemsAndStartsTheTimer) {
    LoadHub();
    Currency::gems = 3;  // fewer than the common chest's price
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    EXPECT_TRUE(Interactable("ShopAdChestButton"));
    EXPECT_FALSE(Interactable("ShopChestButton0"));
    EXPECT_EQ(TextOf("ShopAdChestTimer"), "");

    // The video is watched to the end (the scripted one at once), then pays the chest.
    const int gear = GearStacks();
    const int videos = GameGPS::Get(keys::AdsViewCount);
    ASSERT_TRUE(Click("ShopAdChestButton"));
    // These frames let the video's answer arrive and the chest be paid out. The gems must stay at
    // 3, which also shows that the payout does not go through the common chest's price.
    harness.StepFrames(3);
    EXPECT_EQ(GearStacks() - gear, 1);
    EXPECT_EQ(Currency::gems, 3);
    EXPECT_FALSE(Shop::afterAd);
    EXPECT_TRUE(Shown("NewItemPanel"));
    EXPECT_EQ(GameGPS::Get(keys::AdsViewCount), videos + 1) << "the video counts for the ad quest";

    // The next common chest costs gems again.
    Currency::gems = 10;
    shop().OnBuyChest(0);
    EXPECT_EQ(Currency::gems, 0);

    ASSERT_TRUE(Click("NewItemCloseButton"));
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    EXPECT_FALSE(Interactable("ShopAdChestButton"));
    // The display rounds up: a few frames have already run off the 300 seconds, yet it still reads
    // 05:00. After 61.5 more seconds a little under 238.5 are left, shown as 239, or 03:59. The
    // further 240 seconds bring the total past 300 and the timer ends.
    EXPECT_EQ(TextOf("ShopAdChestTimer"), "05:00");
    harness.StepSeconds(61.5);
    EXPECT_EQ(TextOf("ShopAdChestTimer"), "03:59");
    harness.StepSeconds(240.0);
    EXPECT_EQ(TextOf("ShopAdChestTimer"), "");
    EXPECT_TRUE(Interactable("ShopAdChestButton"));
}

TEST_F(ShopTest, ASkippedVideoGivesNoChestAndStartsNoTimer) {
    LoadHub();
    // The video is shown and answered here too, so the chest has to depend on the completion state
    // and not on the mere fact that an answer came.
    harness.ads().showResult = services::ShowCompletionState::Skipped;
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    const int gear = GearStacks();
    ASSERT_TRUE(Click("ShopAdChestButton"));
    // As many frames as the watched video gets in the test above, where the chest has been paid by
    // then, so its absence here means something.
    harness.StepFrames(3);
    EXPECT_EQ(GearStacks(), gear);
    EXPECT_EQ(shop().timeAdChest, 0.0f);
    EXPECT_FALSE(Shown("NewItemPanel"));
    EXPECT_TRUE(Interactable("ShopAdChestButton")) << "it can be tried again";
}

TEST_F(ShopTest, TheCountdownReadsMinutesAndSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Hours are dropped, not carried into the minutes: 3725 seconds are 62 minutes and 5 seconds,
    // which reads 02:05. A negative rest reads as zero.
    const Case cases[] = {{300, "05:00"}, {61, "01:01"},   {9, "00:09"},
                          {0, "00:00"},   {3725, "02:05"}, {-4, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Shop::TimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(ShopTest, TheTimerRunsOnWhileTheGameIsClosed) {
    // Watch the free chest at T, play 60 seconds, close the game for 200.
    const std::int64_t start = 1'800'000'000;
    harness.device()->SetUnixSeconds(start);
    auto& keeper = engine::SceneObject::Create("TimeManager").AddComponent<TimeManager>();
    keeper.StartSetTime();
    LoadHub();
    shop().AdChest();
    harness.StepSeconds(60.0);
    // StepSeconds runs the game's frames, and the device's clock is moved by hand to match. The
    // save then falls at 60 seconds after the start, the moment from which the closed time is
    // measured.
    harness.device()->AdvanceSeconds(60);
    GameGPS::Save();
    engine::Destroy(&keeper.object());
    Restart();

    harness.device()->AdvanceSeconds(200);
    auto& next = engine::SceneObject::Create("TimeManager").AddComponent<TimeManager>();
    // Has to come before LoadHub, because the shop takes timePassed off the stored timer when the
    // hub loads.
    next.StartSetTime();
    EXPECT_NEAR(TimeManager::timePassed, 200, 2);
    LoadHub();
    // 300 seconds less 60 played and 200 closed leaves 40. The margin allows for the timer being
    // handed to the store only at intervals.
    EXPECT_NEAR(shop().timeAdChest, 40.0f, 5.0f);
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    const std::string text = TextOf("ShopAdChestTimer");
    EXPECT_TRUE(text.starts_with("00:4") || text.starts_with("00:3")) << text;
    EXPECT_FALSE(Interactable("ShopAdChestButton"));
}

TEST_F(ShopTest, AStoredTimerLongerThanATimerRunsIsCutToFiveMinutes) {
    // Taken as it stands, this value would keep the chest shut for some 31 years.
    GameGPS::SetString(keys::timeToSave.name, "1e9");
    LoadHub();
    // The tolerance covers the few frames LoadHub runs after the cut. The next check makes sure
    // the shortened value also replaces the stored one.
    EXPECT_NEAR(shop().timeAdChest, 300.0f, 0.1f);
    EXPECT_NEAR(GameGPS::Get(keys::timeToSave), shop().timeAdChest, 0.1f);
}

TEST_F(ShopTest, AStoredZeroTimerLeavesTheChestToTheVideo) {
    GameGPS::Set(keys::timeToSave, 0.0f);
    TimeManager::timePassed = 5000;
    LoadHub();
    // Taking 5000 seconds off a timer of 0 must leave exactly 0, never a negative rest.
    EXPECT_EQ(shop().timeAdChest, 0.0f);
    ASSERT_TRUE(Click("Shop"));
    harness.StepFrames(1);
    EXPECT_TRUE(Interactable("ShopAdChestButton"));
    EXPECT_EQ(TextOf("ShopAdChestTimer"), "");
}

TEST_F(ShopTest, BattleTimeCountsAndOfflineTimeOnlyAtTheProcesssFirstHub) {
    // The first hub of the process finds no timer: the offline time is spent.
    TimeManager::timePassed = 5000;
    LoadHub();
    shop().AdChest();
    harness.StepSeconds(5.5);  // handed to the store
    LeaveHub();

    // A battle of 100 seconds later, the timer has run on by those.
    TimeManager::timeInBattle = 100.0f;
    LoadHub();
    // About 195 seconds remain. Were the 5000 offline seconds taken off a second time, the timer
    // would be at 0.
    EXPECT_NEAR(shop().timeAdChest, 300.0f - 5.0f - 100.0f, 1.0f)
        << "the time the game was closed before this run started is no part of a timer started later";
    EXPECT_NEAR(GameGPS::Get(keys::timeToSave), shop().timeAdChest, 0.1f) << "handed to the store at once";
}

TEST_F(ShopTest, TheFreeChestsTimerOutlivesAHubLeftAtOnce) {
    // Opened, and the hub left within the timer's regular hand-over to the store.
    LoadHub();
    shop().AdChest();
    // Far too short for the regular hand-over, so the timer survives only if it is also stored
    // when the chest is opened or the hub is left.
    harness.StepFrames(2);
    LeaveHub();
    TimeManager::timeInBattle = 40.0f;
    LoadHub();
    EXPECT_NEAR(shop().timeAdChest, 300.0f - 40.0f, 1.0f) << "the chest is not free again at the next visit";

    // A stay shorter than the hand-over keeps what ran down during it.
    harness.StepSeconds(3.0);
    LeaveHub();
    // With no battle time, only the three seconds spent in the hub may come off: 260 becomes 257.
    // If they were lost on leaving, the timer would read about 260, outside the margin of 1.
    TimeManager::timeInBattle = 0.0f;
    LoadHub();
    EXPECT_NEAR(shop().timeAdChest, 300.0f - 43.0f, 1.0f);
}

}  // namespace
