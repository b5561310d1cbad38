#pragma once
/// Menu button icons of the hub and the battle (bag, shop, craft, upgrade,
/// disassemble, skills, quests, levels, arena, settings, map, exit, stats,
/// runes) and the symbols of the character stats panel. Canvas sprites, 64×64.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

void DrawMenuIconArt(std::vector<Sprite>& out);

}  // namespace art
