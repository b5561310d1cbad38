// Armour suits: a vest over the torso, bracers over the arms and leggings over
// the legs, all of one look. Looks, in catalogue order: Leather (a laced
// jerkin), Mail (chain mail under a tabard in the rarity colour), Scale (a
// scale coat with a sash), Plate (a breastplate with a gem); and the goblins'
// Robe (casters) and Rags (the rank and file).
//
// Frames: the vest on the hips (torso rows 0..11, one pixel bulkier than the
// body, with a skirt of two rows over the thighs), bracers on the shoulder
// (arm columns -1..1 hanging to row -9), leggings on the hip (leg columns
// -2..1, rows -1..-9).

#include <algorithm>

#include "platform/rig/gear_art.h"
#include "platform/rig/gear_draw.h"
#include "platform/rig/gear_palette.h"

namespace rig::gear {
namespace {

using art::Rgba;

// Same amount and same profile-only use as for the bare limbs in body_art.cpp, so a far bracer or
// legging is as dark as the limb under it; change both together.
constexpr float kFarShade = 0.22f;

// Leftmost and rightmost column of row y, both included. In front, rows 2 to 11 span -7..6, one
// pixel past the torso's -6..5 on either side. Any row below 2, negative ones too, gets the lower
// width.
Span VestSpan(View v, int y) {
    const bool side = v == View::Side;
    if (y >= 12) return side ? Span{-4, 3} : Span{-5, 4};
    if (y >= 2) return side ? Span{-5, 4} : Span{-7, 6};
    return side ? Span{-4, 4} : Span{-6, 5};
}
RowSpans VestRows(View v) {
    return [v](int y) { return VestSpan(v, y); };
}

// Overwrites the full width of row y, so the mail, scale and plate vests call it last, over
// tabard, sash or trim. The back view gets no buckle.
void Belt(PartCanvas& c, const GearPalette& p, View v, int y) {
    const Span s = VestSpan(v, y);
    c.HLine(s.x0, s.x1, y, p.leather[1]);
    if (v == View::Front) {
        c.Set(-1, y, p.trim[3]);
        c.Set(0, y, p.trim[2]);
    } else if (v == View::Side) {
        c.Set(-4, y, p.trim[3]);
    }
}

void LeatherVest(PartCanvas& c, const GearPalette& p, View v) {
    FillLit(c, 0, 12, VestRows(v), p.leather, 2);
    const Span top = VestSpan(v, 12);
    c.HLine(top.x0, top.x1, 12, p.accent[2]);
    Belt(c, p, v, 2);
    if (v == View::Front) {
        for (int y = 5; y <= 10; ++y) c.Set((y % 2) ? -1 : 0, y, p.leather[4]);  // laces
        c.VLine(-1, 4, 11, p.leather[1]);
        c.Rect(3, 0, 4, 1, p.accent[1]);  // a pouch
        c.Set(3, 1, p.accent[3]);
    } else if (v == View::Side) {
        c.VLine(-3, 4, 11, p.leather[1]);
        c.Rect(1, 0, 2, 1, p.accent[1]);
    } else {
        c.VLine(-4, 3, 11, p.leather[1]);
        c.VLine(3, 3, 11, p.leather[1]);
    }
}

// Hangs down to row -3, one row below the mail it is worn on. Column x0 is the lit edge; the hem
// and neckline come after the fill because they replace its end rows.
void Tabard(PartCanvas& c, const GearPalette& p, int x0, int x1) {
    for (int y = -3; y <= 11; ++y)
        for (int x = x0; x <= x1; ++x) c.Set(x, y, p.accent[x == x0 ? 3 : 2]);
    c.HLine(x0, x1, -3, p.accent[1]);
    c.HLine(x0, x1, 11, p.trim[3]);
}

void MailVest(PartCanvas& c, const GearPalette& p, View v) {
    auto rows = [v](int y) { return y < 0 ? VestSpan(v, 0) : VestSpan(v, y); };
    Weave(c, -2, 12, rows, p.metal);
    if (v == View::Side)
        Tabard(c, p, -5, -4);
    else
        Tabard(c, p, -2, 1);
    Belt(c, p, v, 2);
}

void ScaleVest(PartCanvas& c, const GearPalette& p, View v) {
    auto rows = [v](int y) { return y < 0 ? VestSpan(v, 0) : VestSpan(v, y); };
    Scales(c, -2, 12, rows, p.metal);
    const Span top = VestSpan(v, 12);
    c.HLine(top.x0, top.x1, 12, p.trim[3]);
    // A sash over the shoulder, in the rarity colour.
    if (v != View::Side) {
        // The back mirrors the front about the line between columns -1 and 0, so the sash crosses
        // the same shoulder in both. The front runs from (-6, 11) to (3, 2), the back from (5, 11)
        // to (-4, 2); the extra -1 is what turns -6 into 5 and not 6.
        const int dir = v == View::Front ? 1 : -1;
        for (int i = 0; i <= 9; ++i) {
            const int x = dir * (-6 + i) - (dir < 0 ? 1 : 0);
            const int y = 11 - i;
            c.Set(x, y, p.accent[3]);
            c.Set(x + dir, y, p.accent[2]);
        }
    } else {
        c.Rect(-5, 3, -4, 11, p.accent[2]);
        c.VLine(-5, 3, 11, p.accent[3]);
    }
    // One row lower than on the leather, mail and plate vests: the sash ends on row 2, and a belt
    // there would cut off its tip.
    Belt(c, p, v, 1);
}

void PlateVest(PartCanvas& c, const GearPalette& p, View v) {
    FillLit(c, 0, 12, VestRows(v), p.metal, 2);
    // Faulds: two bands of plate over the thighs.
    for (int y = -2; y <= -1; ++y) {
        // Both bands borrow the width of row 0, so they continue the vest straight down, row -2 a
        // shade darker than row -1.
        const Span s = VestSpan(v, 0);
        for (int x = s.x0; x <= s.x1; ++x) c.Set(x, y, p.metal[y == -1 ? 2 : 1]);
    }
    c.HLine(VestSpan(v, 0).x0, VestSpan(v, 0).x1, 0, p.metal[1]);
    for (int y = 3; y <= 12; ++y) {
        const Span s = VestSpan(v, y);
        // The edging follows each row's own span, so it steps in with the shoulders at row 12,
        // where the neckline drawn next replaces it.
        c.Set(s.x0, y, p.trim[3]);
        c.Set(s.x1, y, p.trim[1]);
    }
    const Span top = VestSpan(v, 12);
    c.HLine(top.x0, top.x1, 12, p.trim[3]);
    if (v == View::Front) {
        c.Rect(-1, 3, 0, 11, p.metal[3]);  // the ridge
        c.VLine(-1, 3, 11, p.metal[4]);
        // Painted over the ridge from the outside in: a 4x3 setting, a 2x2 stone, then a gem pixel
        // at its top left and a dark one at its bottom right. In another order the larger shapes
        // would bury the smaller.
        c.Rect(-2, 7, 1, 9, p.trim[2]);  // the gem's setting
        c.Rect(-1, 7, 0, 8, p.accent[2]);
        c.Set(-1, 8, p.gem);
        c.Set(0, 7, p.accent[1]);
    } else if (v == View::Side) {
        c.VLine(-4, 3, 11, p.metal[4]);
        c.Rect(-5, 7, -4, 8, p.accent[2]);
        c.Set(-5, 8, p.gem);
    } else {
        c.VLine(-1, 3, 11, p.metal[1]);
    }
    Belt(c, p, v, 2);
}

Span RobeSpan(View v, int y) {
    const bool side = v == View::Side;
    if (y >= 12) return side ? Span{-4, 3} : Span{-5, 4};
    if (y >= 2) return side ? Span{-5, 4} : Span{-7, 6};
    // Integer division widens the skirt in whole steps: rows 1 to -1 give 0, rows -2 to -5 give 1,
    // rows -6 to -8 give 2, so the front hem spans -9..8.
    const int flare = (2 - y) / 4;  // widens towards the hem
    return side ? Span{-5 - flare, 5 + flare} : Span{-7 - flare, 6 + flare};
}

void RobeVest(PartCanvas& c, const GearPalette& p, View v) {
    auto rows = [v](int y) { return RobeSpan(v, y); };
    FillLit(c, -8, 12, rows, p.cloth, 2);
    for (int y = -8; y <= 1; ++y) {
        // Folds of the skirt.
        const Span s = RobeSpan(v, y);
        // Counted from the left edge, so the folds spread with the skirt: in front, columns -4, 0
        // and 4 at row 1, but -6, -2, 2 and 6 at row -8. The hem then covers the lowest two rows.
        for (int x = s.x0 + 3; x < s.x1 - 1; x += 4) c.Set(x, y, p.cloth[1]);
    }
    const Span hem = RobeSpan(v, -8);
    c.HLine(hem.x0, hem.x1, -8, p.accent[2]);
    c.HLine(hem.x0, hem.x1, -7, p.accent[3]);
    if (v == View::Front) {
        c.Rect(-1, -6, 0, 11, p.accent[2]);  // the stole
        c.VLine(-1, -6, 11, p.accent[3]);
    } else if (v == View::Side) {
        c.Rect(-5, -6, -4, 11, p.accent[2]);
    }
    const Span s = RobeSpan(v, 2);
    c.HLine(s.x0, s.x1, 2, p.trim[2]);  // a corded belt
    c.HLine(s.x0, s.x1, 3, p.cloth[1]);
}

void RagsVest(PartCanvas& c, const GearPalette& p, View v) {
    const art::Ramp& r = p.cloth;
    FillLit(c, 1, 12, VestRows(v), r, 2);
    // A torn hem and a couple of holes.
    const Span hem = VestSpan(v, 1);
    for (int x = hem.x0; x <= hem.x1; ++x) {
        // Arithmetic on x fixes the tears, so they are the same on every draw. This test picks
        // multiples of 3 (-6, -3, 0, 3 in front); the next picks -5, -1 and 3 for threads hanging
        // on row 0.
        if ((x * 7 + 3) % 3 == 0) c.Set(x, 1, art::kClear);
        if ((x * 5 + 1) % 4 == 0) c.Set(x, 0, r[1]);
    }
    if (v == View::Front) {
        c.Set(2, 7, art::kClear);
        c.Set(-4, 5, art::kClear);
        c.Rect(-5, 9, -4, 10, p.leather[2]);  // a patch
    } else if (v == View::Side) {
        c.Set(0, 6, art::kClear);
    } else {
        c.Set(1, 8, art::kClear);
        c.Rect(2, 4, 3, 5, p.leather[2]);
    }
    c.HLine(VestSpan(v, 3).x0, VestSpan(v, 3).x1, 3, p.leather[1]);  // a rope belt
}

// Callers shade before they outline, so the outline keeps its own colour on far limbs.
void ShadeFar(PartCanvas& c) {
    c.Recolor([](int, int, Rgba col) { return art::Shade(col, -kFarShade); });
}

}  // namespace

// The canvas reaches one pixel past the robe, the widest and longest vest (-9..8 by -8..12), which
// leaves room for the outline; a bigger look needs a bigger canvas. An unknown look draws nothing
// before the outline.
PartCanvas Vest(std::string_view look, Tint tint, View view) {
    PartCanvas c(-10, -9, 9, 13);
    const GearPalette& p = GearPaletteOf(tint);
    if (look == "Leather")
        LeatherVest(c, p, view);
    else if (look == "Mail")
        MailVest(c, p, view);
    else if (look == "Scale")
        ScaleVest(c, p, view);
    else if (look == "Plate")
        PlateVest(c, p, view);
    else if (look == "Robe")
        RobeVest(c, p, view);
    else if (look == "Rags")
        RagsVest(c, p, view);
    c.Outline(kOutline);
    return c;
}

// Stops at row -7, leaving the hand rows -8 and -9 free. Rags has no branch here, so like an
// unknown look it adds no pixels and the bare arm shows. The half-pixel canvas offset equals that
// of the arms in body_art.cpp and has to stay equal for the two to line up.
PartCanvas Bracer(std::string_view look, Tint tint, View view, bool far) {
    PartCanvas c(-3, -10, 3, 2, {0.5f, 0.0f});
    const GearPalette& p = GearPaletteOf(tint);
    // Fills rows -7 to -5, the bare forearm of a human arm. The coloured bands replace one of
    // these rows, so they are drawn after it.
    auto cuff = [&](const art::Ramp& r) {
        for (int y = -7; y <= -5; ++y) {
            c.Set(-1, y, r[3]);
            c.Set(0, y, r[2]);
            c.Set(1, y, r[1]);
        }
    };
    if (look == "Leather") {
        cuff(p.leather);
        c.HLine(-1, 1, -6, p.accent[2]);
    } else if (look == "Mail") {
        // The parity of x + y alternates dark and light links like a checkerboard, and & 1 gives
        // it correctly for negative sums too.
        for (int y = -4; y <= -1; ++y)
            for (int x = -1; x <= 1; ++x) c.Set(x, y, p.metal[((x + y) & 1) ? 1 : 3]);
        cuff(p.leather);
        c.HLine(-1, 1, -5, p.accent[2]);
    } else if (look == "Scale" || look == "Plate") {
        const art::Ramp& r = p.metal;
        // The pauldron: a rounded plate over the shoulder.
        c.HLine(-1, 1, 1, r[3]);
        for (int y = -2; y <= 0; ++y) {
            c.Set(-2, y, r[3]);
            c.Set(-1, y, r[look == "Scale" && y == -1 ? 2 : 3]);
            c.Set(0, y, r[2]);
            c.Set(1, y, r[2]);
            c.Set(2, y, r[1]);
        }
        c.HLine(-2, 2, -3, p.trim[look == "Plate" ? 2 : 1]);
        // Has to follow the plate rows above, which would paint over it.
        c.Set(0, -1, look == "Plate" ? p.gem : p.accent[2]);
        cuff(r);
        c.HLine(-1, 1, -5, p.trim[3]);
    } else if (look == "Robe") {
        const art::Ramp& r = p.cloth;
        for (int y = -5; y <= -1; ++y) {
            c.Set(-1, y, r[3]);
            c.Set(0, y, r[2]);
            c.Set(1, y, r[1]);
        }
        c.HLine(-2, 2, -6, r[2]);
        c.HLine(-2, 2, -7, p.accent[2]);  // the sleeve's hem
        c.Set(-2, -6, r[3]);
    }
    if (far && view == View::Side) ShadeFar(c);
    c.Outline(kOutline);
    return c;
}

// Toe columns and boot rows match the human leg in body_art.cpp, so these boots cover the bare
// ones. Rags draws two wraps and no boots, leaving the feet as they are.
PartCanvas Legging(std::string_view look, Tint tint, View view, bool far) {
    PartCanvas c(-5, -10, 3, 1);
    const GearPalette& p = GearPaletteOf(tint);
    const int toe = view == View::Side ? -3 : -2;
    // Both end rows are included, and yBottom must be the smaller number or nothing is drawn.
    // Where it is -7, the boot's cuff replaces that row afterwards.
    auto shin = [&](const art::Ramp& r, int yTop, int yBottom) {
        for (int y = yBottom; y <= yTop; ++y) {
            c.Set(-2, y, r[3]);
            c.Set(-1, y, r[2]);
            c.Set(0, y, r[2]);
            c.Set(1, y, r[1]);
        }
    };
    auto boot = [&](const art::Ramp& r, Rgba cuffColor) {
        c.HLine(-2, 1, -7, cuffColor);
        c.HLine(toe, 1, -8, r[2]);
        c.HLine(toe, 1, -9, r[1]);
        c.Set(-2, -8, r[3]);
    };
    if (look == "Leather") {
        shin(p.leather, -1, -6);
        c.Set(-1, -3, p.leather[1]);
        // The boots get their own ramp from the leather base darkened by a quarter, so they stand
        // apart from the leather above them.
        boot(art::MakeRamp(art::Shade(p.leather[2], -0.25f), 5, 0.5f), p.accent[2]);
    } else if (look == "Mail") {
        for (int y = -6; y <= -1; ++y)
            for (int x = -2; x <= 1; ++x) c.Set(x, y, p.metal[((x + y) & 1) ? 1 : (x == -2 ? 4 : 3)]);
        boot(p.metal, p.accent[2]);
    } else if (look == "Scale") {
        shin(p.metal, -1, -6);
        for (int y = -5; y <= -1; y += 2) c.HLine(-2, 1, y, p.metal[1]);
        boot(p.leather, p.accent[2]);
    } else if (look == "Plate") {
        shin(p.metal, -1, -7);
        c.HLine(-2, 1, -3, p.trim[3]);  // the knee cop
        c.HLine(-2, 1, -4, p.trim[1]);
        c.Set(-1, -3, p.gem);
        boot(p.metal, p.trim[2]);
    } else if (look == "Robe") {
        shin(art::MakeRamp(art::Shade(p.cloth[2], -0.35f), 5, 0.5f), -1, -7);
        boot(p.leather, p.leather[1]);
    } else if (look == "Rags") {
        c.HLine(-2, 1, -5, p.cloth[2]);  // shin wraps
        c.HLine(-2, 1, -6, p.cloth[1]);
        c.Set(-2, -5, p.cloth[3]);
    }
    // From the front or back neither leg is behind the other, so far has no effect there.
    if (far && view == View::Side) ShadeFar(c);
    c.Outline(kOutline);
    return c;
}

}  // namespace rig::gear
