#pragma once
/// Loudness and pitch shapes over time. Everything is a pure function of the
/// time since the note began, so a note can be rendered in any order.

namespace audio {

/// Attack, decay, sustain, release. Times in seconds, sustain as a level 0..1.
struct Adsr {
    float attack = 0.01f;  ///< seconds from 0 to full level
    float decay = 0.1f;    ///< seconds from full level down to sustain
    float sustain = 0.7f;  ///< level held while the note is down, 0..1
    float release = 0.2f;  ///< seconds from the level at note-off down to 0

    /// Level at `t` seconds after the note began, for a note held `held` seconds.
    float At(float t, float held) const;
    /// Seconds until the note is silent: held + release.
    float Duration(float held) const { return held + release; }
};

/// exp(-t / tau): a natural decay, 1 at t = 0 (tau in seconds).
float ExpDecay(float t, float tau);

/// A short percussive shape: linear rise over `attack` seconds, then ExpDecay with `tau`.
float Percussive(float t, float attack, float tau);

/// Exponential glide from `from` to `to` (both > 0, e.g. Hz) over `duration` seconds; holds after.
float ExpSweep(float from, float to, float t, float duration);

/// Linear glide from `from` to `to` over `duration` seconds; holds after.
float LinSweep(float from, float to, float t, float duration);

/// Smooth 0 -> 1 -> 0 bump over `duration` seconds with its peak at `peakAt` (fraction 0..1).
float Bump(float t, float duration, float peakAt);

}  // namespace audio
