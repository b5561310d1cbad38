#pragma once
/// The geometry the physics works on: a collider's world pose and its shape
/// in world space (an oriented box or a circle), with the overlap, contact
/// and point tests between them.
///
/// Why our own pose walk: the static colliders are checked for movement every
/// step, and composing a pose from the parent's remembered one (`Compose`,
/// inline for that check) is cheaper than asking Transform for the world
/// position, rotation and scale. It uses the same arithmetic as Transform, so
/// the results match it exactly.

#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/transform.h"
#include "platform/physics/bounds.h"

namespace engine {

/// Where an object stands in the world.
struct WorldPose {
    Vector2 position;           ///< world units
    float rotation = 0.0f;      ///< degrees, counter-clockwise
    Vector2 scale{1.0f, 1.0f};  ///< product of the local scales up the chain

    /// The world pose of a transform.
    static WorldPose Of(const Transform& transform);
    /// The pose of a child given its parent's world pose.
    static WorldPose Compose(const WorldPose& parent, const Transform& child);
    /// A local point (object units) in world units.
    Vector2 TransformPoint(Vector2 local) const;

    constexpr bool operator==(const WorldPose&) const = default;
};

inline WorldPose WorldPose::Compose(const WorldPose& parent, const Transform& child) {
    Vector2 scaled{child.localPosition.x * parent.scale.x, child.localPosition.y * parent.scale.y};
    return {parent.position + Vector2::Rotate(scaled, parent.rotation),
            parent.rotation + child.localRotation,
            {parent.scale.x * child.localScale.x, parent.scale.y * child.localScale.y}};
}

/// Pushing `mover` along `normal` by `depth` world units separates it from the other shape.
struct Contact {
    Vector2 normal;      ///< unit vector pointing out of the other shape
    float depth = 0.0f;  ///< world units of overlap, positive when they overlap
};

/// A collider's shape placed in the world.
struct WorldShape {
    enum class Kind : std::uint8_t { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;             ///< world units
    Vector2 axisX{1.0f, 0.0f};  ///< box: unit vector along its local x
    Vector2 axisY{0.0f, 1.0f};  ///< box: unit vector along its local y
    Vector2 halfSize;           ///< box: half extents along its axes, world units
    float radius = 0.0f;        ///< circle: world units
    Bounds bounds;              ///< the world box around the shape
    bool axisAligned = true;    ///< box: not turned, so `bounds` is the box itself

    /// A box of the given full size (world units) turned by `degrees` counter-clockwise.
    static WorldShape Box(Vector2 center, Vector2 size, float degrees);
    static WorldShape Circle(Vector2 center, float radius);

    void Translate(Vector2 delta) {
        center += delta;
        bounds.Translate(delta);
    }
    /// True when the point lies inside or on the edge.
    bool Contains(Vector2 point) const;
};

/// The shortest push that takes `mover` out of `other`; false when they do not
/// overlap (touching edges do not count).
bool FindContact(const WorldShape& mover, const WorldShape& other, Contact& out);
/// True when the shapes overlap by more than touching.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
