/*
 * Formats the bot's arena figures as text, one line per stage and one for the run, from shared
 * helpers for counts, times and shares. The summary adds up wins, kills, respawns and gold from
 * the stage reports, while the records, items, worn gear and game time come from the ArenaSummary
 * it is given.
 */
#include "bot/arena_report.h"

#include <cmath>
#include <cstdio>

namespace bot {
namespace {

// Only exactly 1 takes the singular: "1 kill", but "0 kills" and "2 kills".
std::string Count(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

// Rounds to the nearest whole percent: 0.637 gives "64%", and 0.996 already reads "100%".
std::string Percent(float share) {
    return std::to_string(std::lround(share * 100.0f)) + "%";
}

// The last report speaks for the run's end. Without any report the stage number is 0 and the
// health reads 100%, so an empty list is fine here.
std::string Ending(const std::vector<StageReport>& stages, ArenaEnd end) {
    const int last = stages.empty() ? 0 : stages.back().stage;
    switch (end) {
        case ArenaEnd::StageLimit:
            return "home at the stage limit";
        case ArenaEnd::LowHealth:
            return "home at " + Percent(stages.empty() ? 1.0f : stages.back().health) + " health";
        case ArenaEnd::Fell:
            return "fell in stage " + std::to_string(last);
        case ArenaEnd::GaveUp:
            return "gave up stage " + std::to_string(last);
        case ArenaEnd::Stopped:
            return "stopped: the run took longer than its time limit";
    }
    return "?";
}

}  // namespace

std::string StageLine(const StageReport& s) {
    std::string line = "arena stage " + std::to_string(s.stage) + " (level " + std::to_string(s.level) +
                       "): " + LevelEndWord(s.end) + " in " + Seconds(s.gameSeconds) + ", " +
                       Count(s.kills, "kill", "kills") + ", " + std::to_string(std::lround(s.gold)) +
                       " gold, " + Count(s.items, "item", "items") + ", " + Percent(s.health) + " health";
    // Named only when there were some, so the line otherwise ends with the health.
    if (s.respawns > 0) line += ", " + Count(s.respawns, "respawn", "respawns");
    return line;
}

std::string ArenaSummaryLine(const std::vector<StageReport>& stages, const ArenaSummary& run,
                             double realSeconds) {
    long long won = 0, kills = 0, respawns = 0;
    // Summed unrounded and rounded once in the line below: two stages of 10.4 gold each say 10 in
    // their own lines, but the summary says 21.
    float gold = 0.0f;
    for (const StageReport& s : stages) {
        won += s.end == LevelEnd::Won;
        kills += s.kills;
        respawns += s.respawns;
        gold += s.gold;  // the arena pays what its stages added, however the run ends
    }
    std::string line = "arena: " + Count(won, "stage", "stages") + " won from stage " +
                       std::to_string(run.startStage) + ", record " + std::to_string(run.recordAfter) +
                       " (was " + std::to_string(run.recordBefore) + "), " + Ending(stages, run.end) + ", " +
                       Count(kills, "kill", "kills") + ", " + std::to_string(std::lround(gold)) + " gold, " +
                       Count(run.items, "item", "items") + ", " + std::to_string(run.worn) + " worn, " +
                       Count(respawns, "respawn", "respawns") + ", " + Seconds(run.gameSeconds) +
                       " of game time";
    // Also keeps the division below from a zero time. 600 game seconds in 12 real ones add "; 50
    // game seconds per real second (12.00 s real)".
    if (realSeconds > 0.0) {
        char speed[96];
        std::snprintf(speed, sizeof speed, "; %.0f game seconds per real second (%.2f s real)",
                      run.gameSeconds / realSeconds, realSeconds);
        line += speed;
    }
    return line;
}

}  // namespace bot
