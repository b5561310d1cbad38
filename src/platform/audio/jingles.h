#pragma once
/// The short tunes that close a battle: the victory fanfare and the sad
/// phrase of defeat. Both stay under three seconds so they never outlast
/// the panel they announce. They render at the music's rate (22050 Hz).

#include "platform/audio/mix_buffer.h"

namespace audio {

/// Brass fanfare in C major with timpani and a bell sparkle ("winbattle").
MixBuffer MakeWinBattle();
/// A slow falling phrase in A minor over strings ("losebattle").
MixBuffer MakeLoseBattle();

}  // namespace audio
