// Putting gear on the combatant and taking it off. The equipment panel calls
// these with a template of the item catalogue; the rig finds the sprite entry
// by the template's sprite key (an armour key's ".Armor." becomes the part's
// own collection) and says in its log when there is none, so a template the
// art cannot draw leaves the hero as it was.
#include "combat/character4d.h"

bool Character4D::EquipArmor(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Armor, item.SpriteId);
}
bool Character4D::EquipHelmet(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Helmet, item.SpriteId);
}
bool Character4D::EquipVest(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Vest, item.SpriteId);
}
bool Character4D::EquipBracers(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Bracers, item.SpriteId);
}
bool Character4D::EquipLeggings(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Leggings, item.SpriteId);
}
bool Character4D::EquipShield(const rig::ItemTemplate& item) {
    return Equip(rig::EquipmentPart::Shield, item.SpriteId);
}
bool Character4D::EquipMeleeWeapon1H(const rig::ItemTemplate& item) {
    if (!Equip(rig::EquipmentPart::MeleeWeapon1H, item.SpriteId)) return false;
    arrowSprite = nullptr;  // the bow left the hand
    return true;
}
bool Character4D::EquipMeleeWeapon2H(const rig::ItemTemplate& item) {
    if (!Equip(rig::EquipmentPart::MeleeWeapon2H, item.SpriteId)) return false;
    arrowSprite = nullptr;
    return true;
}
bool Character4D::EquipBow(const rig::ItemTemplate& item) {
    if (!Equip(rig::EquipmentPart::Bow, item.SpriteId)) return false;
    // The shots fly as the arrow drawn with this bow's set.
    arrowSprite = ArrowSprite();
    return true;
}

bool Character4D::UnequipHelmet() {
    return Unequip(rig::EquipmentPart::Helmet);
}
bool Character4D::UnequipArmor() {
    return Unequip(rig::EquipmentPart::Armor);
}
bool Character4D::UnequipShield() {
    return Unequip(rig::EquipmentPart::Shield);
}
bool Character4D::UnequipMeleeWeapon1H() {
    return Unequip(rig::EquipmentPart::MeleeWeapon1H);
}
bool Character4D::UnequipBow() {
    const bool had = Unequip(rig::EquipmentPart::Bow);
    arrowSprite = nullptr;
    // Empty hands hold the sword's pose, not a drawn bow that is not there.
    if (weaponType() == rig::WeaponType::Bow) SetWeaponType(rig::WeaponType::Melee1H);
    return had;
}
