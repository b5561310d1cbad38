// Helmets, drawn on the head's anchor (the chin line): the head covers rows
// 0..15 and columns -8..7; a helmet sits a pixel proud of it so hair never
// shows through. Looks, in catalogue order: Cap (a leather coif), Kettle (an
// iron hat with a wide brim), Great (a closed helm with a plume), Horned (a
// raider's helm); and Hood, the cloth hood of the goblin casters.

#include <algorithm>
#include <array>

#include "platform/art/materials.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/gear_draw.h"
#include "platform/rig/gear_palette.h"

namespace rig::gear {
namespace {

using art::Rgba;

constexpr Rgba kSlit{22, 16, 24, 255};

// Rounded dome rows shared by the cap and the horned helm, front/back view.
Span DomeFront(int y) {
    // Rows 14 and below share the widest span, -9..8, one column beyond the head's -8..7 on either
    // side.
    switch (y) {
        case 17:
            return {-3, 2};
        case 16:
            return {-6, 5};
        case 15:
            return {-8, 7};
        default:
            return {-9, 8};
    }
}
// The same dome in profile (facing left).
Span DomeSide(int y) {
    switch (y) {
        case 17:
            return {-3, 2};
        case 16:
            return {-6, 5};
        case 15:
            return {-8, 6};
        default:
            return {-9, 7};
    }
}
RowSpans Dome(View v) {
    return v == View::Side ? RowSpans(DomeSide) : RowSpans(DomeFront);
}

void Cap(PartCanvas& c, const GearPalette& p, View v) {
    // From behind, the cap runs three rows further down, as a flap over the neck.
    const int bottom = v == View::Back ? 7 : 10;
    FillLit(c, bottom, 17, Dome(v), p.leather, 2);
    const Span band = Dome(v)(10);
    c.HLine(band.x0, band.x1, 10, p.leather[1]);
    c.HLine(band.x0, band.x1, 11, p.accent[2]);
    for (int x = band.x0 + 1; x <= band.x1; x += 3) c.Set(x, 10, p.leather[0]);  // stitching
    if (v == View::Front) {
        c.VLine(-1, 12, 16, p.leather[1]);  // the centre seam
        // Two gems side by side, because the head's middle lies between columns -1 and 0. Each
        // puts its dark pixel on row 10 and its glint on row 11, over the accent stripe.
        Gem(c, -1, 10, p.accent, p.gem);
        Gem(c, 0, 10, p.accent, p.gem);
    } else if (v == View::Side) {
        c.HLine(-11, -9, 10, p.leather[1]);  // a short peak
        c.VLine(-2, 12, 16, p.leather[1]);
        Gem(c, -6, 10, p.accent, p.gem);
    } else {
        c.HLine(-8, 7, 7, p.leather[1]);  // the neck flap's hem
        c.VLine(-1, 12, 16, p.leather[1]);
    }
}

void Kettle(PartCanvas& c, const GearPalette& p, View v) {
    auto dome = [v](int y) -> Span {
        if (y == 17) return {-3, 2};
        if (y == 16) return {-5, 4};
        return v == View::Side ? Span{-7, 5} : Span{-7, 6};
    };
    FillLit(c, 11, 17, dome, p.metal, 2);
    // Rows 11 to 15 have the same span, so row 12 also fits the line painted on row 11.
    const Span d = dome(12);
    c.HLine(d.x0, d.x1, 12, p.accent[2]);
    c.HLine(d.x0, d.x1, 11, p.metal[1]);
    // The brim: wide, lit on top, dark beneath.
    const Span brim = v == View::Side ? Span{-13, 10} : Span{-12, 11};
    c.HLine(brim.x0, brim.x1, 10, p.trim[3]);
    c.HLine(brim.x0 + 1, brim.x1 - 1, 9, p.trim[1]);
    c.Set(brim.x0, 10, p.trim[2]);
    c.Set(brim.x1, 10, p.trim[1]);
    c.HLine(-5, -4, 16, p.metal[4]);
    c.Set(-6, 15, p.metal[4]);
    if (v != View::Back) Gem(c, v == View::Side ? -5 : -1, 12, p.accent, p.gem);
}

// The shell is filled whole over rows 1..17 and the details go on top, so their order counts: the
// ridge crosses the brow band, and the gem lands on the ridge.
void Great(PartCanvas& c, const GearPalette& p, View v) {
    const bool side = v == View::Side;
    auto shell = [side](int y) -> Span {
        if (y == 17) return {-3, 2};
        if (y == 16) return {-6, 5};
        if (y == 15) return side ? Span{-8, 5} : Span{-8, 7};
        if (y == 1) return side ? Span{-8, 6} : Span{-8, 7};
        return side ? Span{-9, 7} : Span{-9, 8};
    };
    FillLit(c, 1, 17, shell, p.metal, 2);
    const Span rim = shell(1);
    c.HLine(rim.x0, rim.x1, 1, p.trim[1]);
    c.HLine(rim.x0, rim.x1, 2, p.trim[3]);
    c.HLine(shell(12).x0, shell(12).x1, 12, p.trim[2]);  // the brow band
    c.HLine(shell(12).x0, shell(12).x1, 11, p.metal[1]);
    if (v == View::Front) {
        c.Rect(-1, 2, 0, 15, p.trim[3]);  // the ridge
        // Darkens the right half of the ridge just painted, so that it looks lit from the left.
        c.VLine(0, 2, 15, p.trim[2]);
        // The slits stop at columns -2 and 1 to leave the ridge whole, and lie on row 8, the top
        // row of an open human eye in HumanFace.
        c.HLine(-7, -2, 8, kSlit);
        c.HLine(1, 6, 8, kSlit);
        c.HLine(-7, -2, 7, p.metal[1]);
        c.HLine(1, 6, 7, p.metal[1]);
        for (int x : {-6, -4, 3, 5}) c.Set(x, 4, kSlit);
        Gem(c, -1, 12, p.accent, p.gem);
    } else if (side) {
        c.HLine(-9, -4, 8, kSlit);
        c.HLine(-9, -4, 7, p.metal[1]);
        c.Set(-8, 4, kSlit);
        c.Set(-6, 4, kSlit);
        c.VLine(-2, 2, 15, p.trim[3]);
    } else {
        c.Rect(-1, 2, 0, 15, p.trim[2]);
    }
    // The plume, in the rarity colour, sweeping back over the crown.
    if (side) {
        const Px plume[] = {{-2.0f, 17.0f}, {-1.0f, 20.5f}, {3.0f, 21.0f}, {7.5f, 18.0f},
                            {8.5f, 14.0f},  {5.5f, 16.5f},  {2.0f, 17.5f}};
        c.Polygon(plume, p.accent[2]);
        c.HLine(-1, 2, 20, p.accent[4]);
        c.Set(3, 19, p.accent[3]);
        c.Set(6, 17, p.accent[1]);
    } else {
        // Two stacked blocks, four columns wide on rows 18 and 19 and two wide above, starting
        // right on top of the shell's last row, 17.
        c.Rect(-2, 18, 1, 19, p.accent[2]);
        c.Rect(-1, 20, 0, 21, p.accent[3]);
        c.HLine(-2, -1, 19, p.accent[4]);
        c.Set(-1, 21, p.accent[4]);
    }
}

void Horn(PartCanvas& c, const art::Ramp& bone, bool mirror, View v) {
    // A curved horn as a chain of shrinking capsules.
    std::array<Px, 5> pts{};
    if (v == View::Side) {
        pts = {{{-1.0f, 15.0f}, {-3.5f, 16.5f}, {-5.0f, 18.5f}, {-5.0f, 20.5f}, {-4.0f, 22.0f}}};
    } else {
        pts = {{{-8.5f, 13.0f}, {-11.5f, 14.0f}, {-13.5f, 16.0f}, {-14.0f, 18.5f}, {-13.0f, 20.5f}}};
    }
    if (mirror)
        for (Px& q : pts) q.x = -q.x;
    // Five points make four segments, so there is one radius for each, shrinking toward the tip.
    // Changing the number of points means changing this table and the loop bound too.
    const float radius[4] = {1.6f, 1.3f, 1.0f, 0.6f};
    for (int i = 0; i < 4; ++i)
        c.Stroke(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)], radius[i], bone[3]);
    // A thinner, darker core over the two segments nearest the root shades the thick end.
    for (int i = 0; i < 2; ++i)
        c.Stroke(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)], 0.5f, bone[2]);
}

void Horned(PartCanvas& c, const GearPalette& p, View v) {
    const art::Ramp& bone = art::MaterialRamp(art::Material::Bone);
    // The horns go first so that the dome filled next hides their roots.
    if (v == View::Side)
        Horn(c, bone, false, v);
    else {
        Horn(c, bone, false, v);
        Horn(c, bone, true, v);
    }
    FillLit(c, 10, 17, Dome(v), p.metal, 2);
    const Span band = Dome(v)(10);
    c.HLine(band.x0, band.x1, 10, p.trim[1]);
    c.HLine(band.x0, band.x1, 11, p.trim[3]);
    for (int x = band.x0 + 1; x <= band.x1; x += 3) c.Set(x, 11, p.trim[1]);  // rivets
    c.HLine(-6, -4, 16, p.metal[4]);
    if (v == View::Front) {
        c.Rect(-1, 5, 0, 9, p.trim[2]);  // nose guard
        c.Set(-1, 9, p.trim[3]);
        Gem(c, -1, 12, p.accent, p.gem);
        Gem(c, 0, 12, p.accent, p.gem);
        c.Rect(-2, 12, -2, 13, p.trim[2]);
        c.Rect(1, 12, 1, 13, p.trim[2]);
    } else if (v == View::Side) {
        c.Rect(-10, 5, -9, 9, p.trim[2]);
        Gem(c, -7, 12, p.accent, p.gem);
    } else {
        c.VLine(-1, 12, 16, p.metal[1]);
    }
}

void Hood(PartCanvas& c, const GearPalette& p, View v) {
    const art::Ramp& cloth = p.cloth;
    // From behind there is no opening to cut, so this branch fills a solid shape down to row -2,
    // two rows below the front hem, and returns.
    if (v == View::Back) {
        auto back = [](int y) -> Span {
            if (y == 20) return {-1, 0};
            if (y == 19) return {-2, 1};
            if (y == 18) return {-4, 3};
            if (y == 17) return {-6, 5};
            if (y == 16) return {-8, 7};
            if (y == 15 || y <= -1) return {-9, 8};
            return {-10, 9};
        };
        FillLit(c, -2, 20, back, cloth, 2);
        c.VLine(-1, -1, 14, cloth[1]);
        c.HLine(-10, 9, -2, p.accent[2]);
        return;
    }
    const bool side = v == View::Side;
    // In profile the peak leans back: row 20 covers columns 2..3 there, but -1..0 from the front.
    auto outer = [side](int y) -> Span {
        if (y == 20) return side ? Span{2, 3} : Span{-1, 0};
        if (y == 19) return side ? Span{0, 3} : Span{-2, 1};
        if (y == 18) return side ? Span{-2, 4} : Span{-4, 3};
        if (y == 17) return side ? Span{-4, 5} : Span{-6, 5};
        if (y == 16) return side ? Span{-6, 6} : Span{-8, 7};
        if (y == 15) return side ? Span{-8, 7} : Span{-9, 8};
        if (y <= 1) return side ? Span{-5, 7} : Span{-9, 8};
        return side ? Span{-9, 8} : Span{-10, 9};
    };
    FillLit(c, 0, 20, outer, cloth, 2);
    // The opening the face looks out of, with a shadowed rim in the accent.
    auto opening = [side](int y) -> Span {
        if (y == 12) return side ? Span{-10, -7} : Span{-5, 4};
        if (y == 11) return side ? Span{-10, -6} : Span{-6, 5};
        // In profile the opening starts at -10, one column past the cloth's front edge at -9, so
        // no strip of hood remains before the face.
        return side ? Span{-10, -5} : Span{-7, 6};
    };
    // The filled hood is carved here: kClear replaces the cloth on rows 2..12. The rim follows,
    // one pixel outside each row's cut, so from the front it steps in from columns -8 and 7 to -6
    // and 5 at row 12.
    for (int y = 2; y <= 12; ++y) {
        const Span s = opening(y);
        c.HLine(s.x0, s.x1, y, art::kClear);
    }
    for (int y = 2; y <= 12; ++y) {
        const Span s = opening(y);
        // The profile opening runs out through the front, so it has a rim on its back edge only.
        if (!side) c.Set(s.x0 - 1, y, p.accent[2]);
        c.Set(s.x1 + 1, y, p.accent[side ? 2 : 1]);
    }
    const Span top = opening(12);
    c.HLine(top.x0, top.x1, 13, p.accent[3]);
    c.HLine(top.x0 + 1, top.x1 - 1, 12, Rgba{20, 14, 24, 110});  // the hood's shadow on the brow
}

}  // namespace

// The names compared below must match kHelmets letter for letter. A name that fits none of them
// leaves the canvas without a helmet and raises no error.
PartCanvas Helmet(std::string_view look, Tint tint, View view) {
    // Room for the extremes: the hood's back hem on row -2 and the profile horn's tip at y = 22.
    PartCanvas c(-16, -3, 15, 23);
    const GearPalette& p = GearPaletteOf(tint);
    if (look == "Cap")
        Cap(c, p, view);
    else if (look == "Kettle")
        Kettle(c, p, view);
    else if (look == "Great")
        Great(c, p, view);
    else if (look == "Horned")
        Horned(c, p, view);
    else if (look == "Hood")
        Hood(c, p, view);
    // Runs after the painter so that the line follows the finished shape, horns and plume
    // included.
    c.Outline(kOutline);
    return c;
}

}  // namespace rig::gear
