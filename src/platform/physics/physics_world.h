#pragma once
/// `PhysicsWorld`: the colliders and bodies of the running game and the fixed
/// step the engine calls between PhysicsTick and the rest of the frame.
/// Game code uses the components and `PhysicsQuery`; this is the machinery.
///
/// One step:
///  1. bodies with a velocity move by it;
///  2. every collider's world shape is brought up to date with its transform
///     and settings (a static collider that moved is refiled in the grid);
///  3. each body's solid colliders are pushed out of the walls (WallSolver);
///  4. the overlap pass finds the touching trigger pairs (a trigger on either
///     side, a body on at least one; static pairs are never checked);
///  5. their enter, stay and exit reports are delivered (TriggerPairs).
///
/// Why it installs itself: Engine::Init and Engine::Shutdown drop the stepper,
/// and tests start with Engine::Init. The world installs itself whenever a
/// collider or body is enabled, or a query is made, and the engine's stepper
/// is not this world; it then starts from nothing, as a fresh process would.

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body_grid.h"
#include "platform/physics/collider.h"
#include "platform/physics/static_grid.h"
#include "platform/physics/trigger_pairs.h"

namespace engine {

class SceneObject;
class Body;

class PhysicsWorld final : public PhysicsStepper {
public:
    static PhysicsWorld& Get();

    /// One fixed step of `dt` seconds.
    void Step(float dt) override;

    // ---- registration, from the components' lifecycle calls
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    /// A body is being destroyed: its colliders look for their body again at the next step.
    void ForgetBody(Body& body);

    /// Installs the world in the engine when it is not, then brings every shape up to date.
    void PrepareQuery();
    /// Calls visit(Collider&, const WorldShape&) for every registered collider
    /// whose world box meets `area`, with its shape as of the last sync.
    template <class Visit>
    void ForEachInArea(const Bounds& area, Visit&& visit);

    /// Forgets every collider, body and pair without any reports.
    void Reset();

    std::size_t staticCount() const { return m_statics.size(); }
    std::size_t movingCount() const { return m_moving.size(); }
    std::size_t bodyCount() const { return m_bodies.size(); }
    std::size_t pairCount() const { return m_pairs.pairCount(); }

private:
    using Role = Collider::Role;
    // The last parent's world pose, reused while consecutive colliders share it
    // (the tiles of a level sit under a few parents).
    struct PoseMemo {
        const Transform* parent = nullptr;
        WorldPose parentPose;
        WorldPose Of(const Transform& transform);
    };

    void EnsureInstalled();
    void Sync();
    /// Rebuilds the collider's shape when its pose or settings changed; true when they had.
    bool SyncCollider(Collider& collider, PoseMemo& memo);
    void Classify(Collider& collider);
    void Attach(Collider& collider, Role role, Body* body);
    void Detach(Collider& collider);
    std::vector<Collider*>& ListOf(Role role);
    void ClassifyTree(SceneObject& root);
    void MoveBody(Body& body);
    void FindTouching();

    std::vector<Collider*> m_statics;  // no body: filed in the grid
    std::vector<Collider*> m_moving;   // on an enabled body
    std::vector<Collider*> m_inert;    // on a disabled body: found by queries only
    std::vector<Body*> m_bodies;
    std::vector<Ref<Collider>> m_reclassify;  // look for their body again at the next sync
    std::vector<Collider*> m_parentChanged;   // scratch lists of one step
    std::vector<Bounds> m_movingBoxes;
    BodyGrid m_bodyGrid;
    std::vector<TriggerPairs::Touch> m_touching;
    StaticGrid m_grid;
    TriggerPairs m_pairs;
};

template <class Visit>
void PhysicsWorld::ForEachInArea(const Bounds& area, Visit&& visit) {
    m_grid.Query(area, [&](Collider& collider) { visit(collider, collider.m_proxy.shape); });
    for (auto* list : {&m_moving, &m_inert}) {
        for (Collider* collider : *list) {
            if (collider->m_proxy.shape.bounds.Intersects(area)) visit(*collider, collider->m_proxy.shape);
        }
    }
}

}  // namespace engine
