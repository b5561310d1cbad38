#pragma once
/// Repeating layouts that stone, brick, plank and cobble surfaces are built from.
///
/// Both layouts can repeat with a period, so a 32-pixel tile painted from them
/// joins its neighbours without a seam: bricks through courses whose length
/// divides the period, cobbles through a cell pattern whose sites wrap around.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/art/draw.h"

namespace art {

/// One horizontal row of bricks (or slabs, or planks).
struct Course {
    int height = 4;  ///< pixels
    int length = 8;  ///< brick length, pixels
    int offset = 0;  ///< where the first joint sits, pixels
};

/// Where a pixel falls in a brick layout.
struct BrickHit {
    int row = 0;    ///< course index
    int index = 0;  ///< brick index along the course (wrapped to the period)
    int u = 0;      ///< pixels from the brick's left joint
    int v = 0;      ///< pixels from the brick's top joint
    int w = 0;      ///< brick length, pixels
    int h = 0;      ///< course height, pixels
};

/// The brick under pixel (x, y) for courses stacked from y = 0 and repeating
/// vertically after the last one; brick indices wrap every `period` pixels.
BrickHit BrickAt(int x, int y, std::span<const Course> courses, int period = 32);

/// One stone of a free slab layout: its top-left pixel and size. A slab may
/// run over the right or bottom edge of the period and wrap to the other side.
struct Slab {
    int x = 0;  ///< pixels
    int y = 0;  ///< pixels
    int w = 1;  ///< pixels
    int h = 1;  ///< pixels
};

/// The slab under pixel (x, y), its index in `row`; slabs must cover the
/// period square without overlapping. A pixel under no slab gives w = h = 0.
BrickHit SlabAt(int x, int y, std::span<const Slab> slabs, int period = 32);

/// Cell sites of a cobble or plate pattern inside a period × period square.
struct CellPattern {
    std::vector<Point> sites;  ///< pixels
    int period = 32;           ///< pixels; sites repeat with it in x and y
};

/// `count` sites jittered on a grid, so cells come out of similar size.
CellPattern MakeCells(int count, int period, std::uint32_t seed, float jitter = 0.8f);

/// Where a pixel falls in a cell pattern.
struct CellHit {
    int id = 0;       ///< index of the nearest site
    float d1 = 0.0f;  ///< distance to the nearest site, pixels
    float d2 = 0.0f;  ///< distance to the second nearest site, pixels
    float dx = 0.0f;  ///< pixel minus nearest site, x (pixels)
    float dy = 0.0f;  ///< pixel minus nearest site, y (pixels)
    /// Gap to the border between the two nearest cells, pixels (0 on the border).
    float Edge() const { return (d2 - d1) * 0.5f; }
};

/// The cell under the centre of pixel (x, y).
CellHit CellAt(int x, int y, const CellPattern& cells);

}  // namespace art
