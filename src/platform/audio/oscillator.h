#pragma once
/// Phase-accumulating oscillators. Saw and square are band-limited with
/// PolyBLEP so high notes do not alias into a gritty whine at 22050 Hz.

namespace audio {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 6.28318530717959f;

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
public:
    /// sampleRate in Hz; phase in cycles (0..1).
    Oscillator(Wave wave, float sampleRate, float phase = 0.0f);

    /// Next sample in [-1, 1] at the given frequency (Hz); the frequency may change every sample.
    float Next(float frequencyHz);
    /// Pulse width of the square wave (0.05..0.95; 0.5 is a plain square).
    void SetPulseWidth(float width);
    /// Current phase in cycles.
    float Phase() const { return m_phase; }

private:
    Wave m_wave;
    float m_invRate;
    float m_phase;
    float m_width = 0.5f;
};

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
float MidiToHz(float midiNote);

/// floor() without the library call; exact for |x| below 2^31.
inline float FastFloor(float x) {
    const auto f = static_cast<float>(static_cast<long long>(x));
    return f > x ? f - 1.0f : f;
}

/// A smooth saturator close to tanh(x): exact at 0, +-1 beyond |x| = 3 (Pade form, no library call).
inline float SoftClip(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

/// sin(2 pi phaseCycles) for any real phase, by a fast polynomial (error below 1e-5).
inline float SineAt(float phaseCycles) {
    // Fold the phase into a quarter wave and use its Taylor series to the ninth
    // power: within 4e-6 of sin(), and several times cheaper. Synthesis calls
    // this millions of times at start-up.
    float x = phaseCycles - FastFloor(phaseCycles + 0.5f);  // -0.5 .. 0.5
    if (x > 0.25f)
        x = 0.5f - x;
    else if (x < -0.25f)
        x = -0.5f - x;
    const float z = kTwoPi * x;
    const float z2 = z * z;
    return z * (1.0f + z2 * (-1.0f / 6.0f +
                             z2 * (1.0f / 120.0f + z2 * (-1.0f / 5040.0f + z2 * (1.0f / 362880.0f)))));
}

}  // namespace audio
