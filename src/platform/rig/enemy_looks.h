#pragma once
/// How the dungeon's creatures are dressed: a body and an outfit for every
/// kind of enemy at each of its ten tiers.
///
/// Kinds follow the enemies' subclasses (warriors, archers, mages, tanks,
/// healers, assassins, necromancers, smart mages, rare enemies, phantoms)
/// plus the bosses and the undead the necromancers raise. Each kind has its
/// own skin and silhouette, so a player tells a healer from a mage at a
/// glance; the tier shows in the colour of its trims (plain, then the rarity
/// colours up to orange) and in better gear.

#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/rig/body_look.h"
#include "platform/rig/weapon_type.h"

namespace rig {

class Character;

enum class EnemyKind {
    Warrior,
    Archer,
    Mage,
    Tank,
    Heal,
    Assasin,
    Necromant,
    MageSmart,
    Rare,
    Phantom,
    Boss,
    Undead,
};
inline constexpr int kEnemyKinds = 12;
/// Tiers 0 (the first levels) to 9.
inline constexpr int kEnemyTiers = 10;

/// "Warrior", "Archer", …, "Undead".
std::string_view EnemyKindName(EnemyKind kind);

/// A whole outfit: the body and the sprite keys worn (empty: nothing there).
struct Loadout {
    BodyLook body;
    engine::Color tint = engine::Color::white();  ///< over every layer (a phantom is pale and see-through)
    std::string helmet;
    std::string armor;
    std::string shield;
    std::string weapon;
    WeaponType weaponType = WeaponType::Melee1H;
};

/// The outfit of an enemy kind at a tier (clamped to 0..9).
Loadout EnemyLoadout(EnemyKind kind, int tier);
/// Puts an outfit on a character: body, tint and every part (empty parts are taken off).
void Dress(Character& character, const Loadout& loadout);

}  // namespace rig
