#pragma once
/// Numbers that describe how a clip sounds, for the tests and for the clip
/// tool: we cannot listen in CI, but loudness, brightness and noisiness can
/// be measured and checked against what each sound is meant to be.

#include <span>

namespace audio {

class Clip;

struct ClipStats {
    float seconds = 0.0f;           ///< length
    float peak = 0.0f;              ///< largest magnitude, 0..1
    float rms = 0.0f;               ///< root mean square over the whole clip
    float activeRms = 0.0f;         ///< RMS over the 50 ms windows that are not near-silent
    float zeroCrossingRate = 0.0f;  ///< sign changes per second (high for noise and bright sounds)
    float centroidHz = 0.0f;        ///< energy-weighted spectral centroid: the clip's "brightness"
    float dcOffset = 0.0f;          ///< mean sample value
    int longestClipRun = 0;         ///< longest run of consecutive samples at |x| >= 0.999
    float loopSeamJump = 0.0f;      ///< |last sample - first sample|: a click when the clip loops
};

/// Measures samples at `sampleRate` Hz.
ClipStats Analyze(std::span<const float> samples, int sampleRate);
/// Measures a clip (renders a deferred one).
ClipStats Analyze(const Clip& clip);

}  // namespace audio
