#pragma once
/// `PhysicsQuery`: questions about what lies where. Every query sees the colliders
/// that are enabled on active objects (triggers included, bodies enabled or
/// not) where their objects stand at the moment of the call. Results come in
/// the order of the colliders' instance ids, oldest first, so the single form
/// returns the oldest collider hit.

#include <vector>

#include "platform/engine/layers.h"

#include "platform/engine/math.h"

namespace engine {

class Collider;

class PhysicsQuery {
public:
    /// A collider whose shape holds the world point (edges included), or nullptr.
    static Collider* OverlapPoint(Vector2 point, int layerMask = Layers::DefaultQueryMask);
    static std::vector<Collider*> OverlapPointAll(Vector2 point, int layerMask = Layers::DefaultQueryMask);

    /// A collider overlapping the circle (centre and radius in world units), or nullptr.
    static Collider* OverlapCircle(Vector2 center, float radius, int layerMask = Layers::DefaultQueryMask);
    static std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius,
                                                   int layerMask = Layers::DefaultQueryMask);

    /// A collider overlapping the box (centre and full size in world units,
    /// turned by `angle` degrees counter-clockwise), or nullptr.
    static Collider* OverlapBox(Vector2 center, Vector2 size, float angle = 0.0f,
                                int layerMask = Layers::DefaultQueryMask);
    static std::vector<Collider*> OverlapBoxAll(Vector2 center, Vector2 size, float angle = 0.0f,
                                                int layerMask = Layers::DefaultQueryMask);

    /// Forgets every collider, body and trigger pair and leaves the engine without
    /// a physics step, as at the start of the process.
    static void ResetClassState();
};

}  // namespace engine
