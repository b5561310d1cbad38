// The bot's falls in a level, headless from a fresh save: the lose panel's
// respawn is taken (a video first) while the battle has one left, the hero
// stands again where it fell and the level goes on; past the battle's three
// respawns, or when the video fails, the bot leaves by the lose panel's exit.
// Each respawn counts as a video in the level's line. And low on health with
// the bag out of potions, the bot watches the potion offer's video and drinks
// what it pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "combat/character4d.h"
#include "economy/ads_on_scene.h"
#include "flow/character_controls.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "persistence/scene_names.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kFramesPerSecond = 60;
constexpr double kLevelLimit = 600.0;
constexpr double kFirstFall = 3.0;     // game seconds into the battle the hero is first struck down
constexpr double kBetweenFalls = 4.0;  // and again this long after it stood up

struct FallCase {
    const char* name;
    int falls;        // times the hero is struck down
    bool videosFail;  // every video fails to show
    bot::LevelEnd end;
    int respawns;  // respawns taken, each a video watched
};

class BotRespawn : public ::testing::TestWithParam<FallCase> {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    /// Strikes the standing hero down `falls` times, the first a few seconds into the battle.
    void Strike(int falls) {
        if (engine::Scenes::CurrentScene().name != SceneNames::SampleScene || struck >= falls) return;
        CharacterControls* controls = CharacterControls::instance.Get();
        Character4D* hero = controls ? controls->Character.Get() : nullptr;
        if (!hero || !hero->IsAlive()) {
            if (striking) {
                striking = false;  // down: the next blow waits until it stands again
                ++struck;
                standingSince = -1.0;
            }
            return;
        }
        if (standingSince < 0.0) standingSince = harness.now();
        if (harness.now() - standingSince < (struck == 0 ? kFirstFall : kBetweenFalls)) return;
        striking = true;
        hero->TakeDamage(hero->StartHealth * 100.0f, 0);  // a dodged blow is struck again next frame
    }

    delvetest::GameHarness harness;
    int struck = 0;
    bool striking = false;
    double standingSince = -1.0;
};

TEST_P(BotRespawn, TakesTheRespawnWhileOneIsLeftAndLeavesOnceNoneIs) {
    const FallCase c = GetParam();
    harness.ads().showFails = c.videosFail;
    std::vector<std::string> lines;
    bot::AutoplaySettings settings;
    settings.levels = 1;
    settings.levelTimeLimit = kLevelLimit;
    settings.say = [&lines](const std::string& line) { lines.push_back(line); };
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    const int budget = static_cast<int>(kLevelLimit + 300.0) * kFramesPerSecond;
    bool done = false;
    for (int frame = 0; frame < budget && !done; ++frame) {
        Strike(c.falls);
        bot.Step();
        done = bot.done();
        harness.StepFrames(1);
    }
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(done) << "the run did not end";
    ASSERT_EQ(bot.reports().size(), 1u);
    const bot::LevelReport& level = bot.reports().front();
    const std::string told = lines.empty() ? std::string() : lines.front();
    EXPECT_EQ(struck, c.falls) << told;
    EXPECT_EQ(level.deaths, c.falls) << told;
    EXPECT_EQ(level.end, c.end) << told;
    // A video that failed brought no one back; each respawn is among the level's videos.
    EXPECT_EQ(level.respawns, c.respawns) << told;
    EXPECT_GE(level.videos, level.respawns) << told;
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, BotRespawn,
    ::testing::Values(FallCase{"OneFallRespawnsAndTheLevelIsWon", 1, false, bot::LevelEnd::Won, 1},
                      FallCase{"AFourthFallHasNoRespawnLeft", 4, false, bot::LevelEnd::Died, 3},
                      FallCase{"AFailingVideoBringsNoOneBack", 1, true, bot::LevelEnd::Died, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BotPotionOffer, LowWithNoPotionLeftTheBotWatchesThePotionOfferAndDrinksWhatItPays) {
    delvetest::GameHarness harness;
    harness.RegisterGameScenes();
    bot::AutoplaySettings settings;
    settings.levels = 1;
    settings.levelTimeLimit = kLevelLimit;
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    const int budget = static_cast<int>(kLevelLimit + 300.0) * kFramesPerSecond;
    bool emptied = false, knocked = false;
    std::size_t showsBefore = 0;
    int potionsPaid = 0;
    bool done = false;
    for (int frame = 0; frame < budget && !done; ++frame) {
        CharacterControls* controls = CharacterControls::instance.Get();
        Character4D* hero = controls ? controls->Character.Get() : nullptr;
        const bool inBattle = engine::Scenes::CurrentScene().name == SceneNames::SampleScene;
        if (inBattle && hero && hero->IsAlive() && !emptied && AdsOnScene::_internal) {
            // The bag out of potions, and the offer brought up now rather than in half a minute.
            emptied = true;
            Inventory::UseItem(item_names::kPotion, Inventory::CountItem(item_names::kPotion));
            AdsOnScene::_internal->timerPotion = 0.0f;
        }
        if (emptied && !knocked && hero && hero->IsAlive() && delvetest::Shown("AdOfferPotion")) {
            knocked = true;
            showsBefore = harness.ads().shows.size();
            hero->curHealth = 0.25f * hero->StartHealth;
        }
        const int before = inBattle ? Inventory::CountItem(item_names::kPotion) : 0;
        bot.Step();
        done = bot.done();
        harness.StepFrames(1);
        if (knocked && inBattle && engine::Scenes::CurrentScene().name == SceneNames::SampleScene)
            potionsPaid += std::max(0, Inventory::CountItem(item_names::kPotion) - before);
    }
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(done) << "the run did not end";
    ASSERT_TRUE(knocked) << "the potion offer never came up";
    ASSERT_EQ(bot.reports().size(), 1u);
    const bot::LevelReport& level = bot.reports().front();
    EXPECT_GT(harness.ads().shows.size(), showsBefore) << "the offer's video was asked for";
    EXPECT_GE(potionsPaid, 2) << "the offer pays two to four potions";
    EXPECT_GE(level.videos, 1);
    EXPECT_GE(level.potions, 1) << "and one of them was drunk at once";
}

}  // namespace
