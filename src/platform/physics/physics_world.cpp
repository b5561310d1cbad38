/*
 * Keeps each registered collider in one of three lists (static, moving with a registered body, or
 * inert) and steps the simulation. Classify picks the list, while Attach and Detach keep the slot,
 * grid filing and body link in agreement. A step moves bodies by their velocity, refreshes cached
 * shapes in Sync, pushes bodies out of walls, then gathers the touching trigger pairs and delivers
 * their reports. Queries share Sync, so they see current poses without a step. Adding colliders or
 * bodies and querying first go through EnsureInstalled, which wipes all state if this world was
 * not the engine's physics.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/body.h"
#include "platform/physics/wall_solver.h"

namespace engine {
PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

// Caches the pose of the last parent only, so siblings visited in a row share one parent
// computation. A memo must not be reused after a parent has moved, or it would compose with the
// old pose.
WorldPose PhysicsWorld::PoseMemo::Of(const Transform& transform) {
    const Transform* p = transform.parent();
    if (!p) return WorldPose::Of(transform);
    if (p != parent) {
        parent = p;
        parentPose = WorldPose::Of(*p);
    }
    return WorldPose::Compose(parentPose, transform);
}

// Does nothing while this world is installed; otherwise it drops everything registered earlier, so
// callers run it before adding their own entry.
void PhysicsWorld::EnsureInstalled() {
    if (Engine::physics() == this) return;
    Reset();
    Engine::SetPhysics(this);
}

void PhysicsWorld::Reset() {
    m_pairs.Clear();
    for (auto* list : {&m_statics, &m_moving, &m_inert}) {
        // A blank proxy has role None, so a later AddCollider registers the collider again instead
        // of returning early.
        for (Collider* collider : *list) collider->m_proxy = Collider::Proxy{};
        list->clear();
    }
    for (Body* body : m_bodies) {
        body->m_registered = false;
        body->m_colliders.clear();
    }
    m_bodies.clear();
    m_reclassify.clear();
    m_parentChanged.clear();
    m_movingBoxes.clear();
    m_touching.clear();
    m_grid.Clear();
}

// ---- registration ------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    EnsureInstalled();
    if (collider.m_proxy.role != Role::None) return;
    collider.m_proxy = Collider::Proxy{};
    PoseMemo memo;
    // Done before Classify, so the shape is ready when Attach hands a static collider to the grid.
    SyncCollider(collider, memo);
    Classify(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.m_proxy.role == Role::None) return;
    Detach(collider);
    // Switched off on its own (SetEnabled(false)) the collider's object is
    // still there and hears the exits too; deactivated or destroyed, only the
    // other sides do.
    bool leaverHears = !collider.enabled() && collider.object().isActiveInTree();
    m_pairs.EndPairsOf(collider, leaverHears);
}

void PhysicsWorld::AddBody(Body& body) {
    EnsureInstalled();
    if (body.m_registered) return;
    body.m_registered = true;
    body.m_hasResolved = false;  // wherever it was last, it starts here
    body.m_slot = static_cast<std::uint32_t>(m_bodies.size());
    m_bodies.push_back(&body);
    ClassifyTree(body.object());
}

void PhysicsWorld::RemoveBody(Body& body) {
    if (!body.m_registered) return;
    body.m_registered = false;
    Body* last = m_bodies.back();
    m_bodies[body.m_slot] = last;
    last->m_slot = body.m_slot;
    m_bodies.pop_back();
    // Copied, because Classify can lead to Detach, which erases from body.m_colliders. The body is
    // already unregistered, so colliders still under it become inert.
    std::vector<Collider*> attached = body.m_colliders;
    for (Collider* collider : attached) Classify(*collider);
}

void PhysicsWorld::ForgetBody(Body& body) {
    RemoveBody(body);
    // Still findable while its OnDestroy runs; ask again once it is gone.
    for (Collider* collider : body.object().GetComponentsInChildren<Collider>(true)) {
        if (collider->m_proxy.role != Role::None) m_reclassify.emplace_back(collider);
    }
}

void PhysicsWorld::ClassifyTree(SceneObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (collider->m_proxy.role != Role::None) Classify(*collider);
    }
}

void PhysicsWorld::Classify(Collider& collider) {
    Body* body = collider.object().GetComponentInParent<Body>();
    // Only the nearest body counts: under an unregistered body nested in a registered one, the
    // collider is inert.
    Role role = !body ? Role::Static : body->m_registered ? Role::Body : Role::Inert;
    if (role != Role::Body) body = nullptr;
    // Stored even when role and body stay the same, or each Sync would queue the collider again.
    collider.m_proxy.parentSeen = collider.transform().parent();
    if (role == collider.m_proxy.role && body == collider.m_proxy.body) return;
    if (collider.m_proxy.role != Role::None) Detach(collider);
    Attach(collider, role, body);
}

std::vector<Collider*>& PhysicsWorld::ListOf(Role role) {
    switch (role) {
        case Role::Static:
            return m_statics;
        case Role::Body:
            return m_moving;
        default:
            return m_inert;
    }
}

void PhysicsWorld::Attach(Collider& collider, Role role, Body* body) {
    Collider::Proxy& proxy = collider.m_proxy;
    proxy.role = role;
    proxy.body = body;
    auto& list = ListOf(role);
    proxy.slot = static_cast<std::uint32_t>(list.size());
    list.push_back(&collider);
    if (role == Role::Static) m_grid.Insert(collider);
    if (body) body->m_colliders.push_back(&collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    Collider::Proxy& proxy = collider.m_proxy;
    auto& list = ListOf(proxy.role);
    // The last entry fills the gap: taking slot 1 from A, B, C, D leaves A, D, C, and D gets slot
    // 1. List order is therefore not stable.
    Collider* last = list.back();
    list[proxy.slot] = last;
    last->m_proxy.slot = proxy.slot;
    list.pop_back();
    if (proxy.role == Role::Static) m_grid.Remove(collider);
    if (proxy.body) std::erase(proxy.body->m_colliders, &collider);
    proxy.role = Role::None;
    proxy.body = nullptr;
}

// ---- shapes ------------------------------------------------------------------

bool PhysicsWorld::SyncCollider(Collider& collider, PoseMemo& memo) {
    Collider::Proxy& proxy = collider.m_proxy;
    const Transform& transform = collider.object().transform();
    // Queued rather than classified here, because Sync is walking the very lists that Classify
    // would change.
    if (transform.parent() != proxy.parentSeen && proxy.role != Role::None)
        m_parentChanged.push_back(&collider);
    WorldPose pose = memo.Of(transform);
    Vector2 settings = collider.ShapeSettings();
    // Offset and shape settings are compared by value, so direct edits to the fields are noticed.
    // A true result means the shape was rebuilt.
    if (proxy.shapeValid && pose == proxy.pose && collider.offset == proxy.offsetSeen &&
        settings == proxy.settingsSeen) {
        return false;
    }
    proxy.shapeValid = true;
    proxy.pose = pose;
    proxy.offsetSeen = collider.offset;
    proxy.settingsSeen = settings;
    proxy.shape = collider.BuildShape(pose);
    return true;
}

void PhysicsWorld::Sync() {
    if (!m_reclassify.empty()) {
        std::vector<Ref<Collider>> again;
        again.swap(m_reclassify);
        for (auto& ref : again) {
            Collider* collider = ref.Get();
            if (collider && collider->m_proxy.role != Role::None) Classify(*collider);
        }
    }
    // Entries left by MoveBody can go: while parentSeen is still out of date, the loops below
    // queue the collider again.
    m_parentChanged.clear();
    // A static collider that moved or changed shape is noticed here: one pose
    // check each per step (the README gives what that costs).
    PoseMemo memo;
    for (Collider* collider : m_statics) {
        if (SyncCollider(*collider, memo)) m_grid.Update(*collider);
    }
    for (Collider* collider : m_moving) SyncCollider(*collider, memo);
    for (Collider* collider : m_inert) SyncCollider(*collider, memo);
    // A new parent may bring a new body (or take one away).
    std::vector<Collider*> changed;
    changed.swap(m_parentChanged);
    for (Collider* collider : changed) Classify(*collider);
}

void PhysicsWorld::PrepareQuery() {
    EnsureInstalled();
    Sync();
}

// ---- the step ----------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        Body& body = *m_bodies[i];
        if (body.velocity == Vector2::zero()) continue;
        Transform& transform = body.transform();
        transform.SetPosition(transform.position() + Vector3(body.velocity * dt));
    }
    // Has to sit between moving and solving: the cached shapes and the static grid must match the
    // new positions before MoveBody uses them.
    Sync();
    for (Body* body : m_bodies) MoveBody(*body);
    FindTouching();
    m_pairs.Update(m_touching);
    m_pairs.Deliver();
}

void PhysicsWorld::MoveBody(Body& body) {
    Transform& transform = body.transform();
    Vector3 now = transform.position();
    bool solid = false;
    // A body inside another may have moved with it a moment ago; take its shapes from where it is now.
    bool nested = transform.parent() != nullptr;
    PoseMemo memo;
    for (Collider* collider : body.m_colliders) {
        if (nested) SyncCollider(*collider, memo);
        solid = solid || !collider->isTrigger;
    }
    // A body with only triggers is not pushed out of walls.
    if (solid) {
        Vector2 end = WallSolver::Solve(body, now.xy(), m_grid);
        if (end != now.xy()) {
            transform.SetPosition({end.x, end.y, now.z});
            // A fresh memo, since the first may hold a parent pose from before the push.
            PoseMemo moved;
            for (Collider* collider : body.m_colliders) SyncCollider(*collider, moved);
            now = transform.position();
        }
    }
    body.m_resolved = now.xy();
    body.m_hasResolved = true;
}

void PhysicsWorld::FindTouching() {
    m_touching.clear();
    auto add = [&](Collider* x, Collider* y) {
        // The lower id goes first, so a pair has the same form whichever side was found first.
        if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
        m_touching.push_back({x, y});
    };
    // Bodies against the static colliders near them.
    for (Collider* mover : m_moving) {
        const WorldShape& shape = mover->m_proxy.shape;
        m_grid.Query(shape.bounds, [&](Collider& fixed) {
            // Two solid colliders make no report; at least one side must be a trigger.
            if (!mover->isTrigger && !fixed.isTrigger) return;
            if (mover->object().layer != fixed.object().layer) return;
            if (Overlaps(shape, fixed.m_proxy.shape)) add(mover, &fixed);
        });
    }
    // Bodies against each other.
    m_movingBoxes.clear();
    // Boxes go in the order of m_moving, so the indices from ForEachPair map straight back to
    // colliders. The grid keeps a pointer to m_movingBoxes, so the list must stay unchanged until
    // the walk ends.
    for (Collider* collider : m_moving) m_movingBoxes.push_back(collider->m_proxy.shape.bounds);
    m_bodyGrid.Build(m_movingBoxes);
    m_bodyGrid.ForEachPair([&](std::uint32_t i, std::uint32_t j) {
        Collider* first = m_moving[i];
        Collider* second = m_moving[j];
        // The colliders of one body never report each other.
        if (first->m_proxy.body == second->m_proxy.body) return;
        if (!first->isTrigger && !second->isTrigger) return;
        if (first->object().layer != second->object().layer) return;
        if (Overlaps(first->m_proxy.shape, second->m_proxy.shape)) add(first, second);
    });
    // Ordered by first id, then second: (2, 5), (2, 9), (3, 4). The result does not depend on list
    // order, which Detach shuffles.
    std::sort(m_touching.begin(), m_touching.end(),
              [](const TriggerPairs::Touch& l, const TriggerPairs::Touch& r) {
                  std::uint64_t la = l.a->GetInstanceID(), ra = r.a->GetInstanceID();
                  return la != ra ? la < ra : l.b->GetInstanceID() < r.b->GetInstanceID();
              });
}

}  // namespace engine
