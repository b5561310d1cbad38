#pragma once
/// A CPU picture: the canvas every sprite is drawn on before the renderer
/// uploads it as a texture.
///
/// Pixels are straight (not premultiplied) RGBA8, row-major, top row first:
/// pixel (x, y) starts at byte 4 * (y * width + x), x grows to the right and
/// y grows downwards. Every operation clips at the edges, so drawing code may
/// run shapes off the canvas without checks.

#include <cstdint>
#include <vector>

#include "platform/art/color.h"

namespace art {

struct Pixmap {
    int width = 0;                   ///< pixels
    int height = 0;                  ///< pixels
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, top row first

    Pixmap() = default;
    /// A width × height picture filled with `fill` (transparent by default).
    Pixmap(int w, int h, Rgba fill = kClear);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    /// The pixel at (x, y); transparent outside the picture.
    Rgba Get(int x, int y) const;
    /// Replaces the pixel at (x, y), alpha included; ignored outside the picture.
    void Set(int x, int y, Rgba c);
    /// Paints c over the pixel at (x, y) with source-over blending.
    void Blend(int x, int y, Rgba c);
    /// Sets every pixel to c.
    void Fill(Rgba c);

    /// Paints src over this picture with its top-left corner at (dx, dy).
    void Blit(const Pixmap& src, int dx, int dy);
    /// Like Blit, but every source pixel is multiplied by tint (alpha included).
    void BlitTinted(const Pixmap& src, int dx, int dy, Rgba tint);

    /// Mirror image left to right.
    Pixmap FlippedX() const;
    /// Mirror image top to bottom.
    Pixmap FlippedY() const;
    /// The picture turned a quarter turn counter-clockwise (width and height swap).
    Pixmap Rotated90() const;
    /// Every pixel becomes a factor × factor block: the crisp enlargement that
    /// keeps UI pixel art on the same chunky grid as the world.
    Pixmap Upscaled(int factor) const;

    /// True when every pixel is fully transparent.
    bool IsBlank() const;
    /// A 64-bit FNV-1a hash of the size and the pixels, to compare pictures cheaply.
    std::uint64_t ContentHash() const;
};

}  // namespace art
