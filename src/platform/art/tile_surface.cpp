/*
 * Paints stone surfaces pixel by pixel and adds wear on top. The brick, slab and cobble painters
 * ask a pattern lookup which stone a pixel belongs to, then turn a brightness value into a
 * dithered ramp shade; bricks and slabs share ShadeBrick for that. Cracks, specks and row grading
 * change pixels already there, so they belong after the base surface.
 */
#include "platform/art/tile_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/art/noise.h"

namespace art {

namespace {

Rgba ShadeBrick(const BrickHit& b, int x, int y, const Ramp& ramp, Rgba grout, const SlabStyle& style,
                std::uint32_t seed) {
    if (b.u == 0 || b.v == 0) return grout;
    // With a hash from 0 to 1 this shifts the brick by at most spread either way; index and row
    // choose the value, so its pixels agree.
    float t = style.base + (Hash01(b.index, b.row, seed) - 0.5f) * 2.0f * style.spread;
    if (style.checker && ((b.index + b.row) & 1)) t -= style.spread * 1.5f;
    // The noise lattice must fit the tile a whole number of times to stay seamless.
    const int period = std::max(1, static_cast<int>(std::lround(kTile * style.grainScale)));
    const float scale = static_cast<float>(period) / kTile;
    t += (Fbm(x * scale, y * scale, 2, seed + 7u, period) - 0.5f) * style.grain * 2.0f;
    if (b.u == 1 || b.v == 1) t += style.bevel;
    if (b.u == b.w - 1 || b.v == b.h - 1) t -= style.bevel;
    return ramp.Dithered(t, x, y);
}

}  // namespace

void PaintBricks(Pixmap& p, int x0, int y0, int x1, int y1, std::span<const Course> courses, const Ramp& ramp,
                 Rgba grout, const SlabStyle& style, std::uint32_t seed) {
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        return ShadeBrick(BrickAt(x, y - y0, courses, kTile), x, y, ramp, grout, style, seed);
    });
}

void PaintSlabs(Pixmap& p, int x0, int y0, int x1, int y1, std::span<const Slab> slabs, const Ramp& ramp,
                Rgba grout, const SlabStyle& style, std::uint32_t seed) {
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        const BrickHit b = SlabAt(x, y - y0, slabs, kTile);
        return b.w == 0 ? grout : ShadeBrick(b, x, y, ramp, grout, style, seed);
    });
}

void PaintCobbles(Pixmap& p, int x0, int y0, int x1, int y1, const CellPattern& cells, const Ramp& ramp,
                  Rgba grout, float joint, float dome, std::uint32_t seed) {
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        const CellHit c = CellAt(x, y, cells);
        const float edge = c.Edge();
        if (edge < joint) return grout;
        float t = 0.5f + (Hash01(c.id, 17, seed) - 0.5f) * 0.45f;
        // Light from the top left: the upper-left part of a stone faces the light.
        const float r = std::max(c.d1, 1.0f);
        t += (-c.dx - c.dy) / (r + 4.0f) * dome;
        // Subtracting -0.15 brightens the upper-left rim, while the lower-right rim darkens by
        // 0.3.
        if (edge < joint + 1.0f) t -= (c.dx + c.dy > 0 ? 0.3f : -0.15f);
        t += (Hash01(x, y, seed + 3u) - 0.5f) * 0.12f;
        return ramp.Dithered(t, x, y);
    });
}

void PaintCrack(Pixmap& p, int x, int y, int length, Rgba dark, Rgba light, std::uint32_t seed, int margin) {
    Rng rng(seed);
    int dx = rng.Chance(0.5f) ? 1 : -1;
    int dy = rng.Chance(0.5f) ? 1 : -1;
    for (int i = 0; i < length; ++i) {
        if (x < margin || y < margin || x >= p.width - margin || y >= p.height - margin) break;
        p.Blend(x, y, dark);
        p.Blend(x + 1, y + 1, WithAlpha(light, dark.a / 2));
        if (rng.Chance(0.55f)) x += dx;
        if (rng.Chance(0.55f)) y += dy;
        // Only dx can flip; dy keeps its sign, so the crack wanders sideways but does not turn
        // back vertically.
        if (rng.Chance(0.15f)) dx = -dx;
    }
}

void PaintSpecks(Pixmap& p, float density, Rgba a, Rgba b, std::uint32_t seed) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // One hash decides both colours: with density 0.1, values below 0.05 take a and the
            // rest below 0.1 take b.
            const float h = Hash01(x, y, seed);
            if (h < density * 0.5f)
                p.Blend(x, y, a);
            else if (h < density)
                p.Blend(x, y, b);
        }
}

void GradeRows(Pixmap& p, int y0, int y1, float from, float to) {
    for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y) {
        // Measured over the unclipped range, so a band partly outside the pixmap keeps its slope.
        // A single row would divide by zero, so it takes the value of from.
        const float f = y1 - 1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - 1 - y0) : 0.0f;
        const float amount = from + (to - from) * f;
        if (std::fabs(amount) < 0.01f) continue;
        for (int x = 0; x < p.width; ++x) {
            Rgba c = p.Get(x, y);
            if (c.a) p.Set(x, y, Shade(c, amount));
        }
    }
}

}  // namespace art
