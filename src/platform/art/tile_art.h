#pragma once
/// The dungeon tile family: for each of the six sets its room floor and floor
/// variants, corridor floor, wall, corridor wall, corner and special floors.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

void DrawTileArt(std::vector<Sprite>& out);

}  // namespace art
