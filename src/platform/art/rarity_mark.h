#pragma once
/// The rarity mark: a letter (C, R, E, L) on a dark plate in the lower-right
/// corner of every item icon, so a rarity reads without telling its colour
/// apart, in either palette and on the ground as in the bag.

#include "platform/art/pixmap.h"

namespace art {

inline constexpr char kRarityLetters[] = {'C', 'R', 'E', 'L'};  ///< by rarity, 0 "Common" first

/// Draws the mark of `rarity` (clamped) into the lower-right corner of a
/// 32×32 item drawing, in the chosen palette's rim colour.
void DrawRarityMark(Pixmap& p, int rarity, bool colorBlind = false);

}  // namespace art
