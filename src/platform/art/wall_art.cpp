/*
 * Paints the three wall tiles of a dungeon set in layers on a pixmap filled with the joint colour.
 * The set number picks the palette and, through a switch, the materials and the decoration. A
 * later layer overwrites an earlier one, so the order counts: surfaces first, then the shading of
 * the front face, then lit edges and growth, and for both walls the foot shadow at the end. Noise
 * and random draws are seeded from the palette's seed plus a small offset of their own, which
 * keeps one layer's pattern apart from the next.
 */
#include "platform/art/wall_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/noise.h"
#include "platform/art/tile_surface.h"

namespace art {
namespace {

// The first numbers of the front courses add up to 11, the rows 19..29 of the front face: 4 + 4 +
// 3 here, 6 + 5 for the blocks. Keep that sum when changing a course.
constexpr std::array<Course, 3> kFrontBricks = {{{4, 8, 0}, {4, 8, 4}, {3, 8, 0}}};
constexpr std::array<Course, 2> kFrontBlocks = {{{6, 16, 0}, {5, 16, 8}}};
constexpr std::array<Course, 2> kCapstones = {{{9, 16, 0}, {9, 16, 8}}};
// 6 + 6 + 6 fills the 18 rows of the top face, as the boards start at row 0 and not at row 1 like
// the other tops.
constexpr std::array<Course, 3> kTopBoards = {{{6, 32, 6}, {6, 32, 22}, {6, 32, 14}}};

// Draws row 18, the bright edge between top and front, with a slightly darker pixel every 8
// columns. It also overwrites row 0, so it has to come after the top face, whose boards reach that
// row.
void Lip(Pixmap& p, const TilePalette& pal) {
    for (int x = 0; x < kTile; ++x) {
        p.Set(x, kWallTopRows, pal.wallTop[(x % 8 == 0) ? 3 : 4]);
        p.Set(x, 0, pal.grout);  // the back edge, against the dark outside
    }
}

// Row 30 is solid shadow; row 31 alternates it with a half mix of floor colour, so the shadow
// fades into the floor tile below.
void FootShadow(Pixmap& p, const TilePalette& pal) {
    for (int x = 0; x < kTile; ++x) {
        p.Set(x, kWallShadowStart, pal.shadow);
        p.Set(x, kWallShadowStart + 1, Dither(x, 1, 0.5f) ? pal.shadow : Mix(pal.shadow, pal.floor[1], 0.5f));
    }
}

void SnowTop(Pixmap& p, const TilePalette& pal, int y0, int y1) {
    PaintBox(p, 0, y0, kTile, y1, [&](int x, int y) {
        // Over 32 columns x * 0.1875 runs through exactly 6 noise cells, the same 6 as the last
        // argument, so the snow meets itself at the tile's side edges. Change both together; the
        // other wall noises pair their numbers the same way.
        const float n = Fbm(x * 0.1875f, y * 0.25f, 2, pal.seed + 31u, 6);
        // With n = 0.5 the tone is 0.725 in the first row and sinks by 0.01 a row, so the snow
        // darkens a little towards the front.
        return pal.wallTop.Dithered(0.45f + n * 0.55f - (y - y0) * 0.01f, x, y);
    });
}

void MossTop(Pixmap& p, const TilePalette& pal, int y0, int y1) {
    PaintBox(p, 0, y0, kTile, y1, [&](int x, int y) {
        const float m = Fbm(x * 0.15625f, y * 0.2f, 3, pal.seed + 41u, 5);
        // Only noise of 0.5 and more grows moss, which leaves patches. The tone then starts at 0.2
        // on a patch's rim and climbs steeply: m = 0.7 gives 0.64.
        if (m < 0.5f) return kClear;
        return pal.accent.Dithered(0.2f + (m - 0.5f) * 2.2f, x, y);
    });
    Rng rng(pal.seed + 42u);
    for (int i = 0; i < 6; ++i) {  // grass tufts on the top of the wall
        // The margins leave room for the blades, which reach one column left and two rows up: the
        // highest one ends at y0 + 1.
        const int x = rng.Range(1, 31), y = rng.Range(y0 + 3, y1 - 1);
        p.Set(x, y, pal.accent[3]);
        p.Set(x - 1, y - 1, pal.accent[4]);
        p.Set(x + 1, y - 2, pal.accent[4]);
    }
}

void Icicles(Pixmap& p, const TilePalette& pal) {
    Rng rng(pal.seed + 51u);
    // Icicles hang from the row just under the lip. For len = 5 the main column fills rows 19..23
    // with its tip in the accent colour, and the second column covers rows 19 and 20 only, which
    // makes the icicle taper.
    for (int x = 1; x < kTile; x += rng.Range(3, 6)) {
        const int len = rng.Range(2, 7);
        for (int k = 0; k < len; ++k) {
            p.Set(x, kWallFrontStart + k, k < len - 1 ? pal.wallTop[4] : pal.accent[3]);
            if (k < len / 2) p.Set(x + 1, kWallFrontStart + k, pal.wallTop[3]);
        }
    }
}

void MagmaVeins(Pixmap& p, const TilePalette& pal, int y0, int y1) {
    PaintBox(p, 0, y0, kTile, y1, [&](int x, int y) {
        const float n = Fbm(x * 0.09375f, y * 0.22f, 2, pal.seed + 61u, 3);
        // Distance from the noise's middle value: points close to it form thin winding lines. Up
        // to 0.025 away is the glowing core, up to 0.05 the darker rim.
        const float ridge = std::fabs(n - 0.5f);
        if (ridge < 0.025f) return pal.accent[3];
        if (ridge < 0.05f) return pal.accent[1];
        return kClear;
    });
}

void MossDrips(Pixmap& p, const TilePalette& pal) {
    Rng rng(pal.seed + 71u);
    for (int x = 0; x < kTile; ++x) {
        // Each column has a 40% chance of a drip. The ivy below draws from the same generator
        // afterwards, so a change to the drips also moves the ivy.
        if (!rng.Chance(0.4f)) continue;
        const int len = rng.Range(1, 6);
        for (int k = 0; k < len; ++k) p.Set(x, kWallFrontStart + k, pal.accent[k == 0 ? 3 : (k < 3 ? 2 : 1)]);
    }
    // An ivy strand with a few leaves.
    const int vx = rng.Range(4, 28);
    for (int y = kWallFrontStart; y < kWallShadowStart - 1; ++y) {
        // The rounded sine sways the strand by at most one column to either side. Leaves sit on
        // rows divisible by 3, here 21, 24 and 27.
        const int x = vx + static_cast<int>(std::lround(std::sin(y * 0.9f) * 1.2f));
        p.Set(x, y, pal.accent[1]);
        if (y % 3 == 0) {
            p.Set(x + 1, y, pal.accent[3]);
            p.Set(x + 2, y - 1, pal.accent[2]);
        }
    }
}

void Palisade(Pixmap& p, const TilePalette& pal) {
    // Upright planks with dark gaps, crossed by one nailed beam.
    PaintBox(p, 0, kWallFrontStart, kTile, kWallShadowStart, [&](int x, int y) {
        // Column 0 of every 8 is the gap, column 1 the lit edge and column 7 the shaded one.
        const int u = x % 8;
        if (u == 0) return pal.grout;
        float t = 0.5f + (Hash01(x / 8, 3, pal.seed) - 0.5f) * 0.3f;
        // The noise changes fast across and slowly down the plank (0.75 against 0.12), so it reads
        // as upright grain.
        t += (Fbm(x * 0.75f, y * 0.12f, 2, pal.seed + 5u, 24) - 0.5f) * 0.4f;
        if (u == 1) t += 0.2f;
        if (u == 7) t -= 0.2f;
        return pal.wall.Dithered(t, x, y);
    });
    // The beam goes over the finished planks and their gaps: three rows from light to dark, then a
    // joint-coloured row as its shadow. The nails land at x = 4, 12, 20 and 28, the middle of each
    // plank.
    for (int x = 0; x < kTile; ++x) {
        p.Set(x, 22, pal.wall[3]);
        p.Set(x, 23, pal.wall[2]);
        p.Set(x, 24, pal.wall[1]);
        p.Set(x, 25, pal.grout);
    }
    for (int x = 4; x < kTile; x += 8) p.Set(x, 23, FromHex("#c8c8d0"));
}

}  // namespace

// Builds top and front for the set, then applies the finish that the sets share. Sets without a
// case of their own get brick walls.
Pixmap DrawWall(int set) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.grout);
    SlabStyle top;
    top.base = 0.55f;
    top.spread = 0.12f;
    SlabStyle front;
    front.base = 0.5f;
    front.spread = 0.15f;
    front.grain = 0.2f;
    switch (set) {
        case 1:  // ice: a snow cap over glassy blocks
            SnowTop(p, pal, 1, kWallTopRows);
            front.bevel = 0.35f;
            PaintBricks(p, 0, kWallFrontStart, kTile, kWallShadowStart, kFrontBlocks, pal.wall, pal.grout,
                        front, pal.seed);
            // For x = 2 the streak climbs from (4, 23) to (7, 20), within the first course of
            // blocks, rows 19..24.
            for (int x = 2; x < kTile; x += 16)  // the shine across each block
                for (int k = 0; k < 4; ++k) p.Set(x + k + 2, kWallFrontStart + 4 - k, pal.wall[4]);
            break;
        case 3:  // timber: a walkway of boards over an upright palisade
            PaintBricks(p, 0, 0, kTile, kWallTopRows, kTopBoards, pal.wallTop, pal.grout, top, pal.seed);
            Palisade(p, pal);
            break;
        case 4: {  // lava: rough black rock split by glowing veins
            // Built on the first call and kept; this is fine because the cells don't depend on the
            // palette.
            static const CellPattern rock = MakeCells(6, kTile, 0x1a7cu, 0.9f);
            PaintCobbles(p, 0, 1, kTile, kWallTopRows, rock, pal.wallTop, pal.grout, 0.6f, 0.45f, pal.seed);
            PaintBox(p, 0, kWallFrontStart, kTile, kWallShadowStart, [&](int x, int y) {
                const float n = Fbm(x * 0.1875f, y * 0.3f, 3, pal.seed + 8u, 6);
                return pal.wall.Dithered(0.2f + n * 0.7f, x, y);
            });
            MagmaVeins(p, pal, kWallFrontStart, kWallShadowStart);
            break;
        }
        default:  // brick walls: sandstone, crypt and ruins
            PaintBricks(p, 0, 1, kTile, kWallTopRows, kCapstones, pal.wallTop, pal.grout, top, pal.seed);
            PaintBricks(p, 0, kWallFrontStart, kTile, kWallShadowStart, kFrontBricks, pal.wall, pal.grout,
                        front, pal.seed + 1u);
            if (set == 5) MossTop(p, pal, 1, kWallTopRows);
            break;
    }
    // Shades the front from slightly lighter at the top to darker at the foot. Magma veins are
    // already there and are shaded too, while icicles and moss drips come later and keep their
    // full colours.
    GradeRows(p, kWallFrontStart, kWallShadowStart, 0.05f, -0.35f);
    Lip(p, pal);
    if (set == 1) Icicles(p, pal);
    if (set == 5) MossDrips(p, pal);
    FootShadow(p, pal);
    return p;
}

// Logs take a path of their own and return early. The other sets share two bands of cobbles, whose
// lit edge lies on row 20 instead of 18, so the front face here is rows 21..29.
Pixmap DrawCorridorWall(int set) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.grout);
    if (set == 3) {  // two stacked logs seen from the side
        PaintAll(p, [&](int x, int y) {
            if (y >= kWallShadowStart) return kClear;
            // The upper log ends with its dark seam on row 14 (1 + 14 - 1), the lower one on row
            // 29 (15 + 15 - 1). Within a log v runs from 0 to 1, which takes the tone from 0.75
            // down to 0.1 before the grain and makes it look round.
            const int band = y < 15 ? 0 : 1;
            const int top = band == 0 ? 1 : 15;
            const int h = band == 0 ? 14 : 15;
            const float v = static_cast<float>(y - top) / static_cast<float>(h - 1);
            if (y == top + h - 1) return pal.grout;
            float t =
                0.75f - v * 0.65f + (Fbm(x * 0.09375f, y * 0.8f, 2, pal.seed + 90u + band, 3) - 0.5f) * 0.3f;
            return (band == 0 ? pal.wallTop : pal.wall).Dithered(t, x, y);
        });
        FootShadow(p, pal);
        return p;
    }
    static const std::array<CellPattern, 2> rubble = {MakeCells(6, kTile, 0xc0bb1u, 0.8f),
                                                      MakeCells(9, kTile, 0xc0bb2u, 0.8f)};
    const Rgba joint = set == 5 ? pal.accent[0] : pal.grout;
    PaintCobbles(p, 0, 1, kTile, kWallTopRows + 2, rubble[0], pal.wallTop, joint, 0.7f, 0.25f,
                 pal.seed + 11u);
    PaintCobbles(p, 0, kWallTopRows + 3, kTile, kWallShadowStart, rubble[1], pal.wall, joint, 0.7f, 0.25f,
                 pal.seed + 12u);
    GradeRows(p, kWallTopRows + 3, kWallShadowStart, 0.0f, -0.3f);
    for (int x = 0; x < kTile; ++x) {
        p.Set(x, kWallTopRows + 2, pal.wallTop[4]);
        p.Set(x, 0, pal.grout);
    }
    switch (set) {
        case 1:
            // The snow stops after row 15, so the front stones of the top, rows 16..19, stay bare.
            SnowTop(p, pal, 1, kWallTopRows - 2);
            break;
        case 2:  // bones tucked between the stones
            Line(p, 6, kWallTopRows + 6, 10, kWallTopRows + 5, FromHex("#d8d0c0"));
            p.Set(5, kWallTopRows + 6, FromHex("#eee6d6"));
            p.Set(11, kWallTopRows + 5, FromHex("#eee6d6"));
            FillDisc(p, 23.5f, kWallTopRows + 6.5f, 2.0f, FromHex("#d8d0c0"));
            p.Set(23, kWallTopRows + 6, pal.grout);
            break;
        case 4:
            MagmaVeins(p, pal, 1, kWallShadowStart);
            break;
        case 5:
            MossTop(p, pal, 1, kWallTopRows + 2);
            break;
        default:
            break;
    }
    FootShadow(p, pal);
    return p;
}

Pixmap DrawCorner(int set) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.grout);
    // A square pillar cap: a bevelled slab with a raised centre stone.
    PaintBox(p, 1, 1, kTile - 1, kTile - 1, [&](int x, int y) {
        // Distance to the nearest slab edge, 0 on the outermost pixels. The two outer rings are
        // lightened on the upper left half and darkened on the lower right, which gives the bevel.
        const int e = std::min({x - 1, y - 1, kTile - 2 - x, kTile - 2 - y});
        float t = 0.5f + (Fbm(x * 0.2f, y * 0.2f, 2, pal.seed + 21u, 0) - 0.5f) * 0.3f;
        if (e < 2) t += (x + y < kTile ? 0.3f : -0.3f);
        const bool inner = x >= 9 && y >= 9 && x < 23 && y < 23;
        if (inner) {
            // The same measure for the centre stone, columns and rows 9..22: ring 0 is the joint
            // around it, ring 1 its bevel.
            const int ie = std::min({x - 9, y - 9, 22 - x, 22 - y});
            t += 0.15f;
            if (ie == 0) return pal.grout;
            if (ie == 1) t += (x + y < kTile ? 0.3f : -0.35f);
        }
        return pal.wallTop.Dithered(t, x, y);
    });
    switch (set) {
        case 1:
            FillDisc(p, 15.5f, 15.0f, 5.0f, pal.wallTop[4]);
            FillDisc(p, 14.5f, 14.0f, 2.5f, Rgba{255, 255, 255, 255});
            break;
        case 3:  // the end of a post: growth rings
            // The largest disc goes first, so each smaller one leaves a ring of the last visible.
            // Radius 4 gets the dark tone, 6 and 2 the light one.
            for (int r = 6; r > 0; r -= 2)
                FillDisc(p, 16.0f, 16.0f, static_cast<float>(r), pal.wallTop[r % 4 == 0 ? 1 : 3]);
            p.Set(16, 16, pal.grout);
            break;
        case 4:
            Line(p, 11, 16, 21, 16, pal.accent[3]);
            Line(p, 16, 11, 16, 21, pal.accent[2]);
            break;
        case 5:
            MossTop(p, pal, 1, kTile - 1);
            break;
        default:
            FillDisc(p, 16.0f, 16.0f, 2.5f, pal.accent[set == 2 ? 2 : 1]);
            p.Set(15, 15, pal.accent[4]);
            break;
    }
    return p;
}

}  // namespace art
