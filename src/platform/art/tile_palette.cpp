/*
 * Holds the colours and noise seeds of the tile sets and looks them up by number. The table is
 * built from hex strings on the first lookup and then shared by later callers, who receive a
 * reference into it rather than a copy. Out-of-range set numbers wrap round, so a lookup has no
 * failure result.
 */
#include "platform/art/tile_palette.h"

#include <array>

#include "platform/art/art_keys.h"

namespace art {
namespace {

// Builds a ramp from five hex colours, the first becoming shade 0. The rows below pass them from
// dark to light; reversing one would swap its highlights and shadows.
Ramp R(const char* a, const char* b, const char* c, const char* d, const char* e) {
    return {FromHex(a), FromHex(b), FromHex(c), FromHex(d), FromHex(e)};
}

std::array<TilePalette, keys::kTileSets> MakePalettes() {
    // The index is the set number. Each entry is filled in the field order of TilePalette: floor,
    // path, wall, wallTop, accent, then grout and shadow. The five ramps share one type, so
    // swapped rows would still compile and merely paint the wrong surface.
    std::array<TilePalette, keys::kTileSets> p{};
    // 0: sun-baked sandstone halls.
    p[0] = {"sandstone",
            R("#6b4a34", "#9a6e48", "#c29a66", "#dcbb85", "#f0d9a6"),
            R("#5e4636", "#84644a", "#a7835c", "#c4a277", "#dcc196"),
            R("#4a3128", "#704a36", "#96674a", "#b98a60", "#d4aa7a"),
            R("#5c4030", "#8c6848", "#b89066", "#d8b888", "#f2dcae"),
            R("#1c4e5c", "#267a86", "#38a8aa", "#6cd2c4", "#b4f0e0"),
            FromHex("#2e1f1a"),
            FromHex("#241813"),
            0x5a11u};
    // 1: frozen ice caves.
    p[1] = {"ice",
            R("#2f4f7f", "#4f80b4", "#7fb2dc", "#acd6f0", "#e2f6ff"),
            R("#50688c", "#7a94b8", "#a6c0dc", "#cfe2f2", "#f4fbff"),
            R("#1e3560", "#2f5a8e", "#4a86ba", "#74b2de", "#b2e0f8"),
            R("#6f8cb0", "#9cb8d4", "#c6dcee", "#e4f0fa", "#ffffff"),
            R("#2a8fb8", "#46c0e0", "#7ae4f4", "#b4f6fc", "#f0ffff"),
            FromHex("#14284a"),
            FromHex("#101c36"),
            0x1ce5u};
    // 2: violet-grey crypt stone.
    p[2] = {"crypt",
            R("#2a2436", "#433a54", "#5e5474", "#7c7194", "#a198b6"),
            R("#2a2228", "#403438", "#574a4a", "#706060", "#8e7e78"),
            R("#1e1a2a", "#322b42", "#4a405e", "#63597a", "#857c9a"),
            R("#363046", "#524a64", "#6f6684", "#8e86a2", "#b2aac2"),
            R("#6a3c9c", "#9a5ad0", "#c68af0", "#e4b8ff", "#fbe6ff"),
            FromHex("#120e1a"),
            FromHex("#0c0a12"),
            0xc4b7u};
    // 3: a timber hall of planks and logs.
    p[3] = {"timber",
            R("#4a2a18", "#6e4024", "#935a32", "#b47a46", "#d29c62"),
            R("#44321f", "#63492e", "#826240", "#a07c54", "#bc9a6c"),
            R("#3a2014", "#5a321e", "#7c4a2a", "#9c643a", "#bc8250"),
            R("#50341e", "#765030", "#9c6e44", "#bf905c", "#dcb27a"),
            R("#a04a14", "#d87420", "#f4a23a", "#ffd070", "#fff2b0"),
            FromHex("#22140c"),
            FromHex("#1a0f08"),
            0x7b3du};
    // 4: black lava rock veined with embers.
    p[4] = {"lava",
            R("#1a1214", "#2a1e1e", "#3c2a28", "#524038", "#6c5448"),
            R("#1c1616", "#2c2222", "#3e302c", "#54423a", "#6e584a"),
            R("#140e10", "#221818", "#342422", "#4a3630", "#644a40"),
            R("#241a1a", "#382a28", "#4e3c36", "#685048", "#86685a"),
            R("#8a1a08", "#d23c0c", "#ff7a1a", "#ffb840", "#fff07a"),
            FromHex("#0a0606"),
            FromHex("#060404"),
            0x1a7au};
    // 5: overgrown ruins of grey-green stone.
    p[5] = {"ruins",
            R("#2e3a2e", "#4a5a48", "#687a64", "#8a9c82", "#b0c0a4"),
            R("#3a3420", "#56502e", "#74703e", "#949250", "#b4b46a"),
            R("#25302a", "#3a4a40", "#536658", "#6e8472", "#92a692"),
            R("#34402e", "#4e6044", "#6a7e5a", "#8aa074", "#b0c494"),
            R("#1f3a1c", "#2f5a26", "#467a30", "#68983e", "#94b856"),
            FromHex("#141c12"),
            FromHex("#0e140c"),
            0x9e55u};
    return p;
}

}  // namespace

const TilePalette& TilePaletteOf(int set) {
    // Initialised once, on the first call, and kept until the program ends, so the returned
    // reference stays valid.
    static const std::array<TilePalette, keys::kTileSets> kPalettes = MakePalettes();
    // The remainder keeps the sign of set, hence the second step: with six sets, -1 becomes -1 + 6
    // = 5, while 7 becomes 1. The result can index the array directly.
    const int n = ((set % keys::kTileSets) + keys::kTileSets) % keys::kTileSets;
    return kPalettes[static_cast<std::size_t>(n)];
}

}  // namespace art
