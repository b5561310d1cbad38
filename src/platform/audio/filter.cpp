/*
 * Filters a signal one sample at a time, with coefficients worked out beforehand. The constructors
 * store the sample rate first and then call the setters that a sweep also uses, since a cutoff
 * means something only relative to that rate. Process depends on earlier samples, so separate
 * signals need separate filter objects, fed in order.
 */
#include "platform/audio/filter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/oscillator.h"

namespace audio {
namespace {

float ClampCutoff(float hz, float sampleRate) {
    // At 44100 Hz the ceiling is 19845 Hz, short of the 22050 Hz where sin(w0) in the biquad
    // reaches zero and takes its damping with it.
    return std::clamp(hz, 10.0f, sampleRate * 0.45f);
}

}  // namespace

OnePole::OnePole(Mode mode, float cutoffHz, float sampleRate) : m_mode(mode), m_sampleRate(sampleRate) {
    SetCutoff(cutoffHz);
}

void OnePole::SetCutoff(float cutoffHz) {
    m_a = 1.0f - std::exp(-kTwoPi * ClampCutoff(cutoffHz, m_sampleRate) / m_sampleRate);
}

float OnePole::Process(float x) {
    m_state += m_a * (x - m_state);
    // The high pass is what the low pass leaves over, so both modes share one state update.
    return m_mode == Mode::LowPass ? m_state : x - m_state;
}

Biquad::Biquad(Type type, float cutoffHz, float q, float sampleRate, float gainDb)
    : m_type(type), m_sampleRate(sampleRate) {
    Set(cutoffHz, q, gainDb);
}

void Biquad::Set(float cutoffHz, float q, float gainDb) {
    const float w0 = kTwoPi * ClampCutoff(cutoffHz, m_sampleRate) / m_sampleRate;
    const float cosW = std::cos(w0);
    const float alpha = std::sin(w0) / (2.0f * std::max(q, 0.05f));
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a0 = 1.0f, a1 = 0.0f, a2 = 0.0f;
    switch (m_type) {
        case Type::LowPass:
            b0 = (1.0f - cosW) * 0.5f;
            b1 = 1.0f - cosW;
            b2 = b0;
            a0 = 1.0f + alpha;
            a1 = -2.0f * cosW;
            a2 = 1.0f - alpha;
            break;
        case Type::HighPass:
            b0 = (1.0f + cosW) * 0.5f;
            b1 = -(1.0f + cosW);
            b2 = b0;
            a0 = 1.0f + alpha;
            a1 = -2.0f * cosW;
            a2 = 1.0f - alpha;
            break;
        case Type::BandPass:  // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0.0f;
            b2 = -alpha;
            a0 = 1.0f + alpha;
            a1 = -2.0f * cosW;
            a2 = 1.0f - alpha;
            break;
        case Type::Peak: {
            // Dividing by 40 gives the square root of the gain, because the centre is raised by a
            // in the numerator and again by 1/a in the denominator: 12 dB makes a about 2 and the
            // gain about 4.
            const float a = std::pow(10.0f, gainDb / 40.0f);
            b0 = 1.0f + alpha * a;
            b1 = -2.0f * cosW;
            b2 = 1.0f - alpha * a;
            a0 = 1.0f + alpha / a;
            a1 = -2.0f * cosW;
            a2 = 1.0f - alpha / a;
            break;
        }
    }
    // The sample history is left alone here, so a sweep carries on without a restart.
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
}

float Biquad::Process(float x) {
    const float y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

}  // namespace audio
