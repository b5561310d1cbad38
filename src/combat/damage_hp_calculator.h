#pragma once
/// `DamageHPCalculator`: an enemy's damage and health at a level, grown from
/// its start values step by step (gently over the first levels, by 1.3 per
/// level from level 18 on and by 2.3 from step 300).
///
/// Why it clamps: a float overflows to infinity near level 305 (bosses) and
/// 311 (plain enemies); an enemy with infinite health can never die and the
/// level panel's strength text would never finish. Both results stay at or
/// below `kMaxStat` at every level.

class DamageHPCalculator {
public:
    /// The largest health or damage a combatant may have: stats grow by 1.3
    /// (then 2.3) per level and would overflow a float past level 300, making
    /// an enemy that can never die. Every stat is clamped here.
    static constexpr float kMaxStat = 3.0e38f;

    float damage = 0.0f;  ///< damage at the level
    float hp = 0.0f;      ///< health at the level

    /// Starts from (`startDmg`, `startHP`) and applies the factors of steps
    /// 0 to `lvl` − 1; a level of 0 or less leaves the start values.
    void Calculate(int lvl, float startDmg, float startHP);

    /// Damage factor of step `i`.
    static float DamageFactor(int i);
    /// Health factor of step `i`.
    static float HealthFactor(int i);
    /// `value` kept finite: infinity and anything above `kMaxStat` become
    /// `kMaxStat`, NaN too (a stat that is not a number is a broken stat).
    static float ClampStat(float value);
};
