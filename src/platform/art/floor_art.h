#pragma once
/// Floors of the dungeon tile sets: room floors with their variants, corridor
/// ground and the special floors of later levels. Every floor is 32×32 and
/// joins any floor of the same set without a seam.

#include "platform/art/pixmap.h"

namespace art {

/// The room floor of a set; variant 0 is the main floor, 1..3 share its joints
/// and differ in cracks, stains and wear, so a builder may mix them freely.
Pixmap DrawRoomFloor(int set, int variant);
/// The ground of a set's corridors (and door tiles).
Pixmap DrawCorridorFloor(int set);
/// Special floor n (0..4) of a set: checker, mosaic, medallion, basket weave, runes.
Pixmap DrawExtraFloor(int set, int n);

}  // namespace art
