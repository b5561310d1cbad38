#pragma once
/// Sounds of loot and gear: chests, coins, the upgrade shimmer and its
/// failure buzz, taking an item apart and breaking barrels and crates.

#include "platform/audio/mix_buffer.h"

namespace audio {

/// A wooden lid creaks open, thunks, and treasure sparkles ("openChest").
MixBuffer MakeOpenChest();
/// Coins clinking as they land and bounce ("coinDrop"); variants 0..2.
MixBuffer MakeCoinDrop(int variant);
/// A rising, shimmering major arpeggio: success ("upgrade").
MixBuffer MakeUpgrade();
/// A failure: variant 0 a dissonant double buzz, variant 1 a falling rattle and a clunk ("BadUpgrade").
MixBuffer MakeBadUpgrade(int variant);
/// Taking an item apart: crunch, clanks, a ratchet and parts tinkling down ("dissSound").
MixBuffer MakeDissSound();
/// Something smashing: 0 a wooden barrel, 1 a crate with pottery, 2 a heavy crash ("breakItem").
MixBuffer MakeBreakItem(int variant);

}  // namespace audio
