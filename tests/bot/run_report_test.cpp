// The bot's level lines and its summary: what a level brought, what was put
// on, crafted, upgraded and taken apart in the hub after it, and the potions
// drunk, in the words the program prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/run_report.h"

namespace {

TEST(BotRunReport, ALevelLineTellsItsItemsAndWhatWasWornAndTheSummaryAddsThemUp) {
    bot::LevelReport won;
    won.level = 3;
    won.gameSeconds = 247.64;
    won.kills = 13;
    won.gold = 6.2f;
    won.items = 2;
    won.worn = 1;
    won.potions = 3;
    EXPECT_EQ(bot::LevelLine(won),
              "level 3: won in 247.6 s, 13 kills, 6 gold, 2 items, 1 worn, 0 crafts, 0 of 0 upgrades, "
              "0 disassembled, 0 deaths");

    bot::LevelReport died;
    died.level = 4;
    died.end = bot::LevelEnd::Died;
    died.gameSeconds = 30.0;
    died.kills = 1;
    died.gold = 40.0f;
    died.items = 1;
    died.potions = 1;
    died.deaths = 1;
    died.stuck = 2;
    died.crafts = 1;
    died.upgradesTried = 1;
    died.upgrades = 1;
    died.disassembled = 3;
    EXPECT_EQ(bot::LevelLine(died),
              "level 4: died in 30.0 s, 1 kill, 40 gold, 1 item, 0 worn, 1 craft, 1 of 1 upgrade, "
              "3 disassembled, 1 death, stuck 2 times");

    // Gold only of the won levels; the hub's counts add what was done before the first level.
    bot::HubDeeds before;
    before.worn = 2;
    before.crafts = 2;
    before.upgradesTried = 2;
    before.upgrades = 1;
    before.disassembled = 4;
    EXPECT_EQ(bot::SummaryLine({won, died}, 300.0, 0.0, before),
              "autoplay: 2 levels played, 1 won, 300.0 s of game time, 14 kills, 6 gold earned, 3 items, "
              "3 worn, 3 crafts, 2 of 3 upgrades, 7 disassembled, 4 potions drunk, 1 death");
    EXPECT_EQ(bot::SummaryLine({}, 0.0, 0.0),
              "autoplay: 0 levels played, 0 won, 0.0 s of game time, 0 kills, 0 gold "
              "earned, 0 items, 0 worn, 0 crafts, 0 of 0 upgrades, 0 disassembled, 0 potions drunk, "
              "0 deaths");
    const std::string timed = bot::SummaryLine({won}, 500.0, 2.0);
    EXPECT_NE(timed.find(", 3 potions drunk, 0 deaths;"), std::string::npos) << timed;
    EXPECT_NE(timed.find("; 250 game seconds per real second (2.00 s real)"), std::string::npos) << timed;
}

}  // namespace
