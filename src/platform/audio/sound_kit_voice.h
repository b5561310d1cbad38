#pragma once
/// The formant voice of sound_kit.h (a template, so it lives in a header).
///
/// Source: a band-limited saw (close to the buzz of vocal folds) with pitch
/// jitter; "rough" voices add a sub-octave pulse (the rattle of a growl) and
/// more jitter. Three band passes at the vowel's formants shape it into a voice.

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_kit.h"

namespace audio {

template <class HzFn, class EnvFn>
void AddVoice(MixBuffer& out, float at, float seconds, HzFn hz, EnvFn env, const VoiceShape& shape,
              float gain, std::uint32_t seed) {
    const auto rate = static_cast<float>(out.SampleRate());
    const std::size_t begin = out.Frame(at);
    const std::size_t end = out.Frame(at + seconds);
    Oscillator folds(Wave::Saw, rate);
    Oscillator sub(Wave::Square, rate);
    SmoothNoise jitter(seed, 18.0f, rate);
    SmoothNoise shimmer(seed ^ 0x9au, 25.0f, rate);
    WhiteNoise breath(seed ^ 0x5bu);
    OnePole soften(OnePole::Mode::LowPass, 3200.0f, rate);
    auto formantAt = [&](float u, float a, float b) { return (a + (b - a) * u) * shape.size; };
    Biquad f1(Biquad::Type::BandPass, shape.from.f1 * shape.size, 5.0f, rate);
    Biquad f2(Biquad::Type::BandPass, shape.from.f2 * shape.size, 8.0f, rate);
    Biquad f3(Biquad::Type::BandPass, shape.from.f3 * shape.size, 10.0f, rate);
    DcBlocker dc;
    const float norm = 1.0f / SoftClip(shape.drive);
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        if (((i - begin) & 31u) == 0) {
            const float u = std::clamp(t / std::max(seconds, 1e-3f), 0.0f, 1.0f);
            f1.Set(formantAt(u, shape.from.f1, shape.to.f1), 5.0f);
            f2.Set(formantAt(u, shape.from.f2, shape.to.f2), 8.0f);
            f3.Set(formantAt(u, shape.from.f3, shape.to.f3), 10.0f);
        }
        const float pitch = hz(t) * (1.0f + (0.01f + 0.05f * shape.rough) * jitter.Next());
        float source = folds.Next(pitch);
        if (shape.rough > 0.0f) source *= 1.0f + shape.rough * 0.7f * sub.Next(pitch * 0.5f);
        source = soften.Process(source) + breath.Next() * shape.breath;
        source *= 1.0f + 0.1f * shape.rough * shimmer.Next();
        const float voiced =
            f1.Process(source) * 1.0f + f2.Process(source) * 0.6f + f3.Process(source) * 0.3f;
        float y = dc.Process(voiced) * 3.0f;
        if (shape.drive > 1.0f) y = SoftClip(shape.drive * y) * norm;
        out[i] += y * env(t) * gain;
    }
}

}  // namespace audio
