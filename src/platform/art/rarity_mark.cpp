#include "platform/art/rarity_mark.h"

#include <algorithm>
#include <array>

#include "platform/art/rarity_palette.h"

namespace art {
namespace {

constexpr int kGlyphWidth = 3;   // pixels
constexpr int kGlyphHeight = 5;  // pixels
constexpr int kPlateWidth = kGlyphWidth + 2;
constexpr int kPlateHeight = kGlyphHeight + 2;
constexpr Rgba kPlate{16, 14, 22, 235};  // dark enough for the lightest letter to stand out
constexpr Rgba kLetter{250, 250, 250, 255};

// Each row of a letter, the leftmost pixel the highest bit.
using Glyph = std::array<unsigned, kGlyphHeight>;
constexpr std::array<Glyph, kRarityCount> kGlyphs = {{
    {0b111, 0b100, 0b100, 0b100, 0b111},  // C
    {0b110, 0b101, 0b110, 0b101, 0b101},  // R
    {0b111, 0b100, 0b110, 0b100, 0b111},  // E
    {0b100, 0b100, 0b100, 0b100, 0b111},  // L
}};

}  // namespace

void DrawRarityMark(Pixmap& p, int rarity, bool colorBlind) {
    rarity = std::clamp(rarity, 0, kRarityCount - 1);
    const int x0 = p.width - kPlateWidth - 1;
    const int y0 = p.height - kPlateHeight - 1;
    // The plate wears a rim of the rarity colour: the colour still helps who can tell it.
    const Rgba rim = RarityRamp(rarity, colorBlind)[3];
    for (int y = -1; y <= kPlateHeight; ++y)
        for (int x = -1; x <= kPlateWidth; ++x) {
            const bool edge = x < 0 || y < 0 || x == kPlateWidth || y == kPlateHeight;
            const bool corner = (x < 0 || x == kPlateWidth) && (y < 0 || y == kPlateHeight);
            if (corner) continue;  // rounded: the plate reads as a badge, not a hole in the icon
            if (p.Contains(x0 + x, y0 + y)) p.Set(x0 + x, y0 + y, edge ? rim : kPlate);
        }
    const Glyph& glyph = kGlyphs[static_cast<std::size_t>(rarity)];
    for (int row = 0; row < kGlyphHeight; ++row)
        for (int col = 0; col < kGlyphWidth; ++col)
            if (glyph[static_cast<std::size_t>(row)] & (1u << (kGlyphWidth - 1 - col)))
                p.Set(x0 + 1 + col, y0 + 1 + row, kLetter);
}

}  // namespace art
