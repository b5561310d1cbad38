// The bot's arena lines: a stage as it ends, and the run's summary with the
// way it ended, in the words the program prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/arena_report.h"

namespace {

// Makes a report whose numbers follow from the stage, so expected lines can be worked out by hand:
// stage 3 is level 10 and pays 11 gold. Only a won stage has gold and an item.
bot::StageReport Stage(int stage, bot::LevelEnd end, float health, int respawns = 0) {
    bot::StageReport s;
    s.stage = stage;
    s.level = 3 * stage + 1;
    s.end = end;
    s.gameSeconds = 48.24;
    s.kills = 12;
    s.gold = end == bot::LevelEnd::Won ? static_cast<float>(2 * stage + 5) : 0.0f;
    s.items = end == bot::LevelEnd::Won ? 1 : 0;
    s.health = health;
    s.respawns = respawns;
    return s;
}

TEST(BotArenaReport, AStageLineTellsTheStageItsLevelAndTheHealthLeft) {
    // Covers the rounding, 48.24 to 48.2 and 0.644 to 64%, and the singular "1 item". With no
    // respawns, that part is left out altogether.
    EXPECT_EQ(bot::StageLine(Stage(3, bot::LevelEnd::Won, 0.644f)),
              "arena stage 3 (level 10): won in 48.2 s, 12 kills, 11 gold, 1 item, 64% health");
    // A lost stage still prints its zero gold and items, in the plural, and one respawn adds the
    // last part.
    EXPECT_EQ(bot::StageLine(Stage(4, bot::LevelEnd::Died, 0.0f, 1)),
              "arena stage 4 (level 13): died in 48.2 s, 12 kills, 0 gold, 0 items, 0% health, 1 respawn");
}

TEST(BotArenaReport, TheSummaryAddsTheStagesUpAndSaysHowTheRunEnded) {
    const std::vector<bot::StageReport> won{Stage(2, bot::LevelEnd::Won, 0.9f),
                                            Stage(3, bot::LevelEnd::Won, 0.31f, 1)};
    // Both longer lists copy the two won stages, so the stages won and the gold, 9 + 11 = 20, are
    // the same in every case.
    std::vector<bot::StageReport> fell = won;
    fell.push_back(Stage(4, bot::LevelEnd::Died, 0.0f, 1));
    std::vector<bot::StageReport> gaveUp = won;
    gaveUp.push_back(Stage(4, bot::LevelEnd::GaveUp, 0.5f));
    struct Case {
        bot::ArenaEnd end;
        const std::vector<bot::StageReport>* stages;
        const char* ending;
    };
    // The 31% in the low health ending comes from the last stage's health of 0.31, and the stage 4
    // in two others from the stage added last.
    const Case cases[] = {
        {bot::ArenaEnd::StageLimit, &won, "home at the stage limit"},
        {bot::ArenaEnd::LowHealth, &won, "home at 31% health"},
        {bot::ArenaEnd::Fell, &fell, "fell in stage 4"},
        {bot::ArenaEnd::GaveUp, &gaveUp, "gave up stage 4"},
        {bot::ArenaEnd::Stopped, &gaveUp, "stopped: the run took longer than its time limit"},
    };
    for (const Case& c : cases) {
        bot::ArenaSummary run;
        run.startStage = 2;
        run.recordBefore = 5;
        run.recordAfter = 5;
        run.end = c.end;
        run.items = 2;
        run.worn = 1;
        run.gameSeconds = 152.44;
        // Lost stages count as well: two stages give 24 kills, three give 36.
        const long long kills = 12 * static_cast<long long>(c.stages->size());
        // Stage 3 brings one respawn to every list, and only the fall in stage 4 adds a second.
        const int respawns = c.stages == &fell ? 2 : 1;
        // Zero real seconds leaves out the speed part at the end of the line.
        EXPECT_EQ(bot::ArenaSummaryLine(*c.stages, run, 0.0),
                  "arena: 2 stages won from stage 2, record 5 (was 5), " + std::string(c.ending) + ", " +
                      std::to_string(kills) + " kills, 20 gold, 2 items, 1 worn, " +
                      std::to_string(respawns) + (respawns == 1 ? " respawn" : " respawns") +
                      ", 152.4 s of game time");
    }
    // The end is not set here, so the expected "home at the stage limit" also pins the default of
    // ArenaSummary.
    bot::ArenaSummary run;
    run.startStage = 1;
    run.recordBefore = 1;
    run.recordAfter = 2;
    run.gameSeconds = 100.0;
    // 100 game seconds in 0.5 real ones give the 200 per second. Unlike a stage line, the summary
    // prints its respawns even when there are none.
    EXPECT_EQ(
        bot::ArenaSummaryLine({Stage(1, bot::LevelEnd::Won, 1.0f)}, run, 0.5),
        "arena: 1 stage won from stage 1, record 2 (was 1), home at the stage limit, 12 kills, 7 gold, 0 "
        "items, 0 worn, 0 respawns, 100.0 s of game time; 200 game seconds per real second (0.50 s real)");
}

}  // namespace
