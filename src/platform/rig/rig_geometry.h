#pragma once
/// Where the parts of a character sit, in character pixels.
///
/// Character space: the origin is the ground point between the feet, x to the
/// right, y up, 32 pixels to a world unit (a dungeon tile). A pixel (x, y)
/// covers x..x+1, y..y+1, so the body is symmetric about x = 0. Every body kind
/// shares this skeleton, which is what lets any helmet fit any head.
///
/// "Near" limbs are on the weapon side, "far" ones on the shield side: in the
/// front view the weapon arm is on the screen's left (the character's right
/// hand), in the back view on the right, and in the side view it is the arm
/// nearer the viewer.
///
///   head   rows 19..34, 16 wide       hair and helmets reach row 37
///   torso  rows 8..19, 12 wide (8 from the side)
///   arms   hang 9 rows from the shoulders at row 19; hands at row 10..11
///   legs   rows 0..8 from the hips at row 9, 4 wide

#include "platform/rig/facing.h"
#include "platform/rig/part_canvas.h"

namespace rig::geometry {

/// Character pixels per world unit (the game's tile size).
inline constexpr float kPixelsPerUnit = 32.0f;

/// Total height of a bare character in pixels (about 1.1 units; with a helmet 1.2).
inline constexpr int kBodyHeight = 35;

/// Bottom-centre of the torso (the hips).
inline constexpr Px kTorso{0.0f, 8.0f};
/// Bottom-centre of the head (the chin line).
inline constexpr Px kHead{0.0f, 19.0f};
/// The hand's centre relative to its shoulder, with the arm hanging down.
inline constexpr Px kHandFromShoulder{0.0f, -8.0f};

/// Hip (top-centre of the leg) of the near and far leg in a view.
constexpr Px HipNear(View v) {
    return v == View::Front ? Px{-3.0f, 9.0f} : (v == View::Back ? Px{3.0f, 9.0f} : Px{-1.0f, 9.0f});
}
constexpr Px HipFar(View v) {
    return v == View::Front ? Px{3.0f, 9.0f} : (v == View::Back ? Px{-3.0f, 9.0f} : Px{1.0f, 9.0f});
}
/// Shoulder (pivot of the arm: the middle of its top pixel row) of the near and far arm.
constexpr Px ShoulderNear(View v) {
    return v == View::Front ? Px{-6.5f, 19.0f} : (v == View::Back ? Px{6.5f, 19.0f} : Px{0.5f, 19.0f});
}
constexpr Px ShoulderFar(View v) {
    return v == View::Front ? Px{6.5f, 19.0f} : (v == View::Back ? Px{-6.5f, 19.0f} : Px{2.5f, 19.0f});
}

/// Character pixels to world units.
constexpr float Units(float pixels) {
    return pixels / kPixelsPerUnit;
}

}  // namespace rig::geometry
