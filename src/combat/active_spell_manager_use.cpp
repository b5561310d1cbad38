#include "combat/active_spell_manager.h"

void ActiveSpellManager::StartAnim(int id) {
    (void)id;
}
void ActiveSpellManager::PointerDown() {
    defaultAttackPressed = true;
}
void ActiveSpellManager::PointerUp() {
    defaultAttackPressed = false;
}
void ActiveSpellManager::UseSpell(int id) {
    (void)id;
}
Character4D* ActiveSpellManager::FindTarget() {
    return nullptr;
}
std::vector<Character4D*> ActiveSpellManager::EnemiesInReach() {
    return {};
}
