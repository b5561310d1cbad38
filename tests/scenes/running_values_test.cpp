// Readers that keep a running value restore it from the store and leave it as
// it is when the key is absent, so in a fresh process that value is the key's
// default: it must agree with the key table, or a first start would read
// something other than what the table promises.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "persistence/currency.h"
#include "persistence/save_keys.h"
#include "persistence/time_manager.h"
#include "presentation/sound_manager.h"

namespace {

TEST(RunningValues, StartAtTheKeyTablesDefaults) {
    EXPECT_EQ(GameManager::lvlGeneral, keys::lvlGeneral.whenAbsent);
    EXPECT_EQ(GameManager::lvlMax, keys::lvlMax.whenAbsent);
    EXPECT_EQ(GameManager::recordLvlArena, keys::recordLvlArena.whenAbsent);
    EXPECT_EQ(GameManager::level_count, keys::level_count.whenAbsent);
    EXPECT_EQ(Currency::gold, keys::gold.whenAbsent);
    EXPECT_EQ(Currency::gems, keys::gems.whenAbsent);
    EXPECT_EQ(Currency::runeUpgrade, keys::runeUpgrade.whenAbsent);
    EXPECT_EQ(Currency::legEssence, keys::legEssence.whenAbsent);
    EXPECT_EQ(Currency::spareParts, keys::spareParts.whenAbsent);
    for (int n = 0; n < Currency::kRuneKinds; ++n)
        EXPECT_EQ(Currency::Rune[n], keys::Rune.WhenAbsent(n)) << n;
    EXPECT_EQ(TimeManager::currentTime, keys::currentTime.whenAbsent);
    EXPECT_EQ(TimeManager().curTime, keys::curTime.whenAbsent);
    EXPECT_EQ(SoundManager::muteMusic, keys::muteMusic.whenAbsent);
    EXPECT_EQ(SoundManager::muteSound, keys::muteSound.whenAbsent);
    EXPECT_EQ(Tutorial::isOverTut, keys::isOverTut.whenAbsent);
    EXPECT_EQ(Tutorial::isOverTutBattle, keys::isOverTutBattle.whenAbsent);
}

}  // namespace
