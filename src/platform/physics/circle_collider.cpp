/*
 * Builds the world circle of a collider: radius 0.5 under scale (-3, 2) becomes 1.5, sign dropped.
 */
#include "platform/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CircleCollider::BuildShape(const WorldPose& pose) const {
    float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    return WorldShape::Circle(pose.TransformPoint(offset), radius * scale);
}

}  // namespace engine
