// The enemy's own decisions. It sees the hero only through `distXY`, the
// sum of the absolute x and y differences: no line of sight, no paths. It
// walks straight at its target and the walls stop it.

#include <cmath>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/rig/animation_manager.h"

namespace {

constexpr float kSideways = 1.0f;  // beyond this x difference an enemy faces sideways

bool IsMelee(const Character4D& c) {
    return c.curClass == ClassChar::Warrior && c.curSubClass != SubClassChar::Heal &&
           c.curSubClass != SubClassChar::Necromant;
}

/// The distance a shooter or caster keeps from the hero, drawn once.
float DrawRangeDistance(const Character4D& c) {
    using engine::Random;
    switch (c.curClass) {
        case ClassChar::Archer:
            return Random::Range(4.5f, 5.5f);
        case ClassChar::Mage:
            if (c.curSubClass == SubClassChar::MageSmart) return Random::Range(6.4f, 7.4f);
            if (c.curSubClass == SubClassChar::Mage) return Random::Range(5.9f, 6.4f);
            return 8.0f;
        case ClassChar::Warrior:
            return Random::Range(7.9f, 8.4f);
    }
    return 8.0f;
}

}  // namespace

void Character4D::EnemyDecisions() {
    needFindPlayer = targetDistance <= distXY && distXY <= maxDistance;

    // A melee enemy strikes on contact, pursuing or not.
    if (!IsMelee(*this) || !Enemy) return;
    if (Timer > 0.0f || curHealth <= 0.0f || inStun || notBattleTimer > 0.0f || isDeathInAction) return;
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    if (!manager) return;
    curIdEnemySpell = 0;
    manager->DefaultAttackEnemy(*this, 0);
}

void Character4D::MeasureHero() {
    curPos = transform().position();
    if (Character4D* hero = FindHero()) {
        distance = curPos - hero->transform().position();
        distXY = std::abs(distance.x) + std::abs(distance.y);
    }
}

void Character4D::StepToward(engine::Vector3 target) {
    engine::Vector3 at = engine::Vector3::MoveTowards(transform().position(), {target.x, target.y, 0.0f},
                                                      speed * engine::Time::physicsStep);
    at.z = 0.0f;
    transform().SetPosition(at);
}

void Character4D::FaceHero() {
    if (std::abs(distance.x) > kSideways)
        SetDirection(distance.x < 0.0f ? engine::Vector2::right() : engine::Vector2::left());
    else
        SetDirection(distance.y < 0.0f ? engine::Vector2::up() : engine::Vector2::down());
}

void Character4D::EnemyMovement() {
    // Without a battle controller and its hero an enemy keeps its last state.
    CharacterControls* controls = CharacterControls::instance.Get();
    Character4D* hero = FindHero();
    if (!controls || !hero) return;
    MeasureHero();
    const bool alive = curHealth > 0.0f && !isDeathInAction;
    rig::AnimationManager* anim = AnimationManager.Get();
    auto setState = [anim](int state) {
        if (anim) anim->SetState(state);
    };

    if (!needFindPlayer) {
        if (!alive) return;
        if ((curPos.x == startPos.x && curPos.y == startPos.y) || inStun) {
            setState(rig::AnimationManager::Idle);
            SetDirection(engine::Vector2::right());
        } else {
            setState(rig::AnimationManager::Run);
            StepToward(startPos);
            SetDirection(curPos.x < startPos.x ? engine::Vector2::right() : engine::Vector2::left());
        }
        return;
    }
    if (!alive || inStun) return;

    FaceHero();
    const engine::Vector3 heroPos = hero->transform().position();
    if (IsMelee(*this)) {
        if (Enemy) {
            setState(rig::AnimationManager::Idle);
        } else {
            setState(rig::AnimationManager::Run);
            StepToward(heroPos);
        }
        return;  // melee blows come from the contact rule every frame
    }

    if (rangeDist == 0.0f) rangeDist = DrawRangeDistance(*this);
    if (distXY < rangeDist) {
        setState(rig::AnimationManager::Idle);
    } else {
        setState(rig::AnimationManager::Run);
        StepToward(heroPos);
    }
    // Shooters loose from anywhere in the band, walking or not.
    if (Timer > 0.0f || notBattleTimer > 0.0f) return;
    ActiveSpellManager* manager = ActiveSpellManager::instance.Get();
    if (!manager) return;
    if (isRange) {
        curIdEnemySpell = 1;
        manager->DefaultAttackEnemy(*this, 1);
    } else if (curSubClass == SubClassChar::Heal || curSubClass == SubClassChar::Necromant) {
        curIdEnemySpell = 0;
        manager->DefaultAttackEnemy(*this, 0);
    }
}
