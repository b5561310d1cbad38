/*
 * Paints shapes and gems onto a PartCanvas pixel by pixel. FillLit, Weave and Scales walk the rows
 * yMin..yMax, ask the caller's span for the two end columns, both included, and pick a ramp index
 * for each pixel. The shade tests run in sequence, so their order decides what the corners look
 * like.
 */
#include "platform/rig/gear_draw.h"

namespace rig::gear {

void FillLit(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r, int base) {
    for (int y = yMin; y <= yMax; ++y) {
        const Span s = span(y);
        for (int x = s.x0; x <= s.x1; ++x) {
            int shade = base;
            if (x <= s.x0 + 1) shade = base + 1;
            if (x >= s.x1 - 1) shade = base - 1;
            // With base 2 the shades run 1..3; the last two columns stay dark even on the top row.
            if (y == yMax && x < s.x1 - 1) shade = base + 1;
            c.Set(x, y, r[shade]);
        }
    }
}

void Weave(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r) {
    for (int y = yMin; y <= yMax; ++y) {
        const Span s = span(y);
        for (int x = s.x0; x <= s.x1; ++x) {
            const bool ring = ((x + y) & 1) == 0;
            int shade = ring ? 3 : 1;
            if (x >= s.x1 - 1) shade -= 1;
            if (x <= s.x0 && ring) shade = 4;
            c.Set(x, y, r[shade]);
        }
    }
}

void Scales(PartCanvas& c, int yMin, int yMax, const RowSpans& span, const art::Ramp& r) {
    for (int y = yMin; y <= yMax; ++y) {
        const Span s = span(y);
        // Scale rows are two pixels high, counted down from yMax: with yMax 10, y 10 and 9 give
        // row 0, and y 8 starts row 1, shifted two columns.
        const int row = (yMax - y) / 2;
        const bool edge = ((yMax - y) % 2) == 1;
        for (int x = s.x0; x <= s.x1; ++x) {
            const int phase = ((x - s.x0) + (row % 2) * 2) % 4;
            int shade = edge ? (phase == 0 ? 1 : 2) : (phase == 1 ? 4 : 3);
            if (x >= s.x1 - 1) shade -= 1;
            c.Set(x, y, r[shade]);
        }
    }
}

void Gem(PartCanvas& c, int x, int y, const art::Ramp& accent, art::Rgba glint) {
    c.Set(x, y, accent[1]);
    c.Set(x, y + 1, glint);
}

}  // namespace rig::gear
