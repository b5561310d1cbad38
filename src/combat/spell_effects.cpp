// Hit effects and the lifetime helpers of effect templates.
#include "combat/spell_effects.h"

#include "combat/active_spell_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"

void SpellEffects::GetSpellEffect(bool isPlayer, engine::Vector3 pos) {
    if (Spell.empty()) return;
    const int count = static_cast<int>(Spell.size());
    int entry = 0;
    if (ActiveSpellManager::xDamageTimer > 0.0f && !isPlayer && count > kAngerEffect) {
        entry = kAngerEffect;  // directed anger marks every blow on an enemy
    } else if (count > 1) {
        entry = engine::Random::Range(0, count - 1);  // the last entry is kept for the anger
    }
    const std::string& path = Spell[static_cast<std::size_t>(entry)];
    if (!path.empty()) engine::CreateFrom(path, pos);  // an unknown path is logged there
}

void SelfDestruct::OnFirstFrame() {
    if (selfdestruct_in != 0.0f) engine::Destroy(&object(), selfdestruct_in);
}

void SpellDestroy::Death() {
    engine::Destroy(&object());
}
