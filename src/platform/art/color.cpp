/*
 * Turns hex text into colours and mixes, scales and shades them by plain arithmetic, with no
 * shared state. Shading goes out to hue, saturation and value and back: Shade calls ToHsv, turns
 * the hue with DriftHue, adjusts the other two and hands the result to FromHsv, which wraps and
 * clamps whatever overshoots. Computed channels pass through ToByte last, so the steps before it
 * may leave 0..255.
 */
#include "platform/art/color.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr Rgba kMissing{255, 0, 255, 255};
constexpr float kWarmHue = 55.0f;   // where highlights drift: a sunny yellow
constexpr float kCoolHue = 250.0f;  // where shadows drift: a deep blue-violet
constexpr float kMaxHueDrift = 22.0f;

// Clamps before narrowing, so 300 gives 255 instead of wrapping round to 44.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Moves hue h towards target by at most `step` degrees along the shorter way.
float DriftHue(float h, float target, float step) {
    // Signed turn between -180 and 180 degrees: for h 350 and target 55 it is 245 - 180 = 65,
    // forward through 0. A step of 22 then gives 372, which wraps to 12.
    float d = std::fmod(target - h + 540.0f, 360.0f) - 180.0f;
    float moved = h + std::clamp(d, -step, step);
    return std::fmod(moved + 360.0f, 360.0f);
}

}  // namespace

Rgba FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return kMissing;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]);
        int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return kMissing;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return ToByte(x + (y - x) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba Scale(Rgba c, float factor) {
    return {ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
}

Hsv ToHsv(Rgba c) {
    float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue; returning here leaves it at 0 and avoids dividing by a zero spread.
    if (d <= 0.0f) return out;
    if (mx == r) {
        // Negative when blue exceeds green; the 360 added below brings such reds back into range.
        out.h = 60.0f * std::fmod((g - b) / d, 6.0f);
    } else if (mx == g) {
        out.h = 60.0f * ((b - r) / d + 2.0f);
    } else {
        out.h = 60.0f * ((r - g) / d + 4.0f);
    }
    if (out.h < 0.0f) out.h += 360.0f;
    return out;
}

Rgba FromHsv(Hsv hsv, std::uint8_t alpha) {
    float h = std::fmod(std::fmod(hsv.h, 360.0f) + 360.0f, 360.0f);
    float s = std::clamp(hsv.s, 0.0f, 1.0f), v = std::clamp(hsv.v, 0.0f, 1.0f);
    float c = v * s;
    float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {ToByte((r + m) * 255.0f), ToByte((g + m) * 255.0f), ToByte((b + m) * 255.0f), alpha};
}

Rgba Shade(Rgba c, float amount) {
    Hsv hsv = ToHsv(c);
    float strength = std::min(std::fabs(amount), 1.0f);
    // Near-greys keep their hue, which at so low a saturation is mostly rounding noise.
    if (hsv.s > 0.05f) hsv.h = DriftHue(hsv.h, amount > 0 ? kWarmHue : kCoolHue, kMaxHueDrift * strength);
    if (amount > 0) {
        // The flat 0.08 can push value past 1 (white at full strength reaches 1.08); FromHsv
        // clamps it.
        hsv.v = hsv.v + (1.0f - hsv.v) * strength * 0.85f + 0.08f * strength;
        hsv.s = hsv.s * (1.0f - 0.35f * strength);
    } else {
        hsv.v = hsv.v * (1.0f - 0.62f * strength);
        hsv.s = std::min(1.0f, hsv.s * (1.0f + 0.25f * strength) + 0.04f * strength);
    }
    return FromHsv(hsv, c.a);
}

float Luma(Rgba c) {
    return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
}

}  // namespace art
