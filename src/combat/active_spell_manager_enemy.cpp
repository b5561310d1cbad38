#include "combat/active_spell_manager.h"

#include "combat/character4d.h"

void ActiveSpellManager::DefaultAttackEnemy(Character4D& curEnemy, int id) {
    (void)curEnemy;
    (void)id;
}
void ActiveSpellManager::UseSpellEnemy(int id, Character4D& curEnemy) {
    (void)id;
    (void)curEnemy;
}
