#pragma once
/// Colours of the drawing toolkit: 8-bit straight (not premultiplied) RGBA and
/// the few colour operations pixel art needs (mixing, shading, hue shifts).

#include <cstdint>
#include <string_view>

namespace art {

/// One straight-alpha RGBA8 colour; alpha 0 is fully transparent, 255 opaque.
struct Rgba {
    std::uint8_t r = 0;  ///< red, 0..255
    std::uint8_t g = 0;  ///< green, 0..255
    std::uint8_t b = 0;  ///< blue, 0..255
    std::uint8_t a = 0;  ///< alpha, 0..255

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

/// Fully transparent black, the colour of an empty pixmap.
inline constexpr Rgba kClear{0, 0, 0, 0};

/// Parses "#RRGGBB", "RRGGBB" or "#RRGGBBAA"; a malformed text gives opaque magenta,
/// the colour the renderer uses for missing art, so a typo is visible at once.
Rgba FromHex(std::string_view hex);

/// Linear mix of two colours, alpha included; t = 0 gives a, t = 1 gives b.
Rgba Mix(Rgba a, Rgba b, float t);

/// Multiplies r, g and b by factor (clamped to 0..255); alpha is kept.
Rgba Scale(Rgba c, float factor);

/// The same colour with another alpha.
constexpr Rgba WithAlpha(Rgba c, std::uint8_t alpha) {
    return {c.r, c.g, c.b, alpha};
}

/// Hue in degrees (0..360), saturation and value 0..1.
struct Hsv {
    float h = 0.0f;  ///< hue, degrees 0..360
    float s = 0.0f;  ///< saturation, 0..1
    float v = 0.0f;  ///< value, 0..1
};

Hsv ToHsv(Rgba c);
/// Builds an opaque colour (or one with the given alpha) from hue, saturation and value.
Rgba FromHsv(Hsv hsv, std::uint8_t alpha = 255);

/// Shades a colour the pixel-art way: amount > 0 lightens and turns the hue
/// towards warm yellow, amount < 0 darkens and turns it towards cool blue.
/// amount is roughly -1..1; ±0.25 is one step of a ramp.
Rgba Shade(Rgba c, float amount);

/// Perceived brightness 0..1 (Rec. 601 weights), alpha ignored.
float Luma(Rgba c);

}  // namespace art
