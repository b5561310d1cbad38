/*
 * Turns a brightness or an index into one of a ramp's existing shades, and builds ramps from a
 * base colour. Lookups by brightness go through the clamping operator[], so out-of-range input
 * lands on an end shade.
 */
#include "platform/art/ramp.h"

#include <algorithm>
#include <cmath>

#include "platform/art/noise.h"

namespace art {

Rgba Ramp::operator[](int i) const {
    // An empty ramp must leave here, as the clamp below would get an upper bound of -1.
    if (shades.empty()) return {255, 0, 255, 255};
    return shades[static_cast<std::size_t>(std::clamp(i, 0, Size() - 1))];
}

Rgba Ramp::At(float t) const {
    if (shades.empty()) return {255, 0, 255, 255};
    return (*this)[static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(Size() - 1)))];
}

Rgba Ramp::Dithered(float t, int x, int y) const {
    if (shades.empty()) return {255, 0, 255, 255};
    float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(Size() - 1);
    int lo = static_cast<int>(std::floor(pos));
    // Dither only in a narrow band between two shades: broad checkerboards
    // read as noise, a short dithered seam reads as a soft edge.
    const float frac = pos - static_cast<float>(lo);
    constexpr float kBand = 0.3f;
    if (frac < kBand) return (*this)[lo];
    if (frac > 1.0f - kBand) return (*this)[lo + 1];
    // Stretches the seam to 0..1: five shades at t = 0.6 give position 2.4, so shade 3 wins with
    // weight 0.25.
    return (*this)[Dither(x, y, (frac - kBand) / (1.0f - 2.0f * kBand)) ? lo + 1 : lo];
}

Ramp Ramp::WithAlpha(std::uint8_t alpha) const {
    Ramp out = *this;
    for (Rgba& c : out.shades) c.a = alpha;
    return out;
}

Ramp MakeRamp(Rgba base, int count, float spread) {
    count = std::max(count, 2);
    Ramp out;
    out.shades.reserve(static_cast<std::size_t>(count));
    const float mid = static_cast<float>(count - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        // Five shades with spread 0.8 get -0.8, -0.4, 0, 0.4 and 0.8.
        float amount = mid > 0.0f ? (static_cast<float>(i) - mid) / mid * spread : 0.0f;
        out.shades.push_back(amount == 0.0f ? base : Shade(base, amount));
    }
    return out;
}

}  // namespace art
