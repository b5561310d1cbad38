#pragma once
/// Spell and prop effects as frame animations: the explosion, the energy
/// bundle, the witchcraft stream, the poisonous aura, the healing burst, the
/// buff flash, the blood splash, the stun stars, the chest glows and bursts,
/// the coin sparkle and a smoke puff. World sprites, 32 pixels per unit,
/// centred; frame counts and rates are in keys::Animations().

#include <vector>

#include "platform/art/sprite.h"

namespace art {

void DrawEffectArt(std::vector<Sprite>& out);

}  // namespace art
