/*
 * Finds the colliders that overlap a point, circle or box. The probe's bounds narrow the walk
 * through the physics world, and the layer mask and an exact shape test then decide each
 * candidate. The All forms collect and sort the hits, while the single forms keep just the lowest
 * instance id as they go, so both agree on which hit comes first.
 */
#include "platform/physics/physics_query.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

// Every registered collider that `hits` accepts, in instance id order.
bool InMask(const Collider& collider, int layerMask) {
    // Tests the layer of the collider's object against the mask; a mask of 0 matches no collider.
    return (layerMask & Layers::Bit(collider.object().layer)) != 0;
}

template <class Hits>
std::vector<Collider*> CollectAll(const Bounds& area, int layerMask, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Installs the world if needed and refreshes the cached shapes, so the walk below tests
    // objects where they stand now.
    world.PrepareQuery();
    std::vector<Collider*> found;
    world.ForEachInArea(area, [&](Collider& collider, const WorldShape& shape) {
        if (InMask(collider, layerMask) && hits(shape)) found.push_back(&collider);
    });
    // The walk gives no order to rely on, so the ids set it: hits 7, 2, 5 come back as 2, 5, 7.
    std::sort(found.begin(), found.end(),
              [](const Collider* l, const Collider* r) { return l->GetInstanceID() < r->GetInstanceID(); });
    return found;
}

// The hit with the lowest instance id, without building a list.
template <class Hits>
Collider* CollectFirst(const Bounds& area, int layerMask, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    Collider* first = nullptr;
    world.ForEachInArea(area, [&](Collider& collider, const WorldShape& shape) {
        // A younger collider cannot replace the held one, so its shape test is skipped.
        if (first && first->GetInstanceID() < collider.GetInstanceID()) return;
        if (InMask(collider, layerMask) && hits(shape)) first = &collider;
    });
    return first;
}

}  // namespace

Collider* PhysicsQuery::OverlapPoint(Vector2 point, int layerMask) {
    return CollectFirst(Bounds{point, {}}, layerMask, [&](const WorldShape& s) { return s.Contains(point); });
}

std::vector<Collider*> PhysicsQuery::OverlapPointAll(Vector2 point, int layerMask) {
    return CollectAll(Bounds{point, {}}, layerMask, [&](const WorldShape& s) { return s.Contains(point); });
}

Collider* PhysicsQuery::OverlapCircle(Vector2 center, float radius, int layerMask) {
    // The probe serves twice: its bounds choose the candidates, and its exact shape is tested
    // against each of them.
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectFirst(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider*> PhysicsQuery::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectAll(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

Collider* PhysicsQuery::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectFirst(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider*> PhysicsQuery::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectAll(probe.bounds, layerMask, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

void PhysicsQuery::ResetClassState() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Reset();
    // Unhooks the engine only if this world is the installed one; the next query installs it again
    // through PrepareQuery.
    if (Engine::physics() == &world) Engine::SetPhysics(nullptr);
}

}  // namespace engine
