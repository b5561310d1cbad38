#pragma once
/// Level props: chests, the barrel and its breaking, the spinning coin, the
/// crystal with its shimmer and shattering, the exit portal's swirl, the door
/// frame and the entrance stairs. World sprites, 32 pixels per unit, centred.

#include <vector>

#include "platform/art/ramp.h"
#include "platform/art/sprite.h"

namespace art {

void DrawPropArt(std::vector<Sprite>& out);

/// A 32×32 treasure chest of the given wood, bands and lock, closed or open;
/// the shop's chest icons are painted with the same hand.
Pixmap DrawChest(const Ramp& wood, const Ramp& band, const Ramp& lock, bool open);

}  // namespace art
