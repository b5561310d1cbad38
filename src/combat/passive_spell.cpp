#include "combat/passive_spell.h"

void PassiveSpell::SetStartPassSpell() {}
void PassiveSpell::UpgradePassiveSpell(int _id) {
    (void)_id;
}
void PassiveSpell::RefreshPower(int id) {
    (void)id;
}
void PassiveSpell::ResetClassState() {
    instance = nullptr;
    nameSpell = {"Extra Health", ""};
    idSpell = {};
    powerSpell = {};
    lvlSpell = {};
}
