#pragma once
/// Drums synthesised from sines, sweeps and filtered noise. Used by the
/// battle music, the calmer tracks' hand percussion and the jingles.

#include <cstdint>

#include "platform/audio/mix_buffer.h"

namespace audio {

enum class Drum {
    Kick,       ///< punchy low sweep with a click
    Snare,      ///< tone plus bright rattle
    HatClosed,  ///< short tick of high noise
    HatOpen,    ///< longer high wash
    Tom,        ///< mid tom
    LowTom,     ///< floor tom
    Taiko,      ///< huge low drum with skin noise
    Shaker,     ///< soft grain shaker for the calm tracks
    Crash,      ///< cymbal crash
    Timpani,    ///< tuned orchestral drum (G2) for fanfares
};

/// Adds one hit at `atSeconds`, loudness `velocity` 0..1, times `gain`.
void RenderDrum(Drum drum, float atSeconds, float velocity, MixBuffer& out, std::uint32_t seed,
                float gain = 1.0f);

}  // namespace audio
