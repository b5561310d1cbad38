#pragma once
/// `Collider`: the base of the box and circle colliders. A collider takes
/// part in physics while it is enabled on an object active in the tree.
///
/// What it does depends on the body it belongs to (`body()`, the
/// nearest `Body` on its object or a parent):
/// - no body: a static collider. Solid ones are walls that stop bodies;
///   triggers report bodies that overlap them.
/// - an enabled body: the collider moves with the body. Solid ones are pushed
///   out of walls after every physics step; triggers (and solid ones touching
///   a trigger) report overlaps.
/// - a disabled body: the collider is still found by the overlap queries but
///   is not simulated: no pushing, no trigger reports.
///
/// Trigger reports go to every component of the collider's object, and of the
/// body's object when the body sits on a parent; see physics_world.h.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/world_shape.h"

namespace engine {

class Body;

class Collider : public Component {
public:
    Vector2 offset;          ///< centre of the shape relative to the object, object units
    bool isTrigger = false;  ///< reports overlaps instead of stopping bodies

    /// The nearest body on this object or a parent (enabled or not); nullptr for a static collider.
    Body* body() const;
    /// The world box around the shape where the object stands now.
    Bounds bounds() const;
    /// True when the world point lies inside the shape (or on its edge), where the object stands now.
    bool OverlapPoint(Vector2 point) const;
    /// The shape where the object stands now, in world units.
    WorldShape worldShape() const;

    // Subclasses that override these must call them.
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    /// The shape for an object standing at `pose`.
    virtual WorldShape BuildShape(const WorldPose& pose) const = 0;
    /// The shape's own settings (a box's size, a circle's radius), so a change is noticed.
    virtual Vector2 ShapeSettings() const = 0;

private:
    friend class PhysicsWorld;
    friend class StaticGrid;
    friend class TriggerPairs;
    friend class WallSolver;

    enum class Role : std::uint8_t { None, Static, Body, Inert };
    // The world's bookkeeping of this collider, valid while it is registered.
    struct Proxy {
        // What the step checks for every collider first, kept together.
        Role role = Role::None;
        bool shapeValid = false;
        bool inLargeList = false;               // too big for grid cells: always a candidate
        std::uint32_t slot = 0;                 // index in the list of its role
        const Transform* parentSeen = nullptr;  // a new parent may mean a new body
        WorldPose pose;                         // pose the shape was built for
        Vector2 offsetSeen;
        Vector2 settingsSeen;
        int pairCount = 0;                                     // trigger pairs it takes part in
        Body* body = nullptr;                                  // the simulating body (Role::Body only)
        WorldShape shape;                                      // world shape at `pose`
        int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;  // grid cells it is filed under
    };
    Proxy m_proxy;
};

}  // namespace engine
