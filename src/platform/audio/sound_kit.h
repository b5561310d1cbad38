#pragma once
/// Building blocks of the sound effects: swept tones, swept noise, ringing
/// partials (metal, coins, glass), showers of tiny grains (crackle, rustle,
/// debris), thumps and a formant voice (grunts, cackles, roars).
///
/// Shapes over time are passed as small callables `float(float t)` of the
/// seconds since the layer began, so each recipe states its own curve.

#include <cstdint>
#include <span>

#include "platform/audio/envelope.h"
#include "platform/audio/filter.h"
#include "platform/audio/mix_buffer.h"
#include "platform/audio/noise.h"
#include "platform/audio/oscillator.h"

namespace audio {

/// The rate every effect is rendered at.
inline constexpr int kEffectRate = 44100;

/// Noise through a filter whose centre follows `hz(t)`; loudness `env(t)`.
template <class HzFn, class EnvFn>
void AddFilteredNoise(MixBuffer& out, float at, float seconds, Biquad::Type type, HzFn hz, float q, EnvFn env,
                      float gain, std::uint32_t seed) {
    const auto rate = static_cast<float>(out.SampleRate());
    const std::size_t begin = out.Frame(at);
    const std::size_t end = out.Frame(at + seconds);
    Biquad filter(type, hz(0.0f), q, rate);
    WhiteNoise noise(seed);
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        if (((i - begin) & 15u) == 0) filter.Set(hz(t), q);
        out[i] += filter.Process(noise.Next()) * env(t) * gain;
    }
}

/// An oscillator whose pitch follows `hz(t)`; loudness `env(t)`.
template <class HzFn, class EnvFn>
void AddTone(MixBuffer& out, float at, float seconds, Wave wave, HzFn hz, EnvFn env, float gain) {
    const auto rate = static_cast<float>(out.SampleRate());
    const std::size_t begin = out.Frame(at);
    const std::size_t end = out.Frame(at + seconds);
    Oscillator osc(wave, rate);
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        out[i] += osc.Next(hz(t)) * env(t) * gain;
    }
}

/// One ringing partial of a struck object: frequency ratio to the base, level and decay (s).
struct Partial {
    float ratio = 1.0f;
    float level = 1.0f;
    float tau = 0.2f;
};

/// A struck object ringing at `baseHz` with the given partials (coins, metal, bells, glass).
void AddRing(MixBuffer& out, float at, float baseHz, std::span<const Partial> partials, float gain);

/// `count` tiny band-passed noise grains spread over `seconds` (hash-placed): crackle, rustle, debris.
/// Grains are `grainSeconds` long, their centres drawn in [hzLow, hzHigh]; `density` shapes where
/// they fall (0: evenly, 1: crowded at the start).
void AddGrains(MixBuffer& out, float at, float seconds, int count, float grainSeconds, float hzLow,
               float hzHigh, float q, float gain, std::uint32_t seed, float density = 0.0f);

/// A thump: a sine falling from `hzFrom` to `hzTo` with decay `tau` (s), plus a dark noise knock.
void AddThump(MixBuffer& out, float at, float hzFrom, float hzTo, float tau, float knock, float gain,
              std::uint32_t seed);

/// The formants (Hz) and their levels of one vowel.
struct Vowel {
    float f1, f2, f3;
};
inline constexpr Vowel kVowelA{750.0f, 1150.0f, 2500.0f};  ///< "ah"
inline constexpr Vowel kVowelE{500.0f, 1750.0f, 2500.0f};  ///< "eh"
inline constexpr Vowel kVowelU{400.0f, 900.0f, 2300.0f};   ///< "uh"
inline constexpr Vowel kVowelO{500.0f, 850.0f, 2400.0f};   ///< "oh"
inline constexpr Vowel kVowelI{300.0f, 2200.0f, 2900.0f};  ///< "ee"

/// How a voice is shaped: its vowel glides from `from` to `to`; `size` scales
/// the formants (above 1 a small creature, below 1 a big one).
struct VoiceShape {
    Vowel from = kVowelA;
    Vowel to = kVowelA;
    float size = 1.0f;
    float breath = 0.15f;  ///< level of the breath noise mixed into the source
    float rough = 0.0f;    ///< period doubling and jitter: 0 clean, 1 a growl
    float drive = 1.0f;    ///< saturation of the result (1 is none)
};

/// A voice: pitch `hz(t)`, loudness `env(t)`, over `seconds`.
template <class HzFn, class EnvFn>
void AddVoice(MixBuffer& out, float at, float seconds, HzFn hz, EnvFn env, const VoiceShape& shape,
              float gain, std::uint32_t seed);

/// The last step of every effect: remove any DC offset, cut the silent tail,
/// fade both ends by a few milliseconds (no clicks), level the peak to `peak`
/// and keep dense sounds from being louder than the rest.
void FinishEffect(MixBuffer& out, float peak);

}  // namespace audio

#include "platform/audio/sound_kit_voice.h"
