/*
 * Answers point, circle and box overlap queries against the colliders registered in the physics
 * world. Each query turns its probe into a bounding area; CollectAll or CollectFirst then prepares
 * the world, walks the colliders in that area and keeps those whose layer is in the mask and whose
 * exact shape passes the test. Instance ids decide the order, whatever order the world visits in.
 */
#include "platform/physics/physics_2d.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layers.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

// Every registered collider that `hits` accepts, in instance id order.
bool InMask(const Collider2D& collider, int layerMask) {
    // One shared bit is enough, so a mask of 0 accepts nothing.
    return (layerMask & Layers::Bit(collider.gameObject().layer)) != 0;
}

template <class Hits>
std::vector<Collider2D*> CollectAll(const Bounds& area, int layerMask, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Must come before the walk: it brings the world up to date with objects that moved since the
    // last step.
    world.PrepareQuery();
    std::vector<Collider2D*> found;
    world.ForEachInArea(area, [&](Collider2D& collider, const WorldShape& shape) {
        if (InMask(collider, layerMask) && hits(shape)) found.push_back(&collider);
    });
    std::sort(found.begin(), found.end(), [](const Collider2D* l, const Collider2D* r) {
        return l->GetInstanceID() < r->GetInstanceID();
    });
    return found;
}

// The hit with the lowest instance id, without building a list.
template <class Hits>
Collider2D* CollectFirst(const Bounds& area, int layerMask, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    Collider2D* first = nullptr;
    world.ForEachInArea(area, [&](Collider2D& collider, const WorldShape& shape) {
        // Skips the layer and shape tests when the held hit is older: with id 4 held, id 9 returns
        // here and id 2 goes on.
        if (first && first->GetInstanceID() < collider.GetInstanceID()) return;
        if (InMask(collider, layerMask) && hits(shape)) first = &collider;
    });
    return first;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // A box of zero size has min and max equal to the point, so the area is just that point.
    return CollectFirst(Bounds{point, {}}, layerMask, [&](const WorldShape& s) { return s.Contains(point); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return CollectAll(Bounds{point, {}}, layerMask, [&](const WorldShape& s) { return s.Contains(point); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectFirst(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectAll(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectFirst(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectAll(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

void Physics2D::ResetClassState() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Reset();
    // Another physics object may be installed by now; that one is left in place.
    if (Engine::physics() == &world) Engine::SetPhysics(nullptr);
}

}  // namespace engine
