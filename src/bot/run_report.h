#pragma once
/// What the bot tells of its run: one line per level as it ends, and a
/// summary at the end with the speed of the run (game seconds per real
/// second, which the program measures; the bot itself never reads a clock).

#include <string>
#include <vector>

namespace bot {

/// How a level ended for the bot.
enum class LevelEnd {
    Won,     ///< through the portal, rewards paid
    Died,    ///< the hero fell; back to the hub with nothing
    GaveUp,  ///< the time ran out; left through the exit panel
};

/// One level as the bot played it.
struct LevelReport {
    int level = 0;  ///< `lvlGeneral` of the battle
    LevelEnd end = LevelEnd::Won;
    double gameSeconds = 0.0;  ///< from the battle's start to leaving it
    int kills = 0;             ///< enemies seen to die
    float gold = 0.0f;         ///< gold picked up in the level (paid only when won)
    int items = 0;             ///< items the level brought into the bag
    int worn = 0;              ///< of the bag's gear, items put on in the hub after the level
    int potions = 0;           ///< potions drunk
    int deaths = 0;
    int stuck = 0;  ///< times the hero got stuck and stepped aside
};

/// "won", "died" or "gave up".
const char* LevelEndWord(LevelEnd end);
/// "level 2: won in 84.3 s, 11 kills, 35 gold, 2 items, 1 worn, 0 deaths".
std::string LevelLine(const LevelReport& report);
/// The run in one line; `realSeconds` <= 0 leaves the speed out; `wornBeforeLevels`
/// counts the items put on in the hub before the first level.
std::string SummaryLine(const std::vector<LevelReport>& levels, double gameSeconds, double realSeconds,
                        int wornBeforeLevels = 0);

}  // namespace bot
