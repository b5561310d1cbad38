#pragma once
/// The battle HUD: the on-screen joystick (base, knob and the four diagonal
/// sector highlights), the hero's health bar pieces (canvas, nine-sliced) and
/// the small health bar over enemies (world, one unit wide).

#include <vector>

#include "platform/art/sprite.h"

namespace art {

inline constexpr int kJoystickBaseSize = 224;  ///< pixels per side of the joystick base
inline constexpr int kJoystickKnobSize = 96;   ///< pixels per side of the knob

void DrawHudArt(std::vector<Sprite>& out);

}  // namespace art
