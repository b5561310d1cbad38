#include "combat/damage_hp_calculator.h"

void DamageHPCalculator::Calculate(int lvl, float startDmg, float startHP) {
    (void)lvl;
    damage = startDmg;
    hp = startHP;
}
float DamageHPCalculator::DamageFactor(int i) {
    (void)i;
    return 1.0f;
}
float DamageHPCalculator::HealthFactor(int i) {
    (void)i;
    return 1.0f;
}
