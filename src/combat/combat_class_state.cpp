/*
 * Calls the static reset of eight combat classes in turn, so one call covers them all; a class
 * with a reset of its own takes part only through a line here.
 */
#include "combat/combat_class_state.h"

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "combat/passive_spell.h"
#include "combat/skills_panel.h"
#include "combat/spell_effects.h"

void ResetCombatClassState() {
    Character4D::ResetClassState();
    ActiveSpellManager::ResetClassState();
    AttackButtons::ResetClassState();
    PassiveSpell::ResetClassState();
    SpellEffects::ResetClassState();
    Hits::ResetClassState();
    SkillsPanel::ResetClassState();
    SkillButtonChooseHelper::ResetClassState();
}
