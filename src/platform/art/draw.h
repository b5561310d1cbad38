#pragma once
/// Shape drawing on a Pixmap: rectangles, lines, discs, rings, ellipses and
/// polygons, all blended source-over and clipped at the picture's edges.
///
/// Round shapes take real centres and radii and test pixel centres, so a disc
/// of radius 4.5 at (8, 8) covers the same pixels on every run; pixel art wants
/// hard edges, so nothing here anti-aliases.

#include <span>

#include "platform/art/pixmap.h"

namespace art {

/// A point in pixel coordinates (x right, y down); pixel (i, j) spans i..i+1, j..j+1.
struct Point {
    float x = 0.0f;  ///< pixels
    float y = 0.0f;  ///< pixels
};

/// Fills the w × h rectangle whose top-left pixel is (x, y).
void FillRect(Pixmap& p, int x, int y, int w, int h, Rgba c);
/// The one-pixel border of the same rectangle.
void StrokeRect(Pixmap& p, int x, int y, int w, int h, Rgba c);
/// A one-pixel Bresenham line, both end pixels included.
void Line(Pixmap& p, int x0, int y0, int x1, int y1, Rgba c);
/// A capsule: every pixel whose centre lies within `radius` of the segment.
void ThickLine(Pixmap& p, Point a, Point b, float radius, Rgba c);
/// Pixels whose centre lies within r of (cx, cy).
void FillDisc(Pixmap& p, float cx, float cy, float r, Rgba c);
/// Pixels whose centre lies between rInner and rOuter from (cx, cy).
void FillRing(Pixmap& p, float cx, float cy, float rOuter, float rInner, Rgba c);
/// An axis-aligned ellipse with radii rx, ry.
void FillEllipse(Pixmap& p, float cx, float cy, float rx, float ry, Rgba c);
/// A polygon (convex or not, even-odd rule) tested at pixel centres.
void FillPolygon(Pixmap& p, std::span<const Point> points, Rgba c);
/// The light of a fire or a spell on what is around it: c at its own alpha in
/// the centre, fading smoothly to nothing at radius r. A light is the one thing
/// here with no edge: a disc of light would draw a rim where none is.
void FillLight(Pixmap& p, float cx, float cy, float r, Rgba c);

/// Even-odd point-in-polygon test.
bool InPolygon(std::span<const Point> points, float x, float y);
/// Distance from (x, y) to the segment a–b.
float SegmentDistance(float x, float y, Point a, Point b);

/// Calls shader(x, y) for every pixel of the box x0 ≤ x < x1, y0 ≤ y < y1
/// (clipped) and blends the colour it returns; alpha 0 leaves the pixel alone.
template <class Shader>
void PaintBox(Pixmap& p, int x0, int y0, int x1, int y1, Shader&& shader) {
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > p.width) x1 = p.width;
    if (y1 > p.height) y1 = p.height;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba c = shader(x, y);
            if (c.a != 0) p.Blend(x, y, c);
        }
}

/// PaintBox over the whole picture.
template <class Shader>
void PaintAll(Pixmap& p, Shader&& shader) {
    PaintBox(p, 0, 0, p.width, p.height, shader);
}

}  // namespace art
