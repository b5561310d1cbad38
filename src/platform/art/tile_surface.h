#pragma once
/// Shared painting steps of the dungeon tiles: bevelled bricks, domed cobbles,
/// cracks and specks, each seamless on a 32-pixel tile.
///
/// Why a separate file: floors, walls and corners of all six sets are built
/// from the same few strokes with different ramps, and keeping the strokes in
/// one place keeps the sets consistent in light direction and bevel width.

#include <cstdint>
#include <span>

#include "platform/art/pattern.h"
#include "platform/art/ramp.h"
#include "platform/art/tile_palette.h"

namespace art {

inline constexpr int kTile = 32;  ///< pixels per side of a dungeon tile

/// How a bevelled brick or slab surface is painted.
struct SlabStyle {
    float base = 0.5f;        ///< ramp position of an average slab, 0..1
    float spread = 0.25f;     ///< random difference between slabs, ramp units
    float grain = 0.3f;       ///< strength of the noise inside a slab, ramp units
    float grainScale = 0.2f;  ///< noise features per pixel
    float bevel = 0.22f;      ///< how much lighter / darker the lit / shaded edge is
    bool checker = false;     ///< alternate light and dark slabs
};

/// Paints the box (x0, y0)–(x1, y1) with bricks: a one-pixel grout joint on
/// each brick's top and left, a lit top-left edge and a shaded bottom-right one.
void PaintBricks(Pixmap& p, int x0, int y0, int x1, int y1, std::span<const Course> courses, const Ramp& ramp,
                 Rgba grout, const SlabStyle& style, std::uint32_t seed);

/// PaintBricks for a free slab layout (see SlabAt).
void PaintSlabs(Pixmap& p, int x0, int y0, int x1, int y1, std::span<const Slab> slabs, const Ramp& ramp,
                Rgba grout, const SlabStyle& style, std::uint32_t seed);

/// Paints the box with cobbles or plates from a cell pattern: joints of
/// `joint` pixels in grout colour, each stone domed by light from the top left.
void PaintCobbles(Pixmap& p, int x0, int y0, int x1, int y1, const CellPattern& cells, const Ramp& ramp,
                  Rgba grout, float joint, float dome, std::uint32_t seed);

/// A jagged crack from (x, y), `length` steps long, kept `margin` pixels inside the tile.
void PaintCrack(Pixmap& p, int x, int y, int length, Rgba dark, Rgba light, std::uint32_t seed,
                int margin = 2);

/// Scatters single-pixel specks over the picture with the given density (0..1).
void PaintSpecks(Pixmap& p, float density, Rgba a, Rgba b, std::uint32_t seed);

/// Darkens (or lightens) the picture by `amount` along y: row y gets
/// Shade(c, amount * (y − y0) / (y1 − y0)) for y0 ≤ y < y1.
void GradeRows(Pixmap& p, int y0, int y1, float from, float to);

}  // namespace art
