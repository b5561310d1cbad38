#pragma once
/// `BoxCollider`: a rectangle turned with its object and scaled by its scale.

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    /// size and offset in object units.
    explicit BoxCollider(Vector2 boxSize, Vector2 boxOffset = {}) : size(boxSize) { offset = boxOffset; }

    Vector2 size{1.0f, 1.0f};  ///< full width and height, object units

protected:
    WorldShape BuildShape(const WorldPose& pose) const override;
    Vector2 ShapeSettings() const override { return size; }
};

}  // namespace engine
