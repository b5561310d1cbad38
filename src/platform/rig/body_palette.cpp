/*
 * Turns a body look into the full set of colours the part drawings use. Shared colours are set
 * first, then the branch for the body kind adds its own and replaces some of them, so that order
 * matters. Skin and hair numbers are wrapped into range before they index a table, and the result
 * is returned by value, with no state kept but the constant colour tables.
 */
#include "platform/rig/body_palette.h"

#include <array>

#include "platform/art/materials.h"

namespace rig {
namespace {

using art::FromHex;
using art::MakeRamp;

// The second remainder is for negative i, where % gives a negative result: with n = 4, -1 becomes
// 3 and 5 becomes 1. n must be positive.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

art::Ramp Skin(const char* base) {
    return MakeRamp(FromHex(base), 5, 0.62f);
}

}  // namespace

// Colours a kind does not set, such as hair or boots for a goblin, keep the defaults of
// BodyPalette.
BodyPalette PaletteOf(const BodyLook& look) {
    BodyPalette p;
    p.belt = art::MaterialRamp(art::Material::Leather);
    p.mouth = FromHex("#8a3a3a");
    p.tooth = FromHex("#f4efd8");
    p.eyeWhite = FromHex("#f4f0e8");
    switch (look.kind) {
        case BodyKind::Human: {
            // Sized by the constant in body_look.h: raising that without adding a colour here
            // still compiles but leaves a null pointer at the end.
            static const std::array<const char*, kHumanSkins> kSkins = {"#f1c6a0", "#dca276", "#b0744a",
                                                                        "#7a4a30"};
            static const std::array<const char*, kHairColors> kHair = {"#6e4426", "#2e2630", "#e0b850",
                                                                       "#b4482a"};
            p.skin = Skin(kSkins[static_cast<std::size_t>(Wrap(look.skin, kHumanSkins))]);
            p.hair = MakeRamp(FromHex(kHair[static_cast<std::size_t>(Wrap(look.hairColor, kHairColors))]), 5,
                              0.6f);
            p.shirt = MakeRamp(FromHex("#d6ccb0"), 5, 0.55f);
            p.pants = MakeRamp(FromHex("#5e6a8a"), 5, 0.6f);
            p.boots = art::MaterialRamp(art::Material::Leather);
            p.eye = FromHex("#2a2438");
            p.shirted = true;
            p.booted = true;
            break;
        }
        case BodyKind::Goblin: {
            static const std::array<const char*, kGoblinSkins> kSkins = {
                "#72b04c", "#9aa44a", "#4c9e84", "#5a8a3c", "#8e9a90", "#b4cce0", "#9a7cc0", "#d0ac48"};
            p.skin = Skin(kSkins[static_cast<std::size_t>(Wrap(look.skin, kGoblinSkins))]);
            p.pants = MakeRamp(FromHex("#7a5434"), 5, 0.6f);
            p.eye = FromHex("#2a1a10");
            p.eyeWhite = FromHex("#f2d65a");
            break;
        }
        case BodyKind::Hobgoblin: {
            static const std::array<const char*, kHobgoblinSkins> kSkins = {"#b8663e", "#94403a", "#7e8c3e"};
            p.skin = Skin(kSkins[static_cast<std::size_t>(Wrap(look.skin, kHobgoblinSkins))]);
            p.pants = MakeRamp(FromHex("#4e3a2c"), 5, 0.6f);
            p.eye = FromHex("#2a0a0a");
            p.eyeWhite = FromHex("#ff6a3a");
            break;
        }
        case BodyKind::Skeleton: {
            // Any odd skin number, negative ones included, wraps to 1 and selects the old bone
            // with its own eyes.
            const bool old = Wrap(look.skin, kSkeletonSkins) == 1;
            p.skin = old ? MakeRamp(FromHex("#b8a684"), 5, 0.6f) : art::MaterialRamp(art::Material::Bone);
            p.pants = MakeRamp(FromHex("#4a4452"), 5, 0.6f);
            p.eye = old ? FromHex("#7ad8ff") : FromHex("#ff4a3a");
            p.eyeWhite = old ? FromHex("#2a6a9a") : FromHex("#8a1a1a");
            p.mouth = FromHex("#3a3030");
            // Makes body_art.cpp pick the skeleton drawings, a test it does before looking at the
            // kind.
            p.bones = true;
            break;
        }
    }
    return p;
}

}  // namespace rig
