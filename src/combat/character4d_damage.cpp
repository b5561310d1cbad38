#include "combat/character4d.h"

void Character4D::TakeDamage(float value, int idSpell) {
    (void)value;
    (void)idSpell;
}
std::string Character4D::GetDamage(int lvl) {
    return "Level: " + std::to_string(lvl);
}
void Character4D::StartStats() {}
bool Character4D::PreDeath() {
    return false;
}
void Character4D::Death() {}
void Character4D::RefreshHeroStats() {}
