/*
 * Builds the world circle from the larger absolute scale, so a mirrored object keeps a positive
 * factor.
 */
#include "platform/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CircleCollider2D::BuildShape(const WorldPose& pose) const {
    float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    return WorldShape::Circle(pose.TransformPoint(offset), radius * scale);
}

}  // namespace engine
