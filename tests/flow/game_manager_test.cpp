// The scene flow: the first game manager and its save timer, battle start,
// the way back to the hub with or without a pay-out, the end of an arena run,
// respawns and their limits, and the loading screen.
#include <algorithm>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"

namespace {

using delvetest::FlowTest;
using delvetest::Grant;

bool Called(const std::vector<std::string>& calls, const std::string& what) {
    return std::find(calls.begin(), calls.end(), what) != calls.end();
}

TEST_F(FlowTest, OnlyTheFirstGameManagerReadsTheCountersAndRunsTheSaveTimer) {
    GameGPS::SetInt("lvlGeneral", 4);
    GameGPS::SetInt("lvlMax", 6);
    GameGPS::SetInt("recordLvlArena", 2);
    GameGPS::SetInt("level_count", 9);
    GameGPS::hubTourOver = true;
    harness.LoadScene("Hub");
    EXPECT_EQ(GameManager::lvlGeneral, 4);
    EXPECT_EQ(GameManager::lvlMax, 6);
    EXPECT_EQ(GameManager::recordLvlArena, 2);
    EXPECT_EQ(GameManager::level_count, 9);
    EXPECT_FALSE(GameManager::isFirstEnter);
    EXPECT_EQ(engine::Program::frameRateLimit, 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"playMusic"}));

    harness.StepSeconds(2.9);
    EXPECT_EQ(saves, 0);
    harness.StepSeconds(0.2);
    EXPECT_EQ(saves, 1) << "first save 3 s after creation";
    harness.StepSeconds(6.0);
    EXPECT_EQ(saves, 2) << "then every 6 s";

    GameGPS::SetInt("lvlMax", 99);
    harness.LoadScene("SampleScene");
    EXPECT_EQ(GameManager::lvlMax, 6) << "a later game manager does not read again";
    harness.StepSeconds(13.0);
    EXPECT_EQ(saves, 2) << "the timer ended with its object and no second one started";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "playMusic"), 1);
}

TEST_F(FlowTest, StartingABattleCountsItSavesAndResetsTheBattleState) {
    harness.LoadScene("Hub");
    calls.clear();
    Pending({{"Bow", "Epic", 3}}, 12.0f, 2, 1);
    ProbabilityArmor::lvlFinal = 7;
    GameManager::respawnCount = 2;
    Currency::MinusRune(1, 0, false);
    Currency::PlusRune(1, 4, false);  // an unsaved stock change

    GameManager::StartBattle(false);
    EXPECT_EQ(GameManager::level_count, 1);
    EXPECT_EQ(GameGPS::GetInt("level_count"), 1);
    EXPECT_FALSE(prefs::Store::HasKey("profile")) << "the tutorial is unfinished, so the save writes nothing";
    EXPECT_TRUE(ItemList::itemType.empty());
    EXPECT_EQ(ItemList::goldList, 0.0f);
    EXPECT_EQ(ItemList::runeUpgradeList, 0);
    EXPECT_EQ(ItemList::sparePartsList, 0);
    EXPECT_EQ(ProbabilityArmor::lvlFinal, 0);
    EXPECT_EQ(GameGPS::GetInt("Rune1"), 4) << "the battle start stores every rune stock";
    EXPECT_EQ(GameManager::respawnCount, 0);
    EXPECT_FALSE(GameManager::arena);
    EXPECT_EQ(calls, (std::vector<std::string>{"clearFirstGoblin", "resetSkillCooldowns", "notBattleTimer 2",
                                               "clearPortal", "playMusicBattle"}));
    EXPECT_EQ(LoadManager::NameScene, "SampleScene");
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "SampleScene");

    // An arena stage keeps what the run has gathered and dresses the hero again.
    calls.clear();
    Pending({{"Sword", "Rare", 10}}, 5.0f, 1, 0);
    GameGPS::hubTourOver = true;
    GameManager::StartBattle(true);
    EXPECT_TRUE(GameManager::arena);
    EXPECT_EQ(ItemList::itemType.size(), 1u);
    EXPECT_EQ(ItemList::goldList, 5.0f);
    EXPECT_TRUE(prefs::Store::HasKey("profile"));
    EXPECT_EQ(calls, (std::vector<std::string>{"clearFirstGoblin", "resetSkillCooldowns", "notBattleTimer 2",
                                               "clearPortal", "startEquip", "clearSpellActions",
                                               "playMusicBattle"}));
}

TEST_F(FlowTest, ReturningWithTheLevelWonPaysOutAndUnlocksFromTheHighestLevelOnly) {
    struct Case {
        int lvlGeneral, lvlMax;
        bool complete;
        int lvlMaxAfter;
    };
    for (const Case& c : {Case{5, 5, true, 6}, Case{3, 5, true, 5}, Case{5, 5, false, 5}}) {
        GameManager::lvlGeneral = c.lvlGeneral;
        GameManager::lvlMax = c.lvlMax;
        harness.LoadScene("SampleScene");
        Manager().LoadSceneHub(c.complete);
        EXPECT_EQ(GameManager::lvlMax, c.lvlMaxAfter) << c.lvlGeneral << "/" << c.lvlMax;
        EXPECT_EQ(GameGPS::GetInt("lvlMax"), c.lvlMaxAfter);
        EXPECT_EQ(GameGPS::GetInt("lvlGeneral"), c.lvlGeneral);
        PassLoadingScreen();
        EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    }

    GameManager::lvlGeneral = 8;
    GameManager::isActiveRune = {true, false, true};
    Pending({{"Bow", "Epic", 3}, {"Helmet", "Common", 5}}, 40.5f, 3, 2);
    harness.LoadScene("SampleScene");
    calls.clear();
    Manager().LoadSceneHub(true);
    EXPECT_EQ(grants, (std::vector<Grant>{{"Bow", "Epic", 3, false}, {"Helmet", "Common", 5, false}}));
    EXPECT_GE(inventoryNotices, 1);
    EXPECT_EQ(Currency::gold, 40.5f);
    EXPECT_EQ(Currency::runeUpgrade, 3);
    EXPECT_EQ(Currency::spareParts, 2);
    EXPECT_EQ(GameManager::isActiveRune, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(ItemList::itemType.size(), 2u) << "the lists wait for the next battle start";
    EXPECT_TRUE(Called(calls, "playMusic"));
}

TEST_F(FlowTest, LeavingANormalBattlePaysNothingAndKeepsThePendingLists) {
    harness.LoadScene("SampleScene");
    Pending({{"Armor", "Rare", 4}}, 30.0f, 1, 1);
    GameManager::lvlGeneral = GameManager::lvlMax = 4;
    calls.clear();
    Manager().ExitBattle();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(inventoryNotices, 0);
    EXPECT_EQ(Currency::gold, 0.0f);
    EXPECT_EQ(GameManager::lvlMax, 4);
    EXPECT_EQ(ItemList::itemType.size(), 1u);
    EXPECT_EQ(ItemList::goldList, 30.0f);
    EXPECT_EQ(calls.front(), "resetSkillCooldowns");
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    GameManager::StartBattle(false);
    EXPECT_TRUE(ItemList::itemType.empty()) << "the next battle start clears them";
}

TEST_F(FlowTest, EndingAnArenaRunGrantsEachItemAtItsOwnLevel) {
    harness.LoadScene("SampleScene");
    GameManager::arena = true;
    GameManager::lvlGeneral = 13;
    GameManager::lvlMax = 5;
    GameManager::isActiveRune = {false, true, false};
    GameGPS::SetFloat("curHealthArena", 80.0f);
    Pending({{"Sword", "Rare", 7}, {"Shield", "Legendary", 10}}, 25.0f, 4, 3);
    calls.clear();
    Manager().ExitBattle();
    EXPECT_EQ(grants, (std::vector<Grant>{{"Sword", "Rare", 7, true}, {"Shield", "Legendary", 10, true}}));
    EXPECT_EQ(inventoryNotices, 1);
    EXPECT_EQ(Currency::gold, 25.0f);
    EXPECT_EQ(Currency::runeUpgrade, 4);
    EXPECT_EQ(Currency::spareParts, 0) << "an arena run pays no spare parts";
    EXPECT_FALSE(GameManager::arena);
    EXPECT_TRUE(ItemList::itemType.empty() && ItemList::itemRarity.empty() && ItemList::itemLvl.empty());
    EXPECT_EQ(ItemList::sparePartsList, 0);
    EXPECT_EQ(GameGPS::GetFloat("curHealthArena", -1.0f), 0.0f);
    EXPECT_EQ(GameManager::lvlGeneral, 13);
    EXPECT_EQ(GameManager::lvlMax, 5);
    EXPECT_TRUE(GameManager::isActiveRune[1]) << "the rune flags stay";
    EXPECT_FALSE(Called(calls, "playMusic")) << "the music stays";
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");

    // An arena run that gathered nothing leaves the notification alone.
    harness.LoadScene("SampleScene");
    GameManager::arena = true;
    Manager().CollectEndExitArena();
    EXPECT_EQ(inventoryNotices, 1);
}

TEST_F(FlowTest, RespawnsStopAtTheBattlesLimitUntilTheNextBattle) {
    harness.LoadScene("SampleScene");
    struct Case {
        bool arena;
        int allowed;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 1}}) {
        GameManager::StartBattle(c.arena);
        PassLoadingScreen();
        calls.clear();
        for (int attempt = 0; attempt < c.allowed + 2; ++attempt) Manager().Respawn();
        EXPECT_EQ(GameManager::respawnCount, c.allowed) << (c.arena ? "arena" : "battle");
        harness.StepFrames(1);
        auto heroes = engine::SceneObject::FindAllWithTag("Player");
        ASSERT_EQ(heroes.size(), static_cast<std::size_t>(c.allowed));
        EXPECT_EQ(heroes[0]->transform().position().x, 4.0f);
        EXPECT_EQ(heroes[0]->transform().position().y, -2.0f);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "losePanel hidden"), c.allowed);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "startEquip"), c.allowed);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "clearSpellActions"), c.allowed);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "afterResp"), c.arena ? 1 : 0);
    }
    GameManager::StartBattle(false);
    EXPECT_EQ(GameManager::respawnCount, 0) << "a new battle allows them again";
}

TEST_F(FlowTest, TheLoadingScreenHoldsAtLeastTwoSecondsOfRealTime) {
    harness.LoadScene("Hub");
    engine::Time::scale = 0.0f;  // even a paused game leaves it
    LoadManager::LoadThroughLoading("SampleScene");
    harness.StepFrames(1);
    ASSERT_EQ(GameManager::GetNameScene(), "Loading");
    const double shownAt = harness.now();
    ASSERT_TRUE(harness.StepUntil([] { return GameManager::GetNameScene() == "SampleScene"; }, 400));
    EXPECT_GE(harness.now() - shownAt, 2.0);
    EXPECT_LT(harness.now() - shownAt, 2.1);
}

TEST_F(FlowTest, LevelSuffixLengthsAndFinalChestRewards) {
    for (auto [lvl, length] : {std::pair{1, 3}, {9, 3}, {10, 4}, {99, 4}, {100, 5}, {999, 5}, {1000, 6}}) {
        EXPECT_EQ(GameManager::GetMinLength(lvl), length) << lvl;
    }
    GameManager::lvlGeneral = 2;
    GameManager::ArmorFinal();
    GameManager::lvlGeneral = 9;
    GameManager::ArmorFinal();
    GameManager::lvlGeneral = 0;
    GameManager::ArmorFinal();
    EXPECT_EQ(grants, (std::vector<Grant>{{"Helmet", "Rare", 0, false}, {"Shield", "Legendary", 0, false}}));
    GameManager::lvlGeneral = 12;
    GameManager::ArmorFinal();
    EXPECT_EQ(calls, (std::vector<std::string>{"getArmor guaranteed"}));
}

}  // namespace
