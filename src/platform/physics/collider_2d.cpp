/*
 * Builds the shape anew from the current transform for each shape question, so the answer does not
 * wait for a physics step, and registers the collider with the physics world only while it is
 * enabled.
 */
#include "platform/physics/collider_2d.h"

#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

WorldShape Collider2D::worldShape() const {
    return BuildShape(WorldPose::Of(transform()));
}

Bounds Collider2D::bounds() const {
    return worldShape().bounds;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return worldShape().Contains(point);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace engine
