#pragma once
/// `Body`: makes its object (and the colliders on it and its children)
/// a body. Bodies are moved by code setting their position, or by `velocity`;
/// after every physics step their solid colliders are pushed out of the walls
/// (solid colliders of objects without a body). Bodies never push each other.
///
/// A disabled body is not simulated: its colliders neither stop at walls nor
/// report triggers until it is enabled again.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class Collider;

class Body : public Component {
public:
    Vector2 velocity;  ///< world units per second, moved by in every physics step; walls do not change it

    /// The world position of the body's object.
    Vector2 position() const;

    // Subclasses that override these must call them.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class WallSolver;
    std::vector<Collider*> m_colliders;  // registered colliders that move with this body
    std::uint32_t m_slot = 0;            // index in the world's list of bodies
    bool m_registered = false;
    bool m_hasResolved = false;  // m_resolved holds where the last step left it
    Vector2 m_resolved;          // world position after the last push out of the walls
};

}  // namespace engine
