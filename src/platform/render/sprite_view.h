#pragma once
/// Draws a sprite at its object's position in the world.
///
/// The sprite's pivot sits on the object's world position; the object's world
/// rotation turns it about the pivot and its world scale stretches it (a
/// negative scale mirrors it, like a flip). Depth is the position's z: larger
/// is farther and drawn first. Only enabled renderers on active objects draw.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace art {
struct Sprite;
}

namespace render {

class SpriteView : public engine::Component {
public:
    const art::Sprite* sprite = nullptr;  ///< nullptr draws nothing
    engine::Color color;                  ///< tint and alpha
    bool flipX = false;                   ///< mirror left to right about the pivot
    bool flipY = false;                   ///< mirror top to bottom about the pivot
    int drawOrder = 0;                    ///< among sprites of equal depth, higher draws later

    SpriteView() = default;
    ~SpriteView() override;

    /// Looks the sprite up in the art library by key; an unknown key logs once and keeps a
    /// placeholder so the mistake shows on screen.
    void SetSprite(std::string_view key);

    /// Subclasses that override these must call them.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class RenderSystem;
    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
    std::size_t m_registryIndex = kNotRegistered;  // place in the render system's list
    std::uint64_t m_enableSequence = 0;            // when it was last enabled: the last tie-breaker
};

}  // namespace render
