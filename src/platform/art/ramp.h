#pragma once
/// Palette ramps: a handful of shades of one material, darkest first.
///
/// Pixel art reads as coherent when every surface is painted from a short
/// ramp whose shadows lean cool and whose highlights lean warm; MakeRamp
/// builds such a ramp from one middle colour, and the dithered lookup blends
/// between neighbouring shades with an ordered pattern instead of new colours.

#include <initializer_list>
#include <vector>

#include "platform/art/color.h"

namespace art {

struct Ramp {
    std::vector<Rgba> shades;  ///< darkest first

    Ramp() = default;
    Ramp(std::initializer_list<Rgba> list) : shades(list) {}

    int Size() const { return static_cast<int>(shades.size()); }
    /// Shade i, clamped to the ends; opaque magenta for an empty ramp.
    Rgba operator[](int i) const;
    /// The shade nearest to t (0 darkest .. 1 lightest).
    Rgba At(float t) const;
    /// t between two shades, resolved per pixel: the nearer shade, with 4×4 ordered
    /// dithering only in a narrow seam halfway between them.
    Rgba Dithered(float t, int x, int y) const;
    /// The same ramp with every shade's alpha set to `alpha`.
    Ramp WithAlpha(std::uint8_t alpha) const;
};

/// A ramp of `count` shades (at least 2) around `base`, which sits in the middle;
/// `spread` (0..1) sets how far the ends reach towards black and white.
Ramp MakeRamp(Rgba base, int count = 5, float spread = 0.8f);

}  // namespace art
