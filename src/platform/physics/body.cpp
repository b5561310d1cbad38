/*
 * Enters and removes the body in the physics world as its component callbacks fire, and reads its
 * position from the transform.
 */
#include "platform/physics/body.h"

#include "platform/engine/transform.h"
#include "platform/physics/physics_world.h"

namespace engine {

Vector2 Body::position() const {
    return transform().position().xy();
}

void Body::OnActivate() {
    PhysicsWorld::Get().AddBody(*this);
}

void Body::OnDeactivate() {
    PhysicsWorld::Get().RemoveBody(*this);
}

void Body::OnDestroy() {
    PhysicsWorld::Get().ForgetBody(*this);
}

}  // namespace engine
