#pragma once
/// Walls and pillars of the dungeon tile sets, 32×32 each.
///
/// A wall is drawn as it stands on the north side of a room: its top face in
/// the upper part of the tile, its front face (the side that faces the room,
/// lit and textured) along the bottom edge with a contact shadow under it.
/// The dungeon builder turns the same sprite for the other sides, so the front
/// face always points along the sprite's "down". Corners are square pillars
/// that look the same from every side.

#include "platform/art/pixmap.h"

namespace art {

inline constexpr int kWallTopRows = 18;      ///< rows 0..17: the top face
inline constexpr int kWallFrontStart = 19;   ///< rows 19..29: the front face (row 18 is the lit lip)
inline constexpr int kWallShadowStart = 30;  ///< rows 30..31: shadow on the floor at the wall's foot

/// The room wall of a set.
Pixmap DrawWall(int set);
/// The lower, rougher wall along a set's corridors.
Pixmap DrawCorridorWall(int set);
/// The pillar at a room's corner.
Pixmap DrawCorner(int set);

}  // namespace art
