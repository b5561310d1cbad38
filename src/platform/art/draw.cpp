/*
 * Turns geometry into blended pixels in two ways. FillRect and Line walk whole-number coordinates
 * and blend directly, with StrokeRect built from Line. The round shapes, the capsule and the
 * polygon work out a bounding box and let PaintBox ask a small lambda for each pixel's colour,
 * where kClear leaves the pixel alone. The lambdas add 0.5 to test the pixel's centre, and the
 * boxes round outwards, which costs a few useless tests but cuts nothing off.
 */
#include "platform/art/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

void FillRect(Pixmap& p, int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(y, 0); j < std::min(y + h, p.height); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, p.width); ++i) p.Blend(i, j, c);
}

void StrokeRect(Pixmap& p, int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    Line(p, x, y, x + w - 1, y, c);
    if (h > 1) Line(p, x, y + h - 1, x + w - 1, y + h - 1, c);
    // The sides leave out the corner pixels, which would otherwise be blended twice and look
    // denser in a translucent colour. At w = 1 both sides are the same column, so only one is
    // drawn.
    if (h > 2) {
        Line(p, x, y + 1, x, y + h - 2, c);
        if (w > 1) Line(p, x + w - 1, y + 1, x + w - 1, y + h - 2, c);
    }
}

void Line(Pixmap& p, int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // err balances progress along x against progress along y, with dy kept negative. From (0, 0)
    // to (3, 1) it starts at 3 − 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1); at (1,
    // 0) e2 is 2, which passes both tests and gives the diagonal step.
    int err = dx + dy;
    for (;;) {
        p.Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

float SegmentDistance(float x, float y, Point a, Point b) {
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float len2 = vx * vx + vy * vy;
    // t is the position of the nearest point along a–b, and clamping it gives ThickLine its round
    // ends. When a equals b, t stays 0 and the distance is to that one point.
    float t = len2 > 0.0f ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = x - (a.x + vx * t), dy = y - (a.y + vy * t);
    return std::sqrt(dx * dx + dy * dy);
}

void ThickLine(Pixmap& p, Point a, Point b, float radius, Rgba c) {
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - radius));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + radius)) + 1;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - radius));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + radius)) + 1;
    PaintBox(p, x0, y0, x1, y1,
             [&](int x, int y) { return SegmentDistance(x + 0.5f, y + 0.5f, a, b) <= radius ? c : kClear; });
}

void FillEllipse(Pixmap& p, float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx)) + 1;
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry)) + 1;
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        return dx * dx + dy * dy <= 1.0f ? c : kClear;
    });
}

void FillDisc(Pixmap& p, float cx, float cy, float r, Rgba c) {
    FillEllipse(p, cx, cy, r, r, c);
}

void FillRing(Pixmap& p, float cx, float cy, float rOuter, float rInner, Rgba c) {
    const int x0 = static_cast<int>(std::floor(cx - rOuter)),
              x1 = static_cast<int>(std::ceil(cx + rOuter)) + 1;
    const int y0 = static_cast<int>(std::floor(cy - rOuter)),
              y1 = static_cast<int>(std::ceil(cy + rOuter)) + 1;
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        const float d2 = dx * dx + dy * dy;
        // Comparing squares saves a root but loses rInner's sign: −2 would cut the same hole as 2.
        return d2 <= rOuter * rOuter && d2 >= rInner * rInner ? c : kClear;
    });
}

void FillLight(Pixmap& p, float cx, float cy, float r, Rgba c) {
    if (r <= 0.0f || c.a == 0) return;
    const int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r)) + 1;
    const int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r)) + 1;
    PaintBox(p, x0, y0, x1, y1, [&](int x, int y) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        // At half the radius t is 0.5, so a colour of alpha 200 is blended at 200 × 0.25 = 50.
        const float t = 1.0f - std::sqrt(dx * dx + dy * dy) / r;
        if (t <= 0.0f) return kClear;
        // Squared, so the light also ends with no slope: no ring where it stops.
        return WithAlpha(c, static_cast<std::uint8_t>(std::lround(c.a * t * t)));
    });
}

bool InPolygon(std::span<const Point> pts, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Each edge crossed to the right of the point flips the answer. Horizontal edges fail the
        // y test, so the division never meets b.y − a.y = 0.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void FillPolygon(Pixmap& p, std::span<const Point> pts, Rgba c) {
    if (pts.size() < 3) return;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Point& q : pts) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    PaintBox(p, static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
             static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1,
             [&](int x, int y) { return InPolygon(pts, x + 0.5f, y + 0.5f) ? c : kClear; });
}

}  // namespace art
