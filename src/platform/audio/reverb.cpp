/*
 * Turns a dry signal into its wet part, one sample at a time; the caller mixes the two. Reverb
 * sums parallel feedback combs and smears the result through all-passes in series, while Echo
 * repeats a single delay line. Both keep their history between calls, so samples must arrive in
 * order and each signal needs its own object.
 */
#include "platform/audio/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/oscillator.h"

namespace audio {
namespace {

// Freeverb's tunings at 44.1 kHz; mutually prime so the echoes do not pile up on one pitch.
constexpr std::array<int, 6> kCombLengths{1116, 1277, 1356, 1422, 1557, 1617};
constexpr std::array<int, 3> kAllPassLengths{556, 341, 225};
constexpr float kTuningRate = 44100.0f;
constexpr float kAllPassGain = 0.5f;
constexpr float kInputGain = 0.06f;

std::size_t Scaled(int length, float rateScale) {
    return std::max<std::size_t>(8, static_cast<std::size_t>(static_cast<float>(length) * rateScale));
}

float Flush(float x) {
    return std::fabs(x) < 1e-18f ? 0.0f : x;
}  // denormals would stall the tail

}  // namespace

Reverb::Reverb(float sampleRate, float size, float damping)
    : m_feedback(0.70f + 0.28f * std::clamp(size, 0.0f, 1.0f)), m_damping(std::clamp(damping, 0.0f, 0.95f)) {
    // Size stretches the combs but not the all-passes. At 22050 Hz and size 0.5 the scale is 0.5 *
    // 0.8 = 0.4, so 1116 becomes 446 samples; feedback is 0.84 and stays below 1 at any size, so
    // the tail decays.
    const float rateScale = sampleRate / kTuningRate * (0.6f + 0.4f * std::clamp(size, 0.0f, 1.0f));
    for (int length : kCombLengths)
        m_combs.push_back(Comb{std::vector<float>(Scaled(length, rateScale), 0.0f)});
    for (int length : kAllPassLengths)
        m_allPasses.push_back(AllPass{std::vector<float>(Scaled(length, sampleRate / kTuningRate), 0.0f)});
}

float Reverb::Process(float x) {
    const float in = x * kInputGain;
    float out = 0.0f;
    for (Comb& c : m_combs) {
        // Read before the slot is overwritten: this sample entered one full line length ago.
        const float y = c.line[c.pos];
        c.store = Flush(y * (1.0f - m_damping) + c.store * m_damping);
        c.line[c.pos] = in + c.store * m_feedback;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (AllPass& a : m_allPasses) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = Flush(out + buffered * kAllPassGain);
        if (++a.pos == a.line.size()) a.pos = 0;
        out = buffered - out;
    }
    return out;
}

Echo::Echo(float sampleRate, float delaySeconds, float feedback, float toneHz)
    : m_line(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate)), 0.0f),
      m_feedback(std::clamp(feedback, 0.0f, 0.95f)),
      m_lowPassA(1.0f - std::exp(-kTwoPi * std::min(toneHz, sampleRate * 0.45f) / sampleRate)) {}

float Echo::Process(float x) {
    const float delayed = m_line[m_pos];
    m_lowPassState = Flush(m_lowPassState + m_lowPassA * (delayed - m_lowPassState));
    m_line[m_pos] = x + m_lowPassState * m_feedback;
    if (++m_pos == m_line.size()) m_pos = 0;
    // Returns the unfiltered line, so the first repeat keeps its full tone and only later ones
    // pass through the low-pass.
    return delayed;
}

}  // namespace audio
