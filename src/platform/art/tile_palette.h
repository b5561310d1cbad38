#pragma once
/// The six dungeon tile sets: each one's materials as palette ramps.
///
/// A tile set is a mood for a whole level: warm sandstone, blue ice, a violet
/// crypt, a timber hall, black lava rock and green overgrown ruins. Floors,
/// walls, corners, corridor tiles and the special floors of a set are all
/// painted from these ramps, so a level reads as one place, and the sets stay
/// clearly apart from each other.

#include <cstdint>
#include <string_view>

#include "platform/art/ramp.h"

namespace art {

struct TilePalette {
    std::string_view name;  ///< short name, as keys::TileSetName
    Ramp floor;             ///< room floor stones or boards, 5 shades
    Ramp path;              ///< corridor ground, 5 shades
    Ramp wall;              ///< wall front faces, 5 shades
    Ramp wallTop;           ///< wall tops and pillar caps, 5 shades
    Ramp accent;            ///< the set's signature detail (moss, frost, ember, candle light), 5 shades
    Rgba grout;             ///< the darkest line between stones
    Rgba shadow;            ///< contact shadow at the foot of walls
    std::uint32_t seed;     ///< base seed of the set's noise
};

/// The palette of tile set 0..5 (other numbers wrap into that range).
const TilePalette& TilePaletteOf(int set);

}  // namespace art
