/*
 * Stores a picture as rows of four-byte RGBA pixels and provides the pixel, copy and transform
 * operations on it. Single-pixel access is bounds-checked, so shapes and blits may hang over the
 * edges and are simply clipped. Blits go through the alpha blend, while flips and rotation return
 * new pictures and leave the source as it was.
 */
#include "platform/art/pixmap.h"

#include <algorithm>

namespace art {

// Negative sizes become 0, giving an empty picture.
Pixmap::Pixmap(int w, int h, Rgba fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);  // zero: transparent
    if (fill != kClear) Fill(fill);
}

Rgba Pixmap::Get(int x, int y) const {
    if (!Contains(x, y)) return kClear;
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Replaces the pixel, alpha included, so unlike Blend it can erase.
void Pixmap::Set(int x, int y, Rgba c) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Pixmap::Blend(int x, int y, Rgba c) {
    if (c.a == 0 || !Contains(x, y)) return;
    if (c.a == 255) {
        Set(x, y, c);
        return;
    }
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // Source-over with straight alpha: out = src·αs + dst·αd·(1−αs), divided by αout.
    const int sa = c.a;
    const int da = p[3];
    // Half-transparent white (alpha 128) over opaque black: outA = 128·255 + 255·127 = 65025, each
    // channel becomes 255·128·255 / 65025 = 128, and alpha comes out as 255.
    const int outA = sa * 255 + da * (255 - sa);  // scaled by 255
    if (outA == 0) return;
    auto mix = [&](int s, int d) {
        // Dividing by outA undoes the alpha weighting, since stored colours are not premultiplied.
        // The numerator is at most 255·65025, which fits an int.
        return static_cast<std::uint8_t>((s * sa * 255 + d * da * (255 - sa)) / outA);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>((outA + 127) / 255);
}

void Pixmap::Fill(Rgba c) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
}

void Pixmap::Blit(const Pixmap& src, int dx, int dy) {
    BlitTinted(src, dx, dy, Rgba{255, 255, 255, 255});
}

// Each channel is multiplied by the tint and divided by 255, rounding down: 200 with tint 128
// gives 100. The tint's alpha fades the whole picture in the same way. Rows outside the target are
// skipped early; columns are left to the bounds check in Blend.
void Pixmap::BlitTinted(const Pixmap& src, int dx, int dy, Rgba tint) {
    const bool plain = tint == Rgba{255, 255, 255, 255};
    for (int y = 0; y < src.height; ++y) {
        if (dy + y < 0 || dy + y >= height) continue;
        for (int x = 0; x < src.width; ++x) {
            Rgba c = src.Get(x, y);
            if (c.a == 0) continue;
            if (!plain) {
                c = {static_cast<std::uint8_t>(c.r * tint.r / 255),
                     static_cast<std::uint8_t>(c.g * tint.g / 255),
                     static_cast<std::uint8_t>(c.b * tint.b / 255),
                     static_cast<std::uint8_t>(c.a * tint.a / 255)};
            }
            Blend(dx + x, dy + y, c);
        }
    }
}

Pixmap Pixmap::FlippedX() const {
    Pixmap out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(width - 1 - x, y, Get(x, y));
    return out;
}

Pixmap Pixmap::FlippedY() const {
    Pixmap out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(x, height - 1 - y, Get(x, y));
    return out;
}

// Width and height swap. In a 3×2 picture, the top right pixel (2, 0) moves to (0, 0) and the top
// left one to (0, 2).
Pixmap Pixmap::Rotated90() const {
    // Counter-clockwise on screen: the top row becomes the left column, read upwards.
    Pixmap out(height, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(y, width - 1 - x, Get(x, y));
    return out;
}

// Repeats each source pixel in a factor × factor block with no smoothing, which keeps pixel edges
// hard. With factor 2, output columns 4 and 5 both read source column 2. A factor of 1 or less
// returns an unchanged copy.
Pixmap Pixmap::Upscaled(int factor) const {
    if (factor <= 1) return *this;
    Pixmap out(width * factor, height * factor);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* srcRow = &rgba[static_cast<std::size_t>(y / factor) * width * 4];
        std::uint8_t* dstRow = &out.rgba[static_cast<std::size_t>(y) * out.width * 4];
        for (int x = 0; x < out.width; ++x) std::copy_n(srcRow + (x / factor) * 4, 4, dstRow + x * 4);
    }
    return out;
}

// Looks at alpha alone, so colour left in fully transparent pixels does not count; an empty
// picture is blank.
bool Pixmap::IsBlank() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return false;
    return true;
}

// FNV-1a over the size and then the pixel bytes. Feeding the size first separates pictures with
// equal bytes but different shapes, such as 2×8 and 4×4. Taking it apart by shifts gives the same
// hash whatever the machine's byte order. Colours under zero alpha do affect the result.
std::uint64_t Pixmap::ContentHash() const {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t h = 14695981039346656037ull;
    auto feed = [&](std::uint8_t byte) { h = (h ^ byte) * kPrime; };
    for (int shift = 0; shift < 32; shift += 8) {
        feed(static_cast<std::uint8_t>(width >> shift));
        feed(static_cast<std::uint8_t>(height >> shift));
    }
    for (std::uint8_t byte : rgba) feed(byte);
    return h;
}

}  // namespace art
