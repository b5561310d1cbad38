#pragma once
/// The shared material ramps of props, items, icons and characters.
///
/// One wood, one iron, one gold and so on for the whole game: a chest, a sword
/// icon and the hero's armour painted from the same ramps look like they
/// belong to one world. Five shades each, darkest first.

#include "platform/art/ramp.h"

namespace art {

enum class Material {
    Wood,      ///< warm planks: chests, barrels, bows, shafts
    DarkWood,  ///< stained wood: doors, handles
    Iron,      ///< plain grey metal: bands, common blades
    Steel,     ///< cool bright metal
    Gold,      ///< coins, trims, locks
    Bone,      ///< skulls, bones, arrows' nocks
    Leather,   ///< grips, straps, jerkins
    RedCloth,  ///< banners, cloaks, the potion
    Crystal,   ///< the blue crystals of the dungeon
    Stone,     ///< neutral grey stone
    Shadow,    ///< near-black outline tones
    Flame,     ///< fire, from ember red to white-hot
    Poison,    ///< sickly green magic
    Arcane,    ///< violet magic
    Frost,     ///< cyan-white magic
    Holy,      ///< golden-white healing light
};

/// The ramp of a material.
const Ramp& MaterialRamp(Material m);

}  // namespace art
