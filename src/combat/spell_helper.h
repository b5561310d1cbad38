#pragma once
/// `SpellHelper`: a spell object in the world: the hero's energy bundle,
/// witchcraft stream, poisonous aura and healing-strike burst, and the
/// mages' projectiles. It moves (`isAction`), strikes enemies entering its
/// trigger, ticks damage once per second on everyone inside (`isProceeding`),
/// slows enemies in the aura and stuns those a stun area catches, and is
/// destroyed after `timeAlive` seconds.
///
/// The aura's slow is undone exactly: an enemy's speed is divided once when
/// it newly enters and multiplied back when it leaves or when the aura ends,
/// so no enemy stays slowed.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Character4D;
namespace engine {
class CircleCollider;
class Collider;
}  // namespace engine

class SpellHelper : public engine::Component {
public:
    static constexpr float kAuraSlow = 1.7f;              ///< an enemy in the aura walks this much slower
    static constexpr float kAuraSelfDamageShare = 0.06f;  ///< of the hero's maximum health, per second
    static constexpr float kProjectileSpeed = 14.0f;      ///< enemy projectiles, world units per second

    bool isAction = false;                             ///< moves every frame
    float timeAlive = 0.0f;                            ///< life, seconds; 0 means 2
    float timerSpell = 0.0f;                           ///< time since the last area tick
    std::vector<engine::Ref<Character4D>> enemyInAOE;  ///< enemies inside the area now
    bool isProceeding = false;                         ///< ticks damage on everyone inside once per second
    float damage = 0.0f;                               ///< per hit or per tick
    int id = 0;                          ///< skill id that made it (1 mage projectiles, 0 pure visuals)
    engine::Ref<Character4D> Character;  ///< the hero
    float timerDamageChar = 0.0f;        ///< since the aura last hurt the hero
    int numDamageEnemy = 0;              ///< no behaviour reads it
    engine::Ref<engine::CircleCollider> _coll;  ///< own trigger, taken at start for a stun area
    float timeDisCollider = 0.2f;               ///< seconds a stun area's trigger stays on
    bool isEnemy = false;                       ///< cast by an enemy
    engine::Vector3 direction;                  ///< enemy projectile: the point it flies to

    void OnFirstFrame() override;
    void Tick() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;  ///< the aura gives back the speed of everyone still inside

    /// Destroys the object (an animation event of effect templates).
    void DestroySpell();

private:
    struct Contact {
        engine::Ref<Character4D> enemy;
        int colliders = 0;  // of its colliders inside the area now
    };

    Character4D* FindHero();  // the battle controller's hero, else the one tagged "Player"
    int ContactIndex(const Character4D* enemy) const;
    bool InAOE(const Character4D* enemy) const;
    void Unslow(Character4D* enemy);  // gives back the aura's slow, once

    std::vector<Contact> m_contacts;                 // enemies inside, by how many of their colliders
    std::vector<engine::Ref<Character4D>> m_slowed;  // enemies the aura slowed and has not given back
};
