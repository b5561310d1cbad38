#pragma once
/// Decorations: small things lying on dungeon floors (skulls, bones, rubble,
/// puddles, mushrooms, candles…), things hung on walls (torch, banner, chains,
/// a barred window) and the flickering wall torch. World sprites, 32×32.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

void DrawDecoArt(std::vector<Sprite>& out);

}  // namespace art
