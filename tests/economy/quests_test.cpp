// The quests in the real hub: how each goal grows and what each claim pays,
// a counter far above its goal, the first quest of a fresh game, the rows'
// texts, the hub's quest dot, and what is read from the store when: goals and
// claims at every hub, the event counters once per process.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/quests.h"
#include "flow/game_manager.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/ui_script.h"
#include "scenes/flow_scenes.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;

/// The balances a quest can pay into.
struct Wallet {
    int gems;
    float gold;
    int runeUpgrade;
    int legEssence;
    int spareParts;
    int rareRunes;

    static Wallet Now() {
        return {Currency::gems,       Currency::gold,       Currency::runeUpgrade,
                Currency::legEssence, Currency::spareParts, Currency::Rune[0]};
    }
    Wallet operator-(const Wallet& o) const {
        return {gems - o.gems,
                gold - o.gold,
                runeUpgrade - o.runeUpgrade,
                legEssence - o.legEssence,
                spareParts - o.spareParts,
                rareRunes - o.rareRunes};
    }
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& w) {
    return out << "{gems " << w.gems << ", gold " << w.gold << ", rune upgrade " << w.runeUpgrade
               << ", essence " << w.legEssence << ", spare parts " << w.spareParts << ", rare runes "
               << w.rareRunes << "}";
}

std::string N(int m) {
    return std::to_string(m);
}

class QuestsTest : public ::testing::Test {
protected:
    QuestsTest() {
        harness.RegisterScene("Hub", [] { BuildHubScene(); });
        harness.RegisterScene("Loading", [] {});
        harness.RegisterScene("SampleScene", [] {});
    }

    /// The hub after its first frame; the level counters are the test's.
    void LoadHub(int lvlMax = 1, int recordLvlArena = 0) {
        GameManager::isFirstEnter = false;
        GameManager::lvlMax = lvlMax;
        GameManager::recordLvlArena = recordLvlArena;
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }

    static bool Claimable(int m) {
        const ui::Button* button = ui::FindButton("QuestClaimButton" + N(m));
        return button && button->interactable;
    }

    delvetest::GameHarness harness;
};

TEST_F(QuestsTest, EachGoalGrowsByItsRuleAndEachClaimPaysItsReward) {
    struct Case {
        int quest;
        std::vector<const char*> goals;  // the goal shown before each claim, then after the last
        const char* descrAfterFirst;
        Wallet pay;  // one claim's reward
    };
    const Case cases[] = {
        {Quests::kLevels, {"1", "11", "21", "31"}, "Complete 11 Levels", {10, 0, 0, 0, 0, 0}},
        {Quests::kKills, {"5", "20", "80", "320"}, "Kill 20 Enemies", {0, 250, 0, 0, 0, 0}},
        {Quests::kArena, {"2", "6", "10"}, "Reach Arena Level 6", {0, 0, 30, 0, 0, 0}},
        {Quests::kCrafts, {"2", "4", "8", "16"}, "Craft 4 Items", {0, 0, 0, 2, 2, 0}},
        {Quests::kUpgrades, {"2", "4", "8"}, "Upgrade 4 Items", {0, 300, 0, 0, 0, 0}},
        {Quests::kDisassemblies, {"3", "6", "12"}, "Disassemble 6 Items", {0, 0, 0, 0, 0, 1}},
        {Quests::kAds, {"2", "9", "16", "23"}, "View 9 Ads", {15, 0, 0, 0, 0, 0}},
    };
    // Every counter far above every goal of the table.
    constexpr int kPlenty = 1000;
    for (int m : {Quests::kKills, Quests::kCrafts, Quests::kUpgrades, Quests::kDisassemblies, Quests::kAds})
        Quests::curProgress[static_cast<std::size_t>(m)] = kPlenty;
    Quests::isFirstEnter = false;
    LoadHub(kPlenty + 1, kPlenty);
    ASSERT_TRUE(Click("Quests"));
    for (const Case& c : cases) {
        SCOPED_TRACE("quest " + N(c.quest));
        const std::string progress = "QuestProgress" + N(c.quest);
        EXPECT_EQ(TextOf(progress), "1000/" + std::string(c.goals.front()));
        for (std::size_t claim = 1; claim < c.goals.size(); ++claim) {
            const Wallet before = Wallet::Now();
            ASSERT_TRUE(Click("QuestClaimButton" + N(c.quest)));
            EXPECT_EQ(Wallet::Now() - before, c.pay);
            EXPECT_EQ(TextOf(progress), "1000/" + std::string(c.goals[claim]));
            if (claim == 1) {
                EXPECT_EQ(TextOf("QuestText" + N(c.quest)), c.descrAfterFirst);
            }
        }
        const int claims = static_cast<int>(c.goals.size()) - 1;
        EXPECT_EQ(Quests::lvlQuest[static_cast<std::size_t>(c.quest)], claims);
        // Both are in the store at once, so the next save carries them.
        EXPECT_EQ(GameGPS::Get(keys::lvlQuest[c.quest]), claims);
        EXPECT_EQ(Quests::FloatText(GameGPS::Get(keys::statQuest[c.quest])), c.goals.back());
        // The counter is never spent by a claim.
        EXPECT_TRUE(Claimable(c.quest));
    }
    // The payments are stored as well as held.
    EXPECT_EQ(GameGPS::Get(keys::gems), Currency::gems);
    EXPECT_EQ(GameGPS::Get(keys::Rune[0]), Currency::Rune[0]);
}

TEST_F(QuestsTest, ACounterFarAboveItsGoalIsClaimedAgainUntilTheGoalPassesIt) {
    Quests::curProgress[Quests::kKills] = 25;
    Quests::isFirstEnter = false;
    LoadHub();
    ASSERT_TRUE(Click("Quests"));
    EXPECT_TRUE(Claimable(Quests::kKills));
    EXPECT_TRUE(Shown("QuestNotif1"));

    ASSERT_TRUE(Click("QuestClaimButton1"));
    EXPECT_EQ(TextOf("QuestProgress1"), "25/20");
    EXPECT_TRUE(Claimable(Quests::kKills));
    EXPECT_TRUE(Shown("QuestNotif1"));

    ASSERT_TRUE(Click("QuestClaimButton1"));
    EXPECT_EQ(TextOf("QuestProgress1"), "25/80");
    EXPECT_FALSE(Claimable(Quests::kKills));
    EXPECT_FALSE(Shown("QuestNotif1"));
    EXPECT_FALSE(Click("QuestClaimButton1"));
    EXPECT_EQ(Currency::gold, 500.0f);

    // A claim that does not come through the button pays nothing either, nor
    // does a number that is no quest.
    for (int m : {Quests::kKills, -1, Quests::kQuests}) Quests::instance->Claim(m);
    EXPECT_EQ(Currency::gold, 500.0f);
    EXPECT_EQ(Quests::statQuest[Quests::kKills], 80.0f);
    EXPECT_EQ(Quests::lvlQuest[Quests::kKills], 2);
}

TEST_F(QuestsTest, AFreshGamesFirstQuestWaitsForTheSecondLevel) {
    LoadHub(1);
    ASSERT_TRUE(Click("Quests"));
    EXPECT_EQ(TextOf("QuestProgress0"), "0/1");
    EXPECT_FALSE(Claimable(Quests::kLevels));
    ASSERT_TRUE(Click("QuestsCloseButton"));

    GameManager::lvlMax = 2;  // the first level won
    ASSERT_TRUE(Click("Quests"));
    EXPECT_EQ(TextOf("QuestProgress0"), "1/1");
    const int gems = Currency::gems;
    ASSERT_TRUE(Click("QuestClaimButton0"));
    EXPECT_EQ(Currency::gems, gems + 10);
    EXPECT_EQ(TextOf("QuestText0"), "Complete 11 Levels");
    EXPECT_EQ(TextOf("QuestProgress0"), "1/11");
    EXPECT_FALSE(Claimable(Quests::kLevels));
}

TEST_F(QuestsTest, TheRowsReadTheGoalsAndRewardsWithoutDecimals) {
    LoadHub();
    ASSERT_TRUE(Click("Quests"));
    EXPECT_TRUE(Shown("QuestsPanel"));
    const char* descr[] = {"Complete 1 Levels", "Kill 5 Enemies",      "Reach Arena Level 2", "Craft 2 Items",
                           "Upgrade 2 Items",   "Disassemble 3 Items", "View 2 Ads"};
    const char* reward[] = {"10", "250", "30", "2", "300", "1", "15"};
    for (int m = 0; m < Quests::kQuests; ++m) {
        SCOPED_TRACE("quest " + N(m));
        EXPECT_EQ(TextOf("QuestText" + N(m)), descr[m]);
        EXPECT_EQ(TextOf("QuestReward" + N(m)), reward[m]);
        EXPECT_FALSE(Claimable(m));
        EXPECT_FALSE(Shown("QuestNotif" + N(m)));
    }
    // The crafting quest pays spare parts beside the essence.
    EXPECT_EQ(TextOf("QuestRewardSecond3"), "2");
    EXPECT_EQ(Quests::FloatText(2.5f), "2.5");
    EXPECT_EQ(Quests::FloatText(1310720.0f), "1310720");

    // Esc closes it, like a tap on the cross.
    input::Input::PressKey(input::Key::Escape);
    harness.StepFrames(1);
    input::Input::ReleaseKey(input::Key::Escape);
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("QuestsPanel"));
}

TEST_F(QuestsTest, TheHubsQuestDotShowsWhatCanBeClaimedUntilThePanelIsSeen) {
    LoadHub();
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("HubCanvas/Quests/Notif"));

    // A craft elsewhere in the hub reaches nothing yet; the second one does.
    for (int crafts = 1; crafts <= 2; ++crafts) {
        Quests::Count(Quests::kCrafts);
        Quests::RefreshNotif();
        harness.StepFrames(1);
        EXPECT_EQ(Shown("HubCanvas/Quests/Notif"), crafts == 2) << crafts << " crafts";
    }
    ASSERT_TRUE(Click("Quests"));
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("HubCanvas/Quests/Notif"));
    ASSERT_TRUE(Click("QuestsCloseButton"));

    // The next hub finds the unclaimed quest and lights the dot again.
    LoadHub();
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("HubCanvas/Quests/Notif"));
}

TEST_F(QuestsTest, GoalsAndClaimsComeFromTheStoreAtEveryHubAndCountersOncePerProcess) {
    GameGPS::Set(keys::DeathCountMobs, 30);
    GameGPS::Set(keys::AdsViewCount, 4);
    LoadHub();
    EXPECT_EQ(Quests::curProgress[Quests::kKills], 30);
    EXPECT_EQ(Quests::curProgress[Quests::kAds], 4);
    ASSERT_TRUE(Click("Quests"));
    ASSERT_TRUE(Click("QuestClaimButton1"));
    EXPECT_EQ(GameGPS::Get(keys::statQuest[1]), 20.0f);
    EXPECT_EQ(GameGPS::Get(keys::lvlQuest[1]), 1);

    // Another record in the store (a cloud save adopted, say): the next hub
    // takes its goals and claims, and keeps the counters the game has been
    // raising since the first hub.
    GameGPS::Set(keys::statQuest[1], 320.0f);
    GameGPS::Set(keys::lvlQuest[1], 3);
    GameGPS::Set(keys::statQuest[6], 9.0f);
    GameGPS::Set(keys::DeathCountMobs, 0);
    Quests::Count(Quests::kKills);
    LoadHub();
    EXPECT_EQ(Quests::lvlQuest[Quests::kKills], 3);
    EXPECT_EQ(Quests::curProgress[Quests::kKills], 31);
    ASSERT_TRUE(Click("Quests"));
    EXPECT_EQ(TextOf("QuestText1"), "Kill 320 Enemies");
    EXPECT_EQ(TextOf("QuestProgress1"), "31/320");
    EXPECT_EQ(TextOf("QuestProgress6"), "4/9");
    EXPECT_FALSE(Claimable(Quests::kAds));
}

TEST_F(QuestsTest, AGoalNoClaimCouldHaveLeftIsNotTakenFromTheStore) {
    // Read as 0, such a goal would be claimable on every tap, forever.
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    const Case cases[] = {
        {"garbled", [] { GameGPS::SetString("statQuest1", "five"); }},
        {"zero", [] { GameGPS::Set(keys::statQuest[1], 0.0f); }},
        {"below the first goal", [] { GameGPS::Set(keys::statQuest[1], 4.0f); }},
        {"not a number", [] { GameGPS::SetString("statQuest1", "NaN"); }},
    };
    Quests::curProgress[Quests::kKills] = 1;
    Quests::isFirstEnter = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        LoadHub();
        EXPECT_EQ(Quests::statQuest[Quests::kKills], 5.0f);
        ASSERT_TRUE(Click("Quests"));
        EXPECT_EQ(TextOf("QuestProgress1"), "1/5");
        EXPECT_FALSE(Claimable(Quests::kKills));
    }
}

}  // namespace
