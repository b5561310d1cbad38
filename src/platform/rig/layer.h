#pragma once
/// The layers of a character view: one child object with a SpriteView
/// each, and the order they are drawn in, which differs by view (from behind,
/// the weapon held in front of the body is hidden by it).

#include <array>
#include <string_view>

#include "platform/rig/facing.h"

namespace rig {

enum class Layer {
    Shadow,
    LegFar,
    LeggingsFar,
    LegNear,
    LeggingsNear,
    Torso,
    Vest,
    Head,
    Face,
    Hair,
    Helmet,
    ArmFar,
    BracerFar,
    Shield,
    ArmNear,
    BracerNear,
    Weapon,
    Nock,   ///< the arrow on a drawn bow
    Fist,   ///< the weapon hand again, over the grip
    Glow,   ///< the light at a caster's hand
    Trail,  ///< the arc of a swing
};
inline constexpr int kLayers = 21;

/// The object name of a layer ("Helmet", "LegNear", …).
std::string_view LayerName(Layer layer);

/// The layers of a view from back to front.
const std::array<Layer, kLayers>& DrawOrder(View view);
/// A layer's place in its view's draw order: 0 is drawn first.
int DrawIndex(View view, Layer layer);

}  // namespace rig
