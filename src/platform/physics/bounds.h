#pragma once
/// `Bounds`: an axis-aligned box in world space, what `Collider::bounds()`
/// returns and what the static grid files colliders under.

#include <algorithm>

#include "platform/engine/math.h"

namespace engine {

struct Bounds {
    Vector2 center;   ///< world units
    Vector2 extents;  ///< half the size, world units, never negative

    constexpr Bounds() = default;
    /// center and full size in world units; a negative size counts as its magnitude.
    constexpr Bounds(Vector2 centre, Vector2 size)
        : center(centre),
          extents{(size.x < 0 ? -size.x : size.x) * 0.5f, (size.y < 0 ? -size.y : size.y) * 0.5f} {}

    static constexpr Bounds FromMinMax(Vector2 lo, Vector2 hi) {
        return Bounds{{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, {hi.x - lo.x, hi.y - lo.y}};
    }

    constexpr Vector2 size() const { return {extents.x * 2.0f, extents.y * 2.0f}; }
    constexpr Vector2 min() const { return {center.x - extents.x, center.y - extents.y}; }
    constexpr Vector2 max() const { return {center.x + extents.x, center.y + extents.y}; }

    /// True when the point lies inside or on the edge.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    /// True when the boxes share any point, edges included.
    constexpr bool Intersects(const Bounds& o) const {
        return center.x - extents.x <= o.center.x + o.extents.x &&
               o.center.x - o.extents.x <= center.x + extents.x &&
               center.y - extents.y <= o.center.y + o.extents.y &&
               o.center.y - o.extents.y <= center.y + extents.y;
    }
    /// Grows the box to take in another.
    void Encapsulate(const Bounds& o) {
        Vector2 lo{std::min(min().x, o.min().x), std::min(min().y, o.min().y)};
        Vector2 hi{std::max(max().x, o.max().x), std::max(max().y, o.max().y)};
        *this = FromMinMax(lo, hi);
    }
    /// Moves the box by a world offset.
    constexpr void Translate(Vector2 delta) { center = center + delta; }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
