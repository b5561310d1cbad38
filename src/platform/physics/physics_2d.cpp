#include "platform/physics/physics_2d.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

// Every registered collider that `hits` accepts, in instance id order.
template <class Hits>
std::vector<Collider2D*> CollectAll(const Bounds& area, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    std::vector<Collider2D*> found;
    world.ForEachInArea(area, [&](Collider2D& collider, const WorldShape& shape) {
        if (hits(shape)) found.push_back(&collider);
    });
    std::sort(found.begin(), found.end(), [](const Collider2D* l, const Collider2D* r) {
        return l->GetInstanceID() < r->GetInstanceID();
    });
    return found;
}

// The hit with the lowest instance id, without building a list.
template <class Hits>
Collider2D* CollectFirst(const Bounds& area, Hits&& hits) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQuery();
    Collider2D* first = nullptr;
    world.ForEachInArea(area, [&](Collider2D& collider, const WorldShape& shape) {
        if (first && first->GetInstanceID() < collider.GetInstanceID()) return;
        if (hits(shape)) first = &collider;
    });
    return first;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    return CollectFirst(Bounds{point, {}}, [&](const WorldShape& s) { return s.Contains(point); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    return CollectAll(Bounds{point, {}}, [&](const WorldShape& s) { return s.Contains(point); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius) {
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectFirst(probe.bounds, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) {
    WorldShape probe = WorldShape::Circle(center, radius);
    return CollectAll(probe.bounds, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectFirst(probe.bounds, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle) {
    WorldShape probe = WorldShape::Box(center, size, angle);
    return CollectAll(probe.bounds, [&](const WorldShape& s) { return Overlaps(probe, s); });
}

void Physics2D::ResetClassState() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Reset();
    if (Engine::physics() == &world) Engine::SetPhysics(nullptr);
}

}  // namespace engine
