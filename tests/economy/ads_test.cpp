// The rewarded videos in the real hub and battle: the offers' waits, the
// confirmation before a video, what a watched video pays and counts, what a
// skipped or failed one does not, the potion offer outside the arena, and
// the lose panel's respawn through a video.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/character4d.h"
#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "economy/ask_for_ads.h"
#include "economy/quests.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "presentation/ui_script.h"
#include "testing/game_harness.h"
#include "testing/log_capture.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using services::ShowCompletionState;

// The length of one step at 60 frames a second, used as slack where a timer may already have run
// for a frame or two before it is read.
constexpr float kFrame = 1.0f / 60.0f;

/// An offer: its id, its button, its waits and the confirmation's range.
struct Offer {
    int id;
    const char* button;
    // Inclusive bounds in whole seconds, in pairs: the process's first scene start, a later scene
    // start, and the wait after a use or an expiry.
    int firstLow, firstHigh, laterLow, laterHigh, againLow, againHigh;
    const char* range;
    std::string_view icon;
};
// The three hub offers wait as long after use as at the first start, such as 10 to 49 seconds for
// gold. The potion instead repeats its later range, 22 to 44.
const Offer kOffers[] = {
    {AdsManager::kRunes, "AdOfferRunes", 15, 59, 10, 19, 15, 59, "X 30-35", art::keys::kRuneUpgrade},
    {AdsManager::kGems, "AdOfferGems", 25, 54, 15, 24, 25, 54, "X 5-7", art::keys::kGems},
    {AdsManager::kGold, "AdOfferGold", 10, 49, 5, 14, 10, 49, "X 250-500", art::keys::kGold},
    {AdsManager::kPotion, "AdOfferPotion", 22, 39, 22, 44, 22, 44, "X 2-4", art::keys::kPotion},
};

// Returns a reference to the live field, so a second read sees the timer as it has since run down.
// An id outside the three hub offers lands on the potion's timer.
float& TimerOf(AdsOnScene& offers, int id) {
    switch (id) {
        case AdsManager::kRunes:
            return offers.timerRunes;
        case AdsManager::kGems:
            return offers.timerGems;
        case AdsManager::kGold:
            return offers.timerGold;
        default:
            return offers.timerPotion;
    }
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    void LoadHub() {
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }
    void LoadBattle(bool arena = false) {
        // Set before the load, so the scene already finds the right mode when it starts.
        GameManager::arena = arena;
        harness.LoadScene("SampleScene");
        harness.StepFrames(3);  // the hero comes with the level
    }
    static AdsOnScene& Offers() {
        AdsOnScene* offers = AdsOnScene::_internal.Get();
        EXPECT_NE(offers, nullptr);
        return *offers;
    }
    /// Steps until the offer's button shows; false when it never does within `seconds`.
    bool WaitFor(const char* button, double seconds = 65.0) {
        // The time becomes a frame count: 65 seconds are 3900 steps. That outlasts the longest
        // wait in the table, 59 seconds, so false means the offer is not coming rather than not
        // yet.
        return harness.StepUntil([button] { return Shown(button); }, static_cast<int>(seconds * 60.0));
    }
    /// Taps a shown offer and watches its video (as the scripted service ends it).
    void Watch(const char* button) {
        // A failed ASSERT here leaves this helper but not the test that called it; the failure is
        // recorded and the test goes on with its next line.
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(Shown("AskForAdsPanel"));
        ASSERT_TRUE(Click("AskForAdsWatchButton"));
        harness.StepFrames(1);  // the service answers on a later frame
    }
    // Reads the stored number, not the quest's progress in memory, so a video that was counted but
    // not stored would show up.
    static int AdsCounted() { return GameGPS::Get(keys::AdsViewCount); }

    delvetest::GameHarness harness;
};

// Many draws of each wait: they stay within the offer's whole seconds and reach both ends.
TEST_F(AdsTest, EveryWaitIsAWholeNumberOfSecondsWithBothEndsDrawn) {
    LoadHub();
    AdsOnScene& offers = Offers();
    struct Kind {
        const char* name;
        int getTimer;  // the id GetTimer is called with; -1: the offer's own id
        // Pointers to members let one loop check three pairs of bounds: each kind names which two
        // fields of an Offer apply to it.
        int Offer::*low;
        int Offer::*high;
    };
    const Kind kinds[] = {{"first scene start", AdsOnScene::kFirstStart, &Offer::firstLow, &Offer::firstHigh},
                          {"later scene start", AdsOnScene::kLaterStart, &Offer::laterLow, &Offer::laterHigh},
                          {"after use or expiry", -1, &Offer::againLow, &Offer::againHigh}};
    for (const Kind& kind : kinds) {
        for (const Offer& o : kOffers) {
            SCOPED_TRACE(std::string(kind.name) + ", " + o.button);
            float lowest = 1e9f, highest = -1e9f;
            // The widest range, 15 to 59, has 45 values. If they are drawn evenly, 400 draws miss
            // a given end about once in 8000 runs; fewer draws would make the checks on both ends
            // fail by chance more often.
            for (int i = 0; i < 400; ++i) {
                // GetTimer leaves its draw in the offer's timer field, so the result is read back
                // through TimerOf. No frame is stepped in between, or the value would no longer be
                // whole.
                offers.GetTimer(kind.getTimer < 0 ? o.id : kind.getTimer);
                const float t = TimerOf(offers, o.id);
                ASSERT_EQ(t, std::floor(t)) << "whole seconds";
                lowest = std::min(lowest, t);
                highest = std::max(highest, t);
            }
            // Exact comparison is fine here, since whole numbers this small have an exact float
            // form.
            EXPECT_EQ(lowest, static_cast<float>(o.*kind.low));
            EXPECT_EQ(highest, static_cast<float>(o.*kind.high));
        }
    }
}

TEST_F(AdsTest, TheFirstSceneStartOfTheProcessWaitsLongerThanLaterOnes) {
    // The flag is static and outlives a scene, so the test stops at once if something before it
    // has already used up the first start.
    ASSERT_TRUE(AdsOnScene::isFirstEnter);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first hub" : "second hub");
        LoadHub();
        EXPECT_FALSE(AdsOnScene::isFirstEnter);
        for (const Offer& o : kOffers) {
            SCOPED_TRACE(o.button);
            // The timer is read after a frame has run. A gold draw of 5 may stand at about 4.98 by
            // now, and two frames of slack bring it back over the lower bound.
            const float t = TimerOf(Offers(), o.id);
            // The hub's offers have run for at most its first frame; the potion waits for a battle.
            EXPECT_GE(t + 2.0f * kFrame, static_cast<float>(first ? o.firstLow : o.laterLow));
            EXPECT_LE(t, static_cast<float>(first ? o.firstHigh : o.laterHigh));
            EXPECT_FALSE(Shown(o.button));
        }
    }
}

TEST_F(AdsTest, TheGoldRewardIsRoundedDownToFifty) {
    struct Case {
        int draw, paid;
    };
    // Cases on both sides of a multiple: 299 holds five whole fifties and pays 250, 351 holds
    // seven and pays 350. The ends 250 and 500 are multiples already and pass unchanged.
    for (const Case c : {Case{299, 250}, Case{500, 500}, Case{250, 250}, Case{349, 300}, Case{351, 350}}) {
        EXPECT_EQ(AdsManager::GoldReward(c.draw), c.paid) << c.draw;
    }
}

// Each hub offer: its confirmation, then what its watched video pays, shows and counts.
TEST_F(AdsTest, AWatchedHubOfferPaysWithinItsRangeAndCounts) {
    struct Paid {
        const char* button;
        int low, high, step;
        // A function rather than a value, because the balance has to be read afresh before and
        // after the video. Gold is a float and the others are whole numbers, so all are read as
        // float.
        float (*balance)();
    };
    const Paid cases[] = {
        {"AdOfferRunes", 30, 35, 1, [] { return static_cast<float>(Currency::runeUpgrade); }},
        {"AdOfferGems", 5, 7, 1, [] { return static_cast<float>(Currency::gems); }},
        {"AdOfferGold", 250, 500, 50, [] { return Currency::gold; }},
    };
    LoadHub();
    int counted = AdsCounted();
    for (const Paid& c : cases) {
        SCOPED_TRACE(c.button);
        // The names are compared as strings, since comparing the two char pointers would not
        // compare their text. The result is dereferenced unchecked, so a button added to the cases
        // must also have a row in kOffers.
        const Offer& offer = *std::find_if(std::begin(kOffers), std::end(kOffers),
                                           [&](const Offer& o) { return std::string(o.button) == c.button; });
        // The other offers' timers keep running during earlier cases, so this one may have come
        // and gone already. The wait is long enough to catch its next turn.
        ASSERT_TRUE(WaitFor(c.button));
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(TextOf("AskForAdsText"), offer.range);
        EXPECT_EQ(AskForAds::instance->Avatar->sprite, art::ArtLibrary::Get().Find(offer.icon));
        const std::size_t shows = harness.ads().shows.size();
        const float before = c.balance();
        ASSERT_TRUE(Click("AskForAdsWatchButton"));
        EXPECT_FALSE(Shown("AskForAdsPanel"));
        ASSERT_EQ(harness.ads().shows.size(), shows + 1);
        EXPECT_EQ(harness.ads().shows.back(), "Rewarded_Android");
        // No frame has been stepped since the tap, so the service has not answered yet. This check
        // must stay ahead of the step below, which brings the payment.
        EXPECT_EQ(c.balance(), before) << "nothing before the video has been watched";
        harness.StepFrames(1);

        const int paid = static_cast<int>(c.balance() - before);
        EXPECT_GE(paid, c.low);
        EXPECT_LE(paid, c.high);
        // Matters for gold, which must come in fifties; with a step of 1 the remainder is zero for
        // any amount.
        EXPECT_EQ(paid % c.step, 0);
        EXPECT_TRUE(Shown("NewItemPanel"));
        EXPECT_EQ(TextOf("NewItemText"), "X" + std::to_string(paid));
        // The expected count is raised inside the check, which gtest evaluates once. The lines
        // after it rely on the new value, so their order matters.
        EXPECT_EQ(AdsCounted(), ++counted) << "stored for the ad quest";
        EXPECT_EQ(Quests::curProgress[Quests::kAds], counted);
        // The ad quest's first goal is two videos: the hub's quest mark comes up with the second.
        EXPECT_EQ(UIScript::isNotifQuest, counted >= 2);
        // Closed before the next case, so that the panel seen there was opened by that case's own
        // reward.
        ASSERT_TRUE(Click("NewItemCloseButton"));
    }
}

TEST_F(AdsTest, TheGemButtonHidesAfterItsVideoAndReturnsAfterItsNewWait) {
    LoadHub();
    ASSERT_TRUE(WaitFor("AdOfferGems"));
    Watch("AdOfferGems");
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("AdOfferGems")) << "its turn ended with the video";
    const float wait = Offers().timerGems;
    // The new wait may already have lost a frame when it is read, hence the slack on the lower
    // bound alone; running down cannot push it over the upper one.
    EXPECT_GE(wait + kFrame, 25.0f);
    EXPECT_LE(wait, 54.0f);
    // The two steps straddle the end of the wait: half a second before it the button is still
    // hidden, half a second after it the button shows. By then it has been up for about 0.5
    // seconds, so the steps further down reach about 24.5 and then 25.5 seconds of its 25.
    harness.StepSeconds(wait - 0.5);
    EXPECT_FALSE(Shown("AdOfferGems"));
    harness.StepSeconds(1.0);
    EXPECT_TRUE(Shown("AdOfferGems"));
    // Left alone it stays for 25 seconds, then waits again.
    harness.StepSeconds(AdsOnScene::kShownSeconds - 1.0);
    EXPECT_TRUE(Shown("AdOfferGems"));
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown("AdOfferGems"));
}

// A video that was skipped, ended oddly or never showed pays nothing and counts nothing.
TEST_F(AdsTest, AVideoNotWatchedToTheEndPaysAndCountsNothing) {
    struct Case {
        const char* name;
        bool fails;
        ShowCompletionState state;
    };
    // The failed row still carries Completed, so it proves that a failure to show blocks the
    // payment whatever end state is scripted.
    const Case cases[] = {{"skipped", false, ShowCompletionState::Skipped},
                          {"unknown end", false, ShowCompletionState::Unknown},
                          {"failed to show", true, ShowCompletionState::Completed}};
    LoadHub();
    ASSERT_TRUE(WaitFor("AdOfferGold"));
    // One turn of the button serves all three cases: an unwatched video does not end it, and each
    // try takes two frames out of its 25 seconds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.ads().showFails = c.fails;
        harness.ads().showResult = c.state;
        const float gold = Currency::gold;
        const int counted = AdsCounted();
        Watch("AdOfferGold");
        harness.StepFrames(1);
        EXPECT_EQ(Currency::gold, gold);
        EXPECT_EQ(AdsCounted(), counted);
        EXPECT_FALSE(Shown("NewItemPanel"));
        EXPECT_TRUE(Shown("AdOfferGold")) << "the offer is still there to try again";
    }
    // Watched after all, it pays.
    harness.ads().showFails = false;
    harness.ads().showResult = ShowCompletionState::Completed;
    const float gold = Currency::gold;
    Watch("AdOfferGold");
    EXPECT_GT(Currency::gold, gold);
}

TEST_F(AdsTest, TheConfirmationClosesWithoutAVideo) {
    LoadHub();
    ASSERT_TRUE(WaitFor("AdOfferGold"));
    // "Escape" is no widget here but a marker for the branch below, which presses the key instead
    // of tapping a button.
    for (const char* close : {"AskForAdsCloseButton", "Escape"}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(Click("AdOfferGold"));
        ASSERT_TRUE(Shown("AskForAdsPanel"));
        if (std::string(close) == "Escape") {
            // The key is held across one frame so the game's update can see it, then released so
            // that it does not reach later frames as still pressed.
            input::Input::PressKey(input::Key::Escape);
            harness.StepFrames(1);
            input::Input::ReleaseKey(input::Key::Escape);
        } else {
            ASSERT_TRUE(Click(close));
        }
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("AskForAdsPanel"));
    }
    EXPECT_TRUE(harness.ads().shows.empty());
}

TEST_F(AdsTest, ThePotionOfferShowsInABattleButNeverInTheArena) {
    LoadHub();  // the process's first scene start
    for (const bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "battle");
        LoadBattle(arena);
        EXPECT_FALSE(Shown("AdOfferGold")) << "the hub's offers stay in the hub";
        // 45 seconds outlast the potion's longest later wait of 44, so a false result in the arena
        // means the offer is withheld, not merely late.
        const bool shown = WaitFor("AdOfferPotion", 45.0);
        EXPECT_EQ(shown, !arena);
        if (arena) continue;
        const int potions = Inventory::CountItem("HealthPotion");
        const int counted = AdsCounted();
        Watch("AdOfferPotion");
        // Measured as a difference, because the bag may hold potions from before the video.
        const int got = Inventory::CountItem("HealthPotion") - potions;
        EXPECT_GE(got, 2);
        EXPECT_LE(got, 4);
        EXPECT_EQ(AdsCounted(), counted + 1);
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("AdOfferPotion"));
    }
}

TEST_F(AdsTest, EscInABattleClosesTheConfirmationBeforePausing) {
    LoadHub();
    LoadBattle();
    // Calls the offer's handler directly, which opens the confirmation without waiting up to 44
    // seconds for the button.
    AdsOnScene::_internal->ButtonClick(AdsManager::kPotion);
    ASSERT_TRUE(Shown("AskForAdsPanel"));
    EXPECT_EQ(TextOf("AskForAdsText"), "X 2-4");
    // The same key is pressed twice. The first press finds the confirmation open and must close it
    // without pausing; the second finds it closed and must pause. The release and the frame after
    // it make the second a new press.
    for (const bool panelOpen : {true, false}) {
        input::Input::PressKey(input::Key::Escape);
        harness.StepFrames(1);
        input::Input::ReleaseKey(input::Key::Escape);
        harness.StepFrames(1);
        EXPECT_FALSE(Shown("AskForAdsPanel"));
        EXPECT_EQ(Shown("PausePanel"), !panelOpen) << "the next Esc pauses the battle";
    }
    EXPECT_TRUE(harness.ads().shows.empty());
}

TEST_F(AdsTest, TheBattleKeysWaitWhileTheConfirmationIsOpen) {
    LoadHub();
    LoadBattle();
    // With potions in the bag, an unchanged count means the key was ignored and not that there was
    // nothing to drink.
    Inventory::AddItem("HealthPotion", 0, 3);
    harness.StepFrames(1);
    AdsOnScene::_internal->ButtonClick(AdsManager::kPotion);
    ASSERT_TRUE(Shown("AskForAdsPanel"));
    // The second pass is the control: the same key uses one potion once the confirmation is
    // closed, which shows that the first pass tested a key that works.
    for (const bool confirmationOpen : {true, false}) {
        SCOPED_TRACE(confirmationOpen ? "confirmation open" : "confirmation closed");
        if (!confirmationOpen) {
            ASSERT_TRUE(Click("AskForAdsCloseButton"));
        }
        const int potions = Inventory::CountItem("HealthPotion");
        input::Input::PressKey(input::Key::Q);  // the potion button's key
        harness.StepFrames(1);
        input::Input::ReleaseKey(input::Key::Q);
        harness.StepFrames(1);
        EXPECT_EQ(Inventory::CountItem("HealthPotion"), confirmationOpen ? potions : potions - 1);
    }
}

TEST_F(AdsTest, TheRespawnComesWithItsWatchedVideoAndCountsForTheQuest) {
    LoadHub();
    LoadBattle();
    engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    // The hero is removed outright instead of being beaten in a fight, and the frame that follows
    // lets the removal take effect before the lose panel opens.
    engine::Destroy(hero);
    harness.StepFrames(1);
    CharacterControls::instance->GetPanelLose(true);
    ASSERT_TRUE(Shown("PanelLose"));

    // The skipped video comes first, so the later success also shows that a failed try leaves the
    // respawn button usable.
    harness.ads().showResult = ShowCompletionState::Skipped;
    ASSERT_TRUE(Click("RespawnButton"));
    harness.StepFrames(2);
    EXPECT_EQ(GameManager::respawnCount, 0) << "a skipped video brings nobody back";
    EXPECT_TRUE(Shown("PanelLose"));
    EXPECT_EQ(AdsCounted(), 0);

    harness.ads().showResult = ShowCompletionState::Completed;
    ASSERT_TRUE(Click("RespawnButton"));
    // Both taps land before any frame is stepped, while the video is still pending. The button
    // itself accepts the second one, so holding back another video is the job of the code behind
    // it.
    EXPECT_TRUE(Click("RespawnButton")) << "a second tap while the video is on its way";
    // The list runs through the whole test: one entry from the skipped try and one for this pair
    // of taps. A third would mean that the second tap started its own video.
    EXPECT_EQ(harness.ads().shows.size(), 2u) << "one video for the two taps";
    EXPECT_EQ(GameManager::respawnCount, 0) << "nobody comes back before the video is watched";
    harness.StepFrames(2);
    EXPECT_EQ(GameManager::respawnCount, 1);
    EXPECT_FALSE(Shown("PanelLose"));
    // Counts the tagged objects rather than finding one, since a double respawn would still pass a
    // plain search.
    EXPECT_EQ(engine::SceneObject::FindAllWithTag("Player").size(), 1u) << "one hero";
    EXPECT_EQ(AdsCounted(), 1);
}

TEST_F(AdsTest, TheAdChestVideoCountsForTheQuest) {
    LoadHub();
    // There is no confirmation step on this path, so the request is already in the list before a
    // frame has run; the count follows a frame later with the answer.
    AdsOnScene::_internal->ButtonClick(AdsManager::kAdChest);
    EXPECT_FALSE(Shown("AskForAdsPanel")) << "the shop's chest starts its video at once";
    EXPECT_EQ(harness.ads().shows.size(), 1u);
    harness.StepFrames(1);
    EXPECT_EQ(AdsCounted(), 1);
}

TEST_F(AdsTest, TheServiceIsStartedWithTheGameAndItsAnswersLogged) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "started" : "failed");
        // A new capture for each pass, so a line logged in the first cannot satisfy the search in
        // the second.
        delvetest::LogCapture log;
        // Scripted before the hub loads, because the load is what starts the service.
        harness.ads().initializeSucceeds = ok;
        LoadHub();
        harness.StepFrames(1);
        EXPECT_EQ(harness.ads().gameId, "4839217");
        EXPECT_FALSE(harness.ads().testMode);
        // Stops the test on an empty list, as calling back() on an empty vector is undefined.
        ASSERT_FALSE(harness.ads().loads.empty());
        EXPECT_EQ(harness.ads().loads.back(), "Rewarded_Android");
        const std::vector<std::string> info = log.Lines(engine::LogLevel::Info);
        const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
        const std::string want = ok ? "Vantor Ads initialization complete."
                                    : "Vantor Ads Initialization Failed: InternalError - scripted failure";
        // The level is part of the check: success must be logged as information and failure as a
        // warning, so the right text at the wrong level does not pass.
        const std::vector<std::string>& lines = ok ? info : warnings;
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    }
    // A failed start still leaves the offers on their timers.
    EXPECT_TRUE(WaitFor("AdOfferGold"));
}

}  // namespace
