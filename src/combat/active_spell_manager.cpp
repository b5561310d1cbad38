// The skill manager's bookkeeping: the skill state loaded from the store, the
// scene set-up, unlocking by hero level, the current value of every skill
// (recomputed after every frame, so an item put on shows at once), the names
// and descriptions the skill panel shows, and the timers of cooldowns, sprint,
// directed anger and temporary protection.
#include "combat/active_spell_manager.h"

#include <fmt/format.h>

#include <string>

#include "combat/character4d.h"
#include "combat/passive_spell.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/audio/clip_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "presentation/vt.h"

namespace {

/// The hero's health before equipment and passives.
constexpr float kBaseHeroHealth = 100.0f;
/// Maximum health each point of defense adds.
constexpr float kHealthPerDefense = 10.0f;
/// How far below the hero the flash of the timed skills shows, world units.
constexpr float kFlashDrop = 0.3f;
constexpr int kFlashEffect = 4;  // SpellEnemy entry of the flash

// Stat weights of the current values: value = base x (stat / divisor + ...).
constexpr float kExplosionStrength = 2.15f, kExplosionAgility = 1.85f;
constexpr float kBundleIntellect = 1.2f, kBundleStrength = 2.4f;
constexpr float kFlowIntellect = 3.0f, kFlowStrength = 0.25f;  // strength is a factor here
constexpr float kAuraIntellect = 2.15f, kAuraStrength = 3.5f;
constexpr float kBleedStrength = 4.2f, kBleedAgility = 3.6f;
constexpr float kHealStrength = 3.4f, kHealAgility = 3.45f;

/// The default text of a float: "10", "4.5".
std::string PlainNumber(float value) {
    return fmt::format("{}", value);
}

std::string Cooldown(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

std::string Formatted(float value) {
    return VT::StringTransformation(value);
}

constexpr const char* kCooldownTail = "</color> sec.";

}  // namespace

void ActiveSpellManager::OnCreate() {
    instance = this;
    for (int i = 0; i < humanSpellCount; ++i) lvlSpell[i] = GameGPS::Get(keys::lvlSpell[i]);
    for (int i = 0; i < kButtons; ++i) GameGPS::Restore(keys::skillId[i], skillId[i]);
    // The stored passives count from the first scene on, not only once the
    // equipment has been put on through SetLoadStats.
    PassiveSpell::SetStartPassSpell();
}

void ActiveSpellManager::OnFirstFrame() {
    defaultAttackPressed = false;
    ClearActions();
    if (!Hero()) return;
    CharacterControls* controls = CharacterControls::instance.Get();
    oldSpeed = controls ? static_cast<float>(controls->MovementSpeed) : -1.0f;
    GetInfoSkill();
    OpenSpell();
}

void ActiveSpellManager::Tick() {
    // The cooldowns stand still in the hub.
    if (GameManager::GetNameScene() != SceneNames::SampleScene) return;
    if (!Hero()) return;
    UpdateTimers();
}

void ActiveSpellManager::LateTick() {
    CalculateSkillsParameters();
}

void ActiveSpellManager::OnDestroy() {
    // Their timers belong to this manager, so a protection or an anger still
    // running when the battle ends would never run out in the next scene: the
    // armor would stay doubled and the basic attack multiplied for good.
    diffDef = 0.0f;
    xDamageFromSpell = 1.0f;
    xDamageTimer = 0.0f;
    if (instance.Get() == this) instance = nullptr;
}

Character4D* ActiveSpellManager::Hero() {
    if (!Character) {
        if (engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player"))
            Character = tagged->GetComponent<Character4D>();
    }
    return Character.Get();
}

void ActiveSpellManager::UpdateTimers() {
    const float dt = engine::Time::step();
    for (float& timer : specialTimer) {
        if (timer > 0.0f) timer = std::max(0.0f, timer - dt);
    }

    // Sprint: the speed goes back once, when the sprint runs out, so a speed the
    // battle controller set meanwhile (a stop) is not overwritten every frame.
    if (sprintTimer > 0.0f) {
        sprintTimer -= dt;
        if (sprintTimer <= 0.0f) {
            sprintTimer = 0.0f;
            CharacterControls* controls = CharacterControls::instance.Get();
            if (controls && oldSpeed >= 0.0f && static_cast<float>(controls->MovementSpeed) != oldSpeed)
                controls->MovementSpeed = static_cast<int>(oldSpeed);
        }
    }

    if (xDamageTimer > 0.0f) {
        xDamageTimer -= dt;
    } else {
        xDamageTimer = 0.0f;
        if (xDamageFromSpell > 1.0f) {
            xDamageFromSpell = 1.0f;
            Flash(Hero()->transform().position());
        }
    }

    if (defTimer > 0.0f) {
        defTimer -= dt;
        // At or below zero: a timer landing on exactly 0 must end the protection too.
        if (defTimer <= 0.0f) {
            defTimer = 0.0f;
            if (diffDef > 0.0f) {
                SoundManager::_PlaySoundDLC(ExtraSound::Spells, audio::clips::kSpellProtectionEnds);
                Flash(Hero()->transform().position() +
                      engine::Vector3{0.0f, kFlashDrop, 0.0f});  // at the hero
            }
            Hero()->armor -= diffDef;
            diffDef = 0.0f;
        }
    }
}

void ActiveSpellManager::SetLoadStats(float damage, float def, float agility, float intellect) {
    Hero();
    mainDamage += damage;
    mainDef += def;
    mainAgility += agility;
    mainIntellect += intellect;
    PassiveSpell::SetStartPassSpell();
    GameGPS::Save();
}

void ActiveSpellManager::OpenSpell() {
    const SoundManager* sound = SoundManager::_internal.Get();
    const bool allOpen = sound && sound->allSkillsEnabled;
    // Positions 0 (the basic attack) and 1 (the first skill) never change.
    for (int k = 2; k < humanSpellCount; ++k) {
        if (GameManager::lvlMax >= needLvlForSpell[k] || allOpen) {
            if (skillOpen[k] == 0) UIScript::isNotifSkill = true;
            skillOpen[k] = needLvlForSpellIndexes[k];
        } else {
            skillOpen[k] = 0;
        }
    }
}

void ActiveSpellManager::GetInfoSkill() {
    Character4D* hero = Hero();
    if (!hero) return;
    const bool archer = hero->curClass == ClassChar::Archer;
    const bool warrior = hero->curClass == ClassChar::Warrior;

    if (archer) nameSkill[0] = "Shot";
    if (warrior) nameSkill[0] = "Slash";
    for (int id = 1; id <= humanRealSpellCount; ++id) {
        nameSkill[id] = skills::kBaseNames[id];
        nameSkill[id + humanRealSpellCount] = std::string(skills::kBaseNames[id]) + " +";
    }

    for (int id = 0; id < humanSpellCount; ++id) {
        const std::string value = Formatted(damageSpell[id]);
        const std::string tail = Cooldown(specialCD[id]) + kCooldownTail;
        std::string& d = descrSkill[id];
        switch (skills::KindOf(id)) {
            case skills::kDirectedAnger:
                if (id == 0) {
                    d = "Basic attack that deals <color=green>" + value +
                        "</color> damage to the enemy \nCooldown: <color=#4CDFFF>" + tail;
                } else {
                    d = "Inflicts an additional <color=green>X2</color> damage to the enemy from the main "
                        "attack. Valid for <color=green>" +
                        PlainNumber(damageSpell[id]) + "</color> seconds \nCooldown: <color=#4CDFFF>" + tail;
                }
                break;
            case skills::kExplosion:
                if (archer || warrior) {
                    d = std::string(archer ? "Explosion that hits opponents and deals <color=green>"
                                           : "Explosion that deals <color=green>") +
                        value + "</color> damage to all nearby enemies. \nCooldown: <color=#4CDFFF>" + tail;
                }
                break;
            case skills::kEnergyBundle:
                d = "Releases a bundle of energy, hitting enemies in its path and dealing them "
                    "<color=green>" +
                    value + "</color> damage. \nCooldown: <color=#4CDFFF>" + tail;
                break;
            case skills::kStun:
                if (archer || warrior) {
                    d = "Hits nearby opponents, stunning them for <color=green>" + value +
                        "</color> seconds \nCooldown: <color=#4CDFFF>" + tail;
                }
                break;
            case skills::kWitchcraft:
                d = "Summons a magic stream that deals <color=green>" + value +
                    "</color> damage once per second to all enemies in it for 5 seconds \nCooldown: "
                    "<color=#4CDFFF>" +
                    tail;
                break;
            case skills::kPoisonAura:
                d = "Summons a poisonous aura at the character. The aura deals <color=green> " + value +
                    "</color> damage every second and slows them down. Aura also deals damage to the "
                    "character in the amount of <color=red>6%</color> of the maximum health once per "
                    "second. Valid for <color=green>4</color> seconds \nCooldown: <color=#4CDFFF>" +
                    tail;
                break;
            case skills::kSprint:
                d = "Increases movement speed for <color=green>" + value +
                    "</color> seconds \nCooldown: <color=#4CDFFF>" + tail;
                break;
            case skills::kProtection:
                d = "Increases Armor for <color=green>X2</color> times by <color=green>" +
                    PlainNumber(damageSpell[id]) + "</color> seconds \nCooldown: <color=#4CDFFF>" + tail;
                break;
            case skills::kBleeding:
                d = "Inflicts a bleed effect on the nearby enemies for <color=green>5</color> seconds, "
                    "dealing <color=green>" +
                    value + "</color> damage every second \nCooldown: <color=#4CDFFF>" + tail;
                break;
            case skills::kHealingStrike:
                d = "Deal <color=green>" + value +
                    "</color> damage to nearby enemies and restore some health for player. And restore "
                    "some health for player per enemy hit (max 4 targets) \nCooldown: <color=#4CDFFF>" +
                    tail;
                break;
            default:
                break;
        }
    }
}

void ActiveSpellManager::CalculateSkillsParameters() {
    plusHealthEquip = PassiveSpell::powerSpell[0] + startPlusHealthEquip + mainDef * kHealthPerDefense;

    const float s = mainDamage, a = mainAgility, i = mainIntellect;
    for (int id = 0; id < humanSpellCount; ++id) {
        const float base = startDamageSpell[id];
        float value = base;  // durations and the stun do not grow with the stats
        switch (skills::KindOf(id)) {
            case skills::kDirectedAnger:
                if (id == 0) value = (base + s) * xDamageFromSpell;
                break;
            case skills::kExplosion:
                value = base * (s / kExplosionStrength + a / kExplosionAgility);
                break;
            case skills::kEnergyBundle:
                value = base * (i / kBundleIntellect + s / kBundleStrength);
                break;
            case skills::kWitchcraft:
                value = base * (i / kFlowIntellect + s * kFlowStrength);
                break;
            case skills::kPoisonAura:
                value = base * (i / kAuraIntellect + s / kAuraStrength);
                break;
            case skills::kBleeding:
                value = base * (s / kBleedStrength + a / kBleedAgility);
                break;
            case skills::kHealingStrike:
                value = base * (s / kHealStrength + a / kHealAgility);
                break;
            default:
                break;
        }
        damageSpell[id] = value;
    }
    specialCD = startSpecialCD;

    if (Character4D* hero = Hero()) hero->StartHealth = plusHealthEquip + kBaseHeroHealth;
}

void ActiveSpellManager::CreateAt(const std::string& path, engine::Vector3 position) {
    // An unknown path is already logged by CreateFrom; there is nothing to show then.
    if (!path.empty()) engine::CreateFrom(path, position);
}

void ActiveSpellManager::Flash(engine::Vector3 at) {
    if (static_cast<int>(SpellEnemy.size()) <= kFlashEffect) {
        engine::Log::Warning("ActiveSpellManager: no flash effect template");
        return;
    }
    CreateAt(SpellEnemy[kFlashEffect], at - engine::Vector3{0.0f, kFlashDrop, 0.0f});
}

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
