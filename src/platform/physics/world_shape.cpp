/*
 * Builds world poses, boxes and circles, and tells whether two shapes overlap and which push parts
 * them. The factories set the unit axes, half sizes and bounds that the tests rely on. FindContact
 * picks a test by the pair of kinds, and `out` is written only when a contact is found. Overlaps
 * rejects by bounds first, settles two level boxes there, and leaves other pairs to FindContact.
 */
#include "platform/physics/world_shape.h"

#include <cmath>

#include "platform/engine/transform.h"

namespace engine {
namespace {

// Half the width of a box seen along a unit axis.
float ProjectedRadius(const WorldShape& box, Vector2 axis) {
    return box.halfSize.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

// Separating axes over the four face normals; the least overlap is the push.
bool BoxBox(const WorldShape& mover, const WorldShape& other, Contact& out) {
    const Vector2 axes[4] = {other.axisX, other.axisY, mover.axisX, mover.axisY};
    Vector2 between = mover.center - other.center;
    float best = INFINITY;
    Vector2 bestAxis;
    for (Vector2 axis : axes) {
        float distance = Vector2::Dot(between, axis);
        // Half widths of 1 and 2 with centres 2.5 apart overlap by 0.5 on this axis.
        float overlap = ProjectedRadius(mover, axis) + ProjectedRadius(other, axis) - std::fabs(distance);
        // One axis without overlap proves the boxes apart, so the remaining axes need no test.
        if (overlap <= 0.0f) return false;
        // Strictly less keeps the other shape's own faces on a tie, which is
        // what a wall's flat side should win.
        if (overlap < best) {
            best = overlap;
            // `between` points from other to mover, so a negative distance means the axis must be
            // flipped to push the mover away.
            bestAxis = distance < 0.0f ? -axis : axis;
        }
    }
    out.normal = bestAxis;
    out.depth = best;
    return true;
}

// The push that takes a circle out of a box (normal points out of the box).
bool CircleOutOfBox(const WorldShape& circle, const WorldShape& box, Contact& out) {
    Vector2 d = circle.center - box.center;
    float lx = Vector2::Dot(d, box.axisX);
    float ly = Vector2::Dot(d, box.axisY);
    float hx = box.halfSize.x, hy = box.halfSize.y;
    bool inside = std::fabs(lx) <= hx && std::fabs(ly) <= hy;
    if (!inside) {
        // Clamping gives the box point nearest the centre. With half size (2, 1), a centre at
        // local (5, 5) and radius 6, that point is (2, 1), the offset (3, 4), the distance 5 and
        // the depth 1.
        float cx = math::Clamp(lx, -hx, hx);
        float cy = math::Clamp(ly, -hy, hy);
        Vector2 local{lx - cx, ly - cy};
        float distSq = local.sqrMagnitude();
        if (distSq >= circle.radius * circle.radius) return false;
        float dist = std::sqrt(distSq);
        Vector2 n = local / dist;
        // The normal was found in the box's own axes and is turned back into world space here.
        out.normal = box.axisX * n.x + box.axisY * n.y;
        out.depth = circle.radius - dist;
        return true;
    }
    // The centre is inside: leave through the nearest face.
    float toX = hx - std::fabs(lx);
    float toY = hy - std::fabs(ly);
    if (toX < toY) {
        out.normal = lx < 0.0f ? -box.axisX : box.axisX;
        // The centre must reach the face and then go a full radius past it: hx 2, lx 1.5 and
        // radius 1 give a depth of 1.5.
        out.depth = toX + circle.radius;
    } else {
        out.normal = ly < 0.0f ? -box.axisY : box.axisY;
        out.depth = toY + circle.radius;
    }
    return true;
}

bool CircleCircle(const WorldShape& mover, const WorldShape& other, Contact& out) {
    Vector2 d = mover.center - other.center;
    float reach = mover.radius + other.radius;
    float distSq = d.sqrMagnitude();
    if (distSq >= reach * reach) return false;
    float dist = std::sqrt(distSq);
    // Coincident centres give no direction and would divide by zero, so the push goes up.
    out.normal = dist > math::Epsilon ? d / dist : Vector2::up();
    out.depth = reach - dist;
    return true;
}

}  // namespace

WorldPose WorldPose::Of(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) {
        return {transform.localPosition.xy(), transform.localRotation, transform.localScale.xy()};
    }
    // Recursion reaches the root first, so each parent's pose is complete before its child is
    // composed onto it.
    return Compose(Of(*parent), transform);
}

Vector2 WorldPose::TransformPoint(Vector2 local) const {
    // Scale comes before rotation: with scale (2, 1) and 90 degrees, local (1, 0) lands at
    // position + (0, 2).
    return position + Vector2::Rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

WorldShape WorldShape::Box(Vector2 center, Vector2 size, float degrees) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    // The tests need half sizes that are not negative, so a mirrored size loses its sign.
    shape.halfSize = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    shape.axisX = Vector2::Rotate(Vector2::right(), degrees);
    shape.axisY = Vector2::Rotate(Vector2::up(), degrees);
    // A box turned by 180 degrees is not flagged though its sides are level; Overlaps then gives
    // it the full axis test.
    shape.axisAligned = shape.axisX == Vector2::right();
    // ProjectedRadius reads the half size and axes, so both must be set before this. A 2 by 2 box
    // turned by 45 degrees reaches about 1.414 each way.
    Vector2 reach{ProjectedRadius(shape, Vector2::right()), ProjectedRadius(shape, Vector2::up())};
    shape.bounds = Bounds{center, reach * 2.0f};
    return shape;
}

WorldShape WorldShape::Circle(Vector2 center, float radius) {
    WorldShape shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = std::fabs(radius);
    shape.bounds = Bounds{center, {shape.radius * 2.0f, shape.radius * 2.0f}};
    return shape;
}

bool WorldShape::Contains(Vector2 point) const {
    Vector2 d = point - center;
    if (kind == Kind::Circle) return d.sqrMagnitude() <= radius * radius;
    return std::fabs(Vector2::Dot(d, axisX)) <= halfSize.x && std::fabs(Vector2::Dot(d, axisY)) <= halfSize.y;
}

bool FindContact(const WorldShape& mover, const WorldShape& other, Contact& out) {
    using Kind = WorldShape::Kind;
    if (mover.kind == Kind::Box && other.kind == Kind::Box) return BoxBox(mover, other, out);
    if (mover.kind == Kind::Circle && other.kind == Kind::Circle) return CircleCircle(mover, other, out);
    if (mover.kind == Kind::Circle) return CircleOutOfBox(mover, other, out);
    // A box leaving a circle goes the opposite way to the circle leaving the box.
    if (!CircleOutOfBox(other, mover, out)) return false;
    out.normal = -out.normal;
    return true;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.bounds.Intersects(b.bounds)) return false;
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box && a.axisAligned && b.axisAligned) {
        // Level tiles: the boxes are their bounds, and touching edges do not count.
        Vector2 gap = a.center - b.center;
        return std::fabs(gap.x) < a.bounds.extents.x + b.bounds.extents.x &&
               std::fabs(gap.y) < a.bounds.extents.y + b.bounds.extents.y;
    }
    Contact ignored;
    return FindContact(a, b, ignored);
}

}  // namespace engine
