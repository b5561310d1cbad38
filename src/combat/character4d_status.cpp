#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/active_spell_manager.h"
#include "combat/canvas_point.h"
#include "combat/character4d.h"
#include "combat/hits.h"
#include "flow/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/sound_manager.h"
#include "presentation/vt.h"

namespace {

constexpr float kRegenWarrior = 0.05f;  // share of the maximum a warrior hero regains per tick
constexpr float kRegenOther = 0.08f;
constexpr float kRegenNumberSeconds = 1.0f;
constexpr engine::Color kRegenColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kFlashEffect = 4;          // SpellEnemy entry: the flash of a vanishing mage
constexpr float kEffectDrop = 0.3f;      // effects show this far below a combatant's feet
constexpr float kBleedSlack = 1e-4f;     // float dust between the bleed's clock and its ticks, seconds
constexpr float kBleedEndSlack = 1e-3f;  // a bleed with less left than this has ended, seconds

/// The "#" number format: the whole number, no separators.
std::string WholeNumber(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

void CreateEnemyEffect(int entry, engine::Vector3 at) {
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    if (!manager || entry < 0 || entry >= static_cast<int>(manager->SpellEnemy.size())) return;
    engine::CreateFrom(manager->SpellEnemy[static_cast<std::size_t>(entry)], at);
}

}  // namespace

void Character4D::Tick() {
    if (!m_setUp || !newHpBar) return;  // never set up in the hub
    UpdateBar();
    UpdateBarLook();
    UpdateTimers();
    curHealth = std::min(curHealth, StartHealth);
    UpdateInvisibility();

    if (auto* anim = AnimationManager.Get()) {
        if (curHealth <= 0.0f)
            anim->SetState(rig::AnimationManager::Death);
        else if (inStun)
            anim->SetState(rig::AnimationManager::Idle);
    }
    UpdateBleed();

    if (isPlayer) {
        UpdateHeroUpkeep();
    } else {
        // Shot origins by facing: left, right, up, down.
        int entry = -1;
        if (Direction == engine::Vector2::left()) entry = 0;
        if (Direction == engine::Vector2::right()) entry = 1;
        if (Direction == engine::Vector2::up()) entry = 2;
        if (Direction == engine::Vector2::down()) entry = 3;
        if (entry >= 0 && entry < static_cast<int>(hitPointEnemy.size()))
            curHitPointEnemy = hitPointEnemy[static_cast<std::size_t>(entry)];
        if (!curHitPointEnemy) curHitPointEnemy = &object();
    }
    Timer = std::max(0.0f, Timer - engine::Time::step());
    if (!isPlayer) EnemyDecisions();
}

void Character4D::UpdateBar() {
    if (curHealth > 0.0f) {
        if (auto* rect = newHpBar->GetComponent<ui::RectTransform>()) {
            combat::FollowWorldPoint(*rect,
                                     headPoint ? headPoint->transform().position() : transform().position());
        }
        hpPercent = StartHealth > 0.0f ? curHealth / StartHealth * 100.0f : 0.0f;
    }
    if (curHealth < 1.0f) curHealth = 0.0f;
}

void Character4D::UpdateBarLook() {
    auto show = [](const engine::Ref<engine::SceneObject>& o, bool on) {
        if (auto* object = o.Get()) object->SetActive(on);
    };
    auto text = [this](const std::string& t) {
        if (auto* label = HPText.Get()) label->text = t;
    };
    if (CameraFollow2D::isLargeSize) {
        m_shownMap = true;
        // The map view: markers instead of bars.
        if (auto* image = barImage.Get()) image->color = engine::Color::clear();
        show(NormalBar, false);
        if (isPlayer) {
            text("Player");
            show(mobIcon, false);
        } else if (isBoss) {
            show(mobIcon, false);
            text("");
            show(bossIcon, true);
        } else {
            show(mobIcon, true);
            text("");
            show(bossIcon, isRare);
        }
        return;
    }
    show(NormalBar, true);
    if (auto* image = barImage.Get()) image->color = engine::Color::white();
    show(mobIcon, false);
    // Formatting two numbers for each of a level's eighty bars every frame was
    // a third of a combatant's frame: the label is rebuilt when its numbers change.
    if (curHealth > 0.0f && (m_shownMap || curHealth != m_shownHealth || StartHealth != m_shownMax)) {
        text(VT::StringTransformation(curHealth) + "/" + VT::StringTransformation(StartHealth));
        m_shownHealth = curHealth;
        m_shownMax = StartHealth;
        m_shownMap = false;
    }
}

void Character4D::UpdateTimers() {
    const float dt = engine::Time::step();
    if (stunTimer > 0.0f) {
        inStun = true;
        stunTimer -= dt;
    } else {
        inStun = false;
    }
    if (bleedTimer > 0.0f) {
        inBleed = true;
        // Only the time that was still bleeding counts toward the ticks.
        m_bleedLeft = bleedTimer;
        m_bleedElapsed = std::min(dt, bleedTimer);
        bleedTimer -= dt;
    } else {
        inBleed = false;
        m_bleedLeft = 0.0f;
        m_bleedElapsed = 0.0f;
    }
}

void Character4D::UpdateBleed() {
    if (curHealth <= 0.0f || !inBleed) return;
    // Ticks follow the bleeding time, not the frames: the remainder is carried
    // over, so a 5-second bleed ticks five times at any frame rate. The last
    // sliver of float dust at the bleed's end is no second of bleeding.
    if (bleedSecTimer >= kBleedTickSeconds - kBleedSlack && m_bleedLeft > kBleedEndSlack) {
        bleedSecTimer = std::max(0.0f, bleedSecTimer - kBleedTickSeconds);
        TakeDamage(bleedDamage, 8);
    }
    bleedSecTimer += m_bleedElapsed;
}

void Character4D::UpdateInvisibility() {
    if (curSubClass != SubClassChar::MageSmart || isPlayer) return;
    const float dt = engine::Time::step();
    if (curHealth <= 0.0f) {
        // Dying in plain sight, whatever phase it was in.
        if (inInvisible != kVisible) EnterInvisiblePhase(kVisible);
        return;
    }
    switch (inInvisible) {
        case kVisible:
            if (2.0f * curHealth < StartHealth) EnterInvisiblePhase(kInvisible);
            break;
        case kInvisible:
            invisibleTimer -= dt;
            if (invisibleTimer <= 0.0f) EnterInvisiblePhase(kRecovering);
            break;
        case kRecovering:
            invisibleTimer -= dt;
            if (invisibleTimer <= 0.0f) {
                inInvisible = kVisible;
                invisibleTimer = 0.0f;
            }
            break;
        default:
            inInvisible = kVisible;
            break;
    }
}

void Character4D::EnterInvisiblePhase(int phase) {
    inInvisible = phase;
    if (phase == kInvisible) {
        // Faces down out of sight: SetDirection only hides while invisible.
        Direction = engine::Vector2::down();
        rig::Character::SetDirection(Direction);
        SetViewsVisible(false);
    } else {
        SetViewsVisible(true);
        Direction = {};  // so the turn down happens even when it already faced down
        SetDirection(engine::Vector2::down());
    }
    if (auto* bar = newHpBar.Get()) bar->SetActive(phase != kInvisible);
    SoundManager::_PlaySound(Sound::monstrHit);
    CreateEnemyEffect(kFlashEffect, transform().position() - engine::Vector3{0.0f, kEffectDrop, 0.0f});
    invisibleTimer = phase == kVisible ? 0.0f : CDInvisible;
}

void Character4D::UpdateHeroUpkeep() {
    const float dt = engine::Time::step();
    RefreshHeroStats();
    if (notBattleTimer > 0.0f) notBattleTimer = std::max(0.0f, notBattleTimer - dt);
    if (timerCombat > 0.0f) {
        isCombat = true;
        timerCombat -= dt;
    } else {
        isCombat = false;
    }
    if (!GameManager::arena) {
        if (!isCombat && curHealth < StartHealth) healthTimer -= dt;
        // Never within the combat seconds after a hit, whatever the timer says.
        if (healthTimer <= 0.0f && !isCombat && curHealth > 0.0f && curHealth != StartHealth) {
            const float gain = StartHealth * (curClass == ClassChar::Warrior ? kRegenWarrior : kRegenOther);
            curHealth = std::min(curHealth + gain, StartHealth);
            const engine::Vector3 at = !hitPoint.empty() && hitPoint[0] ? hitPoint[0]->transform().position()
                                                                        : transform().position();
            Hits::AddHit(at, "+" + VT::StringTransformation(gain), kRegenColor, kRegenNumberSeconds, "");
            healthTimer = kRegenerationSeconds;
        }
    }
    UpdateFacingTriggers();
}

void Character4D::UpdateFacingTriggers() {
    if (Direction == engine::Vector2::zero()) return;
    auto set = [](const engine::Ref<engine::BoxCollider>& trigger, bool on) {
        if (auto* t = trigger.Get()) {
            if (t->enabled() != on) t->SetEnabled(on);
        }
    };
    set(_bxcolliderLeft, Direction == engine::Vector2::left());
    set(_bxcolliderRight, Direction == engine::Vector2::right());
    set(_bxcolliderBack, Direction == engine::Vector2::up());
    set(_bxcolliderFront, Direction == engine::Vector2::down());
}

void Character4D::PhysicsTick() {
    if (!m_setUp || !newHpBar) return;  // never set up in the hub
    if (curHealth <= 0.0f) {
        if (auto* image = barImage.Get()) image->fillAmount = 0.0f;
        if (auto* label = HPText.Get()) label->text = "0/" + WholeNumber(StartHealth);
        m_shownHealth = -1.0f;  // the label no longer shows the numbers it was built from
    }
    hpPercent = StartHealth > 0.0f ? curHealth / StartHealth * 100.0f : 0.0f;
    if (auto* image = barImage.Get()) image->fillAmount = hpPercent / 100.0f;
    if (!isPlayer) EnemyMovement();
}
