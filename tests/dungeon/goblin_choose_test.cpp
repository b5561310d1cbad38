// Which enemy a level gets: the class table, the tiers and their wrap, the
// rows borrowed above level 100, the random rows, and the undead choice.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dungeon/goblin_choose.h"
#include "flow/game_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "testing/game_harness.h"

namespace {

class GoblinChooseTest : public ::testing::Test {
protected:
    /// A chooser whose templates are named by their index.
    GoblinChoose& Chooser() {
        engine::SceneObject& object = engine::CreateFrom(
            [](engine::SceneObject& root) {
                auto& c = root.AddComponent<GoblinChoose>();
                for (int i = 0; i < 126; ++i) c.goblinPrefab.push_back(std::to_string(i));
            },
            "GoblinChoose");
        return *object.GetComponent<GoblinChoose>();
    }

    /// How often each template index comes up for a level, in `draws` choices.
    std::map<int, int> Picks(int level, int draws = 4000) {
        GameManager::lvlGeneral = level;
        GoblinChoose& c = Chooser();
        std::map<int, int> out;
        for (int i = 0; i < draws; ++i) ++out[std::stoi(c.ChooseCurGoblinByMapNumber(level, false))];
        return out;
    }

    static std::set<int> Keys(const std::map<int, int>& m) {
        std::set<int> keys;
        for (const auto& [k, v] : m) keys.insert(k);
        return keys;
    }

    delvetest::GameHarness harness;
};

TEST_F(GoblinChooseTest, LevelOneIsOnlyTheFirstWarriorAndLevelTwoHalfArchers) {
    EXPECT_EQ(Keys(Picks(1)), (std::set<int>{115}));
    auto two = Picks(2);
    EXPECT_EQ(Keys(two), (std::set<int>{15, 115}));
    EXPECT_NEAR(two[15] / 4000.0, 0.5, 0.03);
}

TEST_F(GoblinChooseTest, EachClassTakesItsTierFromItsOffset) {
    struct Case {
        int level;
        std::set<int> templates;
        int boss;
    };
    const Case cases[] = {
        // Level 10: mage 30 and tank 70 fill the hundred; the rare 1 and warriors are out of reach.
        {10, {55, 105}, 35},
        // Level 11 (m = 10): tanks 50, rare 1 at tier 1, warriors at tier 0.
        {11, {105, 96, 115}, 36},
        // Level 25 (m = 24): every class but phantoms; the offsets spread the tiers.
        {25, {17, 47, 56, 107, 26, 77, 65, 97, 117}, 37},
        // Level 30 (m = 29): phantoms appear at tier 1.
        {30, {17, 26, 86, 97, 117}, 37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(Picks(c.level, 6000)), c.templates) << "level " << c.level;
        EXPECT_EQ(Chooser().ChooseCurGoblinByMapNumber(c.level, true), std::to_string(c.boss))
            << "level " << c.level;
    }
}

TEST_F(GoblinChooseTest, LevelOneHundredElevenWrapsTiersWhileTheUndeadLimit) {
    // Level 111 borrows level 5's row: archers 50, healers 49, rare 1; the tiers pass ten and start again.
    EXPECT_EQ(Keys(Picks(111)), (std::set<int>{15, 45, 96}));
    GoblinChoose& c = Chooser();
    EXPECT_EQ(c.ChooseCurGoblinByMapNumber(111, true), "36");  // boss tier 11 wraps to 1
    EXPECT_EQ(c.archerCent, 50);
    EXPECT_EQ(c.ChooseCurUndeadByMapNumber(111, true), "44");  // limited at the last tier
    for (int level : {1, 30, 111, 250, 1000}) {
        for (int i = 0; i < 50; ++i) ASSERT_EQ(c.ChooseCurUndeadByMapNumber(level, false), "125");
    }
    // Warriors at level 111: tier (110 - 1) / 10 = 10 wraps to the weakest.
    GameManager::lvlGeneral = 111;
    GoblinChoose& w = Chooser();
    w.initLevelProbability(1);
    w.isInit = true;
    EXPECT_EQ(w.ChooseCurGoblinByMapNumber(111, false), "115");
}

TEST_F(GoblinChooseTest, LevelsAboveOneHundredBorrowTheListedRows) {
    // 0 stands for fresh random percentages.
    const int list[100] = {
        40, 28, 0,  0,  32, 54, 28, 98, 62, 17, 5,  37, 81, 32, 75, 38, 6,  40, 99, 27, 53, 45, 69, 59, 21,
        74, 19, 94, 57, 88, 85, 60, 38, 74, 14, 0,  61, 29, 66, 18, 0,  29, 80, 1,  71, 53, 0,  25, 0,  91,
        0,  38, 98, 84, 0,  0,  70, 5,  43, 26, 36, 45, 0,  42, 43, 13, 0,  8,  19, 34, 45, 88, 42, 39, 96,
        25, 33, 26, 99, 79, 39, 62, 61, 77, 89, 48, 73, 65, 79, 86, 40, 57, 54, 41, 93, 65, 98, 0,  69, 59,
    };
    for (int i = 0; i < 100; ++i) {
        for (int level : {101 + i, 201 + i, 901 + i}) {
            EXPECT_EQ(GoblinChoose::BorrowedRow(level), list[i] - 1) << "level " << level;
        }
    }
    // A borrowed row sets the same percentages as its level.
    GoblinChoose& c = Chooser();
    c.initLevelProbability(108);  // borrows level 98
    const auto row98 = c.randomLevel[97];
    EXPECT_EQ(c.archerCent, row98[0]);
    EXPECT_EQ(c.phantomCent, row98[8]);
}

TEST_F(GoblinChooseTest, RandomRowsStayWithinTheHundred) {
    GoblinChoose& c = Chooser();
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Random::InitState(seed);
        c.initLevelProbability(103);  // a random entry of the list
        const int seven = c.archerCent + c.healCent + c.mageCent + c.tankCent + c.assasinCent +
                          c.necromantCent + c.magesmartCent;
        ASSERT_LE(seven, 100);
        for (int p : {c.archerCent, c.healCent, c.mageCent, c.tankCent, c.assasinCent, c.necromantCent,
                      c.magesmartCent, c.phantomCent})
            ASSERT_GE(p, 0);
        const int rest = 100 - seven;
        if (rest > 2) {
            EXPECT_EQ(c.rareCent, 1);
            EXPECT_LT(c.phantomCent, rest - 1);
        } else {
            EXPECT_EQ(c.rareCent, 20);
            EXPECT_EQ(c.phantomCent, 0);
        }
    }
}

TEST_F(GoblinChooseTest, PercentagesAreSetOncePerSceneFromTheCurrentLevel) {
    GameManager::lvlGeneral = 2;
    GoblinChoose& c = Chooser();
    harness.StepFrames(1);  // the scene starts: the level's percentages are set
    EXPECT_TRUE(c.isInit);
    EXPECT_EQ(c.archerCent, 50);
    GameManager::lvlGeneral = 14;
    c.ChooseCurGoblinByMapNumber(14, false);
    EXPECT_EQ(c.archerCent, 50);  // kept for the whole level
    EXPECT_EQ(c.assasinCent, 0);

    GameManager::lvlGeneral = 14;
    GoblinChoose& fresh = Chooser();  // first asked before the scene starts
    fresh.ChooseCurGoblinByMapNumber(3, false);
    EXPECT_EQ(fresh.assasinCent, 99);
}

TEST_F(GoblinChooseTest, TheUniformPickReachesEveryTemplate) {
    GoblinChoose& c = Chooser();
    std::set<std::string> seen;
    for (int i = 0; i < 6000; ++i) seen.insert(c.ChooseCurGoblin());
    EXPECT_EQ(seen.size(), 126u);
}

}  // namespace
