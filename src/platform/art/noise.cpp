/*
 * Produces repeatable pseudo-random values from integer arithmetic and fixed seeds. A position
 * hash supplies values at grid corners, value noise blends those corners, and the fractal sum
 * stacks several noise layers; a field can store that sum for repeated reads. The ordered-dither
 * matrix and the sequential generator stand apart from this chain.
 */
#include "platform/art/noise.h"

#include <cmath>

#include "platform/engine/math.h"

namespace art {
namespace {

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells meet without a crease.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// The % operator keeps the sign of v, hence the correction: with period 8, -1 becomes 7. A period
// of zero or less means no wrapping.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    // One round of the "lowbias32" finaliser over a mix of the inputs: plenty
    // for pictures, and the noise below calls it four times per sample.
    return engine::math::HashMix(static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                                 static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu);
}

// Keeping 24 bits lets a float hold the value exactly, so the largest result is 16777215/16777216.
// Converting all 32 bits could round up to 1.
float Hash01(int x, int y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed, int period) {
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    if (static_cast<float>(x0) > x) --x0;  // floor for negative inputs
    if (static_cast<float>(y0) > y) --y0;
    const float fx = static_cast<float>(x0), fy = static_cast<float>(y0);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // Wrapping the corners, not the sample point, closes the seam: with period 8, the right corner
    // of cell 7 is corner 0.
    auto corner = [&](int cx, int cy) { return Hash01(Wrap(cx, period), Wrap(cy, period), seed); };
    const float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * tx;
    const float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float x, float y, int octaves, std::uint32_t seed, int period) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each layer gets its own seed, otherwise all layers would share the same corner values
        // near the origin.
        sum += ValueNoise(x, y, seed + 101u * static_cast<std::uint32_t>(o), period) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // Coordinates double per layer, so the period must double too for the sum to repeat over
        // the original distance.
        if (period > 0) period *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

// Sizes below 1 become 1, which keeps the modulo in At from dividing by zero.
NoiseField::NoiseField(int width, int height, float scale, int octaves, std::uint32_t seed)
    : m_width(width > 0 ? width : 1), m_height(height > 0 ? height : 1) {
    m_values.resize(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_values[static_cast<std::size_t>(y) * m_width + x] = Fbm(x * scale, y * scale, octaves, seed);
}

float NoiseField::At(int x, int y) const {
    x %= m_width;
    y %= m_height;
    if (x < 0) x += m_width;
    if (y < 0) y += m_height;
    return m_values[static_cast<std::size_t>(y) * m_width + x];
}

float Bayer4(int x, int y) {
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step puts thresholds between 1/32 and 31/32, so level 0 shows nothing and level 1
    // shows everything.
    return (static_cast<float>(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

std::uint32_t Rng::Next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Rng::Range(int lo, int hi) {
    // An empty range returns without drawing a number, so the sequence does not advance.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo));
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * (static_cast<float>(Next() >> 8) / 16777216.0f);
}

}  // namespace art
