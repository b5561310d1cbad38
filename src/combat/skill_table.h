#pragma once
/// The hero's skill table: twenty-one skills by id, 0 the basic attack, 1 to
/// 10 the skills and 11 to 20 their upgraded "+" forms. A skill's kind is its
/// id modulo 10. Base values, cooldowns and the unlock order are the design's
/// numbers; the current values are computed from the equipment sums by
/// `ActiveSpellManager::CalculateSkillsParameters`.

#include <array>

namespace skills {

inline constexpr int humanSpellCount = 21;      ///< ids 0 to 20
inline constexpr int humanRealSpellCount = 10;  ///< skills before their upgraded forms

/// The kinds (id modulo 10).
enum Kind {
    kDirectedAnger = 0,  ///< ids 10 and 20 (id 0 is the basic attack)
    kExplosion = 1,
    kEnergyBundle = 2,
    kStun = 3,
    kWitchcraft = 4,
    kPoisonAura = 5,
    kSprint = 6,
    kProtection = 7,
    kBleeding = 8,
    kHealingStrike = 9,
};

constexpr int KindOf(int id) {
    return id % 10;
}

/// Base value of each id (damage, seconds or rate, as the table says).
inline constexpr std::array<float, humanSpellCount> kStartDamageSpell{
    5, 1.2f, 1.2f, 4, 1.2f, 1.4f, 5, 10, 1.5f, 0.35f, 6, 2.4f, 2.4f, 8, 2.4f, 2.8f, 10, 20, 3, 0.7f, 12};
/// Base cooldown of each id, seconds.
inline constexpr std::array<float, humanSpellCount> kStartSpecialCD{
    0.6f, 8, 8, 10, 15, 15, 12, 20, 13, 15, 20, 7, 7, 9, 14, 14, 11, 18, 12, 14, 18};
/// Hero level (`lvlMax`) each unlock position needs.
inline constexpr std::array<int, humanSpellCount> kNeedLvlForSpell{
    0, 0, 4, 6, 11, 16, 21, 26, 31, 41, 51, 61, 76, 81, 101, 121, 141, 161, 201, 251, 301};
/// Skill id unlocked at each position.
inline constexpr std::array<int, humanSpellCount> kNeedLvlForSpellIndexes{
    0, 1, 3, 2, 6, 4, 5, 7, 8, 9, 10, 11, 13, 12, 16, 14, 15, 17, 18, 19, 20};

/// Names of ids 1 to 10 (index 0 is filled by the hero's class: "Slash" or "Shot").
inline constexpr std::array<const char*, humanRealSpellCount + 1> kBaseNames{"",
                                                                             "Explosion",
                                                                             "A Bundle of Pure Energy",
                                                                             "Stun",
                                                                             "Witchcraft Flow",
                                                                             "Poisonous Aura",
                                                                             "Sprint",
                                                                             "Temporary Protection",
                                                                             "Bleeding",
                                                                             "Healing Strike",
                                                                             "Directed Anger"};

}  // namespace skills
