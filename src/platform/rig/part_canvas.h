#pragma once
/// A picture of one character part, drawn in character space.
///
/// Why a canvas of its own: every part of the rig hangs from an anchor (a leg
/// from its hip, an arm from its shoulder, a sword from its grip) and turns
/// about it, so each part is easiest drawn with the anchor at the origin,
/// x to the right and y *up*, in whole pixels: pixel (x, y) covers x..x+1,
/// y..y+1. The canvas maps that onto a pixmap (y down) with a transparent
/// margin for the outline, and the finished sprite's pivot is the anchor.

#include <span>
#include <string>

#include "platform/art/draw.h"
#include "platform/art/pixmap.h"
#include "platform/art/sprite.h"

namespace rig {

/// A point in character space, pixels, y up.
struct Px {
    float x = 0.0f;  ///< pixels, right
    float y = 0.0f;  ///< pixels, up
};

class PartCanvas {
public:
    /// A canvas covering pixels xMin..xMax, yMin..yMax (inclusive) plus a
    /// margin; `anchor` is the part's pivot (the origin unless it sits in the
    /// middle of a pixel, as an arm's shoulder does).
    PartCanvas(int xMin, int yMin, int xMax, int yMax, Px anchor = {}, int margin = 2);

    void Set(int x, int y, art::Rgba c);
    void Blend(int x, int y, art::Rgba c);
    art::Rgba Get(int x, int y) const;
    /// Every pixel x0..x1, y0..y1 (inclusive, any order).
    void Rect(int x0, int y0, int x1, int y1, art::Rgba c);
    void HLine(int x0, int x1, int y, art::Rgba c) { Rect(x0, y, x1, y, c); }
    void VLine(int x, int y0, int y1, art::Rgba c) { Rect(x, y0, x, y1, c); }
    /// Pixels whose centre lies inside the ellipse (centre and radii in pixels).
    void Ellipse(Px centre, float rx, float ry, art::Rgba c);
    void Disc(Px centre, float r, art::Rgba c);
    void Polygon(std::span<const Px> points, art::Rgba c);
    /// A capsule along a–b.
    void Stroke(Px a, Px b, float radius, art::Rgba c);
    /// Makes x0..x1, y0..y1 transparent again (carves gaps and eye slits).
    void Clear(int x0, int y0, int x1, int y1);
    /// Recolours every visible pixel through f(x, y, colour), x and y in character space.
    template <class F>
    void Recolor(F&& f) {
        for (int py = 0; py < m_pixels.height; ++py)
            for (int px = 0; px < m_pixels.width; ++px) {
                art::Rgba c = m_pixels.Get(px, py);
                if (c.a == 0) continue;
                m_pixels.Set(px, py, f(px - m_originX, m_originY - py, c));
            }
    }

    /// The dark one-pixel outline that holds every part together on any floor.
    void Outline(art::Rgba c);
    /// A soft halo of colour c behind the picture (the glow of magic and legendary gear).
    void Glow(art::Rgba c, float radius);
    /// Adds another canvas's pixels on top, aligned by their anchors.
    void Stamp(const PartCanvas& other);

    const art::Pixmap& pixels() const { return m_pixels; }
    /// The finished sprite, pivoted on the anchor; mirrored left to right on request.
    art::Sprite ToSprite(std::string key, bool mirrored = false) const;

private:
    bool ToPixel(int x, int y, int& px, int& py) const;
    art::Point ToPoint(Px p) const;

    art::Pixmap m_pixels;
    int m_originX;  // pixmap column of character x = 0
    int m_originY;  // pixmap row of character y = 0
    Px m_anchor;
};

/// The outline colour of every character part: a warm near-black.
inline constexpr art::Rgba kOutline{28, 20, 30, 255};

}  // namespace rig
