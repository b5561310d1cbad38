#pragma once
/// Deterministic randomness for drawing: position hashes, smooth value noise,
/// ordered dithering and a tiny seeded generator.
///
/// Why our own: the art must come out bit-identical on every run and every
/// machine, so nothing here touches the engine's shared Random, the clock or
/// any library generator whose sequence may change between versions.

#include <cstdint>
#include <vector>

namespace art {

/// A well-mixed 32-bit hash of a grid position and a seed.
std::uint32_t Hash(int x, int y, std::uint32_t seed);
/// The hash mapped to 0 ≤ v < 1.
float Hash01(int x, int y, std::uint32_t seed);

/// Smooth value noise in 0..1 at (x, y) with features about one unit apart.
/// With period > 0 the noise repeats every `period` units in x and y, which is
/// how tiles stay seamless: sample at pixel / cell size with period = tile / cell.
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
/// Fractal sum of `octaves` layers of value noise (each twice as fine, half as
/// strong), normalised to 0..1. period as for ValueNoise, for the first octave.
float Fbm(float x, float y, int octaves, std::uint32_t seed, int period = 0);

/// Fbm sampled once on a width × height pixel grid, for pictures that read the
/// same noise many times (every frame of an animation, say). Reads wrap.
class NoiseField {
public:
    NoiseField(int width, int height, float scale, int octaves, std::uint32_t seed);
    /// Fbm(x · scale, y · scale) of the construction, 0..1.
    float At(int x, int y) const;

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
};

/// The 4×4 Bayer threshold at a pixel, 0 < t < 1.
float Bayer4(int x, int y);
/// Ordered dithering: true where a surface of coverage `level` (0..1) shows.
inline bool Dither(int x, int y, float level) {
    return level > Bayer4(x, y);
}

/// A small seeded generator (SplitMix64) for placing details: cracks, pebbles, stars.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t Next();
    /// Uniform integer with lo ≤ v < hi (lo when hi ≤ lo).
    int Range(int lo, int hi);
    /// Uniform real with lo ≤ v < hi.
    float Range(float lo, float hi);
    /// True with probability p.
    bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

private:
    std::uint64_t m_state;
};

}  // namespace art
