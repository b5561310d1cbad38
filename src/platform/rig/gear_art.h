#pragma once
/// Equipment drawn by code: helmets, armour (vest, bracers, leggings),
/// shields, swords, two-handed weapons and bows, each in several looks and
/// painted with the materials and accent of its rarity.
///
/// Every function returns a finished, outlined part in the anchor frame of the
/// body part it sits on (see rig_geometry.h): helmets on the head, vests on the
/// torso, bracers on an arm, leggings on a leg, shields and weapons on the hand
/// (the grip at the origin, weapons pointing up). An unknown look draws nothing;
/// CharacterArt only asks for looks listed by GearLooks.

#include <span>
#include <string_view>

#include "platform/rig/facing.h"
#include "platform/rig/part_canvas.h"
#include "platform/rig/sprite_key.h"

namespace rig::gear {

/// The looks of a collection, in the order the item catalogue uses them.
/// Vest, Bracers and Leggings share the looks of Armor.
std::span<const std::string_view> GearLooks(Collection c);
/// True when the collection has this look.
bool HasLook(Collection c, std::string_view look);

PartCanvas Helmet(std::string_view look, Tint tint, View view);
PartCanvas Vest(std::string_view look, Tint tint, View view);
PartCanvas Bracer(std::string_view look, Tint tint, View view, bool far);
PartCanvas Legging(std::string_view look, Tint tint, View view, bool far);
PartCanvas Shield(std::string_view look, Tint tint, View view);
PartCanvas Sword(std::string_view look, Tint tint);
PartCanvas TwoHanded(std::string_view look, Tint tint);

/// The pieces of a bow's sprite set, in the order the game indexes them.
enum class BowPiece {
    Rest = 0,    ///< the bow with its string slack
    Drawn = 1,   ///< the string pulled back
    Nocked = 2,  ///< the arrow on the drawn string, pointing forward
    Arrow = 3,   ///< the loose arrow, pointing up: the projectile's sprite
};
inline constexpr int kBowPieces = 4;
PartCanvas Bow(std::string_view look, Tint tint, BowPiece piece);

}  // namespace rig::gear
