#pragma once
/// Small painting helpers shared by the equipment drawings.

#include <functional>

#include "platform/art/ramp.h"
#include "platform/rig/part_canvas.h"

namespace rig::gear {

/// The columns x0..x1 a shape covers on one row.
struct Span {
    int x0;
    int x1;
};
/// A shape given row by row: span(y) for y in yMin..yMax.
using RowSpans = std::function<Span(int y)>;

/// Fills a shape row by row with a ramp lit from the top left: the left
/// columns light, the right ones dark, the top row lighter still.
void FillLit(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r, int base = 2);
/// A chain-mail weave: alternating shades on a checker.
void Weave(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r);
/// Overlapping scales: rows of small arcs.
void Scales(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r);
/// A gem: a lit pixel over a dark one, set in trim.
void Gem(PartCanvas& c, int x, int y, const art::Ramp& accent, art::Rgba glint);
/// The same set of pixels mirrored about x = 0 (pixel x becomes -1 - x).
inline void SetMirror(PartCanvas& c, int x, int y, art::Rgba col) {
    c.Set(x, y, col);
    c.Set(-1 - x, y, col);
}

}  // namespace rig::gear
