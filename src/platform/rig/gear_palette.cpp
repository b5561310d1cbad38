/*
 * Builds one set of material ramps per rarity tint and hands it out by reference. Make derives the
 * accent and gem from the tint's colour, then its switch picks the other five ramps. GearPaletteOf
 * keeps the results in a static array, so they are built together on the first call and shared by
 * later callers.
 */
#include "platform/rig/gear_palette.h"

#include <array>

#include "platform/art/materials.h"

namespace rig {
namespace {

using art::FromHex;
using art::MakeRamp;
using art::Material;
using art::MaterialRamp;

GearPalette Make(Tint t) {
    GearPalette p;
    // Five shades, because the drawing code indexes accent up to 4; a shorter ramp would be read
    // past its end.
    p.accent = MakeRamp(TintColor(t), 5, 0.55f);
    p.gem = art::Shade(TintColor(t), 0.35f);
    switch (t) {
        // Differs from Common only in the cloth, besides the accent and gem that come from the
        // tint.
        case Tint::None:
            p.metal = MaterialRamp(Material::Iron);
            p.trim = MaterialRamp(Material::Iron);
            p.leather = MaterialRamp(Material::Leather);
            p.cloth = MakeRamp(FromHex("#6a6456"), 5, 0.6f);
            p.wood = MaterialRamp(Material::Wood);
            break;
        case Tint::Common:
            p.metal = MaterialRamp(Material::Iron);
            p.trim = MaterialRamp(Material::Iron);
            p.leather = MaterialRamp(Material::Leather);
            p.cloth = MakeRamp(FromHex("#6e7a4a"), 5, 0.6f);
            p.wood = MaterialRamp(Material::Wood);
            break;
        case Tint::Rare:
            p.metal = MaterialRamp(Material::Steel);
            p.trim = MakeRamp(FromHex("#c8d2dc"), 5, 0.6f);
            p.leather = MakeRamp(FromHex("#6a4a36"), 5, 0.6f);
            p.cloth = MakeRamp(FromHex("#3a5a9a"), 5, 0.6f);
            p.wood = MaterialRamp(Material::DarkWood);
            break;
        case Tint::Epic:
            p.metal = MakeRamp(FromHex("#6a6486"), 5, 0.65f);
            p.trim = MakeRamp(FromHex("#b4a8c8"), 5, 0.6f);
            p.leather = MakeRamp(FromHex("#4a3440"), 5, 0.6f);
            p.cloth = MakeRamp(FromHex("#7a3696"), 5, 0.6f);
            p.wood = MakeRamp(FromHex("#5a3a4a"), 5, 0.6f);
            break;
        case Tint::Legendary:
            p.metal = MakeRamp(FromHex("#d6b45a"), 5, 0.62f);
            p.trim = MaterialRamp(Material::Gold);
            p.leather = MakeRamp(FromHex("#7a3a26"), 5, 0.6f);
            p.cloth = MakeRamp(FromHex("#a8302a"), 5, 0.6f);
            p.wood = MakeRamp(FromHex("#8a5a2a"), 5, 0.6f);
            break;
    }
    return p;
}

}  // namespace

const GearPalette& GearPaletteOf(Tint tint) {
    // The entries must stand in the order of the Tint values, since the lookup below uses the enum
    // value as the index.
    static const std::array<GearPalette, kTints> kPalettes = {
        Make(Tint::None), Make(Tint::Common), Make(Tint::Rare), Make(Tint::Epic), Make(Tint::Legendary)};
    return kPalettes[static_cast<std::size_t>(tint)];
}

}  // namespace rig
