/*
 * Turns the counters of a run into English text; it prints nothing and keeps nothing between
 * calls. LevelLine words one report, while SummaryLine adds up a list of them and words the
 * totals. Both pass the hub counters through DeedsOf and Deeds, so that stretch reads the same in
 * either line.
 */
#include "bot/run_report.h"

#include <cmath>
#include <cstdio>

namespace bot {
namespace {

// The singular goes with exactly 1, so zero reads "0 kills".
std::string Count(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Rounds to the nearest whole number, halves away from zero: 34.5 reads "35 gold".
std::string Gold(float gold) {
    return std::to_string(std::lround(gold)) + " gold";
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

/// ", 1 worn, 1 craft, 2 of 3 upgrades, 7 disassembled, 2 claims, 3 videos, 1 rune bought,
/// 1 chest opened".
std::string Deeds(const HubDeeds& d) {
    // The text brings its own leading comma, so callers append it directly. The noun follows the
    // number tried, not the number that took: "0 of 1 upgrade", "1 of 2 upgrades".
    return ", " + std::to_string(d.worn) + " worn, " + Count(d.crafts, "craft", "crafts") + ", " +
           std::to_string(d.upgrades) + " of " + Count(d.upgradesTried, "upgrade", "upgrades") + ", " +
           std::to_string(d.disassembled) + " disassembled, " + Count(d.claims, "claim", "claims") + ", " +
           Count(d.videos, "video", "videos") + ", " + Count(d.runesBought, "rune", "runes") + " bought, " +
           Count(d.chests, "chest", "chests") + " opened";
}

// The values are matched to the fields by position, so they must keep the order in which HubDeeds
// declares them, upgradesTried before upgrades. All are ints, so a swap would compile unnoticed.
HubDeeds DeedsOf(const LevelReport& r) {
    return {r.worn,   r.crafts, r.upgradesTried, r.upgrades, r.disassembled,
            r.claims, r.videos, r.runesBought,   r.chests};
}

}  // namespace

// A counter added to HubDeeds needs a line here and a place in DeedsOf, or the summary leaves it
// out.
HubDeeds& HubDeeds::operator+=(const HubDeeds& other) {
    worn += other.worn;
    crafts += other.crafts;
    upgradesTried += other.upgradesTried;
    upgrades += other.upgrades;
    disassembled += other.disassembled;
    claims += other.claims;
    videos += other.videos;
    runesBought += other.runesBought;
    chests += other.chests;
    return *this;
}

const char* LevelEndWord(LevelEnd end) {
    switch (end) {
        case LevelEnd::Won:
            return "won";
        case LevelEnd::Died:
            return "died";
        case LevelEnd::GaveUp:
            return "gave up";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string LevelLine(const LevelReport& r) {
    std::string line = "level " + std::to_string(r.level) + ": " + LevelEndWord(r.end) + " in " +
                       Seconds(r.gameSeconds) + ", " + Count(r.kills, "kill", "kills") + ", " + Gold(r.gold) +
                       ", " + Count(r.items, "item", "items") + Deeds(DeedsOf(r)) + ", " +
                       Count(r.deaths, "death", "deaths");
    if (r.stuck > 0) line += ", stuck " + Count(r.stuck, "time", "times");
    // Tests whether a seed is present, not its value, so seed 0 is printed too.
    if (r.seed) line += ", seed " + std::to_string(*r.seed);
    return line;
}

std::string SummaryLine(const std::vector<LevelReport>& levels, double gameSeconds, double realSeconds,
                        const HubDeeds& beforeLevels) {
    long long won = 0, kills = 0, items = 0, potions = 0, deaths = 0;
    // Starts from the stay before the first level, which has no LevelReport of its own.
    HubDeeds deeds = beforeLevels;
    float gold = 0.0f;
    for (const LevelReport& r : levels) {
        won += r.end == LevelEnd::Won;
        kills += r.kills;
        items += r.items;
        deeds += DeedsOf(r);
        potions += r.potions;
        deaths += r.deaths;
        if (r.end == LevelEnd::Won) gold += r.gold;  // what reached the wallet
    }
    std::string line = "autoplay: " + Count(static_cast<long long>(levels.size()), "level", "levels") +
                       " played, " + std::to_string(won) + " won, " + Seconds(gameSeconds) +
                       " of game time, " + Count(kills, "kill", "kills") + ", " + Gold(gold) + " earned, " +
                       Count(items, "item", "items") + Deeds(deeds) + ", " +
                       Count(potions, "potion", "potions") + " drunk, " + Count(deaths, "death", "deaths");
    // Keeps the division from a zero time. With 600 game seconds in 2.5 real ones the text is ";
    // 240 game seconds per real second (2.50 s real)".
    if (realSeconds > 0.0) {
        char speed[96];
        std::snprintf(speed, sizeof speed, "; %.0f game seconds per real second (%.2f s real)",
                      gameSeconds / realSeconds, realSeconds);
        line += speed;
    }
    return line;
}

}  // namespace bot
