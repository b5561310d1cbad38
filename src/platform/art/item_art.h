#pragma once
/// Item icons: four designs for each slot (helmet, armour, shield, sword, bow)
/// in each of the four rarities, and the health potion. Canvas sprites of
/// 64×64 (a 32×32 drawing on the 2-unit UI pixel grid).
///
/// Rarity shows by colour: the set stones, plumes, tabards and shield fields
/// wear the rarity colour, the metal grows from iron through steel and violet
/// steel to gold, and a soft halo of the rarity colour rings the icon.

#include <vector>

#include "platform/art/art_keys.h"
#include "platform/art/pixmap.h"
#include "platform/art/sprite.h"

namespace art {

inline constexpr int kItemIconSize = 64;  ///< pixels per side of an item icon

/// The 32×32 drawing of one item before it is enlarged for the canvas; the rig
/// may reuse it for dropped loot in the world.
Pixmap DrawItemIcon(keys::ItemSlot slot, int rarity, int variant);
/// The 32×32 health potion drawing.
Pixmap DrawPotionIcon();

void DrawItemArt(std::vector<Sprite>& out);

}  // namespace art
