#pragma once
/// Room sound for clips: a small Schroeder/Moorer reverb (parallel damped
/// combs into series all-passes) and a feedback echo. Both are mono and
/// deterministic; the wet signal comes back from Process() for the caller to mix.

#include <cstddef>
#include <vector>

namespace audio {

class Reverb {
public:
    /// size: 0.3 (small room) .. 1.0 (hall); damping 0..1 (higher is darker).
    Reverb(float sampleRate, float size, float damping);
    /// Feeds one dry sample and returns the wet one.
    float Process(float x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> m_combs;
    std::vector<AllPass> m_allPasses;
    float m_feedback;
    float m_damping;
};

class Echo {
public:
    /// delaySeconds between repeats, feedback 0..0.95 per repeat, toneHz the darkening of each repeat.
    Echo(float sampleRate, float delaySeconds, float feedback, float toneHz);
    /// Feeds one dry sample and returns the echoes only.
    float Process(float x);

private:
    std::vector<float> m_line;
    std::size_t m_pos = 0;
    float m_feedback;
    float m_lowPassA;
    float m_lowPassState = 0.0f;
};

}  // namespace audio
