#pragma once
/// `DamageHPCalculator`: an enemy's damage and health at a level, grown from
/// its start values step by step (gently over the first levels, by 1.3 per
/// level from level 18 on and by 2.3 from step 300).
///
/// Why it clamps: a float overflows to infinity near level 305 (bosses) and
/// 311 (plain enemies); an enemy with infinite health can never die and the
/// level panel's strength text would never finish. Both results stay at or
/// below `Character4D::kMaxStat` at every level.

class DamageHPCalculator {
public:
    float damage = 0.0f;  ///< damage at the level
    float hp = 0.0f;      ///< health at the level

    /// Starts from (`startDmg`, `startHP`) and applies the factors of steps
    /// 0 to `lvl` − 1; a level of 0 or less leaves the start values.
    void Calculate(int lvl, float startDmg, float startHP);

    /// Damage factor of step `i`.
    static float DamageFactor(int i);
    /// Health factor of step `i`.
    static float HealthFactor(int i);
};
