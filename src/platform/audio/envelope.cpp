/*
 * Computes levels and pitches for a given time, keeping no state between calls. The envelopes
 * return 0 before the note begins, and the two sweeps stay within their end values. Smooth is the
 * S-curve that shapes both sides of Bump.
 */
#include "platform/audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

float Adsr::At(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    auto levelWhileHeld = [this](float u) {
        if (u < attack) return attack > 0.0f ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1.0f + (sustain - 1.0f) * (decay > 0.0f ? u / decay : 1.0f);
        return sustain;
    };
    if (t < held) return levelWhileHeld(t);
    // Release starts from the level actually reached, so a note let go early does not jump. With
    // attack 0.1 and held 0.05 it starts at 0.5, and halfway through the release gives 0.5 * 0.25
    // = 0.125.
    const float atRelease = levelWhileHeld(held);
    if (release <= 0.0f) return 0.0f;
    const float r = (t - held) / release;
    if (r >= 1.0f) return 0.0f;
    // A curved release sounds natural; it still reaches 0 exactly at the end.
    const float k = 1.0f - r;
    return atRelease * k * k;
}

float ExpDecay(float t, float tau) {
    return t < 0.0f ? 0.0f : std::exp(-t / tau);
}

float Percussive(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float ExpSweep(float from, float to, float t, float duration) {
    if (duration <= 0.0f || t >= duration) return to;
    if (t <= 0.0f) return from;
    return from * std::pow(to / from, t / duration);
}

float LinSweep(float from, float to, float t, float duration) {
    if (duration <= 0.0f || t >= duration) return to;
    if (t <= 0.0f) return from;
    return from + (to - from) * (t / duration);
}

float Bump(float t, float duration, float peakAt) {
    if (t <= 0.0f || t >= duration) return 0.0f;
    const float x = t / duration;
    // Keeps both divisors below at 0.01 or more, so a peak at 0 or 1 cannot divide by zero.
    peakAt = std::clamp(peakAt, 0.01f, 0.99f);
    return x < peakAt ? Smooth(x / peakAt) : Smooth((1.0f - x) / (1.0f - peakAt));
}

}  // namespace audio
