#pragma once
/// Every key the game keeps in the save store, in one table: the name it is
/// stored under, its kind (the type column), what a read gives when the store
/// lacks it, and what it holds. Code reads and writes through these:
///
///     GameManager::lvlGeneral = GameGPS::Get(keys::lvlGeneral);
///     GameGPS::Set(keys::gold, 12.5f);
///     GameGPS::Set(keys::Rune[2], 4);          // the family "Rune" + n: "Rune2"
///     GameGPS::Restore(keys::gold, Currency::gold);  // keeps the running value when absent
///
/// A family appends the decimal index to its stem without padding ("Rune0").
/// Readers that keep a running value in memory (`Restore`) start that value
/// from the default here, so a fresh process reads the same either way.
///
/// The names are the record's format: a saved game from any earlier build
/// holds exactly these texts, so a name here never changes. The preference
/// store's own keys ("profile", "unused profile") are in prefs_keys.h.

#include "persistence/save_key.h"

namespace keys {

/// The skill on each attack button before the player chose: button 0 is the
/// basic attack, button 1 starts with skill 1.
inline constexpr int kFirstSkillIds[] = {0, 1, 0, 0, 0};
/// The first goal of each quest, before any reward was claimed.
inline constexpr float kFirstQuestGoals[] = {1.0f, 5.0f, 2.0f, 2.0f, 2.0f, 3.0f, 2.0f};

// clang-format off
// ---- levels and the arena ------------------------------------------------------------------
inline constexpr IntKey   lvlGeneral     {"lvlGeneral",     1,    "level of the current or last chosen battle"};
inline constexpr IntKey   lvlMax         {"lvlMax",         1,    "highest unlocked level"};
inline constexpr IntKey   recordLvlArena {"recordLvlArena", 1,    "best arena stage reached"};
inline constexpr IntKey   level_count    {"level_count",    0,    "battles started"};
inline constexpr FloatKey curHealthArena {"curHealthArena", 0.0f, "hero health carried into the next arena stage; 0 is none"};

// ---- the wallet ----------------------------------------------------------------------------
inline constexpr FloatKey  gold        {"gold",        0.0f, "gold"};
inline constexpr IntKey    gems        {"gems",        0,    "gems"};
inline constexpr IntKey    runeUpgrade {"runeUpgrade", 0,    "gear-upgrade stones"};
inline constexpr IntKey    legEssence  {"legEssence",  0,    "legendary essence"};
inline constexpr IntKey    spareParts  {"spareParts",  0,    "spare parts"};
inline constexpr IntFamily Rune        {"Rune",        3, 0, "stock of rune kind n (0 to 2)"};

// ---- skills --------------------------------------------------------------------------------
inline constexpr IntFamily   lvlSpell       {"lvlSpell",       21, 1,     "level of active skill n (0 to 20); nothing writes it"};
inline constexpr IntFamily   skillId        {"skillId",        kFirstSkillIds, "skill on attack button n (0 to 4; 0 is the basic attack)"};
inline constexpr BoolFamily  isClick        {"isClick",        21, false, "the new-skill marker of skill id n was dismissed"};
inline constexpr IntFamily   lvlPassSpell   {"lvlPassSpell",   2,  0,     "level of passive skill n (0 to 1)"};
inline constexpr FloatFamily powerPassSpell {"powerPassSpell", 2,  0.0f,  "power of passive skill n (0 to 1)"};

// ---- the bag and the worn equipment ----------------------------------------------------------
inline constexpr TextKey Inventory     {"Inventory",     "",    "the bag's record (JSON); absent: a new empty bag"};
inline constexpr BoolKey isFirstEnter  {"isFirstEnter",  true,  "the starting equipment is still to be given"};
inline constexpr BoolKey isHelmetEquip {"isHelmetEquip", false, "the helmet slot holds an item"};
inline constexpr BoolKey isArmorEquip  {"isArmorEquip",  false, "the armor slot holds an item"};
inline constexpr BoolKey isShieldEquip {"isShieldEquip", false, "the shield slot holds an item"};
inline constexpr BoolKey isWeaponEquip {"isWeaponEquip", false, "the weapon slot holds an item"};
inline constexpr TextKey helmetName    {"helmetName",    "",    "long name of the worn helmet"};
inline constexpr TextKey armorName     {"armorName",     "",    "long name of the worn armor"};
inline constexpr TextKey shieldName    {"shieldName",    "",    "long name of the worn shield"};
inline constexpr TextKey weaponName    {"weaponName",    "",    "long name of the worn weapon"};
inline constexpr IntKey  HelmetEquip   {"HelmetEquip",   0,     "catalogue position of the worn helmet's template; never read"};
inline constexpr IntKey  ArmorEquip    {"ArmorEquip",    0,     "catalogue position of the worn armor's template; never read"};
inline constexpr IntKey  ShieldEquip   {"ShieldEquip",   0,     "catalogue position of the worn shield's template; never read"};
inline constexpr IntKey  WeaponEquip   {"WeaponEquip",   0,     "catalogue position of the worn weapon's template; never read"};

// ---- old overrides of store entry n (read only: nothing writes them) -------------------------
inline constexpr IntFamily   savedLvl        {"savedLvl",        IntFamily::kOpenEnded,   0,    "level; 0 means no override"};
inline constexpr TextFamily  savedName       {"savedName",       TextFamily::kOpenEnded,  "",   "entry name"};
inline constexpr TextFamily  savedNamePublic {"savedNamePublic", TextFamily::kOpenEnded,  "",   "display name"};
inline constexpr FloatFamily savedAgility    {"savedAgility",    FloatFamily::kOpenEnded, 0.0f, "Agility"};
inline constexpr FloatFamily savedDamage     {"savedDamage",     FloatFamily::kOpenEnded, 0.0f, "Damage"};
inline constexpr FloatFamily savedIntellect  {"savedIntellect",  FloatFamily::kOpenEnded, 0.0f, "Intellect"};
inline constexpr FloatFamily savedDef        {"savedDef",        FloatFamily::kOpenEnded, 0.0f, "Defense"};
inline constexpr TextFamily  savedType       {"savedType",       TextFamily::kOpenEnded,  "",   "slot word"};
inline constexpr TextFamily  savedSubtype    {"savedSubtype",    TextFamily::kOpenEnded,  "",   "weapon subtype"};

// ---- quest counters and quests ---------------------------------------------------------------
inline constexpr IntKey      DeathCountMobs    {"DeathCountMobs",    0, "enemies killed"};
inline constexpr IntKey      CraftItemsCount   {"CraftItemsCount",   0, "items crafted"};
inline constexpr IntKey      UpgradeItemsCount {"UpgradeItemsCount", 0, "gear upgrades done"};
inline constexpr IntKey      DessItemsCount    {"DessItemsCount",    0, "items disassembled"};
inline constexpr IntKey      AdsViewCount      {"AdsViewCount",      0, "rewarded videos watched to the end"};
inline constexpr IntFamily   lvlQuest          {"lvlQuest",          7, 0, "reward tier reached in quest n (0 to 6)"};
inline constexpr FloatFamily statQuest         {"statQuest",         kFirstQuestGoals, "current goal of quest n (0 to 6)"};

// ---- time ------------------------------------------------------------------------------------
inline constexpr FloatKey timeToSave  {"timeToSave",  0.0f, "seconds left on the free ad-chest timer"};
inline constexpr FloatKey curTime     {"curTime",     0.0f, "seconds run since the last start-up, handed over every 2 s"};
inline constexpr FloatKey currentTime {"currentTime", 0.0f, "running game clock, seconds"};
inline constexpr TextKey  Ttime       {"Ttime",       "",   "Unix seconds of the last start-up, decimal"};

// ---- the shop ------------------------------------------------------------------------------
inline constexpr TextKey grantedPurchases {"grantedPurchases", "", "transaction ids of the money purchases granted, newest last, one a line"};

// ---- sound -----------------------------------------------------------------------------------
inline constexpr BoolKey  muteMusic         {"muteMusic",          false, "music muted"};
inline constexpr BoolKey  muteSound         {"muteSound",          false, "sound effects (and the looped effect) muted"};
inline constexpr FloatKey audioSourceVolume {"audioSource.volume", 1.0f,  "volume of the effects channel"};
inline constexpr FloatKey audioSourceLoop   {"audioSourceLoop",    1.0f,  "volume of the looped-effects channel"};
inline constexpr FloatKey audioSourceMusic  {"audioSourceMusic",   1.0f,  "volume of the music channel"};

// ---- the player's options (the settings screen's pages beyond sound) ----------------------------
inline constexpr FloatKey uiScale            {"uiScale",            1.0f,  "interface scale, 0.75 to 2 (1 is the designed size)"};
inline constexpr FloatKey textScale          {"textScale",          1.0f,  "text size over the interface scale, 0.8 to 1.6"};
inline constexpr BoolKey  colorBlindPalette  {"colorBlindPalette",  false, "rarities drawn in the colour-blind palette"};
inline constexpr BoolKey  floatingNumbers    {"floatingNumbers",    true,  "damage and reward numbers rise over the battle"};
inline constexpr BoolKey  screenFlashes      {"screenFlashes",      true,  "hits and skills may flash the screen"};
inline constexpr IntKey   frameCap           {"frameCap",           60,    "frames a second at most: 30, 60, or 0 for the display's rate"};
inline constexpr BoolKey  hudHeroHealth      {"hudHeroHealth",      true,  "the hero's health bar stays on screen"};
inline constexpr BoolKey  hudEnemyHealth     {"hudEnemyHealth",     true,  "the targeted enemy's health shows on screen"};
inline constexpr BoolKey  hudLowHealth       {"hudLowHealth",       true,  "a pulse at the screen's edge and a sound warn of low health"};
inline constexpr FloatKey lowHealthThreshold {"lowHealthThreshold", 0.3f,  "share of full health under which the warning runs, 0.1 to 0.6"};
inline constexpr IntKey   hudMinimap         {"hudMinimap",         1,     "corner minimap: 0 hidden, 1 small, 2 enlarged"};
inline constexpr BoolKey  hudTooltips        {"hudTooltips",        true,  "buttons show a tooltip with their key or pad button"};
inline constexpr BoolKey  hudMessageLine     {"hudMessageLine",     true,  "short notices (saved, item received) show on a message line"};
inline constexpr TextKey  keyBindings        {"keyBindings",        "",    "keyboard keys changed from the defaults, \"Action=Key\" a line"};
inline constexpr TextKey  padBindings        {"padBindings",        "",    "gamepad buttons changed from the defaults, \"Action=Button\" a line"};

// ---- the battles' seeds ---------------------------------------------------------------------
inline constexpr TextKey levelSeeds {"levelSeeds", "", "seeds of the last ten battle levels, \"Level:Seed\" a line, newest last"};

// ---- the tutorial ----------------------------------------------------------------------------
inline constexpr BoolKey isOverTut       {"isOverTut",       false, "the hub tour is finished; saving starts only then"};
inline constexpr BoolKey isOverTutBattle {"isOverTutBattle", false, "the battle tour is finished"};
// clang-format on

}  // namespace keys
