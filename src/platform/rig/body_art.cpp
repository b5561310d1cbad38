#include "platform/rig/body_art.h"

#include <algorithm>

#include "platform/art/materials.h"
#include "platform/rig/body_palette.h"

// The body below the neck, drawn in the anchor frame of each part (see
// rig_geometry.h). Light comes from the top left, as everywhere in the game:
// the left column of a limb is its lit side, the right column its shaded one.
// Shades index the five-step ramps: 0 deepest shadow, 2 the base, 4 the
// highlight. Heads, hair and faces are in head_art.cpp.

namespace rig::body {
namespace {

using art::Rgba;

struct Span {
    int x0;
    int x1;
};

Rgba Darker(Rgba c, float amount) {
    return art::Shade(c, -amount);
}

// Far limbs in the side view sit in the body's shadow.
constexpr float kFarShade = 0.22f;

void ShadeFar(PartCanvas& c) {
    c.Recolor([](int, int, Rgba col) { return Darker(col, kFarShade); });
}

bool IsGoblinoid(BodyKind k) {
    return k == BodyKind::Goblin || k == BodyKind::Hobgoblin;
}

// ---- legs -------------------------------------------------------------------

void HumanLeg(PartCanvas& c, const BodyPalette& p, View v) {
    for (int y = -6; y <= -1; ++y) {
        c.Set(-2, y, p.pants[3]);
        c.Set(-1, y, p.pants[2]);
        c.Set(0, y, p.pants[2]);
        c.Set(1, y, p.pants[1]);
    }
    c.Set(-1, -3, p.pants[1]);  // a crease at the knee
    // Boots: a lighter cuff, the shaft, a dark sole; in profile the toe points forward.
    const int toe = v == View::Side ? -3 : -2;
    c.HLine(-2, 1, -7, p.boots[3]);
    c.HLine(toe, 1, -8, p.boots[2]);
    c.HLine(toe, 1, -9, p.boots[1]);
    c.Set(-2, -8, p.boots[3]);
    c.Set(1, -8, p.boots[1]);
}

void GoblinLeg(PartCanvas& c, const BodyPalette& p, View v) {
    // Skinny shins, knobbly knees and long bare feet.
    for (int y = -7; y <= -1; ++y) {
        c.Set(-1, y, p.skin[3]);
        c.Set(0, y, p.skin[2]);
        if (y >= -3) c.Set(-2, y, p.skin[3]);
        if (y >= -3) c.Set(1, y, p.skin[1]);
    }
    c.Set(-2, -4, p.skin[4]);  // knee
    if (v == View::Side) {
        c.HLine(-4, 1, -8, p.skin[2]);
        c.HLine(-4, 1, -9, p.skin[1]);
        c.Set(-4, -8, p.skin[3]);
    } else {
        c.HLine(-2, 1, -8, p.skin[2]);
        c.HLine(-2, 1, -9, p.skin[1]);
        c.Set(-2, -9, p.skin[2]);
        c.Set(0, -9, p.skin[2]);  // toes
    }
}

void SkeletonLeg(PartCanvas& c, const BodyPalette& p, View v) {
    c.VLine(-1, -7, -1, p.skin[3]);
    c.VLine(0, -7, -1, p.skin[1]);
    c.HLine(-2, 1, -4, p.skin[3]);  // knee cap
    c.Set(1, -4, p.skin[1]);
    const int toe = v == View::Side ? -4 : -2;
    c.HLine(toe, 1, -8, p.skin[2]);
    c.HLine(toe, 1, -9, p.skin[1]);
    if (v == View::Side) c.Set(-3, -9, art::kClear);
}

// ---- torso ------------------------------------------------------------------

Span TorsoSpan(View v, int y) {
    if (v == View::Side) return y <= 1 ? Span{-3, 3} : (y == 11 ? Span{-3, 2} : Span{-4, 3});
    return (y <= 1 || y == 11) ? Span{-5, 4} : Span{-6, 5};
}

void FillTorso(PartCanvas& c, View v, const art::Ramp& r, int yFrom, int yTo) {
    for (int y = yFrom; y <= yTo; ++y) {
        const Span s = TorsoSpan(v, y);
        for (int x = s.x0; x <= s.x1; ++x) {
            int shade = 3;
            if (x <= s.x0) shade = 4;
            if (x >= s.x1 - (v == View::Side ? 0 : 1)) shade = 2;
            if (y == yFrom) shade = std::min(shade, 2);
            c.Set(x, y, r[shade]);
        }
    }
}

void HumanTorso(PartCanvas& c, const BodyPalette& p, View v) {
    FillTorso(c, v, p.pants, 0, 1);
    FillTorso(c, v, p.shirt, 3, 11);
    const Span belt = TorsoSpan(v, 2);
    c.HLine(belt.x0, belt.x1, 2, p.belt[1]);
    if (v == View::Front) {
        c.Set(-1, 2, art::MaterialRamp(art::Material::Iron)[3]);
        c.Set(0, 2, art::MaterialRamp(art::Material::Iron)[2]);
        c.HLine(-2, 1, 11, p.skin[2]);  // the open collar
        c.HLine(-1, 0, 10, p.skin[2]);
        c.VLine(2, 4, 7, p.shirt[2]);  // a fold
    } else if (v == View::Back) {
        c.VLine(-1, 4, 9, p.shirt[2]);  // the back seam
    } else {
        c.HLine(-3, -2, 11, p.skin[2]);
        c.VLine(1, 4, 8, p.shirt[2]);
    }
}

void GoblinTorso(PartCanvas& c, const BodyPalette& p, View v) {
    FillTorso(c, v, p.skin, 2, 11);
    FillTorso(c, v, p.pants, 0, 1);
    const Span rope = TorsoSpan(v, 2);
    c.HLine(rope.x0, rope.x1, 2, p.belt[2]);
    if (v == View::Front) {
        c.HLine(-4, -2, 8, p.skin[2]);  // chest
        c.HLine(1, 3, 8, p.skin[2]);
        c.Rect(-3, 4, -1, 6, p.skin[4]);  // belly in the light
        c.Set(-1, 4, p.skin[2]);          // navel
        c.Rect(-1, 0, 0, 1, p.pants[1]);  // the loincloth's flap
        c.Set(-1, -1, p.pants[2]);
        c.Set(0, -1, p.pants[1]);
    } else if (v == View::Back) {
        c.VLine(-1, 4, 10, p.skin[2]);  // spine
    } else {
        c.Rect(-4, 4, -3, 6, p.skin[4]);
        c.Rect(-3, 0, -2, 1, p.pants[1]);
        c.Set(-3, -1, p.pants[2]);
    }
}

void SkeletonTorso(PartCanvas& c, const BodyPalette& p, View v) {
    // A ribcage over a spine, with the floor showing between the ribs.
    const bool side = v == View::Side;
    const int spine = side ? 1 : -1;
    c.VLine(spine, 2, 11, p.skin[2]);
    if (!side) c.VLine(0, 2, 11, p.skin[1]);
    for (int rib : {5, 7, 9}) {
        const Span s = TorsoSpan(v, rib);
        c.HLine(s.x0 + 1, s.x1 - 1, rib, p.skin[3]);
        c.Set(s.x0 + 1, rib - 1, p.skin[2]);
        c.Set(s.x1 - 1, rib - 1, p.skin[1]);
    }
    const Span top = TorsoSpan(v, 11);
    c.HLine(top.x0, top.x1, 11, p.skin[3]);  // collarbones
    // Tattered breeches hold the pelvis.
    FillTorso(c, v, p.pants, 0, 2);
    c.Set(side ? -3 : -5, 0, art::kClear);
    c.Set(2, 0, art::kClear);
    c.HLine(side ? -2 : -3, side ? 2 : 2, 3, p.skin[2]);  // hip bones
}

// ---- arms -------------------------------------------------------------------

void HumanArm(PartCanvas& c, const BodyPalette& p) {
    for (int y = -4; y <= -1; ++y) {
        c.Set(-1, y, p.shirt[4]);
        c.Set(0, y, p.shirt[3]);
        c.Set(1, y, p.shirt[2]);
    }
    c.HLine(-1, 1, -4, p.shirt[2]);  // the cuff's shadow
    for (int y = -7; y <= -5; ++y) {
        c.Set(-1, y, p.skin[3]);
        c.Set(0, y, p.skin[3]);
        c.Set(1, y, p.skin[2]);
    }
}

void GoblinArm(PartCanvas& c, const BodyPalette& p) {
    for (int y = -7; y <= -1; ++y) {
        c.Set(-1, y, p.skin[3]);
        c.Set(0, y, p.skin[3]);
        c.Set(1, y, p.skin[2]);
    }
    c.Set(-1, -1, p.skin[4]);
    c.HLine(-1, 1, -6, p.belt[2]);  // a leather wrist wrap
}

void Hand(PartCanvas& c, const BodyPalette& p) {
    c.HLine(-1, 1, -8, p.skin[3]);
    c.HLine(-1, 1, -9, p.skin[2]);
    c.Set(-1, -8, p.skin[4]);
}

void SkeletonArm(PartCanvas& c, const BodyPalette& p) {
    c.VLine(0, -4, -1, p.skin[3]);
    c.HLine(-1, 1, -1, p.skin[3]);  // shoulder joint
    c.HLine(-1, 1, -5, p.skin[2]);  // elbow
    c.VLine(-1, -7, -6, p.skin[3]);
    c.VLine(1, -7, -6, p.skin[2]);
}

void SkeletonHand(PartCanvas& c, const BodyPalette& p) {
    c.HLine(-1, 1, -8, p.skin[3]);
    c.Set(-1, -9, p.skin[2]);
    c.Set(1, -9, p.skin[2]);
}

}  // namespace

PartCanvas Shadow() {
    PartCanvas c(-10, -2, 9, 3, {}, 0);
    c.Ellipse({0.0f, 0.7f}, 8.5f, 2.4f, Rgba{0, 0, 0, 58});
    c.Ellipse({0.0f, 0.7f}, 6.0f, 1.6f, Rgba{0, 0, 0, 40});
    return c;
}

PartCanvas Leg(const BodyLook& look, View view, bool far) {
    const BodyPalette p = PaletteOf(look);
    PartCanvas c(-5, -10, 3, 0);
    if (p.bones)
        SkeletonLeg(c, p, view);
    else if (IsGoblinoid(look.kind))
        GoblinLeg(c, p, view);
    else
        HumanLeg(c, p, view);
    if (far && view == View::Side) ShadeFar(c);
    c.Outline(kOutline);
    return c;
}

PartCanvas Torso(const BodyLook& look, View view) {
    const BodyPalette p = PaletteOf(look);
    PartCanvas c(-7, -2, 6, 12);
    if (p.bones)
        SkeletonTorso(c, p, view);
    else if (IsGoblinoid(look.kind))
        GoblinTorso(c, p, view);
    else
        HumanTorso(c, p, view);
    c.Outline(kOutline);
    return c;
}

namespace {
PartCanvas BareArm(const BodyLook& look, View view, bool far, bool handOnly) {
    const BodyPalette p = PaletteOf(look);
    PartCanvas c(-2, -10, 2, 0, {0.5f, 0.0f});
    if (!handOnly) {
        if (p.bones)
            SkeletonArm(c, p);
        else if (IsGoblinoid(look.kind))
            GoblinArm(c, p);
        else
            HumanArm(c, p);
    }
    if (p.bones)
        SkeletonHand(c, p);
    else
        Hand(c, p);
    if (far && view == View::Side) ShadeFar(c);
    c.Outline(kOutline);
    return c;
}
}  // namespace

PartCanvas Arm(const BodyLook& look, View view, bool far) {
    return BareArm(look, view, far, false);
}
PartCanvas Fist(const BodyLook& look, View view, bool far) {
    return BareArm(look, view, far, true);
}

}  // namespace rig::body
