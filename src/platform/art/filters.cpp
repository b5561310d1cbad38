/*
 * Adds edges, light, halos and shadows to a finished picture by looking at which of its pixels are
 * solid. The outline and edge filters read from a copy while writing to the picture, so their own
 * output cannot feed back into the result. Glow and DropShadow instead paint a separate layer from
 * the solid shape and pass it to Underlay, which puts it behind the picture. The size never
 * changes, so whatever would fall outside the picture is lost, and the artwork needs a margin for
 * these effects.
 */
#include "platform/art/filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// Half of the alpha range: fainter pixels, such as a glow, count as empty when shapes are traced.
constexpr std::uint8_t kSolid = 128;

// Checks no bounds itself; the filters also ask about positions just outside the picture and rely
// on Get to answer for those.
bool Solid(const Pixmap& p, int x, int y) {
    return p.Get(x, y).a >= kSolid;
}

}  // namespace

void Outline(Pixmap& p, Rgba c, bool diagonal) {
    const Pixmap src = p;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (Solid(src, x, y)) continue;
            bool touch =
                Solid(src, x - 1, y) || Solid(src, x + 1, y) || Solid(src, x, y - 1) || Solid(src, x, y + 1);
            if (!touch && diagonal)
                touch = Solid(src, x - 1, y - 1) || Solid(src, x + 1, y - 1) || Solid(src, x - 1, y + 1) ||
                        Solid(src, x + 1, y + 1);
            if (touch) p.Blend(x, y, c);  // a soft glow under a translucent outline stays visible
        }
}

void SelectiveOutline(Pixmap& p, float darken) {
    const Pixmap src = p;
    static constexpr int kDx[4] = {1, -1, 0, 0};
    static constexpr int kDy[4] = {0, 0, 1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (Solid(src, x, y)) continue;
            // The first solid neighbour in the order right, left, below, above supplies the
            // colour, so the outline follows the material next to it. Set then replaces the pixel
            // opaquely, including any faint glow that was there.
            for (int k = 0; k < 4; ++k) {
                Rgba n = src.Get(x + kDx[k], y + kDy[k]);
                if (n.a < kSolid) continue;
                p.Set(x, y, WithAlpha(Shade(n, -darken), 255));
                break;
            }
        }
}

void EdgeShade(Pixmap& p, float light, float dark, int depth) {
    const Pixmap src = p;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            Rgba c = src.Get(x, y);
            if (c.a < kSolid) continue;
            // Light comes from the upper left. A pixel that is both lit and in shadow, as in a
            // line one pixel wide at depth 1, keeps its colour, which stops thin parts from being
            // shaded twice.
            const bool lit = !Solid(src, x - depth, y) || !Solid(src, x, y - depth);
            const bool shadow = !Solid(src, x + depth, y) || !Solid(src, x, y + depth);
            if (lit && !shadow && light != 0.0f) p.Set(x, y, Shade(c, light));
            if (shadow && !lit && dark != 0.0f) p.Set(x, y, Shade(c, -dark));
        }
}

void Glow(Pixmap& p, Rgba c, float radius) {
    // Distance to the nearest solid pixel by a two-pass chamfer sweep (steps of
    // 1 and √2), which is all a soft halo of a few pixels needs.
    const int w = p.width, h = p.height;
    constexpr float kFar = 1e6f, kDiag = 1.41421356f;
    std::vector<float> dist(static_cast<std::size_t>(w) * h, kFar);
    auto at = [&](int x, int y) -> float& { return dist[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Solid(p, x, y)) at(x, y) = 0.0f;
    // The first pass carries distances right and down, the second left and up. Each reads only
    // neighbours it has already visited, so the scan directions must stay opposite.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& d = at(x, y);
            if (x > 0) d = std::min(d, at(x - 1, y) + 1.0f);
            if (y > 0) d = std::min(d, at(x, y - 1) + 1.0f);
            if (x > 0 && y > 0) d = std::min(d, at(x - 1, y - 1) + kDiag);
            if (x + 1 < w && y > 0) d = std::min(d, at(x + 1, y - 1) + kDiag);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& d = at(x, y);
            if (x + 1 < w) d = std::min(d, at(x + 1, y) + 1.0f);
            if (y + 1 < h) d = std::min(d, at(x, y + 1) + 1.0f);
            if (x + 1 < w && y + 1 < h) d = std::min(d, at(x + 1, y + 1) + kDiag);
            if (x > 0 && y + 1 < h) d = std::min(d, at(x - 1, y + 1) + kDiag);
        }
    Pixmap halo(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = at(x, y);
            if (d <= 0.0f || d > radius) continue;
            // Pixels touching the shape get the full alpha. With radius 3, distances 1, 2 and 3
            // give 1, 2/3 and 1/3. A radius of 0 never gets here, as the test above skips every
            // pixel.
            const float f = 1.0f - (d - 1.0f) / radius;
            halo.Set(x, y, WithAlpha(c, static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * c.a)));
        }
    Underlay(p, halo);
}

void DropShadow(Pixmap& p, int dx, int dy, Rgba c) {
    Pixmap shadow(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Solid(p, x - dx, y - dy)) shadow.Set(x, y, c);
    Underlay(p, shadow);
}

void ScaleAlpha(Pixmap& p, float factor) {
    // Limits the filter to fading, and keeps the rounded product within a byte.
    factor = std::clamp(factor, 0.0f, 1.0f);
    for (std::size_t i = 3; i < p.rgba.size(); i += 4)
        p.rgba[i] = static_cast<std::uint8_t>(std::lround(p.rgba[i] * factor));
}

void Underlay(Pixmap& p, const Pixmap& under) {
    Pixmap out = under;
    // A layer of another size is first cropped or padded to match p, aligned at the top left, so p
    // keeps its dimensions.
    if (out.width != p.width || out.height != p.height) {
        Pixmap sized(p.width, p.height);
        sized.Blit(under, 0, 0);
        out = std::move(sized);
    }
    out.Blit(p, 0, 0);
    p = std::move(out);
}

}  // namespace art
