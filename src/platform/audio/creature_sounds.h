#pragma once
/// Voices and bodies of the enemies: hits that land, goblins jumping out of
/// barrels and the boss's roar.

#include "platform/audio/mix_buffer.h"

namespace audio {

/// A blow that lands: 0 heavy thud, 1 thud with a grunt, 2 slap and squelch, 3 on armour ("monstrHit").
MixBuffer MakeMonstrHit(int variant);
/// A goblin appears with a puff: 0 cackle, 1 grunt, 2 shout ("goblinSpawn").
MixBuffer MakeGoblinSpawn(int variant);
/// The boss: 0 roar, 1 deep growl, 2 screech ("Boss").
MixBuffer MakeBoss(int variant);

}  // namespace audio
