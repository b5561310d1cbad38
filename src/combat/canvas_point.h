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

/// The same place for a rectangle that follows its point every frame: the
/// rectangle and its children move when the canvas lays itself out at the
/// frame's end, before anything is drawn. Laying out a bar's little tree at
/// once, for each of a level's eighty bars every frame, only to lay it out
/// again at the frame's end, was most of what a combatant cost.
void FollowWorldPoint(ui::RectTransform& rect, engine::Vector3 world);

}  // namespace combat
