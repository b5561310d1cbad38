#include "combat/damage_hp_calculator.h"

namespace {
// The growth of each stage of levels, in the order the steps meet them.
constexpr int kFirstStageEnd = 7;    // steps 0 to 6
constexpr int kSecondStageEnd = 10;  // steps 7 to 9
constexpr int kThirdStageEnd = 17;   // steps 10 to 16; 1.3 from here on
constexpr float kFirstDamage = 1.015f, kFirstHealth = 1.065f;
constexpr float kSecondDamage = 1.088f, kSecondHealth = 1.12f;
constexpr float kThirdDamage = 1.162f, kThirdHealth = 1.194f;
constexpr float kLateFactor = 1.3f;
constexpr int kLateStepsPerExtra = 300;  // every 300 steps the late factor grows by 1

float LateFactor(int i) {
    return kLateFactor + static_cast<float>(i / kLateStepsPerExtra);
}
}  // namespace

float DamageHPCalculator::ClampStat(float value) {
    // Written so that NaN fails the test too.
    if (!(value <= kMaxStat)) return kMaxStat;
    return value;
}

void DamageHPCalculator::Calculate(int lvl, float startDmg, float startHP) {
    damage = ClampStat(startDmg);
    hp = ClampStat(startHP);
    for (int i = 0; i < lvl; ++i) {
        // Single precision step by step, as the level panel has always shown;
        // the clamp only ever bites where a float would become infinite.
        damage = ClampStat(damage * DamageFactor(i));
        hp = ClampStat(hp * HealthFactor(i));
        if (damage == kMaxStat && hp == kMaxStat) break;  // nothing left to grow
    }
}

float DamageHPCalculator::DamageFactor(int i) {
    if (i < kFirstStageEnd) return kFirstDamage;
    if (i < kSecondStageEnd) return kSecondDamage;
    if (i < kThirdStageEnd) return kThirdDamage;
    return LateFactor(i);
}

float DamageHPCalculator::HealthFactor(int i) {
    if (i < kFirstStageEnd) return kFirstHealth;
    if (i < kSecondStageEnd) return kSecondHealth;
    if (i < kThirdStageEnd) return kThirdHealth;
    return LateFactor(i);
}
