#pragma once
/// Every key the game keeps in the save store: how it is written and read,
/// what a reader gets when it is absent, and what it holds. A family written
/// "Rune" + n appends the decimal index without padding ("Rune0").
///
/// The preference store itself holds only "profile" (the record) and
/// "unused profile" (read instead with the developer reset; never written),
/// plus dated copies of records kept aside (see record_copy.h).

#include <string>
#include <string_view>

/// How a value is written and read.
enum class SaveKind { Bool, Int, Float, Text };

struct SaveKey {
    std::string_view name;          ///< the key, or the stem of an indexed family
    std::string_view indices;       ///< "" for a single key, else the index range, e.g. "0-2"
    SaveKind kind;                  ///< setter and getter used
    std::string_view whenAbsent;    ///< what its reader falls back to
    std::string_view holds;         ///< what it means
};

/// The key of entry `index` of an indexed family: "Rune" and 0 give "Rune0".
inline std::string IndexedKey(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index);
}

inline constexpr SaveKey kSaveKeys[] = {
    {"lvlGeneral", "", SaveKind::Int, "1", "level of the current or last chosen battle"},
    {"lvlMax", "", SaveKind::Int, "1", "highest unlocked level"},
    {"recordLvlArena", "", SaveKind::Int, "1", "best arena stage reached"},
    {"level_count", "", SaveKind::Int, "0", "battles started"},
    {"curHealthArena", "", SaveKind::Float, "0", "hero health carried into the next arena stage; 0 is none"},
    {"gold", "", SaveKind::Float, "0", "gold"},
    {"gems", "", SaveKind::Int, "0", "gems"},
    {"runeUpgrade", "", SaveKind::Int, "0", "gear-upgrade stones"},
    {"legEssence", "", SaveKind::Int, "0", "legendary essence"},
    {"spareParts", "", SaveKind::Int, "0", "spare parts"},
    {"Rune", "0-2", SaveKind::Int, "0", "stock of rune kind n"},
    {"lvlSpell", "0-20", SaveKind::Int, "1", "level of active skill n (nothing writes it)"},
    {"skillId", "0-4", SaveKind::Int, "slot 1: 1, others 0", "skill in skill slot n"},
    {"isClick", "skill id", SaveKind::Bool, "false", "the new-skill marker of skill n was dismissed"},
    {"lvlPassSpell", "0-1", SaveKind::Int, "0", "level of passive skill n"},
    {"powerPassSpell", "0-1", SaveKind::Float, "0", "power of passive skill n"},
    {"Inventory", "", SaveKind::Text, "a new empty bag", "the bag's record (JSON)"},
    {"isFirstEnter", "", SaveKind::Bool, "true", "the starting equipment is still to be given"},
    {"isHelmetEquip", "", SaveKind::Bool, "false", "the helmet slot holds an item"},
    {"isArmorEquip", "", SaveKind::Bool, "false", "the armor slot holds an item"},
    {"isShieldEquip", "", SaveKind::Bool, "false", "the shield slot holds an item"},
    {"isWeaponEquip", "", SaveKind::Bool, "false", "the weapon slot holds an item"},
    {"helmetName", "", SaveKind::Text, "empty", "long name of the worn helmet"},
    {"armorName", "", SaveKind::Text, "empty", "long name of the worn armor"},
    {"shieldName", "", SaveKind::Text, "empty", "long name of the worn shield"},
    {"weaponName", "", SaveKind::Text, "empty", "long name of the worn weapon"},
    {"HelmetEquip", "", SaveKind::Int, "(never read)", "catalogue position of the worn helmet's template"},
    {"ArmorEquip", "", SaveKind::Int, "(never read)", "catalogue position of the worn armor's template"},
    {"ShieldEquip", "", SaveKind::Int, "(never read)", "catalogue position of the worn shield's template"},
    {"WeaponEquip", "", SaveKind::Int, "(never read)", "catalogue position of the worn weapon's template"},
    {"savedLvl", "store entry", SaveKind::Int, "0", "old override of a store entry's level (read only)"},
    {"savedName", "store entry", SaveKind::Text, "empty", "old override of a store entry's name (read only)"},
    {"savedNamePublic", "store entry", SaveKind::Text, "empty", "old override of a display name (read only)"},
    {"savedAgility", "store entry", SaveKind::Float, "0", "old override of Agility (read only)"},
    {"savedDamage", "store entry", SaveKind::Float, "0", "old override of Damage (read only)"},
    {"savedIntellect", "store entry", SaveKind::Float, "0", "old override of Intellect (read only)"},
    {"savedDef", "store entry", SaveKind::Float, "0", "old override of Defense (read only)"},
    {"savedType", "store entry", SaveKind::Text, "empty", "old override of the slot word (read only)"},
    {"savedSubtype", "store entry", SaveKind::Text, "empty", "old override of the weapon subtype (read only)"},
    {"DeathCountMobs", "", SaveKind::Int, "0", "enemies killed"},
    {"CraftItemsCount", "", SaveKind::Int, "0", "items crafted"},
    {"UpgradeItemsCount", "", SaveKind::Int, "0", "gear upgrades done"},
    {"DessItemsCount", "", SaveKind::Int, "0", "items disassembled"},
    {"AdsViewCount", "", SaveKind::Int, "0", "rewarded videos watched to the end"},
    {"lvlQuest", "0-6", SaveKind::Int, "0", "reward tier reached in quest n"},
    {"statQuest", "0-6", SaveKind::Float, "quest n's first goal: 1, 5, 2, 2, 2, 3, 2", "current goal of quest n"},
    {"timeToSave", "", SaveKind::Float, "0", "seconds left on the free ad-chest timer"},
    {"curTime", "", SaveKind::Float, "the running value", "seconds run since the last start-up, every 2 s"},
    {"currentTime", "", SaveKind::Float, "0", "running game clock, seconds"},
    {"Ttime", "", SaveKind::Text, "empty", "Unix seconds of the last start-up, decimal"},
    {"muteMusic", "", SaveKind::Bool, "false", "music muted"},
    {"muteSound", "", SaveKind::Bool, "false", "sound effects muted"},
    {"audioSource.volume", "", SaveKind::Float, "1", "volume of the effects channel"},
    {"audioSourceLoop", "", SaveKind::Float, "1", "volume of the looped-effects channel"},
    {"audioSourceMusic", "", SaveKind::Float, "1", "volume of the music channel"},
    {"isOverTut", "", SaveKind::Bool, "false", "the hub tour is finished; saving starts only then"},
    {"isOverTutBattle", "", SaveKind::Bool, "false", "the battle tour is finished"},
};
