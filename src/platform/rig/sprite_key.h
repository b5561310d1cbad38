#pragma once
/// Equipment sprite keys: the texts items hand to the character to dress it.
///
///     Delve.<Collection>.<Look>[.<Rarity>]      e.g. "Delve.Armor.Mail.Rare"
///
/// The collection says which part the key dresses, the look which drawing,
/// the optional rarity word (Common, Rare, Epic, Legendary) which colour its
/// trims take; without one the part is drawn plain. An armour key names a
/// whole suit: its vest, bracers, leggings and matching helmet are the same
/// key with ".Armor." replaced by ".Vest.", ".Bracers.", ".Leggings." or
/// ".Helmet.". Which looks exist is up to the character art (CharacterArt).

#include <optional>
#include <string>
#include <string_view>

#include "platform/rig/rarity_tint.h"

namespace rig {

/// The family of drawings a key belongs to.
enum class Collection { Helmet, Armor, Vest, Bracers, Leggings, Shield, Sword, TwoHanded, Bow };
inline constexpr int kCollections = 9;

/// "Helmet", "Armor", "Vest", "Bracers", "Leggings", "Shield", "Sword", "TwoHanded", "Bow".
std::string_view CollectionName(Collection c);
std::optional<Collection> CollectionFromName(std::string_view word);

/// The first part of every key.
inline constexpr std::string_view kKeyPrefix = "Delve";

/// A parsed key.
struct SpriteKey {
    Collection collection = Collection::Helmet;
    std::string look;        ///< e.g. "Mail"
    Tint tint = Tint::None;  ///< from the rarity word; None when the key has none

    /// The key text again, in its canonical form.
    std::string ToString() const;
};

/// Parses a key; nothing for text that is not of the form above.
std::optional<SpriteKey> ParseSpriteKey(std::string_view id);

/// The key with its first ".Armor." replaced by ".<collection>." (the way an
/// armour key names its vest, bracers, leggings and helmet). A key without
/// ".Armor." comes back unchanged.
std::string ReplaceArmor(std::string_view id, Collection with);

}  // namespace rig
