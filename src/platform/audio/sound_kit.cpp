/*
 * Builds effects by adding layers into a MixBuffer: decaying sine partials, scattered bursts of
 * filtered noise and a pitch-swept thump. Each layer starts at its own time in seconds and adds to
 * what is already there, so they can overlap freely. FinishEffect comes last, once, because it
 * filters, trims, fades and levels the buffer as a whole.
 */
#include "platform/audio/sound_kit.h"

#include <algorithm>
#include <cmath>

namespace audio {

void AddRing(MixBuffer& out, float at, float baseHz, std::span<const Partial> partials, float gain) {
    const auto rate = static_cast<float>(out.SampleRate());
    // A partial above half the sample rate would alias to a wrong pitch, so those from 45% up
    // (19845 Hz at 44100) are left out.
    const float nyquistGuard = rate * 0.45f;
    float longest = 0.0f;
    for (const Partial& p : partials) longest = std::max(longest, p.tau);
    const std::size_t begin = out.Frame(at);
    const std::size_t end = out.Frame(at + longest * 6.0f);  // exp(-6) is some 52 dB down: inaudible
    for (const Partial& p : partials) {
        const float f = baseHz * p.ratio;
        if (f >= nyquistGuard) continue;
        // A rotating phasor instead of sin() per sample: partials are many, samples are many.
        const float w = kTwoPi * f / rate;
        const float cw = std::cos(w), sw = std::sin(w);
        // Multiplied in once per sample, this falls to 1/e after `tau` seconds. `tau` must be
        // above zero.
        const float decay = std::exp(-1.0f / (p.tau * rate));
        float re = 1.0f, im = 0.0f, amp = p.level * gain;
        for (std::size_t i = begin; i < end; ++i) {
            const float t = static_cast<float>(i - begin) / rate;
            const float attack = std::min(1.0f, t / 0.0008f);
            out[i] += im * amp * attack;
            // Both new values need the old `re`, so it is overwritten only after `im` is done.
            const float nre = re * cw - im * sw;
            im = re * sw + im * cw;
            re = nre;
            amp *= decay;
        }
    }
}

void AddGrains(MixBuffer& out, float at, float seconds, int count, float grainSeconds, float hzLow,
               float hzHigh, float q, float gain, std::uint32_t seed, float density) {
    const auto rate = static_cast<float>(out.SampleRate());
    for (int g = 0; g < count; ++g) {
        const auto k = static_cast<std::uint32_t>(g);
        float u = HashUnit(seed, k * 4 + 0);
        // Crowds the grains towards the start: at density 1 the power is 4 and a draw of 0.5
        // becomes 0.0625, while density 0 leaves the draw as it is.
        u = std::pow(u, 1.0f + 3.0f * density);
        const float start = at + u * seconds;
        // Spreads pitch evenly by ratio, not by Hz: between 200 and 3200 a draw of 0.5 gives 800.
        // Both limits must be above zero.
        const float hz = hzLow * std::pow(hzHigh / hzLow, HashUnit(seed, k * 4 + 1));
        const float level = 0.35f + 0.65f * HashUnit(seed, k * 4 + 2);
        const float len = grainSeconds * (0.5f + HashUnit(seed, k * 4 + 3));
        Biquad band(Biquad::Type::BandPass, hz, q, rate);
        WhiteNoise noise(Hash2(seed, k));
        const std::size_t begin = out.Frame(start);
        const std::size_t end = out.Frame(start + len * 4.0f);
        for (std::size_t i = begin; i < end; ++i) {
            const float t = static_cast<float>(i - begin) / rate;
            out[i] += band.Process(noise.Next()) * Percussive(t, 0.0005f, len) * level * gain;
        }
    }
}

// The body's pitch and loudness both run on `tau`, and the knock is a noise burst with a quarter
// of that decay. With `tau` 0.1 the body gets 0.6 s and the knock 0.3 s.
void AddThump(MixBuffer& out, float at, float hzFrom, float hzTo, float tau, float knock, float gain,
              std::uint32_t seed) {
    const float seconds = tau * 6.0f;
    AddTone(
        out, at, seconds, Wave::Sine, [&](float t) { return ExpSweep(hzFrom, hzTo, t, tau); },
        [&](float t) { return Percussive(t, 0.002f, tau); }, gain);
    if (knock > 0.0f)
        AddFilteredNoise(
            out, at, seconds * 0.5f, Biquad::Type::LowPass, [](float) { return 1400.0f; }, 0.7f,
            [&](float t) { return Percussive(t, 0.0005f, tau * 0.25f); }, gain * knock, seed);
}

void FinishEffect(MixBuffer& out, float peak) {
    constexpr float kSilence = 0.0005f;  // relative to the peak: about -66 dB
    constexpr float kKeepAfter = 0.02f;  // seconds kept after the last audible sample
    constexpr float kFadeIn = 0.001f;
    constexpr float kFadeOut = 0.015f;
    constexpr float kDcCutoffHz = 15.0f;  // growls and buzzes are lopsided; a speaker cone should not be
    OnePole dc(OnePole::Mode::HighPass, kDcCutoffHz, static_cast<float>(out.SampleRate()));
    for (float& s : out.Samples()) s = dc.Process(s);
    // The silence threshold is relative to the peak, so the peak is brought to 1 before trimming.
    // The fades follow the trim so that they shape the final end.
    out.Normalize(1.0f);
    out.TrimTail(kSilence, kKeepAfter);
    out.Fade(kFadeIn, kFadeOut);
    out.Normalize(peak);
    // Dense sounds (buzzes, voices) are far louder than sparse ones at the same
    // peak: hold the loudness of the audible part under a common ceiling.
    constexpr float kLoudnessCeiling = 0.2f;  // RMS of the non-silent 50 ms windows
    constexpr float kWindowSeconds = 0.05f;
    constexpr float kSilentWindowRms = 0.01f;
    const std::size_t window = std::max<std::size_t>(1, out.Frame(kWindowSeconds));
    double activeSq = 0.0;
    std::size_t activeCount = 0;
    for (std::size_t start = 0; start < out.Size(); start += window) {
        const std::size_t end = std::min(out.Size(), start + window);
        double w = 0.0;
        for (std::size_t i = start; i < end; ++i) w += static_cast<double>(out[i]) * out[i];
        // Quiet windows are left out, or pauses would lower the average and hide how loud the
        // sounding part is.
        if (std::sqrt(w / static_cast<double>(end - start)) >= kSilentWindowRms) {
            activeSq += w;
            activeCount += end - start;
        }
    }
    const float activeRms =
        activeCount > 0 ? static_cast<float>(std::sqrt(activeSq / static_cast<double>(activeCount))) : 0.0f;
    // Only ever turns down: with a peak of 0.8 and an RMS of 0.4 the new peak is 0.4, which brings
    // the RMS to 0.2.
    if (activeRms > kLoudnessCeiling) out.Normalize(peak * kLoudnessCeiling / activeRms);
}

}  // namespace audio
