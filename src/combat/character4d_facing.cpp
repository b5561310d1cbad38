#include <algorithm>

#include "combat/character4d.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kDepthStep = 1.0f;    // height difference at which the hero is drawn behind or before
constexpr float kDepthOffset = 0.1f;  // how far behind or before

/// The combatant a collider belongs to (its object or the body's object above it).
Character4D* CombatantOf(engine::Collider& collider) {
    return collider.object().GetComponentInParent<Character4D>();
}

}  // namespace

void Character4D::SetDirection(engine::Vector2 direction) {
    if (inInvisible == kInvisible) {
        SetViewsVisible(false);  // out of sight, the facing waits
        return;
    }
    if (Direction != engine::Vector2::zero() && Direction == direction) return;
    // The rig refuses diagonals with a line of its own; the facing stays then.
    if (rig::Character::SetDirection(direction)) Direction = direction;
}

void Character4D::OnTriggerEnter(engine::Collider& other) {
    if (!m_setUp) return;
    if (isPlayer) {
        if (!other.object().HasTag("Enemy")) return;
        Character4D* enemy = CombatantOf(other);
        if (enemy &&
            std::find(Enemies.begin(), Enemies.end(), engine::Ref<Character4D>(enemy)) == Enemies.end())
            Enemies.emplace_back(enemy);
        return;
    }
    if (other.object().HasTag("Player")) Enemy = CombatantOf(other);
}

void Character4D::OnTriggerStay(engine::Collider& other) {
    if (!m_setUp || isPlayer || !other.object().HasTag("Player")) return;
    Character4D* hero = CombatantOf(other);
    if (!hero) return;
    // Whoever stands lower on the screen is drawn in front.
    engine::Transform& heroTransform = hero->transform();
    engine::Vector3 heroPos = heroTransform.position();
    const engine::Vector3 ownPos = transform().position();
    if (heroPos.y - ownPos.y >= kDepthStep) {
        heroPos.z = ownPos.z + kDepthOffset;
        heroTransform.SetPosition(heroPos);
        SetDirection(engine::Vector2::up());
    } else if (ownPos.y - heroPos.y >= kDepthStep) {
        heroPos.z = ownPos.z - kDepthOffset;
        heroTransform.SetPosition(heroPos);
        SetDirection(engine::Vector2::down());
    }
    Enemy = hero;
}

void Character4D::OnTriggerExit(engine::Collider& other) {
    if (!m_setUp) return;
    if (isPlayer) {
        if (!other.object().HasTag("Enemy")) return;
        Character4D* enemy = CombatantOf(other);
        Enemies.erase(std::remove(Enemies.begin(), Enemies.end(), engine::Ref<Character4D>(enemy)),
                      Enemies.end());
        return;
    }
    if (other.object().HasTag("Player")) Enemy = nullptr;
}
