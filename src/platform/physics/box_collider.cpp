/*
 * Builds the world rectangle of a box collider from its size, offset and pose.
 */
#include "platform/physics/box_collider.h"

namespace engine {

WorldShape BoxCollider::BuildShape(const WorldPose& pose) const {
    Vector2 scaled{size.x * pose.scale.x, size.y * pose.scale.y};
    return WorldShape::Box(pose.TransformPoint(offset), scaled, pose.rotation);
}

}  // namespace engine
