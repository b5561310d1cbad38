#pragma once
/// Item names and levels: how an equipment item is named in the bag, the
/// save record and the store catalogue, and its stats at a level.
///
/// - short name: the template `Id` ("Delve.Helmet.Cap.Rare");
/// - long name: the short name with its level, "Delve.Helmet.Cap.Rare[7]";
///   items of the same long name stack. The potion is plain "HealthPotion"
///   (level 0, no suffix);
/// - search name: the short name with "[1]", the key of its store entry.
///
/// Stats grow with the level: Damage and Defense by 1.2 per level above the
/// first, Agility and Intellect by 1.13, multiplied step by step in single
/// precision so every screen, the save record and the sums agree to the bit.

#include <string>
#include <string_view>

struct StoreItem;

namespace item_names {

inline constexpr std::string_view kPotion = "HealthPotion";  ///< the health potion's name (no level)
inline constexpr float kDamageGrowth = 1.2f;                 ///< Damage and Defense, per level
inline constexpr float kAgilityGrowth = 1.13f;               ///< Agility and Intellect, per level

/// `shortName` + "[" + lvl + "]"; the plain name for level 0.
std::string LongName(std::string_view shortName, int lvl);
/// The store key: `shortName` + "[1]", or the name itself for the potion.
std::string SearchName(std::string_view shortName);
/// The part before the last "["; the whole name when it has none.
std::string ShortNameOf(std::string_view longName);
/// The level between the last "[" and the last character; 0 without a "[",
/// and 0 when that is not a decimal number ("x[", "x[]", "x[a]").
int LevelOf(std::string_view longName);

/// `base` grown `lvl` − 1 times by `perStep` (levels 0 and 1 give `base`; 0 stays 0).
float Grow(float base, int lvl, float perStep);

/// The four stats of one item.
struct ItemStats {
    float damage = 0.0f;
    float def = 0.0f;
    float agility = 0.0f;
    float intellect = 0.0f;
    friend bool operator==(const ItemStats&, const ItemStats&) = default;
};
/// A store entry's base stats grown to `lvl`.
ItemStats StatsAt(const StoreItem& entry, int lvl);

}  // namespace item_names
