/*
 * Maps a rarity number to its tag colour, its ramp and the materials of its items, in the usual or
 * the colour-blind palette. Both palettes keep their ramps in the same rarity and shade order, and
 * ToColorBlindPalette relies on that to recolour finished pixels one for one. The tables are built
 * once and handed out by reference.
 */
#include "platform/art/rarity_palette.h"

#include <algorithm>
#include <array>

#include "platform/art/materials.h"

namespace art {
namespace {

int Clamp(int rarity) {
    return std::clamp(rarity, 0, kRarityCount - 1);
}

Ramp R(const char* a, const char* b, const char* c, const char* d, const char* e) {
    return {FromHex(a), FromHex(b), FromHex(c), FromHex(d), FromHex(e)};
}

}  // namespace

// The Common tag differs from the middle shade of its ramp; for the other three rarities the two
// are equal.
Rgba RarityTagColor(int rarity) {
    static constexpr std::array<Rgba, kRarityCount> kTags = {
        Rgba{0x00, 0x80, 0x00, 255}, Rgba{0x47, 0x96, 0xFF, 255}, Rgba{0xF8, 0x48, 0xFF, 255},
        Rgba{0xFF, 0xA0, 0x0D, 255}};
    return kTags[static_cast<std::size_t>(Clamp(rarity))];
}

const Ramp& RarityRamp(int rarity) {
    static const std::array<Ramp, kRarityCount> kRamps = {
        R("#0c3a14", "#146a24", "#2ea040", "#6ad46a", "#c0f4a8"),
        R("#122a6a", "#2456b4", "#4796ff", "#8cc4ff", "#dcefff"),
        R("#4a0c5a", "#9a1ea8", "#f848ff", "#fb98ff", "#ffe0ff"),
        R("#6a2c04", "#b85a06", "#ffa00d", "#ffd060", "#fff4c0"),
    };
    return kRamps[static_cast<std::size_t>(Clamp(rarity))];
}

Rgba RarityTagColor(int rarity, bool colorBlind) {
    if (!colorBlind) return RarityTagColor(rarity);
    // Here the tag is the ramp's middle shade for every rarity, Common included.
    return RarityRamp(rarity, true)[2];
}

const Ramp& RarityRamp(int rarity, bool colorBlind) {
    if (!colorBlind) return RarityRamp(rarity);
    // Must stay the same length and order as the usual ramps, because shades are swapped by index.
    static const std::array<Ramp, kRarityCount> kRamps = {
        R("#26262c", "#55555e", "#b4b4bc", "#d6d6de", "#f4f4f8"),
        R("#0a2a44", "#1f6a9a", "#56b4e9", "#9ad4f4", "#e0f4ff"),
        R("#4a1800", "#9a3a00", "#e66100", "#f8a060", "#ffe0c8"),
        R("#5a4a00", "#a88a00", "#ffe030", "#fff080", "#fffce0"),
    };
    return kRamps[static_cast<std::size_t>(Clamp(rarity))];
}

// Looks for an exact RGB match, ignoring alpha, and answers with the shade at the same place in
// the other palette: #2456b4, Rare shade 1, becomes #1f6a9a. A blended or tinted pixel that
// matches no entry comes back unchanged, so recolouring has to precede such mixing.
Rgba ToColorBlindPalette(Rgba pixel) {
    const auto same = [&pixel](Rgba c) { return c.r == pixel.r && c.g == pixel.g && c.b == pixel.b; };
    const auto keepAlpha = [&pixel](Rgba c) { return Rgba{c.r, c.g, c.b, pixel.a}; };
    for (int r = 0; r < kRarityCount; ++r) {
        // Tested apart from the ramp because Common's tag green is not among its shades.
        if (same(RarityTagColor(r))) return keepAlpha(RarityTagColor(r, true));
        const Ramp& usual = RarityRamp(r);
        for (int i = 0; i < usual.Size(); ++i)
            if (same(usual[i])) return keepAlpha(RarityRamp(r, true)[i]);
    }
    return pixel;
}

const RarityLook& RarityLookOf(int rarity) {
    // Filled on the first call, so the material ramps are not needed before then. These looks use
    // the usual palette only.
    static const std::array<RarityLook, kRarityCount> kLooks = [] {
        std::array<RarityLook, kRarityCount> looks{};
        looks[0] = {MaterialRamp(Material::Iron), MaterialRamp(Material::Leather), RarityRamp(0),
                    RarityRamp(0), WithAlpha(RarityRamp(0)[3], 70)};
        looks[1] = {MaterialRamp(Material::Steel), MaterialRamp(Material::Iron), RarityRamp(1), RarityRamp(1),
                    WithAlpha(RarityRamp(1)[3], 90)};
        looks[2] = {R("#241a3a", "#46346a", "#6e5a9c", "#a08ccc", "#dcd0f4"), MaterialRamp(Material::Gold),
                    RarityRamp(2), RarityRamp(2), WithAlpha(RarityRamp(2)[3], 115)};
        // Legendary is the one rarity whose gem has its own ramp, a fiery one, instead of sharing
        // the cloth's.
        looks[3] = {MaterialRamp(Material::Gold), R("#3a0c10", "#6a1620", "#9c2430", "#c84a4a", "#ec8a7a"),
                    RarityRamp(3), R("#7a1a06", "#d2400c", "#ff7a1a", "#ffc040", "#fff6c0"),
                    WithAlpha(RarityRamp(3)[3], 140)};
        return looks;
    }();
    return kLooks[static_cast<std::size_t>(Clamp(rarity))];
}

}  // namespace art
