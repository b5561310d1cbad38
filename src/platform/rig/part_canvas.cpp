/*
 * Draws into a pixmap while callers use character coordinates with y up. Whole-pixel calls convert
 * through ToPixel, which also tells them to drop what falls outside, and shapes with fractional
 * coordinates go through ToPoint before the art functions fill them. The two origin fields fix
 * that mapping, and ToSprite uses it once more to turn the anchor into a pivot.
 */
#include "platform/rig/part_canvas.h"

#include <vector>

#include "platform/art/filters.h"

namespace rig {

// The margin is added on both sides. For x -3..3, y 0..9 and margin 2 the pixmap is 11 by 14, with
// character pixel (0, 0) in column 5, row 11.
PartCanvas::PartCanvas(int xMin, int yMin, int xMax, int yMax, Px anchor, int margin)
    : m_pixels(xMax - xMin + 1 + 2 * margin, yMax - yMin + 1 + 2 * margin),
      m_originX(margin - xMin),
      m_originY(margin + yMax),
      m_anchor(anchor) {}

bool PartCanvas::ToPixel(int x, int y, int& px, int& py) const {
    px = m_originX + x;
    py = m_originY - y;
    return m_pixels.Contains(px, py);
}

art::Point PartCanvas::ToPoint(Px p) const {
    // Pixel (x, y) spans x..x+1 upwards from y; in the pixmap that row's top
    // edge is at originY - y, so a height h maps to originY + 1 - h.
    return {static_cast<float>(m_originX) + p.x, static_cast<float>(m_originY + 1) - p.y};
}

void PartCanvas::Set(int x, int y, art::Rgba c) {
    int px, py;
    if (ToPixel(x, y, px, py)) m_pixels.Set(px, py, c);
}

void PartCanvas::Blend(int x, int y, art::Rgba c) {
    int px, py;
    if (ToPixel(x, y, px, py)) m_pixels.Blend(px, py, c);
}

art::Rgba PartCanvas::Get(int x, int y) const {
    int px, py;
    return ToPixel(x, y, px, py) ? m_pixels.Get(px, py) : art::kClear;
}

void PartCanvas::Rect(int x0, int y0, int x1, int y1, art::Rgba c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void PartCanvas::Ellipse(Px centre, float rx, float ry, art::Rgba c) {
    const art::Point p = ToPoint(centre);
    art::FillEllipse(m_pixels, p.x, p.y, rx, ry, c);
}

void PartCanvas::Disc(Px centre, float r, art::Rgba c) {
    const art::Point p = ToPoint(centre);
    art::FillDisc(m_pixels, p.x, p.y, r, c);
}

void PartCanvas::Polygon(std::span<const Px> points, art::Rgba c) {
    std::vector<art::Point> converted;
    converted.reserve(points.size());
    for (Px p : points) converted.push_back(ToPoint(p));
    art::FillPolygon(m_pixels, converted, c);
}

void PartCanvas::Stroke(Px a, Px b, float radius, art::Rgba c) {
    art::ThickLine(m_pixels, ToPoint(a), ToPoint(b), radius, c);
}

void PartCanvas::Clear(int x0, int y0, int x1, int y1) {
    Rect(x0, y0, x1, y1, art::kClear);
}

void PartCanvas::Outline(art::Rgba c) {
    art::Outline(m_pixels, c);
}

void PartCanvas::Glow(art::Rgba c, float radius) {
    art::Glow(m_pixels, c, radius);
}

// Lines up character (0, 0) of both canvases; m_anchor plays no part. With origin columns 5 and 3,
// the other picture is shifted 2 to the right.
void PartCanvas::Stamp(const PartCanvas& other) {
    m_pixels.Blit(other.m_pixels, m_originX - other.m_originX, m_originY - other.m_originY);
}

art::Sprite PartCanvas::ToSprite(std::string key, bool mirrored) const {
    const float w = static_cast<float>(m_pixels.width);
    const float h = static_cast<float>(m_pixels.height);
    const art::Point a = ToPoint(m_anchor);
    float pivotX = a.x / w;
    // The pivot is a fraction of the height measured from the bottom, while a.y counts down from
    // the top: height 14 and a.y 12 give 2/14.
    const float pivotY = (h - a.y) / h;
    if (mirrored) {
        pivotX = 1.0f - pivotX;
        return art::WorldSprite(std::move(key), m_pixels.FlippedX(), pivotX, pivotY);
    }
    return art::WorldSprite(std::move(key), m_pixels, pivotX, pivotY);
}

}  // namespace rig
