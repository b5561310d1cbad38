#pragma once
/// The skill effects. The bank is indexed as the skills use it:
///  0 explosion, 1 bundle of pure energy, 2 stun, 3 witchcraft flow (also an
///  enemy healer's heal), 4 poisonous aura, 5 sprint, 6 temporary protection,
///  7 bleeding, 8 healing strike, 9 directed anger, 10 a plain arcane cast
///  (spare), 11 protection wearing off, 12 a rare enemy's first attack.

#include "platform/audio/mix_buffer.h"

namespace audio {

/// Number of entries in the skill-effect bank.
inline constexpr int kSpellSoundCount = 13;

/// The skill effect of bank entry `index` (0 .. kSpellSoundCount - 1).
MixBuffer MakeSpellSound(int index);

}  // namespace audio
