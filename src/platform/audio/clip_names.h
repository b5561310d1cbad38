#pragma once
/// The names of the clip families, as the sound manager's fields call them,
/// and how many clips each holds. A single effect is a family of one whose
/// clip has the family's name; a clip of a larger family is named
/// "<family>_<index>" ("BowShot_2", "Spells_0", "music_1").

#include <array>
#include <string_view>

namespace audio::clips {

inline constexpr std::string_view kAppoint = "appoint";
inline constexpr std::string_view kOpenChest = "openChest";
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kUpgrade = "upgrade";
inline constexpr std::string_view kBowMiss = "BowMiss";
inline constexpr std::string_view kBadUpgrade = "BadUpgrade";
inline constexpr std::string_view kBoss = "Boss";
inline constexpr std::string_view kSpells = "Spells";
inline constexpr std::string_view kOpenMap = "OpenMap";
inline constexpr std::string_view kLowHealth = "LowHealth";
inline constexpr std::string_view kBowShot = "BowShot";
inline constexpr std::string_view kSwordShot = "SwordShot";
inline constexpr std::string_view kMonstrSwoosh = "monstrSwoosh";
inline constexpr std::string_view kMonstrHit = "monstrHit";
inline constexpr std::string_view kCoinDrop = "coinDrop";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kMusicBattle = "musicBattle";
inline constexpr std::string_view kGoblinSpawn = "goblinSpawn";
inline constexpr std::string_view kBreakItem = "breakItem";
inline constexpr std::string_view kWinBattle = "winbattle";
inline constexpr std::string_view kLoseBattle = "losebattle";
inline constexpr std::string_view kOpenInv = "openInv";
inline constexpr std::string_view kSelectMenu = "selectMenu";
inline constexpr std::string_view kDissSound = "dissSound";

/// Entries of the skill-effect bank "Spells", by what plays them.
enum SpellSound : int {
    kSpellExplosion = 0,
    kSpellEnergyBundle = 1,
    kSpellStun = 2,
    kSpellWitchcraftFlow = 3,  ///< also an enemy healer's heal
    kSpellPoisonousAura = 4,
    kSpellSprint = 5,
    kSpellProtection = 6,
    kSpellBleeding = 7,
    kSpellHealingStrike = 8,
    kSpellDirectedAnger = 9,
    kSpellArcaneCast = 10,  ///< spare: no skill plays it yet
    kSpellProtectionEnds = 11,
    kSpellRareEnemyAttack = 12,
};

struct FamilyInfo {
    std::string_view name;  ///< family name, as above
    int count;              ///< clips in the family
    bool music;             ///< rendered on first use instead of at start-up
};

/// Every family the library holds, in the order the sound manager declares them.
inline constexpr std::array<FamilyInfo, 24> kFamilies{{
    {kOpenChest, 1, false},   {kAppoint, 1, false},    {kMove, 1, false},      {kUpgrade, 1, false},
    {kBowMiss, 3, false},     {kBadUpgrade, 2, false}, {kBoss, 3, false},      {kSpells, 13, false},
    {kOpenMap, 2, false},     {kBowShot, 3, false},    {kSwordShot, 4, false}, {kMonstrSwoosh, 3, false},
    {kMonstrHit, 4, false},   {kCoinDrop, 3, false},   {kMusic, 3, true},      {kMusicBattle, 2, true},
    {kGoblinSpawn, 3, false}, {kBreakItem, 3, false},  {kWinBattle, 1, false}, {kLoseBattle, 1, false},
    {kOpenInv, 1, false},     {kSelectMenu, 1, false}, {kDissSound, 1, false}, {kLowHealth, 1, false},
}};

}  // namespace audio::clips
