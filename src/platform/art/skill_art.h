#pragma once
/// Skill icons: one picture for each of the 21 skills (0 the basic attack,
/// 1..10 the skills, 11..20 their upgraded forms) and the two basic-attack
/// pictures (0 melee, 1 bow). Canvas sprites, 96×96 (a 48×48 drawing on the
/// 2-unit UI pixel grid), framed like buttons so they sit well in the slots.
///
/// An upgraded skill (id 11..20) keeps the picture of its base kind (id − 10)
/// on a brighter ground, in a gold frame with a small plus badge.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

inline constexpr int kSkillIconSize = 96;  ///< pixels per side of a skill icon

void DrawSkillArt(std::vector<Sprite>& out);

}  // namespace art
