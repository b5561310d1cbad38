#include "combat/spell_helper.h"

#include "combat/character4d.h"

void SpellHelper::OnFirstFrame() {}
void SpellHelper::Tick() {}
void SpellHelper::OnTriggerEnter(engine::Collider& other) {
    (void)other;
}
void SpellHelper::OnTriggerStay(engine::Collider& other) {
    (void)other;
}
void SpellHelper::OnTriggerExit(engine::Collider& other) {
    (void)other;
}
void SpellHelper::OnDestroy() {}
void SpellHelper::DestroySpell() {}
