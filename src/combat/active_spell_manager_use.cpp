// The skills in use: a press of an attack or skill button (cooldown, the
// hero's animation, the cooldown display), the aim at the best enemy in
// reach, the ten skill effects and the basic attack at its strike frame.
//
// Every scan of the enemies skips those that cannot be struck: the tutorial
// takes enemies out of play by deactivating them, and they stay registered
// with their health, so "registered and alive" is not enough.
#include <cmath>
#include <limits>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "combat/spell_effects.h"
#include "combat/spell_helper.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "persistence/scene_names.h"
#include "platform/audio/clip_names.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/image.h"
#include "presentation/pointers.h"
#include "presentation/sound_manager.h"

namespace {

constexpr float kTinyAim = 0.00001f;  // shorter than this the aim has no direction
constexpr float kSideways = 0.2f;     // |u.x| above this faces left or right
constexpr float kEffectDrop = 0.3f;   // the hit effect of bleeding and healing shows this far below
constexpr float kSpellDepth = -6.0f;  // the hero's spell areas lie just in front of the floor
constexpr float kAuraLife = 4.0f;     // seconds
constexpr float kBleedSeconds = 5.0f;
constexpr float kHealShare = 30.0f;  // the healing strike heals 1/30 of the hero's maximum at once
constexpr float kSprintStep = 3.0f;  // speed a sprint adds, per tier (the upgraded sprint twice)
constexpr float kStatusTextMin = 2.0f, kStatusTextMax = 3.0f;  // "STUN" and "BLEED" life, seconds
constexpr engine::Color kStatusRed{1.0f, 0.0f, 0.0f, 1.0f};

constexpr int kExplosionEffect = 0, kBundleEffect = 1, kFlowEffect = 2, kAuraEffect = 4, kHealEffect = 5;
constexpr int kHitEffect = 5;  // SpellEnemy entry under bled and healed-from enemies

/// Whether a registered enemy can be aimed at or caught by an area: it
/// exists, is in play (the tutorial deactivates the ones it clears), is alive,
/// not dying and not invisible.
bool CanBeStruck(const Character4D* enemy) {
    return enemy && enemy->IsTargetable();
}

bool PrefersAsTarget(const Character4D& enemy) {
    return enemy.curSubClass == SubClassChar::Necromant || enemy.curSubClass == SubClassChar::Heal;
}

/// The hero the battle controller knows, or the one tagged "Player" when the
/// controller has not looked it up yet; nullptr without a battle controller.
Character4D* BattleHero(Character4D* ownHero) {
    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) return nullptr;
    if (Character4D* hero = controls->Character.Get()) return hero;
    return ownHero;
}

const std::string* Entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index].empty()) return nullptr;
    return &list[index];
}

void ResetFill(engine::Ref<ui::Image>& image) {
    if (ui::Image* i = image.Get()) i->fillAmount = 0.0f;
}

void PlaySpellSound(int entry) {
    SoundManager::_PlaySoundDLC(ExtraSound::Spells, entry);
}

}  // namespace

void ActiveSpellManager::StartAnim(int id) {
    if (id < 0 || id >= kButtons) {
        engine::Log::Warning("ActiveSpellManager: no attack button {}", id);
        return;
    }
    idButton = id;
    const int s = skillId[id];
    if (s < 0 || s >= humanSpellCount) {
        engine::Log::Warning("ActiveSpellManager: button {} holds no skill ({})", id, s);
        return;
    }
    // A slot holding no skill is empty, not a second basic attack button.
    if (id > 0 && s == 0) return;
    Character4D* hero = Hero();
    // A fallen hero casts nothing, whatever key is still held down. (In the
    // hub the hero is only dressed and has no health of its own.)
    if (hero && !hero->IsAlive() && GameManager::GetNameScene() == SceneNames::SampleScene) return;
    spellIdChar = s;
    rig::AnimationManager* anim = hero ? hero->AnimationManager.Get() : nullptr;
    AttackButtons* buttons = AttackButtons::instance.Get();
    const bool archer = hero && hero->curClass == ClassChar::Archer;
    const bool warrior = hero && hero->curClass == ClassChar::Warrior;

    if (s == 0) {
        if (specialTimer[0] > 0.0f) return;
        specialTimer[0] = specialCD[0];
        // The blow itself lands at the animation's strike frame (UseSpell(0)).
        if (anim) {
            if (archer) {
                anim->ShotBow();
            } else if (warrior) {
                if (hero->weaponType() == rig::WeaponType::Melee2H)
                    anim->Slash2H();
                else
                    anim->Slash1H();
            }
        }
        if (buttons) ResetFill(buttons->defaultAttackBG);
        return;
    }

    // A skill still cooling down does nothing, its countdown label included.
    if (specialTimer[s] > 0.0f) return;
    specialTimer[s] = specialCD[s];
    UseSpell(s);
    if (buttons) ResetFill(buttons->specialAttack[id - 1]);
    if (anim) {
        switch (skills::KindOf(s)) {
            case skills::kExplosion:
            case skills::kEnergyBundle:
            case skills::kHealingStrike:
                if (archer) anim->ShotBow();
                if (warrior) anim->HeavySlash();
                break;
            case skills::kStun:
            case skills::kBleeding:
                if (archer) anim->ShotBow();
                if (warrior) anim->FastStab();
                break;
            case skills::kWitchcraft:
            case skills::kPoisonAura:
                anim->HeavySlash();
                break;
            default:
                break;
        }
    }
    if (skills::KindOf(s) == skills::kPoisonAura) isInActionArray[s] = true;
    AttackButtons::fillButton[id - 1] = specialCD[s];
    AttackButtons::timerCD[id - 1] = specialCD[s];
}

void ActiveSpellManager::PointerDown() {
    defaultAttackPressed = true;
}

void ActiveSpellManager::PointerUp() {
    defaultAttackPressed = false;
    isInActionArray[0] = false;
}

Character4D* ActiveSpellManager::FindTarget() {
    Character4D* hero = BattleHero(Hero());
    if (!hero) return nullptr;
    const float reach = hero->curClass == ClassChar::Warrior ? kWarriorReach : kArcherReach;
    const engine::Vector2 from = hero->transform().position().xy();

    Character4D* nearest = nullptr;
    Character4D* nearestPreferred = nullptr;
    float best = std::numeric_limits<float>::max();
    float bestPreferred = best;
    for (const auto& ref : CharacterControls::instance->AllChars) {
        Character4D* enemy = ref.Get();
        if (!CanBeStruck(enemy)) continue;
        const float h = engine::Vector2::Distance(from, enemy->transform().position().xy());
        if (h > reach) continue;
        // Strictly nearer: the first found wins a tie.
        if (h < best) {
            best = h;
            nearest = enemy;
        }
        // Healers and necromancers are struck first: they undo the fight.
        if (PrefersAsTarget(*enemy) && h < bestPreferred) {
            bestPreferred = h;
            nearestPreferred = enemy;
        }
    }
    return nearestPreferred ? nearestPreferred : nearest;
}

std::vector<Character4D*> ActiveSpellManager::EnemiesInReach() {
    std::vector<Character4D*> out;
    Character4D* hero = BattleHero(Hero());
    if (!hero) return out;
    const engine::Vector3 at = hero->transform().position();
    for (const auto& ref : CharacterControls::instance->AllChars) {
        Character4D* enemy = ref.Get();
        if (!CanBeStruck(enemy)) continue;
        const engine::Vector3 p = enemy->transform().position();
        // A square, not a circle: the corners reach farther.
        if (std::fabs(p.x - at.x) < kAreaReach && std::fabs(p.y - at.y) < kAreaReach) out.push_back(enemy);
    }
    return out;
}

void ActiveSpellManager::Aim() {
    Character4D* hero = BattleHero(Hero());
    m_aim = {};
    engine::Vector2 facing = hero->Direction;
    if (Character4D* target = FindTarget()) {
        const engine::Vector2 d = target->transform().position().xy() - hero->transform().position().xy();
        const float length = d.magnitude();
        m_aim = length < kTinyAim ? engine::Vector2{} : d / length;
        if (std::fabs(m_aim.x) > kSideways)
            facing = m_aim.x > 0.0f ? engine::Vector2::right() : engine::Vector2::left();
        else
            facing = m_aim.y > 0.0f ? engine::Vector2::up() : engine::Vector2::down();
        hero->SetDirection(facing);
    }
    if (facing == engine::Vector2{}) facing = hero->direction();
    if (facing.x < 0.0f)
        shotPoint = 2;
    else if (facing.x > 0.0f)
        shotPoint = 3;
    else if (facing.y > 0.0f)
        shotPoint = 1;
    else
        shotPoint = 0;
}

void ActiveSpellManager::UseSpell(int id) {
    if (id < 0 || id >= humanSpellCount) {
        engine::Log::Warning("ActiveSpellManager: no skill {}", id);
        return;
    }
    Character4D* hero = BattleHero(Hero());
    if (!hero) return;
    Aim();

    const engine::Vector3 heroAt = hero->transform().position();
    const engine::Vector3 spellPoint =
        hero->curSpellPoint ? hero->curSpellPoint->transform().position() : heroAt;
    const float value = damageSpell[id];
    SpellEffects* effects = SpellEffects::instance.Get();

    // A spell object of entry `entry`, told who made it and what it deals.
    auto castSpell = [&](int entry, engine::Vector3 at) -> SpellHelper* {
        const std::string* path = Entry(Spell, entry);
        if (!path) {
            engine::Log::Warning("ActiveSpellManager: no spell template {} for skill {}", entry, id);
            return nullptr;
        }
        engine::SceneObject* made = engine::CreateFrom(*path, at);
        if (!made) return nullptr;
        SpellHelper* spell = made->GetComponent<SpellHelper>();
        if (spell) {
            spell->damage = value;
            spell->id = id;
        }
        return spell;
    };
    auto strike = [&](Character4D& enemy) {
        enemy.TakeDamage(value, id);
        if (rig::AnimationManager* anim = enemy.AnimationManager.Get()) anim->Hit();
    };
    auto statusText = [](Character4D& enemy, const char* text) {
        Hits::AddHit(enemy.transform().position(), text, kStatusRed,
                     engine::Random::Range(kStatusTextMin, kStatusTextMax), "");
    };
    auto hitEffectBelow = [&](Character4D& enemy) {
        if (const std::string* path = Entry(SpellEnemy, kHitEffect))
            engine::CreateFrom(*path,
                               enemy.transform().position() - engine::Vector3{0.0f, kEffectDrop, 0.0f});
    };

    if (id == 0) {
        BasicAttack(*hero);
        return;
    }

    switch (skills::KindOf(id)) {
        case skills::kExplosion: {
            damageType = "Phys";
            PlaySpellSound(audio::clips::kSpellExplosion);
            // The burst is only a picture: the blast strikes everyone in reach at once.
            if (SpellHelper* burst = castSpell(kExplosionEffect, spellPoint)) {
                if (auto* circle = burst->GetComponent<engine::CircleCollider>()) circle->SetEnabled(false);
            }
            for (Character4D* enemy : EnemiesInReach()) strike(*enemy);
            break;
        }
        case skills::kEnergyBundle:
            damageType = "Magic";
            PlaySpellSound(audio::clips::kSpellEnergyBundle);
            castSpell(kBundleEffect, spellPoint);
            break;
        case skills::kStun:
            PlaySpellSound(audio::clips::kSpellStun);
            for (Character4D* enemy : EnemiesInReach()) {
                enemy->stunTimer = value;
                statusText(*enemy, "STUN");
                if (effects) effects->GetSpellEffect(false, enemy->transform().position());
            }
            break;
        case skills::kWitchcraft:
            damageType = "Magic";
            PlaySpellSound(audio::clips::kSpellWitchcraftFlow);
            castSpell(kFlowEffect, spellPoint);
            break;
        case skills::kPoisonAura:
            damageType = "Poison";
            PlaySpellSound(audio::clips::kSpellPoisonousAura);
            if (SpellHelper* aura = castSpell(kAuraEffect, {heroAt.x, heroAt.y, kSpellDepth})) {
                aura->timeAlive = kAuraLife;
                aura->isProceeding = true;
            }
            break;
        case skills::kSprint: {
            PlaySpellSound(audio::clips::kSpellSprint);
            // A second sprint only lengthens the first: the speed is raised once.
            if (sprintTimer > 0.0f) {
                sprintTimer += value;
                break;
            }
            sprintTimer = value;
            CharacterControls& controls = *CharacterControls::instance;
            if (oldSpeed == -1.0f) oldSpeed = static_cast<float>(controls.MovementSpeed);
            const int tier = id / humanRealSpellCount + 1;
            controls.MovementSpeed = static_cast<int>(oldSpeed + kSprintStep * static_cast<float>(tier));
            break;
        }
        case skills::kProtection:
            PlaySpellSound(audio::clips::kSpellProtection);
            Flash(heroAt);
            // A second cast only lengthens it: the armor is doubled once.
            if (defTimer > 0.0f) {
                defTimer += value;
            } else {
                defTimer = value;
                diffDef = hero->armor;
            }
            break;
        case skills::kBleeding:
            damageType = "Phys";
            PlaySpellSound(audio::clips::kSpellBleeding);
            for (Character4D* enemy : EnemiesInReach()) {
                enemy->bleedTimer = kBleedSeconds;
                enemy->bleedSecTimer = 1.0f;  // the first tick comes at once
                enemy->bleedDamage = value;
                statusText(*enemy, "BLEED");
                hitEffectBelow(*enemy);
            }
            break;
        case skills::kHealingStrike:
            damageType = "Poison";
            PlaySpellSound(audio::clips::kSpellHealingStrike);
            hero->TakeDamage(-hero->StartHealth / kHealShare, id);
            for (Character4D* enemy : EnemiesInReach()) {
                strike(*enemy);
                hero->TakeDamage(-value, id);
                hitEffectBelow(*enemy);
            }
            castSpell(kHealEffect, spellPoint);
            break;
        case skills::kDirectedAnger:
            PlaySpellSound(audio::clips::kSpellDirectedAnger);
            xDamageTimer += value;
            if (xDamageFromSpell < kMaxAngerMultiplier) xDamageFromSpell *= 2.0f;
            Flash(heroAt);
            break;
        default:
            break;
    }
}

void ActiveSpellManager::BasicAttack(Character4D& hero) {
    switch (hero.curClass) {
        case ClassChar::Warrior: {
            Character4D* target = FindTarget();
            if (!target) {
                SoundManager::_PlaySound(Sound::monstrSwoosh);
                return;
            }
            target->TakeDamage(damageSpell[0], 0);
            if (rig::AnimationManager* anim = target->AnimationManager.Get()) anim->Hit();
            if (SpellEffects* effects = SpellEffects::instance.Get())
                effects->GetSpellEffect(false, target->transform().position());
            SoundManager::_PlaySound(Sound::SwordShot);
            return;
        }
        case ClassChar::Archer: {
            SoundManager::_PlaySound(Sound::BowShot);
            if (hero.Arrow.empty()) {
                engine::Log::Warning("ActiveSpellManager: the hero has no arrow template");
                return;
            }
            Pointers* pointers = Pointers::instance.Get();
            if (!pointers) {
                engine::Log::Warning("ActiveSpellManager: no shot points for the hero's arrow");
                return;
            }
            engine::SceneObject* made = engine::CreateFrom(hero.Arrow, pointers->ShotPosition(shotPoint));
            if (!made) return;
            // The arrow flies as the one drawn with the worn bow.
            if (hero.arrowSprite)
                if (auto* view = made->GetComponent<render::SpriteView>()) view->sprite = hero.arrowSprite;
            if (ArrowScript* arrow = made->GetComponent<ArrowScript>()) {
                // Without a target the arrow flies straight along the facing.
                arrow->directionVector = {m_aim.x, m_aim.y, 0.0f};
                arrow->direction = shotPoint;
                arrow->isFly = true;
                arrow->isSpell = false;
                arrow->isEnemy = false;
            }
            return;
        }
        default:
            return;  // a mage hero has no basic attack of its own
    }
}
