#pragma once
/// The four ways a character can face, and the three drawings behind them.
///
/// A character is drawn from the front (facing down the screen, towards the
/// player), from the back (facing up) and from the side (facing left); the
/// right-facing view is the left one mirrored.

#include <optional>
#include <string_view>

#include "platform/engine/math.h"

namespace rig {

/// One facing view of the character.
enum class Facing { Front = 0, Back = 1, Left = 2, Right = 3 };
inline constexpr int kFacings = 4;

/// The drawing a facing uses: Left and Right share the side drawing.
enum class View { Front = 0, Back = 1, Side = 2 };
inline constexpr int kViews = 3;

/// The drawing of a facing.
constexpr View ViewOf(Facing f) {
    return f == Facing::Front ? View::Front : (f == Facing::Back ? View::Back : View::Side);
}
/// True for the facing drawn as the mirror image of its view.
constexpr bool IsMirrored(Facing f) {
    return f == Facing::Right;
}

/// "Front", "Back", "Left", "Right".
std::string_view FacingName(Facing f);

/// The facing of a direction: up is Back, down is Front, left and right are
/// themselves. Zero and anything off the two axes (a diagonal) give nothing.
std::optional<Facing> FacingFromDirection(engine::Vector2 direction);

/// Where each view stands, in world units from the character's position, when
/// all four are shown side by side for a zero direction (the preview layout).
engine::Vector2 PreviewOffset(Facing f);

}  // namespace rig
