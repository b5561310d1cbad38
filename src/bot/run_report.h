#pragma once
/// What the bot tells of its run: one line per level as it ends, and a
/// summary at the end with the speed of the run (game seconds per real
/// second, which the program measures; the bot itself never reads a clock).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bot {

/// How a level ended for the bot.
enum class LevelEnd {
    Won,     ///< through the portal, rewards paid
    Died,    ///< the hero fell; back to the hub with nothing
    GaveUp,  ///< the time ran out; left through the exit panel
};

/// What the bot did in the hub in one stay (or before the first level).
struct HubDeeds {
    int worn = 0;           ///< of the bag's gear, items put on
    int crafts = 0;         ///< items crafted
    int upgradesTried = 0;  ///< upgrades paid for
    int upgrades = 0;       ///< of those, the ones that took
    int disassembled = 0;   ///< items taken apart
    int claims = 0;         ///< quest rewards claimed
    int videos = 0;         ///< rewarded videos watched to the end (in battle: the respawns)
    int runesBought = 0;    ///< runes bought in the shop
    int chests = 0;         ///< shop chests opened (the free one a video pays)

    HubDeeds& operator+=(const HubDeeds& other);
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
    int crafts = 0;            ///< items crafted in the hub after the level
    int upgradesTried = 0;     ///< upgrades paid for there
    int upgrades = 0;          ///< of those, the ones that took
    int disassembled = 0;      ///< items taken apart there
    int claims = 0;            ///< quest rewards claimed there
    int videos = 0;       ///< rewarded videos watched: the respawns in the level, and in the hub after it
    int runesBought = 0;  ///< runes bought there
    int chests = 0;       ///< shop chests opened there
    int potions = 0;      ///< potions drunk
    int deaths = 0;
    int respawns = 0;  ///< of the deaths, those the lose panel's respawn (a video) undid
    int stuck = 0;     ///< times the hero got stuck and stepped aside
    /// The seed the level was built from (`--seed-level L:S` builds it again); none when unknown.
    std::optional<std::uint32_t> seed;
};

/// "won", "died" or "gave up".
const char* LevelEndWord(LevelEnd end);
/// "level 2: won in 84.3 s, 11 kills, 35 gold, 2 items, 1 worn, 1 craft, 1 of 2 upgrades,
/// 3 disassembled, 2 claims, 3 videos, 1 rune bought, 1 chest opened, 0 deaths" (what the hub
/// stay after the level did comes after the items; the videos count the level's respawns too).
std::string LevelLine(const LevelReport& report);
/// The run in one line; `realSeconds` <= 0 leaves the speed out; `beforeLevels`
/// is what the hub stay before the first level did.
std::string SummaryLine(const std::vector<LevelReport>& levels, double gameSeconds, double realSeconds,
                        const HubDeeds& beforeLevels = {});

}  // namespace bot
