#pragma once
/// Putting a UI object over a world point: a combatant's health bar rides
/// its head this way, on whatever canvas rectangle holds it.

#include "platform/engine/math.h"

namespace ui {
class RectTransform;
}

namespace combat {

/// Places `rect`'s pivot on the canvas point under the world point `world`
/// (through the main camera). The rectangle's anchors are drawn together
/// onto one point first, since a stretched rectangle has no single spot.
void PlaceOnWorldPoint(ui::RectTransform& rect, engine::Vector3 world);

}  // namespace combat
