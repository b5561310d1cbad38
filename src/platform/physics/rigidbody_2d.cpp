/*
 * Passes the component's lifecycle calls on to the physics world, which keeps the list of bodies;
 * the position is read from the transform on each call.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/engine/transform.h"
#include "platform/physics/physics_world.h"

namespace engine {

Vector2 Rigidbody2D::position() const {
    return transform().position().xy();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
    PhysicsWorld::Get().ForgetBody(*this);
}

}  // namespace engine
