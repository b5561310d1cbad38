/*
 * Maps pixels to the brick, slab or cell they fall in, together with the position inside it.
 * Floor-style division and modulo carry the layouts across negative coordinates and period edges
 * without a break. Bricks and slabs are looked up directly from the caller's lists, while cells
 * need a site pattern generated once from a seed and then queried per pixel.
 */
#include "platform/art/pattern.h"

#include <algorithm>
#include <cmath>

#include "platform/art/noise.h"

namespace art {
namespace {

// Rounds towards minus infinity for positive b, where plain division rounds towards zero: -1 by 8
// gives -1, not 0. Otherwise the bricks on both sides of zero would share an index.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int Mod(int a, int b) {
    return ((a % b) + b) % b;
}

}  // namespace

BrickHit BrickAt(int x, int y, std::span<const Course> courses, int period) {
    BrickHit hit;
    if (courses.empty()) return hit;
    int total = 0;
    for (const Course& c : courses) total += c.height;
    int yy = Mod(y, total);
    int row = 0;
    // Walks down the courses, using up yy. It stops inside the list because yy starts below the
    // sum of the heights, which must be positive.
    while (yy >= courses[static_cast<std::size_t>(row)].height) {
        yy -= courses[static_cast<std::size_t>(row)].height;
        ++row;
    }
    const Course& c = courses[static_cast<std::size_t>(row)];
    const int rel = x - c.offset;
    // Bricks per period, at least 1 even when a brick is longer than the period. With period 32
    // and length 8, index 4 wraps back to 0.
    const int perRow = period > 0 ? std::max(period / c.length, 1) : 0;
    // Counts rows on through vertical repeats: with two courses of height 4, y = 9 gives row 2. A
    // positive period folds this back to the course index below.
    hit.row = row + FloorDiv(y, total) * static_cast<int>(courses.size());
    hit.index = perRow > 0 ? Mod(FloorDiv(rel, c.length), perRow) : FloorDiv(rel, c.length);
    hit.u = Mod(rel, c.length);
    hit.v = yy;
    hit.w = c.length;
    hit.h = c.height;
    if (period > 0) hit.row = Mod(hit.row, static_cast<int>(courses.size()));
    return hit;
}

BrickHit SlabAt(int x, int y, std::span<const Slab> slabs, int period) {
    BrickHit hit;
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const Slab& s = slabs[i];
        // Measuring from the slab's corner modulo the period handles slabs that cross an edge: for
        // x = 28, w = 8 and period 32, pixel 2 gives u = 6 and is a hit.
        const int u = Mod(x - s.x, period), v = Mod(y - s.y, period);
        if (u < s.w && v < s.h) {
            hit.row = static_cast<int>(i);
            hit.index = static_cast<int>(i);
            hit.u = u;
            hit.v = v;
            hit.w = s.w;
            hit.h = s.h;
            return hit;
        }
    }
    return hit;
}

CellPattern MakeCells(int count, int period, std::uint32_t seed, float jitter) {
    CellPattern cells;
    cells.period = period;
    // The grid is square, so the number of sites is a rounded square, not exactly count: 12 gives
    // 3×3 = 9 and 13 gives 4×4 = 16.
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<float>(count)))));
    const float step = static_cast<float>(period) / static_cast<float>(side);
    Rng rng(seed);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            // Odd rows shift half a cell so the grid does not show through.
            const float ox = (j % 2) * 0.5f * step;
            const float x =
                (static_cast<float>(i) + 0.5f) * step + ox + rng.Range(-0.5f, 0.5f) * step * jitter;
            const float y = (static_cast<float>(j) + 0.5f) * step + rng.Range(-0.5f, 0.5f) * step * jitter;
            // The half-cell shift can push x past the right edge, so it is wrapped. With jitter up
            // to 1, y stays inside its own row and needs no wrap.
            cells.sites.push_back({std::fmod(x + static_cast<float>(period), static_cast<float>(period)), y});
        }
    return cells;
}

CellHit CellAt(int x, int y, const CellPattern& cells) {
    CellHit hit;
    hit.d1 = hit.d2 = 1e9f;
    // Wrap the pixel into the base square first: one ring of neighbouring
    // copies of the sites is then always enough.
    const int period = std::max(cells.period, 1);
    const float px = static_cast<float>(Mod(x, period)) + 0.5f,
                py = static_cast<float>(Mod(y, period)) + 0.5f;
    const float per = static_cast<float>(period);
    // Tests nine copies of each site so that cells continue across the edges. Copies of one site
    // also compete for second place, so even a single site yields a usable border distance.
    for (std::size_t i = 0; i < cells.sites.size(); ++i) {
        const Point& s = cells.sites[i];
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                const float dx = px - (s.x + static_cast<float>(ox) * per);
                const float dy = py - (s.y + static_cast<float>(oy) * per);
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < hit.d1) {
                    // The former nearest distance moves to second place before it is overwritten.
                    hit.d2 = hit.d1;
                    hit.d1 = d;
                    hit.id = static_cast<int>(i);
                    hit.dx = dx;
                    hit.dy = dy;
                } else if (d < hit.d2) {
                    hit.d2 = d;
                }
            }
    }
    return hit;
}

}  // namespace art
