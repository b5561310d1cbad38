#pragma once
/// Hit sparks (the 14 hit effects, the last one for hits under directed
/// anger), the hero's and the enemies' arrows and the soft ground shadow.

#include <vector>

#include "platform/art/ramp.h"
#include "platform/art/sprite.h"

namespace art {

/// Pixel height of an arrow sprite; arrows point up, like the arrow's up axis
/// that the game turns along its flight.
inline constexpr int kArrowHeight = 48;

/// The colour of enemy mage projectile n (0..5): violet, fire, frost, poison, shadow, light.
const Ramp& BoltRamp(int n);

void DrawSparkArt(std::vector<Sprite>& out);

}  // namespace art
