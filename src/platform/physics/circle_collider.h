#pragma once
/// `CircleCollider`: a circle scaled by the larger of its object's x and y scale.

#include "platform/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    /// radius and offset in object units.
    explicit CircleCollider(float circleRadius, Vector2 circleOffset = {}) : radius(circleRadius) {
        offset = circleOffset;
    }

    float radius = 0.5f;  ///< object units

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;
    Vector2 ShapeSettings() const override { return {radius, 0.0f}; }
};

}  // namespace engine
