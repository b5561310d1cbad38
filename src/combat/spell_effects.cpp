#include "combat/spell_effects.h"

void SpellEffects::GetSpellEffect(bool isPlayer, engine::Vector3 pos) {
    (void)isPlayer;
    (void)pos;
}
void SelfDestruct::OnFirstFrame() {}
void SpellDestroy::Death() {}
