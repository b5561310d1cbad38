#pragma once
/// The materials equipment is painted from, per rarity.
///
/// Rarity shows twice: in the accent (trims, gems, plumes, tabards, fletching
/// in the rarity colour) and in the materials, which grow finer with it:
/// iron and plain leather for Common, bright steel for Rare, blackened steel
/// for Epic, gold for Legendary.

#include "platform/art/ramp.h"
#include "platform/rig/rarity_tint.h"

namespace rig {

struct GearPalette {
    art::Ramp metal;    ///< plates, blades, rings, helmets
    art::Ramp trim;     ///< rims, guards, rivets, buckles
    art::Ramp leather;  ///< straps, grips, jerkins
    art::Ramp cloth;    ///< hoods, robes, sleeves
    art::Ramp wood;     ///< shields, bows, hafts
    art::Ramp accent;   ///< the rarity colour, five shades
    art::Rgba gem;      ///< the brightest accent: gems and glints
};

/// The palette of a rarity tint.
const GearPalette& GearPaletteOf(Tint tint);

}  // namespace rig
