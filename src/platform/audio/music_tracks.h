#pragma once
/// The game's music, composed as songs for the sequencer: three calm tracks
/// for the hub and two driving battle tracks. Each loops seamlessly.

#include <vector>

#include "platform/audio/sequencer.h"

namespace audio {

/// Music renders at half the effects' rate: it halves the cost of the
/// longest clips, and nothing in these arrangements lives above 11 kHz.
inline constexpr int kMusicRate = 22050;

/// The hub tracks ("music"): "Hearth", "Lantern Market", "Old Library".
std::vector<Song> GeneralSongs();
/// The battle tracks ("musicBattle"): "Into the Deep", "Goblin Warband".
std::vector<Song> BattleSongs();

}  // namespace audio
