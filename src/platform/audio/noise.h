#pragma once
/// Deterministic noise for synthesis: a hash of (seed, index), never a shared
/// generator, so a clip sounds the same on every run, on every thread and in
/// whatever order the library renders it.

#include <cstdint>

#include "platform/engine/math.h"

namespace audio {

/// Hash of a seed and an index.
constexpr std::uint32_t Hash2(std::uint32_t seed, std::uint32_t index) {
    using engine::math::HashMix;
    return HashMix(seed * 0x9e3779b9U + HashMix(index + 0x632be5abU));
}

/// Uniform value in [0, 1) for (seed, index).
constexpr float HashUnit(std::uint32_t seed, std::uint32_t index) {
    return static_cast<float>(Hash2(seed, index) >> 8) * (1.0f / 16777216.0f);
}

/// Uniform value in [-1, 1) for (seed, index).
constexpr float HashSigned(std::uint32_t seed, std::uint32_t index) {
    return HashUnit(seed, index) * 2.0f - 1.0f;
}

/// Uniform value in [lo, hi) for (seed, index).
constexpr float HashRange(std::uint32_t seed, std::uint32_t index, float lo, float hi) {
    return lo + (hi - lo) * HashUnit(seed, index);
}

/// A stream of white noise in [-1, 1): the n-th call returns HashSigned(seed, n).
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : m_seed(seed) {}
    float Next() { return HashSigned(m_seed, m_index++); }

private:
    std::uint32_t m_seed;
    std::uint32_t m_index = 0;
};

/// Smooth random wobble in [-1, 1]: noise values at `rateHz` points a second,
/// joined by a cosine-like curve. Used for jitter of pitch and loudness.
class SmoothNoise {
public:
    SmoothNoise(std::uint32_t seed, float rateHz, float sampleRate)
        : m_seed(seed), m_step(rateHz / sampleRate) {}
    float Next() {
        const auto cell = static_cast<std::uint32_t>(m_pos);
        const float t = m_pos - static_cast<float>(cell);
        const float a = HashSigned(m_seed, cell);
        const float b = HashSigned(m_seed, cell + 1);
        const float s = t * t * (3.0f - 2.0f * t);
        m_pos += m_step;
        return a + (b - a) * s;
    }

private:
    std::uint32_t m_seed;
    float m_step;
    float m_pos = 0.0f;
};

}  // namespace audio
