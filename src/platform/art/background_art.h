#pragma once
/// Full-screen backgrounds behind the hub's panels and the loading screen:
/// 0 the hub's timber hall by the fire, 1 the dungeon gate under the night
/// sky, 2 a crystal cavern. 480×270 pictures with 0.25 pixels per canvas unit,
/// so at native size each fills the 1920×1080 canvas with 4-unit pixels.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

inline constexpr int kBackgroundWidth = 480;   ///< pixels
inline constexpr int kBackgroundHeight = 270;  ///< pixels

/// Draws background n (0..2); each one is a sizeable picture, so the library
/// draws them side by side.
void DrawBackgroundArt(std::vector<Sprite>& out, int n);

}  // namespace art
