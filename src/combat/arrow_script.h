#pragma once
/// `ArrowScript`: an arrow shot by the hero or by an archer enemy. It flies a
/// fixed step per frame along its flight vector (or along its shot facing
/// when the vector is zero), dies on a wall, and lives 0.93 seconds. A hero
/// arrow strikes the first enemy it meets and no other; an enemy arrow
/// strikes the hero.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class Collider;
}

class ArrowScript : public engine::Component {
public:
    static constexpr float kLifeSeconds = 0.93f;

    int direction = 0;     ///< shot facing index (0 down, 1 up, 2 left, 3 right), used without a vector
    bool isFly = false;    ///< set by the launchers
    bool isSpell = false;  ///< a skill arrow; every launcher clears it
    int idSpell = 0;       ///< skill id of a skill arrow
    float speed = 3.5f;    ///< divisor of the per-frame step
    float numDamageEnemy = 0.0f;      ///< enemies a hero arrow has hit (at most 1)
    bool isEnemy = false;             ///< shot by an enemy
    engine::Vector3 directionVector;  ///< flight vector, unit length or zero
    float damage = 0.0f;              ///< damage of an enemy arrow

    void OnFirstFrame() override;  ///< destroys itself 0.93 s later
    void Tick() override;          ///< one step of flight
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Break();  // the arrow ends at the end of this frame and strikes nothing more

    bool m_spent = false;  // it met a wall or its target: later contacts of the same step pass
};
