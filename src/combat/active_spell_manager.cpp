#include "combat/active_spell_manager.h"

void ActiveSpellManager::OnCreate() {
    instance = this;
}
void ActiveSpellManager::OnFirstFrame() {}
void ActiveSpellManager::Tick() {}
void ActiveSpellManager::LateTick() {}
void ActiveSpellManager::SetLoadStats(float damage, float def, float agility, float intellect) {
    mainDamage += damage;
    mainDef += def;
    mainAgility += agility;
    mainIntellect += intellect;
}
void ActiveSpellManager::OpenSpell() {}
void ActiveSpellManager::GetInfoSkill() {}
void ActiveSpellManager::CalculateSkillsParameters() {}
void ActiveSpellManager::ResetClassState() {
    instance = nullptr;
    lvlSpell = {};
    nameSkill = {};
    descrSkill = {};
    specialCD = {};
    startSpecialCD = skills::kStartSpecialCD;
    startDamageSpell = skills::kStartDamageSpell;
    damageEnemy = 3.0f;
    spellIdChar = 0;
    skillId = {0, 1, 0, 0, 0};
    skillOpen = {0, 1};
    needLvlForSpell = skills::kNeedLvlForSpell;
    needLvlForSpellIndexes = skills::kNeedLvlForSpellIndexes;
    ClearActions();
    mainDamage = 0.0f;
    mainDef = 0.0f;
    mainAgility = 0.0f;
    mainIntellect = 0.0f;
    diffDef = 0.0f;
    damageType.clear();
    xDamageFromSpell = 1.0f;
    xDamageTimer = 0.0f;
    xDamageTimeActive = 4.0f;
}
