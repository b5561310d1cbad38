#pragma once
/// Sounds of weapons and movement: the bow and its arrows, sword swings,
/// enemy swings and the hero's footsteps.

#include "platform/audio/mix_buffer.h"

namespace audio {

/// A bow shot: the string's twang, a thwack and the arrow's whoosh ("BowShot"); variants 0..2.
MixBuffer MakeBowShot(int variant);
/// An arrow that hits a wall: 0 thunk and quiver, 1 ricochet off stone, 2 clatter ("BowMiss").
MixBuffer MakeBowMiss(int variant);
/// A sword swing: a whoosh whose band rises and falls, some with a blade ring ("SwordShot"); variants 0..3.
MixBuffer MakeSwordShot(int variant);
/// An enemy's heavy swing: lower, rougher whooshes, one with a grunt of effort ("monstrSwoosh"); variants
/// 0..2.
MixBuffer MakeMonstrSwoosh(int variant);
/// The hero walking: four footsteps that loop seamlessly ("move").
MixBuffer MakeMove();

}  // namespace audio
