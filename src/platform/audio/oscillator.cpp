#include "platform/audio/oscillator.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// The PolyBLEP residual: smooths the jump of a naive saw or square over the
// one sample on either side of it.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float sampleRate, float phase)
    : m_wave(wave), m_invRate(1.0f / sampleRate), m_phase(phase - std::floor(phase)) {}

void Oscillator::SetPulseWidth(float width) {
    m_width = std::clamp(width, 0.05f, 0.95f);
}

float Oscillator::Next(float frequencyHz) {
    const float dt = std::min(std::fabs(frequencyHz) * m_invRate, 0.49f);
    const float t = m_phase;
    float out = 0.0f;
    switch (m_wave) {
        case Wave::Sine:
            out = SineAt(t);
            break;
        case Wave::Saw:
            out = 2.0f * t - 1.0f - PolyBlep(t, dt);
            break;
        case Wave::Triangle:
            out = 1.0f - 4.0f * std::fabs(t - 0.5f);
            break;  // harmonics fall fast: no BLEP needed
        case Wave::Square: {
            out = t < m_width ? 1.0f : -1.0f;
            out += PolyBlep(t, dt);
            float t2 = t - m_width;
            if (t2 < 0.0f) t2 += 1.0f;
            out -= PolyBlep(t2, dt);
            break;
        }
    }
    m_phase += dt;
    if (m_phase >= 1.0f) m_phase -= 1.0f;
    return out;
}

float MidiToHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

}  // namespace audio
