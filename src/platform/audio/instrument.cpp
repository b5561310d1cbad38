/*
 * Synthesises a note sample by sample and adds it to the buffer, so notes can overlap. RenderNote
 * picks a renderer, which asks NoteSpan for the frames the note covers, sets up its own
 * oscillators, filters and noise, and loops over those frames. The renderers keep no state between
 * notes. Phases are counted in cycles, not radians, so they grow by frequency / rate per sample.
 */
#include "platform/audio/instrument.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/envelope.h"
#include "platform/audio/filter.h"
#include "platform/audio/noise.h"
#include "platform/audio/oscillator.h"

namespace audio {
namespace {

// Semitone ratio of a few cents, for chorus-like detuning of stacked oscillators.
float Cents(float c) {
    return std::exp2(c / 1200.0f);
}

struct Span {
    std::size_t begin = 0;
    std::size_t count = 0;
    float rate = 44100.0f;
};

// The tail is the time a renderer needs after the note is released. A span that ends at or before
// its start gets a count of 0 instead of wrapping round as an unsigned difference, and the render
// loops then do nothing.
Span NoteSpan(const MixBuffer& out, const Note& note, float tail) {
    Span s;
    s.rate = static_cast<float>(out.SampleRate());
    s.begin = out.Frame(note.start);
    const std::size_t end = out.Frame(note.start + note.held + tail);
    s.count = end > s.begin ? end - s.begin : 0;
    return s;
}

// A delay line one period long is filled with noise and fed back through a lossy average, so the
// noise settles into a pitched string. The seed chooses the noise, and velocity sets both its
// loudness and its brightness.
void RenderPluck(const Note& note, MixBuffer& out, std::uint32_t seed, float gain) {
    const float f = MidiToHz(note.midi);
    // Low strings ring longer than high ones, as on a harp.
    const float ringSeconds = std::clamp(2.6f - (note.midi - 48.0f) * 0.045f, 0.6f, 2.6f);
    Note rung = note;
    rung.held = std::min(note.held, ringSeconds);  // a long-held string has died away by itself
    Span s = NoteSpan(out, rung, 0.3f);
    if (s.count == 0) return;
    const float period = s.rate / f - 0.5f;  // the averaging filter adds half a sample
    // The spare cells keep the read position and its right-hand neighbour behind the write
    // position. With a period of 99.5 the line has 103 cells, and a read falls between the samples
    // written 100 and 99 steps ago.
    const std::size_t size = static_cast<std::size_t>(period) + 4;
    std::vector<float> line(size, 0.0f);
    // A sample passes the loop about f times a second, so after ringSeconds the accumulated loss
    // is 0.001, which is -60 dB.
    const float loss = std::pow(0.001f, 1.0f / (f * ringSeconds));
    OnePole pickTone(OnePole::Mode::LowPass, 1200.0f + 5000.0f * note.velocity, s.rate);
    WhiteNoise noise(seed);
    const auto excite = static_cast<std::size_t>(period);
    std::size_t w = 0;
    float prev = 0.0f;
    const float releaseAt = rung.held;
    for (std::size_t n = 0; n < s.count; ++n) {
        float readPos = static_cast<float>(w) - period;
        while (readPos < 0.0f) readPos += static_cast<float>(size);
        const auto i0 = static_cast<std::size_t>(readPos);
        const float frac = readPos - static_cast<float>(i0);
        const float d = line[i0 % size] * (1.0f - frac) + line[(i0 + 1) % size] * frac;
        // Averaging two successive reads dulls the string a little on each trip, so high harmonics
        // die before the fundamental.
        float y = loss * 0.5f * (d + prev);
        prev = d;
        // Noise enters for the first period only; after that the line feeds itself. The pick
        // filter opens with velocity, to 5200 Hz at 0.8.
        if (n < excite) y += pickTone.Process(noise.Next()) * 0.9f;
        line[w] = y;
        if (++w == size) w = 0;
        const float t = static_cast<float>(n) / s.rate;
        const float damp = t < releaseAt ? 1.0f : ExpDecay(t - releaseAt, 0.08f);
        out[s.begin + n] += y * damp * note.velocity * gain * 0.6f;
    }
}

// One sine bends the phase of another. The index sets how many overtones that gives, and both
// callers let it decay faster than the loudness, so a note starts bright and ends nearly pure.
void RenderFm(const Note& note, MixBuffer& out, float ratio, float index, float indexTau, float ampTau,
              float tail, float gain) {
    Span s = NoteSpan(out, note, tail);
    const float f = MidiToHz(note.midi);
    const float fm = f * ratio;
    // Decays as per-sample factors: bells ring for seconds and there are many of them.
    const float kIndex = std::exp(-1.0f / (indexTau * s.rate));
    const float kAmp = std::exp(-1.0f / (ampTau * s.rate));
    // A quarter of the tail as time constant brings the release down to exp(-4), about 2 percent,
    // by the end of the span. It multiplies the normal decay, which goes on underneath. A tail of
    // 0 would divide by zero here.
    const float kRelease = std::exp(-1.0f / (tail / 4.0f * s.rate));
    const float attackSamples = 0.002f * s.rate;
    const auto heldSamples = static_cast<std::size_t>(note.held * s.rate);
    float i = index * (0.5f + 0.5f * note.velocity);
    float amp = note.velocity * gain;
    float carrier = 0.0f, modulator = 0.0f;
    for (std::size_t n = 0; n < s.count; ++n) {
        const float mod = SineAt(modulator);
        const float attack = std::min(1.0f, static_cast<float>(n) / attackSamples);
        // The index is in radians while SineAt takes cycles, hence the division by kTwoPi.
        out[s.begin + n] += SineAt(carrier + i * mod / kTwoPi) * amp * attack;
        carrier += f / s.rate;
        modulator += fm / s.rate;
        // Taking off whole cycles leaves the sine where it was, so the correction makes no click.
        if (carrier > 1024.0f)
            carrier -= 1024.0f;  // keep the phases small: float loses fine steps far from 0
        if (modulator > 1024.0f) modulator -= FastFloor(modulator);
        i *= kIndex;
        amp *= n < heldSamples ? kAmp : kAmp * kRelease;
    }
}

// The held time only lengthens the span; there is no release stage, since a struck tine rings down
// by itself. The pitch is constant, so f * t can serve as the phase directly.
void RenderMusicBox(const Note& note, MixBuffer& out, float gain) {
    Span s = NoteSpan(out, note, 0.9f);
    const float f = MidiToHz(note.midi);
    for (std::size_t n = 0; n < s.count; ++n) {
        const float t = static_cast<float>(n) / s.rate;
        const float body = SineAt(f * t) * Percussive(t, 0.001f, 0.55f);
        const float tine =
            SineAt(f * 2.76f * t) * 0.25f * ExpDecay(t, 0.06f);  // the metal's bright first ping
        const float octave = SineAt(f * 2.0f * t) * 0.15f * ExpDecay(t, 0.25f);
        out[s.begin + n] += (body + tine + octave) * note.velocity * gain * 0.7f;
    }
}

void RenderFlute(const Note& note, MixBuffer& out, std::uint32_t seed, float gain) {
    const Adsr env{0.07f, 0.15f, 0.8f, 0.18f};
    Span s = NoteSpan(out, note, env.release);
    const float f = MidiToHz(note.midi);
    Biquad breathBand(Biquad::Type::BandPass, f * 2.0f, 2.0f, s.rate);
    WhiteNoise noise(seed);
    // The changed seed keeps the pitch drift from drawing on the same seed as the breath noise.
    SmoothNoise drift(seed ^ 0x51u, 3.0f, s.rate);
    float phase = 0.0f;
    for (std::size_t n = 0; n < s.count; ++n) {
        const float t = static_cast<float>(n) / s.rate;
        // Vibrato is absent for the first 0.25 s and reaches its full 0.6 percent at about 0.58 s.
        const float vibratoDepth = 0.006f * std::clamp((t - 0.25f) * 3.0f, 0.0f, 1.0f);
        const float freq = f * (1.0f + vibratoDepth * SineAt(5.2f * t) + 0.0015f * drift.Next());
        // The frequency changes from sample to sample, so the phase is summed up; multiplying the
        // current frequency by t would make the tone jump. Wrapping it is harmless to the
        // overtones because they are whole multiples of the phase.
        phase += freq / s.rate;
        phase -= FastFloor(phase);
        const float tone = SineAt(phase) + 0.18f * SineAt(2.0f * phase) + 0.06f * SineAt(3.0f * phase);
        const float breath = breathBand.Process(noise.Next()) * (0.25f + 0.5f * ExpDecay(t, 0.05f));
        out[s.begin + n] += (tone * 0.8f + breath) * env.At(t, note.held) * note.velocity * gain * 0.55f;
    }
}

// Stacked detuned saws behind a resonant low pass: the shared body of pads, strings and brass.
struct SawStackShape {
    Adsr env;
    float detuneCents;     // spread between the saws
    int voices;            // saws per note
    float cutoffRatio;     // low pass cutoff as a multiple of the note's frequency
    float cutoffFloorHz;   // ... but never darker than this
    float cutoffEnvRatio;  // extra opening at the attack (brass speaks this way)
    float vibrato;         // depth as a fraction of the frequency, from 0.3 s on
    float scoopCents;      // start below the pitch and slide up (brass)
    float level;
};

void RenderSawStack(const Note& note, MixBuffer& out, std::uint32_t seed, float gain,
                    const SawStackShape& shape) {
    Span s = NoteSpan(out, note, shape.env.release);
    const float f = MidiToHz(note.midi);
    std::vector<Oscillator> saws;
    std::vector<float> ratios;
    for (int v = 0; v < shape.voices; ++v) {
        // Spreads the saws evenly around the pitch: three voices over 14 cents sit at -7, 0 and
        // +7. A single voice stays at 0 and avoids dividing by voices - 1.
        const float spread = shape.voices > 1 ? (static_cast<float>(v) / (shape.voices - 1) - 0.5f) : 0.0f;
        ratios.push_back(Cents(spread * shape.detuneCents));
        // Different start phases stop the saws from beginning in step and adding up to one loud
        // edge.
        saws.emplace_back(Wave::Saw, s.rate, HashUnit(seed, static_cast<std::uint32_t>(v)));
    }
    Biquad lowPass(Biquad::Type::LowPass, f * shape.cutoffRatio, 0.9f, s.rate);
    // Detuned saws drift in and out of step, so their sum grows roughly with the square root of
    // their number, not with the number itself.
    const float voiceGain = 1.0f / std::sqrt(static_cast<float>(shape.voices));
    constexpr std::size_t kFilterUpdate = 32;  // samples between coefficient updates of an opening filter
    for (std::size_t n = 0; n < s.count; ++n) {
        const float t = static_cast<float>(n) / s.rate;
        const float a = shape.env.At(t, note.held);
        // Shapes without an attack opening keep the cutoff set at construction. For brass at
        // velocity 1 the cutoff climbs from 2 to 7 times the note's frequency in 40 ms, then sinks
        // back.
        if (shape.cutoffEnvRatio > 0.0f && n % kFilterUpdate == 0) {
            const float open = shape.cutoffEnvRatio * note.velocity * Percussive(t, 0.04f, 0.25f);
            lowPass.Set(std::max(shape.cutoffFloorHz, f * (shape.cutoffRatio + open)), 0.9f);
        }
        const float vib = 1.0f + shape.vibrato * std::clamp((t - 0.3f) * 2.0f, 0.0f, 1.0f) * SineAt(5.0f * t);
        constexpr float kScoopSeconds = 0.2f;  // the slide is inaudible after this
        // A 40 cent scoop has shrunk to about 0.05 cents at 0.2 s, so dropping it there makes no
        // audible step and saves two exponentials per sample.
        const float scoop = shape.scoopCents > 0.0f && t < kScoopSeconds
                                ? Cents(-shape.scoopCents * ExpDecay(t, 0.03f))
                                : 1.0f;
        float sum = 0.0f;
        for (std::size_t v = 0; v < saws.size(); ++v) sum += saws[v].Next(f * ratios[v] * vib * scoop);
        out[s.begin + n] += lowPass.Process(sum * voiceGain) * a * note.velocity * gain * shape.level;
    }
}

void RenderBass(const Note& note, MixBuffer& out, float gain) {
    const Adsr env{0.005f, 0.25f, 0.55f, 0.08f};
    Span s = NoteSpan(out, note, env.release);
    const float f = MidiToHz(note.midi);
    Oscillator saw(Wave::Saw, s.rate);
    Biquad lowPass(Biquad::Type::LowPass, f * 6.0f, 1.1f, s.rate);
    for (std::size_t n = 0; n < s.count; ++n) {
        const float t = static_cast<float>(n) / s.rate;
        // The first pass runs at n = 0, so the constructor's cutoff is replaced before any sample
        // is filtered. The cutoff falls from 7 towards 2 times the frequency, which gives the note
        // its picked start.
        if (n % 32 == 0) lowPass.Set(f * (2.0f + 5.0f * ExpDecay(t, 0.08f)), 1.1f);
        const float sub = SineAt(f * t);
        const float body = lowPass.Process(saw.Next(f));
        out[s.begin + n] += (0.7f * sub + 0.5f * body) * env.At(t, note.held) * note.velocity * gain * 0.8f;
    }
}

}  // namespace

// Bell and EPiano take their tails from here. The flute, the bass and the three saw stacks hold
// the same figures as the release of their own Adsr, so a change on one side has to be made on the
// other.
float ReleaseTail(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pluck:
            return 0.25f;
        case Instrument::Bell:
            return 2.5f;
        case Instrument::MusicBox:
            return 0.9f;
        case Instrument::EPiano:
            return 1.2f;
        case Instrument::Flute:
            return 0.18f;
        case Instrument::Pad:
            return 1.4f;
        case Instrument::Strings:
            return 0.3f;
        case Instrument::Brass:
            return 0.15f;
        case Instrument::Bass:
            return 0.08f;
    }
    return 0.0f;
}

void RenderNote(Instrument instrument, const Note& note, MixBuffer& out, std::uint32_t seed, float gain) {
    switch (instrument) {
        case Instrument::Pluck:
            RenderPluck(note, out, seed, gain);
            break;
        case Instrument::Bell:
            // A ratio of 3.5 puts overtones at 2.5 and 4.5 times the pitch, between the harmonics,
            // which sounds like metal. EPiano uses 1.0, so its overtones land on whole multiples
            // and stay mellow.
            RenderFm(note, out, 3.5f, 2.2f, 0.6f, 0.9f, ReleaseTail(instrument), gain * 0.5f);
            break;
        case Instrument::MusicBox:
            RenderMusicBox(note, out, gain);
            break;
        case Instrument::EPiano:
            RenderFm(note, out, 1.0f, 1.6f, 0.35f, 0.9f, ReleaseTail(instrument), gain * 0.6f);
            break;
        case Instrument::Flute:
            RenderFlute(note, out, seed, gain);
            break;
        case Instrument::Pad:
            RenderSawStack(note, out, seed, gain,
                           {{0.9f, 0.6f, 0.8f, 1.4f}, 14.0f, 3, 2.5f, 500.0f, 0.0f, 0.0f, 0.0f, 0.3f});
            break;
        case Instrument::Strings:
            RenderSawStack(note, out, seed, gain,
                           {{0.06f, 0.2f, 0.85f, 0.3f}, 10.0f, 2, 4.0f, 900.0f, 0.0f, 0.004f, 0.0f, 0.35f});
            break;
        case Instrument::Brass:
            RenderSawStack(note, out, seed, gain,
                           {{0.035f, 0.15f, 0.8f, 0.15f}, 6.0f, 2, 2.0f, 400.0f, 5.0f, 0.005f, 40.0f, 0.45f});
            break;
        case Instrument::Bass:
            RenderBass(note, out, gain);
            break;
    }
}

}  // namespace audio
