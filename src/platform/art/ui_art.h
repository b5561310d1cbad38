#pragma once
/// The canvas kit: nine-sliced panels and buttons, rarity backgrounds of the
/// item info panel, the slider, and small symbols (lock, plus, check, close,
/// arrows, notification dot, badge, tab mark, plain white).
///
/// Everything is drawn on the 2-unit UI pixel grid, so a stretched panel keeps
/// the same chunky pixels as the icons on it. Nine-slice borders are given in
/// sprite pixels.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

void DrawUiArt(std::vector<Sprite>& out);

}  // namespace art
