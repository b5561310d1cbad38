#include "platform/art/floor_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/noise.h"
#include "platform/art/tile_surface.h"

namespace art {
namespace {

// Ashlar: slabs of three widths in three courses, so a floor of many tiles
// does not read as a grid.
constexpr std::array<Slab, 7> kAshlar = {{{0, 0, 14, 12},
                                          {14, 0, 18, 12},
                                          {5, 12, 12, 10},
                                          {17, 12, 10, 10},
                                          {27, 12, 10, 10},
                                          {9, 22, 18, 10},
                                          {27, 22, 14, 10}}};
constexpr std::array<Course, 2> kGrid = {{{16, 16, 0}, {16, 16, 0}}};
constexpr std::array<Course, 4> kSetts = {{{8, 8, 0}, {8, 8, 4}, {8, 8, 0}, {8, 8, 4}}};

// Details that vary between floor variants stay this far inside the tile, so
// variants can sit side by side.
constexpr int kDetailMargin = 3;

void Sandstone(Pixmap& p, const TilePalette& pal) {
    SlabStyle style;
    style.base = 0.55f;
    style.spread = 0.12f;
    style.grain = 0.22f;
    PaintSlabs(p, 0, 0, kTile, kTile, kAshlar, pal.floor, Mix(pal.grout, pal.floor[0], 0.6f), style,
               pal.seed);
    PaintSpecks(p, 0.05f, WithAlpha(pal.floor[4], 120), WithAlpha(pal.floor[1], 140), pal.seed + 1u);
}

void Ice(Pixmap& p, const TilePalette& pal) {
    static const CellPattern cells = MakeCells(5, kTile, 0x1ce1u, 0.9f);
    PaintCobbles(p, 0, 0, kTile, kTile, cells, pal.floor, pal.grout, 0.6f, 0.25f, pal.seed);
    // Glossy streaks: short diagonal glints at fixed spots so the tile still repeats.
    Rng rng(pal.seed + 9u);
    for (int i = 0; i < 4; ++i) {
        int x = rng.Range(2, 26), y = rng.Range(2, 26);
        for (int k = 0; k < rng.Range(2, 5); ++k) p.Blend(x + k, y - k, WithAlpha(pal.floor[4], 230));
    }
}

void Crypt(Pixmap& p, const TilePalette& pal) {
    SlabStyle style;
    style.base = 0.5f;
    style.spread = 0.08f;
    style.checker = true;
    style.grain = 0.18f;
    PaintBricks(p, 0, 0, kTile, kTile, kGrid, pal.floor, pal.grout, style, pal.seed);
    // Small lozenges where four slabs meet.
    for (int cy = 0; cy <= kTile; cy += 16)
        for (int cx = 0; cx <= kTile; cx += 16) {
            const Point diamond[4] = {{cx - 2.5f, cy + 0.5f},
                                      {cx + 0.5f, cy - 2.5f},
                                      {cx + 3.5f, cy + 0.5f},
                                      {cx + 0.5f, cy + 3.5f}};
            FillPolygon(p, diamond, pal.wallTop[2]);
            p.Set(cx - 1, cy - 1, pal.wallTop[3]);
            p.Set(cx, cy - 1, pal.wallTop[4]);
        }
}

void Timber(Pixmap& p, const TilePalette& pal, int variant) {
    // Four rows of boards. A joint is drawn in only some rows, and the variants
    // move the joints, so the boards read longer than a tile and a floor of
    // mixed variants shows no grid. Joints never touch the tile's edges.
    static constexpr int kJoints[4][4] = {
        {4, -1, 20, -1}, {12, 28, -1, 6}, {-1, 14, 26, -1}, {22, -1, 2, 16}};
    const int* joints = kJoints[variant % 4];
    PaintBox(p, 0, 0, kTile, kTile, [&](int x, int y) {
        const int row = y / 8, v = y % 8;
        if (v == 0 || x == joints[row]) return pal.grout;
        const bool rightOfJoint = joints[row] >= 0 && x > joints[row];
        float t =
            0.5f +
            (Hash01(row, rightOfJoint ? 1 : 0, pal.seed + static_cast<std::uint32_t>(variant)) - 0.5f) * 0.2f;
        // Grain runs along the board: noise stretched in x, banded into rings.
        const float g = Fbm(x * 0.125f, (y + row * 13) * 0.875f, 2, pal.seed + 4u, 4);
        const float band = std::fabs(std::fmod(g * 7.0f, 1.0f) - 0.5f);
        t += (g - 0.5f) * 0.35f;
        if (band < 0.09f) t -= 0.22f;
        if (v == 1) t += 0.2f;
        if (v == 7) t -= 0.25f;
        return pal.floor.Dithered(t, x, y);
    });
    for (int row = 0; row < 4; ++row) {  // two nails beside every joint
        if (joints[row] < 0) continue;
        for (int ny : {row * 8 + 2, row * 8 + 6}) {
            p.Set(joints[row] + 2, ny, pal.grout);
            p.Set(joints[row] + 2, ny - 1, pal.floor[4]);
        }
    }
}

void Lava(Pixmap& p, const TilePalette& pal) {
    static const CellPattern cells = MakeCells(7, kTile, 0x1a7bu, 0.85f);
    PaintBox(p, 0, 0, kTile, kTile, [&](int x, int y) {
        const CellHit c = CellAt(x, y, cells);
        const float edge = c.Edge();
        // Seams glow where the noise runs hot and cool to black elsewhere.
        const float heat = Fbm(x * 0.125f, y * 0.125f, 2, pal.seed + 2u, 4);
        constexpr float kHot = 0.56f;
        if (edge < 0.7f)
            return heat > kHot ? pal.accent.Dithered(0.45f + (heat - kHot) * 3.0f, x, y) : pal.grout;
        if (edge < 1.5f && heat > kHot + 0.04f)
            return pal.accent.Dithered(0.05f + (heat - kHot) * 1.5f, x, y);
        float t = 0.45f + (Hash01(c.id, 5, pal.seed) - 0.5f) * 0.3f;
        t += (-c.dx - c.dy) / (c.d1 + 6.0f) * 0.3f;
        t += (Hash01(x, y, pal.seed) - 0.5f) * 0.2f;
        return pal.floor.Dithered(t, x, y);
    });
}

void Ruins(Pixmap& p, const TilePalette& pal, int variant) {
    static const CellPattern cells = MakeCells(12, kTile, 0x9e51u, 0.7f);
    PaintCobbles(p, 0, 0, kTile, kTile, cells, pal.floor, pal.accent[0], 0.9f, 0.5f, pal.seed);
    // Moss creeping over the stones in a soft patch that stays inside the tile,
    // so neighbouring tiles do not line their patches up into stripes.
    const std::uint32_t seed = pal.seed + 5u + static_cast<std::uint32_t>(variant) * 17u;
    PaintBox(p, 0, 0, kTile, kTile, [&](int x, int y) {
        const float edge = static_cast<float>(std::min({x, y, kTile - 1 - x, kTile - 1 - y}));
        const float m = Fbm(x * 0.125f, y * 0.125f, 3, seed, 4) * std::min(1.0f, edge / 6.0f);
        if (m < 0.58f) return kClear;
        return WithAlpha(pal.accent.Dithered((m - 0.58f) * 3.0f + 0.2f, x, y), 255);
    });
}

void Wear(Pixmap& p, const TilePalette& pal, int set, int variant) {
    if (variant == 0) return;
    Rng rng(pal.seed * 31u + static_cast<std::uint32_t>(variant));
    const Rgba dark = Shade(pal.floor[0], -0.3f);
    const Rgba light = pal.floor[3];
    if (variant != 2)
        PaintCrack(p, rng.Range(8, 24), rng.Range(8, 24), rng.Range(5, 9), WithAlpha(dark, 200), light,
                   rng.Next(), kDetailMargin);
    // A stain or a patch of the set's accent: moss, frost, soot, ember glow.
    if (variant >= 2) {
        const float cx = rng.Range(10.0f, 22.0f), cy = rng.Range(10.0f, 22.0f);
        // Sand and timber get a darker scuff; the other sets their own moss, frost, ember or soot.
        const Rgba stain = set == 0 || set == 3 ? WithAlpha(pal.floor[1], 90)
                           : set == 4           ? WithAlpha(pal.accent[1], 110)
                                                : WithAlpha(pal.accent[set == 1 ? 4 : 1], 90);
        const std::uint32_t stainSeed = rng.Next() | 1u;
        PaintBox(p, kDetailMargin, kDetailMargin, kTile - kDetailMargin, kTile - kDetailMargin,
                 [&](int x, int y) {
                     const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                     const float d = std::sqrt(dx * dx + dy * dy) + (Hash01(x, y, stainSeed) - 0.5f) * 2.5f;
                     if (d > 5.0f) return kClear;
                     // Soft towards the rim, so the stain fades into the stone.
                     return WithAlpha(stain,
                                      static_cast<std::uint8_t>(stain.a * std::min(1.0f, (5.0f - d) / 2.5f)));
                 });
    }
    // A few loose pebbles.
    for (int i = 0; i < variant; ++i) {
        const int x = rng.Range(kDetailMargin + 1, kTile - kDetailMargin - 1);
        const int y = rng.Range(kDetailMargin + 1, kTile - kDetailMargin - 1);
        p.Set(x, y, pal.floor[3]);
        p.Set(x + 1, y, pal.floor[2]);
        p.Set(x, y + 1, pal.floor[1]);
        p.Set(x + 1, y + 1, pal.floor[0]);
    }
}

}  // namespace

Pixmap DrawRoomFloor(int set, int variant) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.grout);
    switch (set) {
        case 0:
            Sandstone(p, pal);
            break;
        case 1:
            Ice(p, pal);
            break;
        case 2:
            Crypt(p, pal);
            break;
        case 3:
            Timber(p, pal, variant);
            break;
        case 4:
            Lava(p, pal);
            break;
        default:
            Ruins(p, pal, variant);
            break;
    }
    Wear(p, pal, set, variant);
    return p;
}

Pixmap DrawCorridorFloor(int set) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.path[2]);
    const std::uint32_t seed = pal.seed + 77u;
    if (set == 0) {
        SlabStyle style;
        style.base = 0.5f;
        style.spread = 0.18f;
        style.bevel = 0.25f;
        PaintBricks(p, 0, 0, kTile, kTile, kSetts, pal.path, pal.grout, style, seed);
        return p;
    }
    // Loose ground: soft noise in the path ramp, then the set's own litter.
    PaintAll(p, [&](int x, int y) {
        const float n = Fbm(x * 0.125f, y * 0.125f, 3, seed, 4);
        return pal.path.Dithered(0.25f + n * 0.6f, x, y);
    });
    Rng rng(seed);
    switch (set) {
        case 1:  // packed snow with sparkles
            PaintSpecks(p, 0.03f, pal.path[4], Rgba{255, 255, 255, 255}, seed + 1u);
            break;
        case 2:  // grave dirt with pale bone chips
            PaintSpecks(p, 0.04f, pal.path[0], pal.path[4], seed + 1u);
            for (int i = 0; i < 3; ++i) {
                const int x = rng.Range(4, 26), y = rng.Range(4, 28);
                Line(p, x, y, x + 2, y + 1, FromHex("#d8d0c0"));
            }
            break;
        case 3:  // dirt and scattered straw
            for (int i = 0; i < 7; ++i) {
                const int x = rng.Range(3, 27), y = rng.Range(3, 29);
                const int len = rng.Range(2, 5);
                Line(p, x, y, x + len, y + rng.Range(-1, 2), i % 2 ? pal.accent[3] : pal.accent[2]);
            }
            break;
        case 4:  // ash with dying embers
            PaintSpecks(p, 0.05f, pal.path[0], pal.path[3], seed + 1u);
            for (int i = 0; i < 4; ++i) p.Set(rng.Range(2, 30), rng.Range(2, 30), pal.accent[2 + i % 2]);
            break;
        default:  // a grassy track
            for (int i = 0; i < 10; ++i) {
                const int x = rng.Range(2, 30), y = rng.Range(4, 30);
                p.Set(x, y, pal.accent[2]);
                p.Set(x, y - 1, pal.accent[3]);
                if (i % 3 == 0) p.Set(x + 1, y - 2, pal.accent[4]);
            }
            PaintSpecks(p, 0.04f, pal.path[0], pal.path[4], seed + 1u);
            break;
    }
    return p;
}

Pixmap DrawExtraFloor(int set, int n) {
    const TilePalette& pal = TilePaletteOf(set);
    Pixmap p(kTile, kTile, pal.grout);
    const std::uint32_t seed = pal.seed + 500u + static_cast<std::uint32_t>(n);
    switch (n) {
        case 0: {  // checker
            SlabStyle style;
            style.checker = true;
            style.spread = 0.16f;
            style.base = 0.62f;
            PaintBricks(p, 0, 0, kTile, kTile, kGrid, pal.floor, pal.grout, style, seed);
            break;
        }
        case 1:  // diamond mosaic with inlaid accent lines
            PaintAll(p, [&](int x, int y) {
                const int u = (x + 8) % 16, v = (y + 8) % 16;
                const int d = std::abs(u - 8) + std::abs(v - 8);
                if (d == 8 || d == 7) return pal.accent[1];
                const bool inner = d < 7;
                float t = inner ? 0.65f : 0.35f;
                if (inner && d < 3) t = 0.9f;
                t += (Hash01(x, y, seed) - 0.5f) * 0.15f;
                return pal.floor.Dithered(t, x, y);
            });
            break;
        case 2:  // medallion: a framed tile with a ring in the accent colour
            PaintAll(p, [&](int x, int y) {
                const int e = std::min({x, y, kTile - 1 - x, kTile - 1 - y});
                if (e == 0) return pal.grout;
                if (e == 1) return pal.wallTop[3];
                if (e == 2) return pal.wallTop[1];
                const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 16.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < 3.0f) return pal.accent[3];
                if (r > 8.0f && r < 10.0f) return pal.accent[r < 9.0f ? 3 : 1];
                if (r >= 10.0f && r < 11.0f) return pal.grout;
                return pal.floor.Dithered(0.5f + (-dx - dy) / 60.0f + (Hash01(x, y, seed) - 0.5f) * 0.12f, x,
                                          y);
            });
            break;
        case 3:  // basket weave: pairs of boards turning every 8 pixels
            PaintAll(p, [&](int x, int y) {
                const int bx = x / 8, by = y / 8, u = x % 8, v = y % 8;
                const bool horizontal = ((bx + by) & 1) == 0;
                const int along = horizontal ? u : v, across = horizontal ? v : u;
                if (across == 0 || across == 4 || (along == 0 && horizontal) || (along == 0 && !horizontal))
                    return pal.grout;
                float t = 0.5f + (Hash01(bx * 2 + (across > 4), by, seed) - 0.5f) * 0.3f;
                if (across == 1 || across == 5) t += 0.2f;
                if (across == 3 || across == 7) t -= 0.2f;
                return pal.floor.Dithered(t, x, y);
            });
            break;
        default: {  // one great slab engraved with a glowing rune
            SlabStyle style;
            style.base = 0.42f;
            style.spread = 0.0f;
            constexpr std::array<Course, 1> kOne = {{{32, 32, 0}}};
            PaintBricks(p, 0, 0, kTile, kTile, kOne, pal.floor, pal.grout, style, seed);
            Rng rng(seed);
            const Point pts[5] = {
                {16, 7}, {rng.Range(8.0f, 12.0f), 16}, {16, 25}, {rng.Range(20.0f, 24.0f), 16}, {16, 7}};
            for (int i = 0; i < 4; ++i) ThickLine(p, pts[i], pts[i + 1], 0.5f, pal.accent[2]);
            ThickLine(p, {16, 10}, {16, 22}, 0.5f, pal.accent[3]);
            p.Set(15, 15, pal.accent[4]);
            p.Set(16, 16, pal.accent[4]);
            break;
        }
    }
    return p;
}

}  // namespace art
