// Which level the bot fights next: the top until it has lost there twice in
// a row, then a few lower levels won for their pay before the top again, and
// further back while even those are lost.
#include <gtest/gtest.h>

#include <vector>

#include "bot/level_choice.h"

namespace {

struct Played {
    bool won;
    int expectNext;  // the level chosen after it
};

struct Story {
    const char* what;
    int top;  // the highest open level before the first level
    std::vector<Played> played;
};

TEST(BotLevelChoice, StepsBackAfterLosingAtTheTopAndComesBackAfterWinningBelowIt) {
    const std::vector<Story> stories = {
        {"wins climb level by level", 10, {{true, 11}, {true, 12}, {true, 13}}},
        {"one loss is tried again", 10, {{false, 10}, {true, 11}}},
        {"two losses go three back; three wins there, then the top",
         10,
         {{false, 10}, {false, 7}, {true, 7}, {true, 7}, {true, 10}}},
        {"a win at the top resets the count",
         10,
         {{false, 10}, {false, 7}, {true, 7}, {true, 7}, {true, 10}, {true, 11}, {false, 11}, {false, 8}}},
        {"a loss back there goes twice as far",
         20,
         {{false, 20}, {false, 17}, {false, 14}, {true, 14}, {true, 14}, {false, 8}, {true, 8}}},
        {"never below level 1", 3, {{false, 3}, {false, 1}, {false, 1}, {true, 1}}},
        {"at level 1 there is nowhere to go back to", 1, {{false, 1}, {false, 1}, {false, 1}}},
    };
    for (const Story& story : stories) {
        bot::LevelChoice choice;
        int top = story.top;
        int level = choice.Next(top);
        ASSERT_EQ(level, top) << story.what;
        for (std::size_t n = 0; n < story.played.size(); ++n) {
            const Played& p = story.played[n];
            choice.Ended(level, top, p.won);
            if (p.won && level == top) ++top;  // a win at the top opens the next
            level = choice.Next(top);
            EXPECT_EQ(level, p.expectNext) << story.what << ", after level " << n + 1;
            // Struggling after any loss, and while the way back is not over.
            EXPECT_EQ(choice.struggling(), !p.won || level < top) << story.what << ", after level " << n + 1;
        }
    }
}

}  // namespace
