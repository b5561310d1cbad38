#pragma once
/// Icons of the game's things: currencies (gold, gems, rune-upgrade stones,
/// legendary essence, spare parts), the three runes, the coin of loot labels,
/// the slot silhouettes, the shop's chests and packs, the rewarded video, the
/// seven quests and the sound and music toggles. Canvas sprites, 64×64.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

inline constexpr int kIconSize = 64;  ///< pixels per side of a thing icon

void DrawIconArt(std::vector<Sprite>& out);

}  // namespace art
