/*
 * Synthesises single drum hits and adds them to a buffer that may already hold other sound.
 * RenderDrum is the way in: it drops hits that start past the end of the buffer, then sends most
 * drums to RenderShape with a row of parameters, while the crash and the timpani have renderers of
 * their own. The renderers rely on that check, since they subtract the start frame from the buffer
 * size without testing it. Filters, noise and phases are created anew for each hit, so hits share
 * nothing but the output buffer.
 */
#include "platform/audio/drum_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/envelope.h"
#include "platform/audio/filter.h"
#include "platform/audio/noise.h"
#include "platform/audio/oscillator.h"

namespace audio {
namespace {

// A drum is a pitched body whose pitch falls, plus a burst of filtered noise.
struct DrumShape {
    float seconds;       // how long to render
    float startHz;       // body pitch at the strike
    float endHz;         // ... falling to this
    float sweepSeconds;  // over this time
    float bodyTau;       // body decay (s)
    // Zero leaves out the body altogether, as for the hats and the shaker; their pitch and decay
    // values are then mere fillers.
    float bodyLevel;
    float noiseHz;  // centre of the noise band
    float noiseQ;
    float noiseTau;  // noise decay (s)
    float noiseLevel;
    bool noiseHighPass;  // high pass instead of band pass (cymbals)
};

// Adds one hit described by `d`. Velocity and gain only scale the result, so a soft hit has the
// same length and colour as a loud one.
void RenderShape(const DrumShape& d, float at, float velocity, MixBuffer& out, std::uint32_t seed,
                 float gain) {
    const std::size_t begin = out.Frame(at);
    const auto rate = static_cast<float>(out.SampleRate());
    // Both sizes are unsigned, so `begin` must not exceed the buffer size or the subtraction would
    // wrap to a huge count. The minimum cuts short a hit that runs past the end of the buffer.
    const std::size_t count = std::min(out.Size() - begin, static_cast<std::size_t>(d.seconds * rate));
    Biquad band(d.noiseHighPass ? Biquad::Type::HighPass : Biquad::Type::BandPass, d.noiseHz, d.noiseQ, rate);
    WhiteNoise noise(seed);
    float phase = 0.0f;
    for (std::size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / rate;
        // The phase, in cycles, is summed sample by sample because the pitch moves; multiplying
        // the current pitch by t would bend the sweep wrongly.
        phase += ExpSweep(d.startHz, d.endHz, t, d.sweepSeconds) / rate;
        const float body =
            d.bodyLevel > 0.0f ? SineAt(phase) * Percussive(t, 0.001f, d.bodyTau) * d.bodyLevel : 0.0f;
        const float hiss = band.Process(noise.Next()) * Percussive(t, 0.0005f, d.noiseTau) * d.noiseLevel;
        const float fadeOut =
            std::clamp((d.seconds - t) / 0.01f, 0.0f, 1.0f);  // never cut a hit off mid-wave
        out[begin + n] += (body + hiss) * velocity * gain * fadeOut;
    }
}

// Has its own renderer because a DrumShape offers just one sine body, while a cymbal needs many
// clashing pitches.
void RenderCrash(float at, float velocity, MixBuffer& out, std::uint32_t seed, float gain) {
    // Square waves at inharmonic ratios ring-modulated together give the metallic shimmer of a cymbal.
    constexpr float kRatios[6] = {1.0f, 1.342f, 1.759f, 2.163f, 2.617f, 3.013f};
    const std::size_t begin = out.Frame(at);
    const auto rate = static_cast<float>(out.SampleRate());
    const std::size_t count = std::min(out.Size() - begin, static_cast<std::size_t>(1.6f * rate));
    // The squares' fundamentals run from 317 to about 955 Hz, well under this cutoff, so what is
    // heard of them is mainly their upper harmonics.
    Biquad high(Biquad::Type::HighPass, 3500.0f, 0.7f, rate);
    WhiteNoise noise(seed);
    for (std::size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / rate;
        float metal = 0.0f;
        for (float r : kRatios) {
            const float cycles = 317.0f * r * t;
            // The fraction of the current cycle decides the sign: the first half gives +1, the
            // second -1. Since these pitches are constant, cycles can come straight from t without
            // a running phase.
            metal += cycles - FastFloor(cycles) < 0.5f ? 1.0f : -1.0f;
        }
        // Six squares sum to at most 6 either way, so 0.12 keeps the metal within 0.72, close to
        // the weight of the noise.
        const float x = high.Process(metal * 0.12f + noise.Next() * 0.6f);
        out[begin + n] +=
            x * Percussive(t, 0.002f, 0.45f) * velocity * gain * std::clamp((1.6f - t) / 0.05f, 0.0f, 1.0f);
    }
}

void RenderTimpani(float at, float velocity, MixBuffer& out, std::uint32_t seed, float gain) {
    constexpr float kPitch = 98.0f;  // G2
    const std::size_t begin = out.Frame(at);
    const auto rate = static_cast<float>(out.SampleRate());
    const float seconds = 0.5f + velocity;  // a soft stroke of a roll dies sooner
    const std::size_t count = std::min(out.Size() - begin, static_cast<std::size_t>(seconds * rate));
    Biquad felt(Biquad::Type::LowPass, 900.0f, 0.7f, rate);
    WhiteNoise noise(seed);
    // Per-sample decay factors instead of exp() per sample: the roll has many strokes.
    const float k1 = std::exp(-1.0f / (0.6f * rate)), k2 = std::exp(-1.0f / (0.35f * rate)),
                k3 = std::exp(-1.0f / (0.25f * rate)), kStrike = std::exp(-1.0f / (0.02f * rate));
    // Starting levels of the three modes and the stroke. Multiplying by k once per sample gives
    // exp(-t / tau), with tau 0.6, 0.35 and 0.25 s for the modes and 0.02 s for the stroke.
    float a1 = 1.0f, a2 = 0.5f, a3 = 0.3f, aStrike = 1.0f;
    float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f;
    for (std::size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / rate;
        // The stroke's envelope also bends the pitch: about 102 Hz at the strike, and within 0.2
        // Hz of 98 after 60 ms.
        const float f =
            kPitch * (1.0f + 0.04f * aStrike);  // the head is tighter for an instant after the stroke
        p1 += f / rate;
        // The upper modes follow the same bend, at about 147 and 171 Hz once it settles.
        p2 += f * 1.504f / rate;
        p3 += f * 1.742f / rate;
        const float body = a1 * SineAt(p1) + a2 * SineAt(p2) + a3 * SineAt(p3);
        const float strike = felt.Process(noise.Next()) * aStrike;
        a1 *= k1;
        a2 *= k2;
        a3 *= k3;
        aStrike *= kStrike;
        // The levels start at full, so the 2 ms ramp prevents a click. The 50 ms fade matters most
        // for soft strokes: at velocity 0.2 the lowest mode still has about 31% of its level when
        // the time is up.
        out[begin + n] += (body * 0.6f + strike) * std::min(1.0f, t / 0.002f) * velocity * gain *
                          std::clamp((seconds - t) / 0.05f, 0.0f, 1.0f);
    }
}

}  // namespace

void RenderDrum(Drum drum, float atSeconds, float velocity, MixBuffer& out, std::uint32_t seed, float gain) {
    // Guards the unsigned subtraction in the renderers and makes a hit beyond the end a silent
    // no-op, so a pattern may overrun its buffer.
    if (out.Frame(atSeconds) >= out.Size()) return;
    switch (drum) {
        case Drum::Kick:
            // The values follow the field order of DrumShape. Here the body drops from 160 to 46
            // Hz in 90 ms, and noise with a 4 ms decay supplies the click.
            RenderShape({0.45f, 160.0f, 46.0f, 0.09f, 0.2f, 1.0f, 3000.0f, 0.8f, 0.004f, 0.5f, false},
                        atSeconds, velocity, out, seed, gain);
            break;
        case Drum::Snare:
            // The noise is louder than the body (1.1 against 0.5) and decays more slowly, so the
            // rattle outlasts the tone.
            RenderShape({0.3f, 220.0f, 180.0f, 0.03f, 0.05f, 0.5f, 3800.0f, 0.6f, 0.09f, 1.1f, false},
                        atSeconds, velocity, out, seed, gain);
            break;
        case Drum::HatClosed:
            RenderShape({0.08f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 8000.0f, 0.7f, 0.018f, 0.8f, true}, atSeconds,
                        velocity, out, seed, gain);
            break;
        case Drum::HatOpen:
            // Differs from the closed hat mainly in its decay, 0.14 s against 0.018 s. One does
            // not silence the other: an open hat rings on under a closed one.
            RenderShape({0.4f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 7500.0f, 0.7f, 0.14f, 0.7f, true}, atSeconds,
                        velocity, out, seed, gain);
            break;
        case Drum::Tom:
            RenderShape({0.5f, 190.0f, 130.0f, 0.12f, 0.22f, 0.9f, 900.0f, 0.8f, 0.04f, 0.25f, false},
                        atSeconds, velocity, out, seed, gain);
            break;
        case Drum::LowTom:
            RenderShape({0.6f, 120.0f, 82.0f, 0.15f, 0.28f, 1.0f, 600.0f, 0.8f, 0.05f, 0.25f, false},
                        atSeconds, velocity, out, seed, gain);
            break;
        case Drum::Taiko:
            RenderShape({0.9f, 95.0f, 55.0f, 0.2f, 0.35f, 1.0f, 500.0f, 0.6f, 0.12f, 0.6f, false}, atSeconds,
                        velocity, out, seed, gain);
            break;
        case Drum::Shaker:
            // A band pass, not the hats' high pass, keeps the shaker softer at the top.
            RenderShape({0.12f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 6500.0f, 1.2f, 0.035f, 0.7f, false}, atSeconds,
                        velocity, out, seed, gain);
            break;
        case Drum::Crash:
            RenderCrash(atSeconds, velocity, out, seed, gain);
            break;
        case Drum::Timpani:
            RenderTimpani(atSeconds, velocity, out, seed, gain);
            break;
    }
}

}  // namespace audio
