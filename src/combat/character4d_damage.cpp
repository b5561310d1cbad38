#include <algorithm>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "economy/quests.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/panel_select_diff.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/rig/animation_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/vt.h"

namespace {

// Enemy start values before the level's growth (whole numbers, both ends in).
constexpr int kEarlyLevels = 6;  // levels up to this one roll the weaker start values
constexpr int kEarlyDamageMin = 1, kEarlyDamageMax = 3, kEarlyHealthMin = 24, kEarlyHealthMax = 30;
constexpr int kLateDamageMin = 3, kLateDamageMax = 5, kLateHealthMin = 25, kLateHealthMax = 31;

constexpr int kBossHardLevel = 10;  // bosses above this level hit and last harder
constexpr float kBossScale = 1.7f;
constexpr float kFallenSummonSeconds = 5.0f;  // a fallen summon is destroyed this long after it fell

constexpr float kArcherReduction = 98.0f;  // percent an archer hero's armor can take off at most
constexpr float kOtherReduction = 88.0f;
constexpr float kArmorPerLevel = 50.0f;  // armor worth half the cap at this much per level

constexpr int kAuraSelfDamage = 5;  // the poisonous aura hurting its own caster: never reduced
constexpr int kFirstUpgradedSkill = 11;

constexpr int kCoinChance = 17;  // percent of kills that drop coins
constexpr int kCoinMin = 2, kCoinMax = 5;

constexpr float kNumberSeconds = 1.5f;
constexpr float kDropSeconds = 2.0f;
constexpr engine::Color kHealColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kLootColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCoinColor{1.0f, 0.92157f, 0.015686f, 1.0f};

float Clamp(float value) {
    return DamageHPCalculator::ClampStat(value);
}

/// Whether a boss of resistance `kind` resists skill `idSpell`.
bool Resists(int kind, int idSpell) {
    if (idSpell >= kFirstUpgradedSkill) return false;  // upgraded skills go through every resistance
    switch (kind) {
        case 0:
            return idSpell == 2 || idSpell == 4;  // magic: energy bundle, witchcraft flow
        case 1:
            return idSpell == 1 || idSpell == 8;  // physical: explosion, bleeding
        case 2:
            return idSpell == 5 || idSpell == 9;  // poison: aura, healing strike
        default:
            return false;
    }
}

}  // namespace

std::string Character4D::GetDamage(int lvl) {
    const bool late = lvl > kEarlyLevels;
    DamageHPCalculator low, high;
    // One above the largest whole start values an enemy can roll.
    low.Calculate(lvl, static_cast<float>(late ? kLateDamageMin : kEarlyDamageMin),
                  static_cast<float>(late ? kLateHealthMin : kEarlyHealthMin));
    high.Calculate(lvl, static_cast<float>((late ? kLateDamageMax : kEarlyDamageMax) + 1),
                   static_cast<float>((late ? kLateHealthMax : kEarlyHealthMax) + 1));
    auto f = [](float v) { return VT::StringTransformation(v); };
    return "Level: " + std::to_string(lvl) + "\nEnemies Damage:\n<color=#FF4E4E>" + f(low.damage) + "-" +
           f(high.damage) + "</color>\nEnemies Health:\n<color=#FF4E4E>" + f(low.hp) + "-" + f(high.hp) +
           "</color>";
}

void Character4D::StartStats() {
    const int level = GameManager::lvlGeneral;
    using engine::Random;
    float rolledDamage = 0.0f, rolledHealth = 0.0f;
    if (level > kEarlyLevels) {
        rolledDamage = static_cast<float>(Random::Range(kLateDamageMin, kLateDamageMax + 1));
        rolledHealth = static_cast<float>(Random::Range(kLateHealthMin, kLateHealthMax + 1));
    } else {
        rolledDamage = static_cast<float>(Random::Range(kEarlyDamageMin, kEarlyDamageMax + 1));
        rolledHealth = static_cast<float>(Random::Range(kEarlyHealthMin, kEarlyHealthMax + 1));
    }
    DamageHPCalculator calculator;
    calculator.Calculate(level, rolledDamage, rolledHealth);
    damage = calculator.damage;
    StartHealth = calculator.hp;

    if (curClass == ClassChar::Mage || curClass == ClassChar::Archer) {
        isRange = true;
        CD = Random::Range(1.25f, 1.75f);
        if (curSubClass == SubClassChar::MageSmart) {
            CDInvisible = kInvisibleSeconds;
            idEffect = Random::Range(6, 8);
        } else {
            idEffect = Random::Range(0, 4);
        }
    } else {
        isRange = false;
    }

    if (isBoss) {
        // Depth keeps its scale: the rig's layers are ordered by depth.
        transform().localScale = {kBossScale, kBossScale, 1.0f};
        const bool hard = level > kBossHardLevel;
        damage = Clamp(damage * (hard ? 6.0f : 4.0f));
        StartHealth = Clamp(StartHealth * (hard ? 10.0f : 6.0f));
        valueBoss = PanelSelectDiff::valueBoss;
        idSpellBoss = PanelSelectDiff::idBoss;
    }

    switch (curSubClass) {
        case SubClassChar::Mage:
            damage *= Random::Range(2.0f, 3.0f);
            break;
        case SubClassChar::Archer:
            damage *= Random::Range(1.0f, 2.0f);
            break;
        case SubClassChar::Tank:
            StartHealth *= 4.0f;
            break;
        case SubClassChar::Rare:
            CD = Random::Range(0.33f, 0.66f);
            StartHealth *= 16.0f;
            damage *= 2.0f;
            break;
        case SubClassChar::Assasin:
            damage *= 3.0f;
            StartHealth *= 0.5f;
            CD = Random::Range(0.5f, 0.9f);
            break;
        case SubClassChar::Necromant:
            CD = Random::Range(2.0f, 3.0f);
            break;
        case SubClassChar::MageSmart:
            damage *= Random::Range(2.5f, 3.5f);
            StartHealth *= 4.0f;
            break;
        case SubClassChar::Phantom:
            CD = Random::Range(0.5f, 1.0f);
            damage *= 0.5f;
            break;
        case SubClassChar::Heal:
        case SubClassChar::Warrior:
            break;
    }
    damage = Clamp(damage);
    StartHealth = Clamp(StartHealth);

    maxDistance = kEnemyMaxDistance;
    targetDistance = kEnemyTargetDistance;
    curHealth = StartHealth;
    // The solid collider is the body's own; the contact trigger stays for the death's last frames.
    _coll = nullptr;
    for (engine::Collider* collider : object().GetComponents<engine::Collider>()) {
        if (!collider->isTrigger) {
            _coll = collider;
            break;
        }
    }
    if (!_coll) _coll = GetComponent<engine::Collider>();
}

void Character4D::ShowNumber(std::string_view text, engine::Color color, float seconds) {
    Hits::AddHit(transform().position(), text, color, seconds, "");
}

void Character4D::TakeDamage(float value, int idSpell) {
    if (curHealth <= 0.0f) return;
    rig::AnimationManager* anim = AnimationManager.Get();

    if (value < 0.0f) {
        const float heal = -value;
        curHealth = std::min(curHealth + heal, StartHealth);
        // The number is the whole heal, even the part the maximum cut off.
        ShowNumber("+" + VT::StringTransformation(heal), kHealColor, kNumberSeconds);
        if (anim) anim->Hit();
        return;
    }

    const float cap = isPlayer && curClass == ClassChar::Archer ? kArcherReduction : kOtherReduction;
    float reduced = value;
    const float armorScale = armor + kArmorPerLevel * static_cast<float>(GameManager::lvlGeneral);
    if (armor > 0.0f && armorScale > 0.0f) reduced = value - value * cap * armor / (100.0f * armorScale);

    if (isPlayer) {
        const int roll = engine::Random::Range(1, 101);
        timerCombat = kCombatSeconds;
        if (dodgeChance > static_cast<float>(roll)) {
            ShowNumber("Miss", kDamageColor, kNumberSeconds);
            return;
        }
        const float amount = idSpell == kAuraSelfDamage ? value : reduced;
        curHealth -= amount;
        if (curHealth < 1.0f) curHealth = 0.0f;
        ShowNumber("-" + VT::StringTransformation(amount), kDamageColor, kNumberSeconds);
        if (anim) anim->Hit();
        return;
    }

    float amount = reduced;
    if (isBoss && Resists(idSpellBoss, idSpell)) amount = reduced * (1.0f - valueBoss / 100.0f);
    curHealth -= amount;
    if (curHealth < 1.0f) curHealth = 0.0f;
    ShowNumber("-" + VT::StringTransformation(amount), kDamageColor, kNumberSeconds);
    notBattleTimer = 0.0f;  // the first blow ends the truce for every enemy
    if (anim) anim->Hit();
}

bool Character4D::PreDeath() {
    if (m_deathHandled) return false;
    m_deathHandled = true;
    isDeathInAction = true;
    if (auto* collider = _coll.Get()) collider->SetEnabled(false);
    if (!isPlayer) {
        Quests::Count(Quests::kKills);
    }
    return false;
}

void Character4D::Death() {
    if (m_deathDone) return;
    m_deathDone = true;
    CharacterControls* controls = CharacterControls::instance.Get();
    if (isPlayer) {
        deathCoord = transform().position();
        if (controls) controls->GetPanelLose(true);
        if (auto* bar = newHpBar.Get()) engine::Destroy(bar);
        engine::Destroy(&object());
        return;
    }

    if (controls && !isSpawn) {
        auto& chars = controls->Chars;
        chars.erase(std::remove(chars.begin(), chars.end(), engine::Ref<Character4D>(this)), chars.end());
    }
    if (!GameManager::arena && !isUndead) DropLoot();
    if (auto* bar = newHpBar.Get()) bar->SetActive(false);
    // It stays in AllChars: every scan of that list skips inactive enemies.
    object().SetActive(false);
    // A summon is gone for good: a necromancer raises hundreds in a long level, and each kept
    // to the level's end would hold its whole figure. A level's own enemies stay, as they were.
    if (isSpawn) engine::Destroy(&object(), kFallenSummonSeconds);
}

void Character4D::DropLoot() {
    const engine::Vector3 at = transform().position();
    ProbabilityArmor::AddItemInList(GameManager::lvlGeneral, false);
    if (!ProbabilityArmor::equipName.empty()) {
        Hits::AddHit(at, ProbabilityArmor::equipName, kLootColor, kDropSeconds, ProbabilityArmor::typeFotHits,
                     ProbabilityArmor::equipIcon);
        ProbabilityArmor::equipName.clear();
    }
    if (engine::Random::Range(1, 101) <= kCoinChance) {
        const int coins = engine::Random::Range(kCoinMin, kCoinMax + 1) + GameManager::lvlGeneral / 2;
        Hits::AddHit(at, "+" + std::to_string(coins), kCoinColor, kDropSeconds, "coin");
        ItemList::goldList += static_cast<float>(coins);
        SoundManager::_PlaySound(Sound::coinDrop);
    }
}

void Character4D::RefreshHeroStats() {
    const float agility = ActiveSpellManager::mainAgility;
    const float defense = ActiveSpellManager::mainDef + ActiveSpellManager::diffDef;
    constexpr float kAgilityKnee = 100.0f;  // past this much agility dodge grows slower
    if (curClass == ClassChar::Warrior) {
        constexpr float kCap = 27.0f;
        const float dodge =
            agility <= kAgilityKnee ? agility / 10.0f : 10.0f + (agility - kAgilityKnee) / 40.0f;
        dodgeChance = std::min(dodge, kCap);
        armor = defense * 0.8f;
    } else {
        constexpr float kCap = 33.0f;
        const float dodge =
            agility <= kAgilityKnee ? agility / 7.0f : 10.0f + (agility - kAgilityKnee) / 30.0f;
        dodgeChance = std::min(dodge, kCap);
        armor = defense * 0.9f;
    }
}
