// The bot plays the whole game headless from a fresh save: start-up, the hub
// tour, levels 1 to 3 won through their portals (a level lost is played
// again, as a player would), and back in the hub with the levels unlocked and
// the gold of the won levels paid into the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kLevels = 3;
constexpr int kMostTries = 9;          // levels played at most to clear the three
constexpr double kLevelLimit = 900.0;  // game seconds the bot gives a level
constexpr int kFramesPerSecond = 60;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    /// Steps the bot and a frame until it is done or the frames run out; false if they ran out.
    bool Play(bot::Autoplayer& bot, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            bot.Step();
            if (bot.done()) return true;
            harness.StepFrames(1);
        }
        return false;
    }

    delvetest::GameHarness harness;
};

TEST_F(AutoplayTest, TheBotClearsTheFirstThreeLevelsFromAFreshSaveAndIsPaid) {
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    std::vector<std::string> lines;
    bot::AutoplaySettings settings;
    settings.levels = kMostTries;
    settings.clearThrough = kLevels;
    settings.levelTimeLimit = kLevelLimit;
    settings.say = [&lines](const std::string& line) { lines.push_back(line); };
    bot::Autoplayer bot(settings);

    engine::Scenes::LoadScene(kFirstScene);
    const int budget = static_cast<int>(kMostTries * (kLevelLimit + 60.0)) * kFramesPerSecond;
    ASSERT_TRUE(Play(bot, budget)) << "the run did not end";
    ASSERT_FALSE(bot.stopped());

    // Each level in turn until it is won; only won levels pay.
    float earned = 0.0f;
    int next = 1;
    std::string played;
    for (std::size_t i = 0; i < bot.reports().size(); ++i) {
        const bot::LevelReport& level = bot.reports()[i];
        played += lines[i] + "\n";
        EXPECT_EQ(level.level, next) << played;
        if (level.end == bot::LevelEnd::Won) {
            EXPECT_GT(level.kills, 0) << lines[i];
            earned += level.gold;
            ++next;
        }
    }
    EXPECT_EQ(next, kLevels + 1) << played;
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
    EXPECT_EQ(GameManager::lvlMax, kLevels + 1);
    EXPECT_TRUE(Tutorial::isOverTut) << "the hub tour was read through";
    // A fresh save starts with an empty wallet; each won level paid its pending gold.
    EXPECT_GT(earned, 0.0f);
    EXPECT_FLOAT_EQ(Currency::gold, earned);
    EXPECT_FLOAT_EQ(GameGPS::Get(keys::gold), earned);
    EXPECT_EQ(lines.size(), bot.reports().size());
    EXPECT_NE(bot.Summary(0.0).find(" 3 won"), std::string::npos) << bot.Summary(0.0);
}

}  // namespace
