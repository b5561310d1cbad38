#pragma once
/// Draws a sprite at its object's position in the world.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace art {
struct Sprite;
}

namespace render {

class SpriteRenderer : public engine::Component {
public:
    const art::Sprite* sprite = nullptr;  ///< nullptr draws nothing
    engine::Color color;                  ///< tint and alpha
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;                 ///< among sprites of equal depth, higher draws later

    /// Looks the sprite up in the art library by key; an unknown key logs once and keeps a
    /// placeholder so the mistake shows on screen.
    void SetSprite(std::string_view key);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
