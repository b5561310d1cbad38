#pragma once
/// The filters synthesis needs: a one-pole smoother and the usual biquads
/// (cookbook formulas). Cutoffs are in Hz, clamped below the Nyquist rate.

namespace audio {

/// One-pole low or high pass: gentle 6 dB per octave.
class OnePole {
public:
    enum class Mode { LowPass, HighPass };
    OnePole(Mode mode, float cutoffHz, float sampleRate);
    void SetCutoff(float cutoffHz);
    float Process(float x);

private:
    Mode m_mode;
    float m_sampleRate;
    float m_a = 0.0f;
    float m_state = 0.0f;
};

/// Two-pole filter in direct form I.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak };
    /// q: resonance (0.707 is flat); gainDb only for Peak.
    Biquad(Type type, float cutoffHz, float q, float sampleRate, float gainDb = 0.0f);
    /// Recomputes the coefficients; cheap enough to call every few samples in a sweep.
    void Set(float cutoffHz, float q, float gainDb = 0.0f);
    float Process(float x);

private:
    Type m_type;
    float m_sampleRate;
    float m_b0 = 1.0f, m_b1 = 0.0f, m_b2 = 0.0f, m_a1 = 0.0f, m_a2 = 0.0f;
    float m_x1 = 0.0f, m_x2 = 0.0f, m_y1 = 0.0f, m_y2 = 0.0f;
};

/// A DC blocker: removes the slow offset that asymmetric sources (pulse trains) leave.
class DcBlocker {
public:
    float Process(float x) {
        const float y = x - m_x1 + 0.995f * m_y1;
        m_x1 = x;
        m_y1 = y;
        return y;
    }

private:
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
};

}  // namespace audio
