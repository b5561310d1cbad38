// The bot plays arena runs headless from a save whose record is stage 5, so
// the arena panel starts them at stage 2 (level 7), each stage three levels
// harder. A strong hero plays the stages asked for, going on from each
// next-stage panel and taking the winnings home after the last, and the
// record the panel shows afterwards moves up; a hero knocked low at a
// stage's end takes the winnings home; a hero with its starting kit takes
// the respawn the lose panel offers and falls at last, and the arena still
// pays what its stages won. A save that has not unlocked level 6 is refused.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "bot/arena_report.h"
#include "bot/arena_run.h"
#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/panel_arena.h"
#include "flow/tutorial.h"
#include "items/inventory.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kFramesPerSecond = 60;
constexpr double kStageLimit = 600.0;  // game seconds the bot gives a stage
constexpr int kMostStages = 20;        // stages a run is given frames for
constexpr float kKnockedTo = 0.3f;     // share of its health, below the bot's mark to go on
// Gear far above the arena's stages, waiting in the bag: the bot puts it on before the run.
constexpr const char* kStrongGear[] = {"Delve.Sword.Broad.Legendary", "Delve.Armor.Plate.Legendary",
                                       "Delve.Helmet.Great.Legendary", "Delve.Shield.Tower.Legendary"};
constexpr int kStrongGearLevel = 30;
constexpr const char* kBagPanel = "InventoryPanel";

/// Whether the scene has an object of that name, shown or hidden.
bool HasObject(std::string_view name) {
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (object->name == name) return true;
    }
    return false;
}

class ArenaRunTest : public ::testing::Test {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    /// A save past the tours with `lvlMax` and the arena record as given.
    static void SaveWith(int lvlMax, int record) {
        GameManager::lvlMax = lvlMax;
        GameManager::recordLvlArena = record;
        Tutorial::isOverTut = true;
        Tutorial::isOverTutBattle = true;
    }

    /// Plays the run from start-up until it is done or the frames run out; false if they ran out.
    /// With `gearLevel` above 0, the strong gear of that level goes into the bag when the hub
    /// first shows one. `meddle` runs before every step.
    bool Play(bot::ArenaRun& run, int gearLevel, const std::function<void()>& meddle = {}) {
        engine::Scenes::LoadScene(kFirstScene);
        bool given = gearLevel <= 0;
        const int maxFrames = static_cast<int>(kMostStages * (kStageLimit + 60.0)) * kFramesPerSecond;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!given && engine::Scenes::CurrentScene().name == SceneNames::Hub && HasObject(kBagPanel)) {
                given = true;
                for (const char* item : kStrongGear) Inventory::AddItem(item, gearLevel, 1);
            }
            if (meddle) meddle();
            run.Step();
            if (run.done()) return true;
            harness.StepFrames(1);
        }
        return false;
    }

    bot::ArenaSettings Settings(int stages) {
        bot::ArenaSettings settings;
        settings.stages = stages;
        settings.levelTimeLimit = kStageLimit;
        settings.say = [this](const std::string& line) { lines.push_back(line); };
        return settings;
    }

    /// The lines told, one a line, for the failure messages.
    std::string Told() const {
        std::string told;
        for (const std::string& line : lines) told += line + "\n";
        return told;
    }

    /// Every stage told in the program's words, and the run's summary.
    void ExpectTheWords(const bot::ArenaRun& run) {
        ASSERT_EQ(run.stages().size(), lines.size());
        const std::regex stage(
            R"(arena stage \d+ \(level \d+\): (won|died|gave up) in \d+\.\d s, \d+ kills?, \d+ gold, \d+ items?, \d+% health(, \d+ respawns?)?)");
        for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, stage)) << l;
        const std::string sum = run.Summary(0.0);
        const std::regex summary(
            R"(arena: \d+ stages? won from stage 2, record \d+ \(was 5\), [^,]+, \d+ kills?, \d+ gold, \d+ items?, \d+ worn, \d+ respawns?, \d+\.\d s of game time)");
        EXPECT_TRUE(std::regex_match(sum, summary)) << sum;
    }

    /// The gold of the stages told, which the arena pays however the run ends.
    static float StagesGold(const bot::ArenaRun& run) {
        float gold = 0.0f;
        for (const bot::StageReport& stage : run.stages()) gold += stage.gold;
        return gold;
    }

    delvetest::GameHarness harness;
    std::vector<std::string> lines;
};

TEST_F(ArenaRunTest, AStrongHeroPlaysTheStagesAskedForFromStageTwoAndTheRecordMovesUp) {
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    SaveWith(9, 5);
    bot::ArenaRun run(Settings(5));
    ASSERT_TRUE(Play(run, kStrongGearLevel)) << "the run did not end";
    ASSERT_TRUE(run.refusal().empty()) << run.refusal();
    ASSERT_FALSE(run.stopped());
    ExpectTheWords(run);

    const bot::ArenaSummary& summary = run.summary();
    EXPECT_EQ(summary.startStage, 2) << "the record less three";
    EXPECT_EQ(summary.recordBefore, 5);
    ASSERT_EQ(summary.end, bot::ArenaEnd::StageLimit) << Told() << run.Summary(0.0);
    std::vector<int> stages, levels;
    std::vector<bool> wentOn;
    for (const bot::StageReport& stage : run.stages()) {
        stages.push_back(stage.stage);
        levels.push_back(stage.level);
        wentOn.push_back(stage.wentOn);
        EXPECT_EQ(stage.end, bot::LevelEnd::Won) << Told();
        EXPECT_GT(stage.kills, 0) << Told();
        EXPECT_GE(stage.items, 1) << "each stage won adds its reward item: " << Told();
        EXPECT_FLOAT_EQ(stage.gold, static_cast<float>(2 * stage.stage + 5)) << Told();
    }
    EXPECT_EQ(stages, (std::vector<int>{2, 3, 4, 5, 6})) << Told();
    EXPECT_EQ(levels, (std::vector<int>{7, 10, 13, 16, 19})) << Told();
    EXPECT_EQ(wentOn, (std::vector<bool>{true, true, true, true, false})) << "home after the fifth";

    // Home with the winnings: the wallet and the bag have them, and the arena unlocks no level.
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
    EXPECT_FALSE(GameManager::arena) << "the run is over";
    EXPECT_EQ(GameManager::lvlMax, 9);
    EXPECT_FLOAT_EQ(Currency::gold, StagesGold(run));
    EXPECT_GE(summary.items, 5) << run.Summary(0.0);
    // Stage 6 beat the record of 5: the panel shows it, and the next run starts a stage later.
    EXPECT_EQ(summary.recordAfter, 6) << run.Summary(0.0);
    EXPECT_EQ(GameGPS::Get(keys::recordLvlArena), 6);
    EXPECT_EQ(PanelArena::startLvl, 3);
    EXPECT_FALSE(delvetest::Shown("ArenaPanel")) << "the bot closed the panel it read";
}

TEST_F(ArenaRunTest, AHeroKnockedLowAtAStagesEndTakesTheWinningsHome) {
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    SaveWith(9, 5);
    bot::ArenaRun run(Settings(0));  // no stage limit: on while its health allows
    bool knocked = false;
    ASSERT_TRUE(Play(run, kStrongGearLevel, [&knocked] {
        // Stage 3 won, the next-stage panel open: the hero's health falls below the bot's mark.
        CharacterControls* controls = CharacterControls::instance.Get();
        if (knocked || !controls || GameManager::curLvlArena != 3 || !delvetest::Shown("PanelNextStage"))
            return;
        Character4D* hero = controls->Character.Get();
        if (!hero) return;
        hero->curHealth = kKnockedTo * hero->StartHealth;
        knocked = true;
    }));
    ASSERT_TRUE(knocked) << Told();
    ExpectTheWords(run);
    EXPECT_EQ(run.summary().end, bot::ArenaEnd::LowHealth) << Told();
    ASSERT_EQ(run.stages().size(), 2u) << Told();
    EXPECT_TRUE(run.stages()[0].wentOn);
    EXPECT_FALSE(run.stages()[1].wentOn);
    EXPECT_EQ(run.stages()[1].end, bot::LevelEnd::Won);
    EXPECT_NEAR(run.stages()[1].health, kKnockedTo, 0.01f);
    EXPECT_NE(run.Summary(0.0).find(", home at 30% health, "), std::string::npos) << run.Summary(0.0);
    EXPECT_FLOAT_EQ(Currency::gold, StagesGold(run));
    EXPECT_EQ(run.summary().recordAfter, 5) << "stages below the record leave it where it was";
}

TEST_F(ArenaRunTest, AHeroInItsStartingKitTakesItsRespawnAndFallsWithTheWinningsPaid) {
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    SaveWith(9, 5);
    bot::ArenaRun run(Settings(0));
    ASSERT_TRUE(Play(run, 0)) << "the run did not end";
    ASSERT_FALSE(run.stopped()) << Told();
    ExpectTheWords(run);
    ASSERT_EQ(run.summary().end, bot::ArenaEnd::Fell) << Told() << run.Summary(0.0);
    const bot::StageReport& last = run.stages().back();
    EXPECT_EQ(last.end, bot::LevelEnd::Died);
    EXPECT_EQ(last.respawns, 1) << "the lose panel offers one respawn a stage: " << Told();
    EXPECT_EQ(last.health, 0.0f);
    for (std::size_t i = 0; i + 1 < run.stages().size(); ++i) {
        EXPECT_TRUE(run.stages()[i].wentOn) << Told();
        EXPECT_GE(run.stages()[i].health, bot::ArenaRun::kGoOnHealth) << Told();
    }
    // Falling ends the run as collecting does: the stages won are paid, the carried health cleared.
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
    EXPECT_FALSE(GameManager::arena);
    EXPECT_FLOAT_EQ(Currency::gold, StagesGold(run));
    EXPECT_EQ(GameGPS::Get(keys::curHealthArena), 0.0f);
}

TEST_F(ArenaRunTest, ASaveBelowLevelSixIsRefusedInOneLineWithoutABattle) {
    SaveWith(5, 5);
    bot::ArenaRun run(Settings(3));
    ASSERT_TRUE(Play(run, 0));
    EXPECT_NE(run.refusal().find("the arena opens once level 6 is unlocked"), std::string::npos)
        << run.refusal();
    EXPECT_NE(run.refusal().find("up to level 5"), std::string::npos) << run.refusal();
    EXPECT_EQ(run.refusal().find('\n'), std::string::npos);
    EXPECT_TRUE(run.stages().empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine::Scenes::CurrentScene().name, SceneNames::Hub);
    EXPECT_EQ(GameManager::level_count, 0) << "no battle was started";
}

}  // namespace
