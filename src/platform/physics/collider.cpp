/*
 * Answers shape questions by building the shape afresh from the current transform, not from the
 * proxy cached by the physics world, and joins or leaves that world as the collider is activated
 * or deactivated.
 */
#include "platform/physics/collider.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"

namespace engine {

Body* Collider::body() const {
    return object().GetComponentInParent<Body>();
}

WorldShape Collider::worldShape() const {
    return BuildShape(WorldPose::Of(transform()));
}

Bounds Collider::bounds() const {
    return worldShape().bounds;
}

bool Collider::OverlapPoint(Vector2 point) const {
    return worldShape().Contains(point);
}

void Collider::OnActivate() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDeactivate() {
    PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace engine
