#pragma once
/// What the bot tells of an arena run: one line per stage as it ends, and a
/// summary once it is home, with the record the arena panel then shows.

#include <string>
#include <vector>

#include "bot/run_report.h"

namespace bot {

/// One arena stage as the bot played it.
struct StageReport {
    int stage = 0;  ///< the arena stage (`curLvlArena`)
    int level = 0;  ///< the level it is fought at (`lvlGeneral`)
    LevelEnd end = LevelEnd::Won;
    double gameSeconds = 0.0;  ///< from the stage's start to leaving it
    int kills = 0;
    float gold = 0.0f;    ///< gold the stage added to the run's winnings
    int items = 0;        ///< items the stage added to the run's winnings
    float health = 1.0f;  ///< the hero's share of its health at the end, 0 to 1
    int respawns = 0;     ///< respawns taken on the lose panel
    bool wentOn = false;  ///< won, and on to the next stage
};

/// Why an arena run ended.
enum class ArenaEnd {
    StageLimit,  ///< the stages asked for were won: the winnings taken home
    LowHealth,   ///< too little health to risk another stage: the winnings taken home
    Fell,        ///< the hero fell with no respawn left (the winnings are still paid)
    GaveUp,      ///< a stage ran out of time
    Stopped,     ///< the run went on past its time limit
};

/// The run as a whole.
struct ArenaSummary {
    int startStage = 0;    ///< the stage the run started at
    int recordBefore = 0;  ///< the record the arena panel showed before the run
    int recordAfter = 0;   ///< and after it
    ArenaEnd end = ArenaEnd::StageLimit;
    int items = 0;  ///< items the run paid into the bag
    int worn = 0;   ///< of those, put on in the hub afterwards
    double gameSeconds = 0.0;
};

/// "arena stage 3 (level 10): won in 48.2 s, 12 kills, 11 gold, 1 item, 64% health".
std::string StageLine(const StageReport& stage);
/// "arena: 3 stages won from stage 2, record 5 (was 5), home at the stage limit, …";
/// `realSeconds` <= 0 leaves the speed out.
std::string ArenaSummaryLine(const std::vector<StageReport>& stages, const ArenaSummary& run,
                             double realSeconds);

}  // namespace bot
