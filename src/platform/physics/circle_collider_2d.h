#pragma once
/// `CircleCollider2D`: a circle scaled by the larger of its object's x and y scale.

#include "platform/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    /// radius and offset in object units.
    explicit CircleCollider2D(float circleRadius, Vector2 circleOffset = {}) : radius(circleRadius) {
        offset = circleOffset;
    }

    float radius = 0.5f;  ///< object units

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;
    Vector2 ShapeSettings() const override { return {radius, 0.0f}; }
};

}  // namespace engine
