/*
 * Paints small pixel-art symbols by layering flat shapes from back to front, so within a function
 * the later calls cover the earlier ones. Round or curved outlines are tested pixel by pixel in a
 * PaintBox callback that returns kClear outside the shape, while straight-edged parts are filled
 * as polygons and rectangles. Colours come from ramps whose higher entries serve as the lit tones,
 * with light falling from the top left. The functions keep no state between calls and work in
 * proportions of the given size; the coin borrows the star for its emblem.
 */
#include "platform/art/icon_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/art/materials.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Returns a shade offset that is zero at (cx, cy), positive towards the top left and negative
// towards the bottom right. Callers divide k by the radius so the contrast stays the same at any
// size: with k = 0.5 / r the rim at the upper-left diagonal gains about 0.7.
float Lit(int x, int y, float cx, float cy, float k) {
    return (-(x + 0.5f - cx) - (y + 0.5f - cy)) * k;
}

}  // namespace

void DrawCoinFace(Pixmap& p, float cx, float cy, float r) {
    const Ramp& g = MaterialRamp(Material::Gold);
    FillDisc(p, cx, cy, r, g[1]);
    PaintBox(p, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(cx + r) + 1,
             static_cast<int>(cy + r) + 1, [&](int x, int y) {
                 // The inner face is shifted 0.4 px up and left of the rim disc, so the dark rim
                 // shows about 0.8 px wide on the left and 1.6 px on the right, which gives the
                 // coin thickness.
                 const float dx = x + 0.5f - cx + 0.4f, dy = y + 0.5f - cy + 0.4f;
                 if (dx * dx + dy * dy > (r - 1.2f) * (r - 1.2f)) return kClear;
                 return g.Dithered(0.62f + Lit(x, y, cx, cy, 0.5f / r), x, y);
             });
    DrawStar(p, cx, cy, r * 0.45f, r * 0.2f, 4, g[1]);
    p.Set(static_cast<int>(cx - r * 0.55f), static_cast<int>(cy - r * 0.55f), g[4]);
}

void DrawCoinStack(Pixmap& p, float cx, float bottomY, int count, float r) {
    const Ramp& g = MaterialRamp(Material::Gold);
    // Coins are painted from the bottom up, 2 px apart, so each one overlaps the one beneath. With
    // count 3 they sit at bottomY, bottomY - 2 and bottomY - 4, and only the last gets the bright
    // top face. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        const float y = bottomY - static_cast<float>(i) * 2.0f;
        FillEllipse(p, cx, y + 1.0f, r, r * 0.45f, g[1]);
        FillEllipse(p, cx, y, r, r * 0.45f, i == count - 1 ? g[3] : g[2]);
        if (i == count - 1) FillEllipse(p, cx - 0.5f, y - 0.3f, r * 0.6f, r * 0.25f, g[4]);
    }
}

// The girdle lies 0.15 s above the centre and the point a full s below it. For size 20 the gem
// spans 20 px across, from cy - 5.5 down to cy + 10, so it hangs lower than its centre suggests.
void DrawGem(Pixmap& p, float cx, float cy, float size, const Ramp& ramp) {
    const float s = size / 2.0f;
    const Point table[4] = {{cx - s * 0.55f, cy - s * 0.55f},
                            {cx + s * 0.55f, cy - s * 0.55f},
                            {cx + s, cy - s * 0.15f},
                            {cx - s, cy - s * 0.15f}};
    const Point pavilion[3] = {{cx - s, cy - s * 0.15f}, {cx + s, cy - s * 0.15f}, {cx, cy + s}};
    // The whole pavilion is filled dark first; the left and centre wedges then cover their parts,
    // and what stays visible on the right is the shaded third facet.
    FillPolygon(p, pavilion, ramp[1]);
    // Pavilion facets: alternating light and dark wedges towards the point.
    const Point left[3] = {{cx - s, cy - s * 0.15f}, {cx - s * 0.3f, cy - s * 0.15f}, {cx, cy + s}};
    const Point centre[3] = {{cx - s * 0.3f, cy - s * 0.15f}, {cx + s * 0.3f, cy - s * 0.15f}, {cx, cy + s}};
    FillPolygon(p, left, ramp[3]);
    FillPolygon(p, centre, ramp[2]);
    FillPolygon(p, table, ramp[3]);
    const Point top[4] = {{cx - s * 0.3f, cy - s * 0.55f},
                          {cx + s * 0.3f, cy - s * 0.55f},
                          {cx + s * 0.45f, cy - s * 0.15f},
                          {cx - s * 0.45f, cy - s * 0.15f}};
    FillPolygon(p, top, ramp[4]);
    p.Set(static_cast<int>(cx - s * 0.4f), static_cast<int>(cy - s * 0.4f), Rgba{255, 255, 255, 255});
}

void DrawCog(Pixmap& p, float cx, float cy, float r, int teeth, const Ramp& ramp) {
    const float body = r * 0.78f, hole = r * 0.3f;
    PaintBox(p, static_cast<int>(cx - r) - 1, static_cast<int>(cy - r) - 1, static_cast<int>(cx + r) + 2,
             static_cast<int>(cy + r) + 2, [&](int x, int y) {
                 const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                 const float d = std::sqrt(dx * dx + dy * dy);
                 const float a = std::atan2(dy, dx);
                 // The cosine completes one period per tooth, so the outline switches between r
                 // and the body radius. The 0.1 threshold makes teeth slightly narrower than gaps:
                 // with 8 teeth a period is 45°, of which about 21° is tooth. A whole number of
                 // teeth also keeps the pattern continuous where atan2 jumps from π to -π.
                 const float tooth = std::cos(a * static_cast<float>(teeth)) > 0.1f ? r : body;
                 if (d > tooth || d < hole) return kClear;
                 float t = 0.55f + Lit(x, y, cx, cy, 0.6f / r);
                 // Darkens the last pixel of the body in the gaps between teeth, and the next step
                 // does the same around the hole, so both edges read as bevelled.
                 if (d > body - 1.0f && d < body && tooth == body) t -= 0.2f;
                 if (d < hole + 1.2f) t -= 0.25f;
                 return ramp.Dithered(t, x, y);
             });
}

void DrawHeart(Pixmap& p, float cx, float cy, float size, const Ramp& ramp) {
    const float s = size / 2.0f;
    // The size must be above zero because the mapping divides by s. The factor 1.15 fits the
    // curve's widest extent, about ±1.14, into ±s, and the 0.15 shift puts the lower tip, at v =
    // -1, exactly at cy + s.
    PaintBox(p, static_cast<int>(cx - s) - 1, static_cast<int>(cy - s) - 1, static_cast<int>(cx + s) + 2,
             static_cast<int>(cy + s) + 2, [&](int x, int y) {
                 // The classic implicit heart curve, flipped for y pointing down.
                 const float u = (x + 0.5f - cx) / s * 1.15f, v = -(y + 0.5f - cy) / s * 1.15f + 0.15f;
                 const float a = u * u + v * v - 1.0f;
                 if (a * a * a - u * u * v * v * v > 0.0f) return kClear;
                 return ramp.Dithered(0.55f + Lit(x, y, cx, cy, 0.5f / s), x, y);
             });
    FillEllipse(p, cx - s * 0.45f, cy - s * 0.35f, s * 0.22f, s * 0.16f, ramp[4]);
}

void DrawSkull(Pixmap& p, float cx, float cy, float size) {
    const Ramp& bone = MaterialRamp(Material::Bone);
    const float s = size / 2.0f;
    FillEllipse(p, cx, cy - s * 0.15f, s, s * 0.85f, bone[3]);
    FillRect(p, static_cast<int>(cx - s * 0.55f), static_cast<int>(cy + s * 0.4f),
             static_cast<int>(s * 1.1f) + 1, static_cast<int>(s * 0.5f) + 1, bone[2]);
    FillEllipse(p, cx - s * 0.35f, cy - s * 0.45f, s * 0.35f, s * 0.25f, bone[4]);
    // The eye sockets go on after the cranium, the jaw and the forehead highlight, since the jaw
    // and the highlight would otherwise cover parts of them.
    FillEllipse(p, cx - s * 0.38f, cy + s * 0.02f, s * 0.25f, s * 0.24f, bone[0]);
    FillEllipse(p, cx + s * 0.38f, cy + s * 0.02f, s * 0.25f, s * 0.24f, bone[0]);
    p.Set(static_cast<int>(cx), static_cast<int>(cy + s * 0.35f), bone[1]);
    // Three tooth gaps at -0.4, 0 and 0.4 of the half size. The bound is 0.41 so that rounding in
    // the repeated float addition can't drop the last one.
    for (float tx = -0.4f; tx <= 0.41f; tx += 0.4f)
        p.Set(static_cast<int>(cx + s * tx), static_cast<int>(cy + s * 0.75f), bone[0]);
}

void DrawArrowUp(Pixmap& p, float cx, float cy, float size, const Ramp& ramp) {
    const float h = size / 2.0f;
    const Point head[3] = {{cx, cy - h}, {cx + h * 0.85f, cy - h * 0.05f}, {cx - h * 0.85f, cy - h * 0.05f}};
    FillPolygon(p, head, ramp[3]);
    // The shaft starts 0.05 h above the base of the head, so the two overlap and no gap opens when
    // the coordinates are truncated to whole pixels.
    FillRect(p, static_cast<int>(cx - h * 0.35f), static_cast<int>(cy - h * 0.1f),
             static_cast<int>(h * 0.7f) + 1, static_cast<int>(h * 1.1f), ramp[2]);
    Line(p, static_cast<int>(cx), static_cast<int>(cy - h + 1), static_cast<int>(cx - h * 0.6f),
         static_cast<int>(cy - h * 0.2f), ramp[4]);
}

void DrawStar(Pixmap& p, float cx, float cy, float rOuter, float rInner, int points, Rgba c, float turn) {
    std::array<Point, 24> pts{};
    // The clamp to 3–12 points bounds n at 24, the size of pts; raising the limit needs a larger
    // array.
    const int n = std::clamp(points, 3, 12) * 2;
    for (int i = 0; i < n; ++i) {
        // Vertices alternate between the outer and inner radius in steps of π / points, 36° for
        // five points. Since y grows downwards, starting at -π/2 puts the first point straight up
        // when turn is 0.
        const float a = turn - kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(n / 2);
        const float r = (i % 2 == 0) ? rOuter : rInner;
        pts[static_cast<std::size_t>(i)] = {cx + std::cos(a) * r, cy + std::sin(a) * r};
    }
    FillPolygon(p, std::span<const Point>(pts.data(), static_cast<std::size_t>(n)), c);
}

void DrawRuneGlyph(Pixmap& p, float cx, float cy, float size, int n, Rgba c) {
    const float h = size / 2.0f, w = size * 0.3f;
    // Glyphs are described in units where x = ±1 is 0.3 of the size and y = ±1 is half of it, with
    // y pointing down. For size 20, (1, -1) lands 6 px right of and 10 px above the centre.
    auto seg = [&](float x0, float y0, float x1, float y1) {
        ThickLine(p, {cx + x0 * w, cy + y0 * h}, {cx + x1 * w, cy + y1 * h}, 0.7f, c);
    };
    seg(0, -1, 0, 1);  // every glyph has a stave
    // The double remainder maps negative n into 0–4 as well: -1 gives 4, where a plain % would
    // give -1.
    switch (((n % 5) + 5) % 5) {
        case 0:
            seg(0, -0.4f, 1, -1);
            seg(0, 0, 1, -0.5f);
            break;  // a branch pair
        case 1:
            seg(0, -1, 1, -0.4f);
            seg(1, -0.4f, 0, 0.2f);
            break;  // a hook
        case 2:
            seg(-1, -0.6f, 1, 0.2f);
            seg(1, -0.6f, -1, 0.2f);
            break;  // a cross over the stave
        case 3:
            seg(0, -0.2f, 1, 0.6f);
            seg(0, -0.2f, -1, 0.6f);
            break;  // an arrow
        default:
            seg(-1, -1, 0, -0.3f);
            seg(0, -0.3f, 1, -1);
            seg(-0.8f, 0.5f, 0.8f, 0.5f);
            break;
    }
}

void DrawBlade(Pixmap& p, Point from, Point to, float width, const Ramp& metal, const Ramp& hilt) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A shorter blade is skipped, which also keeps the division below away from a zero length.
    if (len < 1.0f) return;
    const float ux = dx / len, uy = dy / len;
    const float guardT = len * 0.24f;
    PaintBox(p, 0, 0, p.width, p.height, [&](int x, int y) {
        const float px = x + 0.5f - from.x, py = y + 0.5f - from.y;
        // Projects the pixel onto the sword's own axes, so one set of tests works for any
        // direction. For a length of 50 the guard is at t = 12 and the blade runs from 13 to 50.
        const float t = px * ux + py * uy, d = px * uy - py * ux;  // d > 0 on the left of the direction
        if (t < 0.0f || t > len) return kClear;
        if (t > guardT + 1.0f) {
            // `width` is a half-width; the blade holds it until the last two widths of its length,
            // then narrows linearly to the tip.
            const float w = width * std::min(1.0f, (len - t) / (width * 2.0f));
            if (std::fabs(d) > w) return kClear;
            return metal.At(d > 0 ? 0.8f : 0.4f);
        }
        if (std::fabs(t - guardT) < 1.0f && std::fabs(d) < width * 2.6f) return hilt.At(0.6f);
        if (std::fabs(d) < width * 0.6f) return hilt.At(std::fmod(t, 2.0f) < 1.0f ? 0.3f : 0.5f);
        return kClear;
    });
}

void DrawTablet(Pixmap& p, float cx, float cy, float w, float h, const Ramp& ramp) {
    const float rx = w / 2.0f, ry = h / 2.0f, corner = std::min(rx, ry) * 0.45f;
    PaintBox(p, static_cast<int>(cx - rx), static_cast<int>(cy - ry), static_cast<int>(cx + rx) + 1,
             static_cast<int>(cy + ry) + 1, [&](int x, int y) {
                 // Both offsets are positive only inside the four corner squares, where the
                 // distance test rounds the corner. Along the straight sides the next test alone
                 // decides.
                 const float ax = std::fabs(x + 0.5f - cx) - (rx - corner),
                             ay = std::fabs(y + 0.5f - cy) - (ry - corner);
                 if (ax > 0 && ay > 0 && ax * ax + ay * ay > corner * corner) return kClear;
                 if (std::fabs(x + 0.5f - cx) > rx || std::fabs(y + 0.5f - cy) > ry) return kClear;
                 return ramp.Dithered(0.5f + Lit(x, y, cx, cy, 0.5f / std::max(rx, ry)), x, y);
             });
}

}  // namespace art
