/*
 * Turns an enemy kind and a tier into a set of sprite keys and puts such a set on a character.
 * EnemyLoadout clamps the tier and derives a trim colour from it, then one case per kind picks the
 * body, looks and colours, which Key joins into text. A part left empty means bare, and Dress
 * takes it off. The weapon type travels beside the weapon's key and decides which equipment part
 * receives it, so the two have to agree.
 */
#include "platform/rig/enemy_looks.h"

#include <algorithm>
#include <array>

#include "platform/rig/character.h"
#include "platform/rig/rarity_tint.h"

namespace rig {
namespace {

// Indexed by EnemyKind, so the order has to follow the enum. One entry too few would still compile
// and leave the last kind with an empty name.
constexpr std::array<std::string_view, kEnemyKinds> kNames = {"Warrior", "Archer",  "Mage",      "Tank",
                                                              "Heal",    "Assasin", "Necromant", "MageSmart",
                                                              "Rare",    "Phantom", "Boss",      "Undead"};

// Trims brighten with the tier: plain for the first two, then Common to Legendary.
Tint TierTint(int tier) {
    // Read without a bounds check, which relies on EnemyLoadout clamping the tier first.
    static constexpr std::array<Tint, kEnemyTiers> kTints = {
        Tint::None, Tint::None, Tint::Common, Tint::Common,    Tint::Rare,
        Tint::Rare, Tint::Epic, Tint::Epic,   Tint::Legendary, Tint::Legendary};
    return kTints[static_cast<std::size_t>(tier)];
}

std::string Key(std::string_view collection, std::string_view look, Tint tint) {
    std::string out = "Delve." + std::string(collection) + "." + std::string(look);
    // Tint::None adds no fourth part, not even a dot: plain rags are "Delve.Armor.Rags".
    if (tint != Tint::None) out += "." + std::string(TintName(tint));
    return out;
}

template <std::size_t N>
std::string_view ByTier(const std::array<std::string_view, N>& looks, int tier) {
    // Splits the ten tiers into N nearly equal bands. Three looks change at tiers 4 and 7 (4 * 3 /
    // 10 = 1, 7 * 3 / 10 = 2), four looks at 3, 5 and 8. The view returned outlives the caller's
    // temporary array because it points at a string literal.
    return looks[std::min<std::size_t>(static_cast<std::size_t>(tier) * N / kEnemyTiers, N - 1)];
}

// Compares the enum's numbers, so it depends on Tint listing its colours from plainest to best.
Tint AtLeast(Tint a, Tint b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

}  // namespace

std::string_view EnemyKindName(EnemyKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

Loadout EnemyLoadout(EnemyKind kind, int tier) {
    tier = std::clamp(tier, 0, kEnemyTiers - 1);
    const Tint t = TierTint(tier);
    // Starts with a white tint, a one-handed weapon type and empty keys; the cases set only what
    // differs.
    Loadout l;
    l.body.kind = BodyKind::Goblin;
    switch (kind) {
        case EnemyKind::Warrior:
            // At tier 5 a warrior has skin 3, leather, a cap, a long sword and a round shield, all
            // with Rare trims. At tier 2 he has neither helmet nor shield.
            l.body.skin = tier % 2 == 0 ? 0 : 3;
            l.armor =
                Key("Armor", ByTier(std::array<std::string_view, 3>{"Rags", "Leather", "Mail"}, tier), t);
            if (tier >= 3) l.helmet = Key("Helmet", tier >= 6 ? "Kettle" : "Cap", t);
            l.weapon =
                Key("Sword", ByTier(std::array<std::string_view, 3>{"Short", "Long", "Broad"}, tier), t);
            if (tier >= 5) l.shield = Key("Shield", "Round", t);
            break;
        case EnemyKind::Archer:
            l.body.skin = 1;
            l.armor = Key("Armor", tier >= 4 ? "Leather" : "Rags", t);
            if (tier >= 2) l.helmet = Key("Helmet", "Hood", t);
            l.weapon = Key(
                "Bow", ByTier(std::array<std::string_view, 4>{"Short", "Recurve", "Long", "Composite"}, tier),
                t);
            // Without this the default type would stay, and Dress would put the bow in the
            // one-handed weapon's part.
            l.weaponType = WeaponType::Bow;
            break;
        case EnemyKind::Mage:
            l.body.skin = 2;
            // The floor of Rare holds through tier 5; from tier 6 the tier's own colour takes
            // over.
            l.armor = Key("Armor", "Robe", AtLeast(t, Tint::Rare));
            l.helmet = Key("Helmet", "Hood", AtLeast(t, Tint::Rare));
            l.weapon = Key("TwoHanded", "Staff", AtLeast(t, Tint::Rare));
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::Tank:
            l.body.kind = BodyKind::Hobgoblin;
            l.body.skin = 0;
            l.armor =
                Key("Armor", ByTier(std::array<std::string_view, 3>{"Mail", "Scale", "Plate"}, tier), t);
            // Helmet and shield change together at tier 5, between the armour's changes at 4 and
            // 7, so the upgrades come in steps.
            l.helmet = Key("Helmet", tier >= 5 ? "Great" : "Kettle", t);
            l.shield = Key("Shield", tier >= 5 ? "Heater" : "Tower", t);
            l.weapon = Key("Sword", "Broad", t);
            break;
        case EnemyKind::Heal:
            // Healers keep the green of healing whatever their tier.
            l.body.skin = 0;
            l.armor = Key("Armor", "Robe", Tint::Common);
            l.helmet = Key("Helmet", "Hood", Tint::Common);
            l.weapon = Key("TwoHanded", "Staff", Tint::Common);
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::Assasin:
            l.body.skin = 3;
            l.armor = Key("Armor", "Leather", t);
            l.helmet = Key("Helmet", "Hood", t);
            l.weapon = Key("Sword", "Sabre", t);
            break;
        case EnemyKind::Necromant:
            // Drab grave-cloth; only the scythe carries the tier's colour.
            l.body.skin = 4;
            l.armor = Key("Armor", "Robe", Tint::None);
            l.helmet = Key("Helmet", "Hood", Tint::None);
            l.weapon = Key("TwoHanded", "Scythe", AtLeast(t, Tint::Epic));
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::MageSmart:
            l.body.skin = 6;
            // With Epic as the floor, only tiers 8 and 9 look different, in Legendary.
            l.armor = Key("Armor", "Robe", AtLeast(t, Tint::Epic));
            l.helmet = Key("Helmet", "Hood", AtLeast(t, Tint::Epic));
            l.weapon = Key("TwoHanded", "Staff", AtLeast(t, Tint::Epic));
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::Rare:
            l.body.kind = BodyKind::Hobgoblin;
            l.body.skin = 2;
            // The tier is not used in this case: a rare enemy looks the same at all ten.
            l.armor = Key("Armor", "Plate", Tint::Legendary);
            l.helmet = Key("Helmet", "Horned", Tint::Legendary);
            l.weapon = Key("TwoHanded", "Axe", Tint::Legendary);
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::Phantom:
            l.body.skin = 5;
            l.tint = engine::Color(0.85f, 0.92f, 1.0f, 0.72f);
            l.armor = Key("Armor", "Rags", Tint::None);
            l.helmet = Key("Helmet", "Hood", t);
            l.weapon = Key("Sword", "Sabre", t);
            break;
        case EnemyKind::Boss:
            l.body.kind = BodyKind::Hobgoblin;
            l.body.skin = 1;
            l.armor = Key("Armor", "Plate", tier >= 5 ? Tint::Legendary : Tint::Epic);
            // The helmet alternates with each tier and the weapon repeats every three, so
            // neighbouring tiers differ even in the same colour. Tier 5 gives Horned and Hammer in
            // Legendary, tier 6 Great and Greatsword.
            l.helmet =
                Key("Helmet", tier % 2 == 0 ? "Great" : "Horned", tier >= 5 ? Tint::Legendary : Tint::Epic);
            l.weapon = Key("TwoHanded", tier % 3 == 2 ? "Hammer" : "Greatsword",
                           tier >= 5 ? Tint::Legendary : Tint::Epic);
            l.weaponType = WeaponType::Melee2H;
            break;
        case EnemyKind::Undead:
            l.body.kind = BodyKind::Skeleton;
            // With no colours on the gear, the tier shows only in the helmet from 4 and the other
            // skin from 5.
            l.body.skin = tier >= 5 ? 1 : 0;
            l.armor = Key("Armor", "Rags", Tint::None);
            if (tier >= 4) l.helmet = Key("Helmet", "Kettle", Tint::None);
            l.weapon = Key("Sword", "Short", Tint::None);
            l.shield = Key("Shield", "Round", Tint::None);
            break;
    }
    return l;
}

void Dress(Character& c, const Loadout& l) {
    c.tint = l.tint;
    c.SetBody(l.body);
    // Taking off empty parts matters when a character is dressed again: otherwise a helmet from
    // the previous outfit would stay on.
    const auto put = [&c](EquipmentPart part, const std::string& key) {
        if (key.empty())
            c.Unequip(part);
        else
            c.Equip(part, key);
    };
    put(EquipmentPart::Helmet, l.helmet);
    put(EquipmentPart::Armor, l.armor);
    put(EquipmentPart::Shield, l.shield);
    const EquipmentPart weapon = l.weaponType == WeaponType::Bow
                                     ? EquipmentPart::Bow
                                     : (l.weaponType == WeaponType::Melee2H ? EquipmentPart::MeleeWeapon2H
                                                                            : EquipmentPart::MeleeWeapon1H);
    // With no key to equip, the type is passed on directly. In the other branch it reaches the
    // character only through the part given to Equip.
    if (l.weapon.empty()) {
        c.Unequip(weapon);
        c.SetWeaponType(l.weaponType);
    } else {
        c.Equip(weapon, l.weapon);
    }
}

}  // namespace rig
