#include "combat/character4d.h"

void Character4D::SetDirection(engine::Vector2 direction) {
    Direction = direction;
    rig::Character::SetDirection(direction);
}
void Character4D::OnTriggerEnter(engine::Collider& other) {
    (void)other;
}
void Character4D::OnTriggerStay(engine::Collider& other) {
    (void)other;
}
void Character4D::OnTriggerExit(engine::Collider& other) {
    (void)other;
}
bool Character4D::EquipArmor(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipHelmet(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipVest(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipBracers(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipLeggings(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipShield(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipMeleeWeapon1H(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipMeleeWeapon2H(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
bool Character4D::EquipBow(const rig::ItemTemplate& item) {
    (void)item;
    return false;
}
