// The combatant: stats by level, the strength text, how damage and healing
// are taken (armor, dodge, boss resistance, the aura's self-damage), the
// truce, regeneration, invisibility, bleeding at any frame rate, and the
// hero's health when a battle starts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "combat/damage_hp_calculator.h"
#include "combat_fixture.h"
#include "flow/panel_select_diff.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/random.h"
#include "presentation/vt.h"

namespace {

using combattest::CombatTest;
using engine::Vector3;

// ---- stats by level ----------------------------------------------------------

TEST(DamageHPCalculator, GrowsByTheStepsOfEachStageOfLevels) {
    DamageHPCalculator c;
    // A level of zero or below applies no growth step, so the start values come back unchanged.
    c.Calculate(0, 1.0f, 24.0f);
    EXPECT_EQ(c.damage, 1.0f);
    EXPECT_EQ(c.hp, 24.0f);
    c.Calculate(-3, 2.0f, 30.0f);
    EXPECT_EQ(c.damage, 2.0f);
    EXPECT_EQ(c.hp, 30.0f);

    // Level n multiplies in the factors of steps 0 to n-1. Level 7 thus uses steps 0 to 6, all of
    // the first stage: damage 1.015^7 is about 1.11 and health 24 * 1.065^7 about 37.3.
    c.Calculate(7, 1.0f, 24.0f);
    EXPECT_NEAR(c.damage, std::pow(1.015, 7), 1e-5);
    EXPECT_NEAR(c.hp, 24.0 * std::pow(1.065, 7), 1e-4);

    // Step 16 is the last of 1.162/1.194, step 17 the first of 1.3, step 300 the first of 2.3.
    const struct {
        // The rows sit on both sides of each stage boundary, so a limit moved by one step fails
        // here.
        int step;
        float damage, health;
    } steps[] = {{6, 1.015f, 1.065f},  {7, 1.088f, 1.12f}, {9, 1.088f, 1.12f}, {10, 1.162f, 1.194f},
                 {16, 1.162f, 1.194f}, {17, 1.3f, 1.3f},   {299, 1.3f, 1.3f},  {300, 2.3f, 2.3f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        EXPECT_FLOAT_EQ(DamageHPCalculator::DamageFactor(s.step), s.damage);
        EXPECT_FLOAT_EQ(DamageHPCalculator::HealthFactor(s.step), s.health);
    }
    // Going from level 17 to 18 adds just step 17, the first at 1.3. The division cancels the
    // start values and the earlier steps, which ties the step numbers of the factor functions to
    // the levels given to Calculate.
    DamageHPCalculator at17, at18;
    at17.Calculate(17, 3.0f, 25.0f);
    at18.Calculate(18, 3.0f, 25.0f);
    EXPECT_FLOAT_EQ(at18.damage / at17.damage, 1.3f);
    EXPECT_FLOAT_EQ(at18.hp / at17.hp, 1.3f);
}

TEST(DamageHPCalculator, StaysFiniteAtEveryLevel) {
    // A float would reach infinity near level 311; the strongest boss near 305.
    for (int level : {290, 305, 311, 320, 400, 1000, 20000}) {
        SCOPED_TRACE(level);
        DamageHPCalculator c;
        c.Calculate(level, 6.0f, 32.0f);
        EXPECT_TRUE(std::isfinite(c.damage));
        EXPECT_TRUE(std::isfinite(c.hp));
        EXPECT_LE(c.hp, DamageHPCalculator::kMaxStat);
        // The text is built from the same growth, so an overflow would surface to the player as
        // "inf" or "nan".
        const std::string text = Character4D::GetDamage(level);
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
    EXPECT_EQ(DamageHPCalculator::ClampStat(INFINITY), DamageHPCalculator::kMaxStat);
    // NaN compares false with every number, so a clamp made of a single comparison could let it
    // through. It has to end at the ceiling as infinity does.
    EXPECT_EQ(DamageHPCalculator::ClampStat(NAN), DamageHPCalculator::kMaxStat);
}

TEST_F(CombatTest, TheStrongestEnemiesOfTheLateLevelsStayFiniteAndCanDie) {
    const struct {
        int level;
        SubClassChar sub;
        bool boss;
    } cases[] = {{305, SubClassChar::Rare, true},
                 {311, SubClassChar::Warrior, false},
                 {330, SubClassChar::Rare, false},
                 {500, SubClassChar::MageSmart, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level and the boss flag are set before the first frame, because the enemy works out
        // its health and damage in that frame.
        GameManager::lvlGeneral = c.level;
        Character4D& e = SpawnEnemy({40.0f, 0.0f, 0.0f}, ClassChar::Warrior, c.sub);
        e.isBoss = c.boss;
        harness.StepFrames(1);
        EXPECT_TRUE(std::isfinite(e.StartHealth));
        EXPECT_TRUE(std::isfinite(e.damage));
        EXPECT_GT(e.StartHealth, 1.0e30f);
        // Health near the ceiling must still be finite enough to be used up: two blows of the
        // largest stat have to kill, where an infinite health would stay infinite after any finite
        // blow.
        e.TakeDamage(DamageHPCalculator::kMaxStat, 0);
        e.TakeDamage(DamageHPCalculator::kMaxStat, 0);
        EXPECT_FALSE(e.IsAlive());
        harness.StepFrames(1);
        EXPECT_EQ(e.HPText->text.find("inf"), std::string::npos) << e.HPText->text;
        // Removes this enemy so that the next level is tried without it.
        engine::Destroy(&e.object());
    }
}

TEST_F(CombatTest, TheBarLabelFollowsTheHealthThroughAFallAndBack) {
    engine::Ref<Character4D> enemy(&SpawnEnemy({40.0f, 0.0f, 0.0f}));
    harness.StepFrames(2);
    const std::string full = BarText(*enemy);
    ASSERT_NE(full.find('/'), std::string::npos) << full;

    // Health is written directly instead of through TakeDamage, so the label has to notice the
    // change by itself on the next frame.
    enemy->curHealth = enemy->StartHealth / 2.0f;
    harness.StepFrames(1);
    const std::string hurt = BarText(*enemy);
    EXPECT_NE(hurt, full);
    enemy->curHealth = enemy->StartHealth;
    harness.StepFrames(1);
    EXPECT_EQ(BarText(*enemy), full);

    // At zero the bar says so; brought back to the very numbers it showed
    // before, it shows them again rather than keeping the zero.
    enemy->curHealth = 0.0f;
    harness.StepFrames(2);
    ASSERT_TRUE(enemy);
    // Searching backwards from position 0 makes this a "starts with" test. A label such as
    // "50/100" also contains "0/", but not at its start, and so does not match.
    EXPECT_EQ(BarText(*enemy).rfind("0/", 0), 0u) << BarText(*enemy);
    enemy->curHealth = enemy->StartHealth;
    harness.StepFrames(1);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(BarText(*enemy), full);
}

TEST(StrengthText, UsesTheStartRangesOfItsLevel) {
    // Rebuilds the whole text from the low and high ends of the start ranges, each grown to the
    // level on its own. Level 6 starts from damage 1-4 and health 24-31, level 7 from 3-6 and
    // 25-32.
    auto expected = [](int level, float d1, float h1, float d2, float h2) {
        DamageHPCalculator low, high;
        low.Calculate(level, d1, h1);
        high.Calculate(level, d2, h2);
        return "Level: " + std::to_string(level) + "\nEnemies Damage:\n<color=#FF4E4E>" +
               VT::StringTransformation(low.damage) + "-" + VT::StringTransformation(high.damage) +
               "</color>\nEnemies Health:\n<color=#FF4E4E>" + VT::StringTransformation(low.hp) + "-" +
               VT::StringTransformation(high.hp) + "</color>";
    };
    EXPECT_EQ(Character4D::GetDamage(6), expected(6, 1, 24, 4, 31));
    EXPECT_EQ(Character4D::GetDamage(7), expected(7, 3, 25, 6, 32));
    // Shows that the two ranges give different texts at level 7. Without it, the check above could
    // pass with the wrong range if formatting made both look alike.
    EXPECT_NE(Character4D::GetDamage(7), expected(7, 1, 24, 4, 31));
}

// ---- taking damage -----------------------------------------------------------

class DamageTest : public CombatTest {
protected:
    /// Health the hero loses from one blow, at a fresh large health.
    float HeroLoss(float value, int idSpell) {
        Character4D& h = hero();
        // Turns the class and the mainDef and mainAgility set by the test into the hero's armor
        // and dodge. It has to run before the blow, which would otherwise be judged by the stats
        // of the previous case.
        h.RefreshHeroStats();
        // Enough health that no blow here is cut off at zero. At this size a float moves in steps
        // of about 0.008, which is why fractional losses are compared with a tolerance of 0.01.
        h.StartHealth = h.curHealth = 100000.0f;
        h.TakeDamage(value, idSpell);
        return 100000.0f - h.curHealth;
    }
};

TEST_F(DamageTest, ArmorOfFiftyPerLevelTakesOffFortyFourPercentOrFortyNineForAnArcher) {
    GameManager::lvlGeneral = 10;
    ActiveSpellManager::mainAgility = 0.0f;  // no dodge
    const struct {
        ClassChar cls;
        // Dividing by the class's share gives both classes the same armor of 500, for example 625
        // * 0.8. At level 10 that is 50 per level, and of a blow of 100 the warrior loses 56 and
        // the archer 51.
        float defense;  // armor is 0.8 (warrior) or 0.9 (others) of it
        float loss;
    } cases[] = {
        {ClassChar::Warrior, 0.0f, 100.0f},
        {ClassChar::Archer, 0.0f, 100.0f},
        {ClassChar::Warrior, 500.0f / 0.8f, 56.0f},
        {ClassChar::Archer, 500.0f / 0.9f, 51.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ClassCharName(c.cls));
        hero().curClass = c.cls;
        ActiveSpellManager::mainDef = c.defense;
        EXPECT_NEAR(HeroLoss(100.0f, 0), c.loss, 1e-2f);
    }
}

TEST_F(DamageTest, TheAurasSelfDamageIgnoresArmorButTheUpgradedAuraDoesNot) {
    GameManager::lvlGeneral = 10;
    ActiveSpellManager::mainDef = 500.0f / 0.8f;
    EXPECT_NEAR(HeroLoss(100.0f, 5), 100.0f, 1e-3f);
    // Read before the next blow, which would add its own text at the back.
    EXPECT_EQ(Shown().back(), "-" + VT::StringTransformation(100.0f));
    EXPECT_NEAR(HeroLoss(100.0f, 15), 56.0f, 1e-2f);
}

TEST_F(DamageTest, DodgeMissesExactlyOnDrawsBelowTheChance) {
    Character4D& h = hero();
    int misses = 0;
    for (float chance : {27.0f, 0.0f}) {
        for (int i = 0; i < 600; ++i) {
            // The draw the blow will make, seen ahead of it.
            const engine::Random::State state = engine::Random::GetState();
            const int draw = engine::Random::Range(1, 101);
            engine::Random::SetState(state);
            h.dodgeChance = chance;
            h.StartHealth = h.curHealth = 1000.0f;
            h.TakeDamage(5.0f, 0);
            // Health is reset before each blow, so an unchanged 1000 means a miss.
            const bool missed = h.curHealth == 1000.0f;
            // The draw runs from 1 to 100 and must be strictly below the chance: at 27, a draw of
            // 26 misses and 27 hits. At a chance of 0 no draw misses.
            ASSERT_EQ(missed, chance > 0.0f && draw <= 26) << "draw " << draw << " chance " << chance;
            misses += missed;
            // Moves the generator on even if the blow took no number from it; otherwise the loop
            // could test the same draw again and again.
            engine::Random::Range(0, 7);  // on to another draw
        }
    }
    // 26 winning draws in 100 give about 156 misses in 600 blows, and the second 600 add none. The
    // wide bounds catch a run in which nearly all or no draws missed.
    EXPECT_GT(misses, 100);  // about 26 % of the first 600
    EXPECT_LT(misses, 220);
}

TEST_F(DamageTest, AMissSaysSoAndStillKeepsTheHeroInCombat) {
    Character4D& h = hero();
    h.dodgeChance = 101.0f;  // every draw misses
    h.timerCombat = 0.0f;
    h.TakeDamage(5.0f, 0);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "Miss");
    // No frame has passed since the blow, so the timer still holds its full value.
    EXPECT_EQ(h.timerCombat, Character4D::kCombatSeconds);
}

TEST_F(DamageTest, DodgeFollowsAgilityUpToTheCapOfTheClass) {
    const struct {
        ClassChar cls;
        // The warrior's rows fit a tenth of the agility up to 100, then 10 plus a fortieth of the
        // excess: 140 gives 10 + 40/40 = 11. The archer's fit a seventh up to 100 and then 10 plus
        // a thirtieth of the excess, so 101 gives less than 100 does. The rows at 5000 show the
        // caps.
        float agility, dodge;
    } cases[] = {
        {ClassChar::Warrior, 50.0f, 5.0f},     {ClassChar::Warrior, 100.0f, 10.0f},
        {ClassChar::Warrior, 140.0f, 11.0f},   {ClassChar::Warrior, 5000.0f, 27.0f},
        {ClassChar::Archer, 70.0f, 10.0f},     {ClassChar::Archer, 100.0f, 100.0f / 7.0f},
        {ClassChar::Archer, 101.0f, 10.0333f}, {ClassChar::Mage, 5000.0f, 33.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.agility);
        hero().curClass = c.cls;
        ActiveSpellManager::mainAgility = c.agility;
        hero().RefreshHeroStats();
        EXPECT_NEAR(hero().dodgeChance, c.dodge, 1e-3f);
    }
}

TEST_F(DamageTest, ABossResistsItsKindOfSkillButNeverTheUpgradedOnes) {
    GameManager::lvlGeneral = 3;
    const struct {
        int kind;
        int id;
        // The part of the blow that gets through: 30 percent resistance leaves 0.7. Kind 1 resists
        // ids 1 and 8, kind 0 ids 2 and 4, kind 2 ids 5 and 9; the other ids listed pass in full.
        float share;
    } cases[] = {
        {1, 1, 0.7f}, {1, 8, 0.7f},  {1, 11, 1.0f}, {1, 18, 1.0f}, {1, 0, 1.0f}, {1, 2, 1.0f},  {0, 2, 0.7f},
        {0, 4, 0.7f}, {0, 12, 1.0f}, {0, 1, 1.0f},  {2, 5, 0.7f},  {2, 9, 0.7f}, {2, 15, 1.0f}, {2, 19, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " id " << c.id);
        PanelSelectDiff::idBoss = c.kind;
        PanelSelectDiff::valueBoss = 30.0f;
        Character4D& boss = SpawnEnemy({40.0f, 0.0f, 0.0f});
        boss.isBoss = true;
        // The chosen kind reaches idSpellBoss in this frame. The round health is set afterwards,
        // so that the enemy's own start-up does not replace it.
        harness.StepFrames(1);
        ASSERT_EQ(Character4D::idSpellBoss, c.kind);
        boss.StartHealth = boss.curHealth = 1000.0f;
        boss.TakeDamage(100.0f, c.id);
        EXPECT_NEAR(1000.0f - boss.curHealth, 100.0f * c.share, 1e-3f);
        engine::Destroy(&boss.object());
    }
}

TEST_F(DamageTest, HealingStopsAtTheMaximumButShowsTheWholeHealAndNeverRaisesTheDead) {
    Character4D& enemy = SpawnEnemy({40.0f, 0.0f, 0.0f});
    harness.StepFrames(1);
    enemy.StartHealth = 100.0f;
    enemy.curHealth = 90.0f;
    // A negative damage heals. Here 90 + 50 stops at 100, while the text keeps the full 50.
    enemy.TakeDamage(-50.0f, 0);
    EXPECT_EQ(enemy.curHealth, 100.0f);
    EXPECT_EQ(Shown().back(), "+50");

    // Counting the texts shows that a heal on the dead is dropped altogether, with no number
    // rising over the body.
    const std::size_t before = Shown().size();
    enemy.curHealth = 0.0f;
    enemy.TakeDamage(-50.0f, 0);
    EXPECT_EQ(enemy.curHealth, 0.0f);
    EXPECT_EQ(Shown().size(), before);
    enemy.TakeDamage(10.0f, 0);  // nor is the dead hurt
    EXPECT_EQ(enemy.curHealth, 0.0f);
}

TEST_F(DamageTest, AHitOnAnyEnemyEndsTheTruceForAll) {
    Character4D::notBattleTimer = 2.0f;
    Character4D& enemy = SpawnEnemy({0.5f, 0.0f, 0.0f});
    // One of the two seconds of truce passes, so the enemy has had time to find the hero and would
    // have attacked without it.
    harness.StepSeconds(1.0);
    EXPECT_NE(enemy.Enemy.Get(), nullptr);  // it touches the hero…
    EXPECT_EQ(enemy.Timer, 0.0f);           // …but starts no attack
    EXPECT_GT(Character4D::notBattleTimer, 0.0f);

    enemy.TakeDamage(1.0f, 0);
    // The timer is static, so one blow on one enemy clears it for all of them at once.
    EXPECT_EQ(Character4D::notBattleTimer, 0.0f);
    harness.StepFrames(2);
    EXPECT_GT(enemy.Timer, 0.0f);  // the attack began
}

// ---- over time ---------------------------------------------------------------

TEST_F(CombatTest, RegenerationWaitsThreeSecondsAfterAHitAndNeverRunsInTheArena) {
    for (bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena" : "level");
        GameManager::arena = arena;
        Character4D& h = hero();
        ActiveSpellManager::mainAgility = 0.0f;
        // Half health leaves room for the heal, which would otherwise be cut at the maximum.
        h.curHealth = h.StartHealth * 0.5f;
        h.TakeDamage(1.0f, 0);
        const float hurt = h.curHealth;
        harness.StepSeconds(2.9);
        EXPECT_EQ(h.curHealth, hurt);  // in combat: not even when the timer had run out
        // 6.2 seconds after the hit exactly one heal of 5 percent of the maximum must have come. A
        // second one, or one given during combat, would break the equality.
        harness.StepSeconds(3.3);
        if (arena) {
            EXPECT_EQ(h.curHealth, hurt);
        } else {
            EXPECT_NEAR(h.curHealth, hurt + h.StartHealth * 0.05f, 1e-3f);
            EXPECT_EQ(Shown().back(), "+" + VT::StringTransformation(h.StartHealth * 0.05f));
        }
        harness.StepSeconds(4.0);
    }
}

TEST_F(CombatTest, ACunningMageVanishesBelowHalfHealthInFiveSecondPhases) {
    Character4D& mage = SpawnEnemy({40.0f, 0.0f, 0.0f}, ClassChar::Mage, SubClassChar::MageSmart);
    harness.StepFrames(2);
    EXPECT_EQ(mage.inInvisible, Character4D::kVisible);  // healthy: seen
    // The phases run from visible to invisible for five seconds, then recovering for five; health
    // is looked at again when recovery ends. Below half, the change comes on the next frame.
    mage.curHealth = mage.StartHealth * 0.4f;
    harness.StepFrames(1);
    EXPECT_EQ(mage.inInvisible, Character4D::kInvisible);
    EXPECT_FALSE(mage.viewsVisible());
    EXPECT_FALSE(mage.newHpBar->isActive());
    EXPECT_FALSE(mage.IsTargetable());

    harness.StepSeconds(4.9);
    EXPECT_EQ(mage.inInvisible, Character4D::kInvisible);
    // The two waits bracket the five seconds: 4.9 is still inside the invisible phase and 5.1 is
    // past it.
    harness.StepSeconds(0.2);
    EXPECT_EQ(mage.inInvisible, Character4D::kRecovering);
    EXPECT_TRUE(mage.viewsVisible());
    EXPECT_TRUE(mage.newHpBar->isActive());
    EXPECT_TRUE(mage.IsTargetable());

    // Healed above half while recovering: it stays in sight from then on.
    mage.curHealth = mage.StartHealth * 0.8f;
    harness.StepSeconds(5.2);
    EXPECT_EQ(mage.inInvisible, Character4D::kVisible);
    harness.StepSeconds(1.0);
    EXPECT_EQ(mage.inInvisible, Character4D::kVisible);

    // Below half again it vanishes again, and dying brings it back into view.
    mage.curHealth = mage.StartHealth * 0.3f;
    harness.StepFrames(1);
    EXPECT_EQ(mage.inInvisible, Character4D::kInvisible);
    // More than the 0.3 of its health that is left, so the mage dies while invisible. Being
    // untargetable does not stop damage given directly.
    mage.TakeDamage(mage.StartHealth, 0);
    harness.StepFrames(1);
    EXPECT_EQ(mage.inInvisible, Character4D::kVisible);
    EXPECT_TRUE(mage.viewsVisible());
}

class BleedTest : public CombatTest, public ::testing::WithParamInterface<int> {
protected:
    // Static because it is called while the base class is still to be built, when no member of
    // this object may be used yet.
    static delvetest::HarnessOptions AtRate(int fps) {
        delvetest::HarnessOptions options;
        options.frameSeconds = 1.0 / fps;
        return options;
    }
    BleedTest() : CombatTest(AtRate(GetParam())) {}
};

TEST_P(BleedTest, AFiveSecondBleedDealsFiveTicksAtAnyFrameRate) {
    Character4D& enemy = SpawnEnemy({40.0f, 0.0f, 0.0f});
    harness.StepFrames(2);
    enemy.StartHealth = enemy.curHealth = 10000.0f;
    // As the bleeding skill applies it: the first tick at once.
    enemy.bleedTimer = 5.0f;
    // A full second is already on the tick timer, so ticks fall at about 0, 1, 2, 3 and 4 seconds:
    // five of 10, or 50. The run goes on to 7 seconds so that a sixth tick would show.
    enemy.bleedSecTimer = 1.0f;
    enemy.bleedDamage = 10.0f;
    harness.StepSeconds(7.0);
    EXPECT_FLOAT_EQ(10000.0f - enemy.curHealth, 50.0f);
    EXPECT_FALSE(enemy.inBleed);
}

// None of these frame lengths is exact in binary, so summed time lands slightly before or after a
// whole second, where a tick is easily lost or gained.
INSTANTIATE_TEST_SUITE_P(FrameRates, BleedTest, ::testing::Values(30, 60, 72, 144, 24));

// ---- the hero's health when a battle starts ---------------------------------

struct StartCase {
    const char* name;
    bool arena, afterResp;
    // In the arena a saved 50 of 100 comes back as 83, while a saved 0 or a respawn gives full
    // health.
    float saved;     // "curHealthArena"
    float expected;  // of a maximum of 100
};

class BattleStartHealth : public CombatTest, public ::testing::WithParamInterface<StartCase> {
protected:
    // Set in the constructor, before SetUp runs, so that no frame passes before the test has put
    // its own health on the hero.
    BattleStartHealth() { settleFrames = 0; }
    void SetUp() override {
        // These globals and the saved value must be in place before the base SetUp builds the
        // battle that reads them.
        GameManager::arena = GetParam().arena;
        Character4D::afterResp = GetParam().afterResp;
        GameGPS::Set(keys::curHealthArena, GetParam().saved);
        CombatTest::SetUp();
    }
};

TEST_P(BattleStartHealth, IsGivenAlsoWhenTheMaximumIsExactlyOneHundred) {
    // A hero with no bonus at all: its maximum is exactly 100, and its
    // template's own health is far below it.
    Character4D& h = hero();
    h.StartHealth = 100.0f;
    // A value that none of the cases expects, so a start that gives no health cannot pass.
    h.curHealth = 1.0f;
    harness.StepFrames(2);
    EXPECT_NEAR(h.curHealth, GetParam().expected, 1e-3f);
    // The respawn mark is used up by the start; left set, it would give full health again in the
    // next battle.
    EXPECT_FALSE(Character4D::afterResp);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleStartHealth,
                         ::testing::Values(StartCase{"Level", false, false, 0.0f, 100.0f},
                                           StartCase{"ArenaFresh", true, false, 0.0f, 100.0f},
                                           StartCase{"ArenaAfterRespawn", true, true, 50.0f, 100.0f},
                                           StartCase{"ArenaCarried", true, false, 50.0f, 83.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
