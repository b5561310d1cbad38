// Weapons, drawn pointing up with the middle of the grip at the origin, where
// the hand holds them. Swords (one-handed), in catalogue order: Short, Long,
// Sabre (curved), Broad. Two-handed weapons: Greatsword, Axe, Hammer, Staff
// (an orb in the rarity colour) and Scythe. Bows: Short, Long, Recurve and
// Composite, each as a set of four pieces (see BowPiece).
//
// Blades are iron, steel, blackened steel or bright steel by rarity; guards,
// pommels, bindings and fletching carry the rarity colour, and a legendary
// weapon glows faintly in it.

#include <algorithm>
#include <cmath>

#include "platform/art/materials.h"
#include "platform/rig/gear_art.h"
#include "platform/rig/gear_draw.h"
#include "platform/rig/gear_palette.h"

namespace rig::gear {
namespace {

using art::Rgba;

constexpr Px kGrip{0.5f, 0.5f};
// The middle of a diagonal sword's grip (see Sword).
constexpr Px kSwordGrip{2.5f, -0.5f};
constexpr Rgba kString{232, 226, 204, 255};

const art::Ramp& BladeRamp(Tint t, const GearPalette& p) {
    return t == Tint::Legendary ? art::MaterialRamp(art::Material::Steel) : p.metal;
}

void LegendaryGlow(PartCanvas& c, Tint t) {
    if (t != Tint::Legendary) return;
    c.Glow(art::WithAlpha(TintColor(t), 110), 1.6f);
}

void Grip(PartCanvas& c, const GearPalette& p, int bottom, int top) {
    for (int y = bottom; y <= top; ++y) c.Set(0, y, p.leather[(y & 1) ? 2 : 1]);
}

void Pommel(PartCanvas& c, const GearPalette& p, int y) {
    c.HLine(-1, 1, y, p.trim[2]);
    c.Set(-1, y, p.trim[3]);
    c.Set(0, y, p.accent[3]);
    c.Set(0, y - 1, p.trim[1]);
}

void Guard(PartCanvas& c, const GearPalette& p, int y, int half) {
    c.HLine(-half, half, y, p.trim[2]);
    c.Set(-half, y, p.trim[3]);
    c.Set(half, y, p.trim[1]);
    c.Set(0, y, p.gem);
    c.Set(0, y + 1, p.trim[2]);
}

// A straight blade x0..x1 wide from row y0 for `length` rows, tapering to a point.
void Blade(PartCanvas& c, const art::Ramp& r, int x0, int x1, int y0, int length, bool fuller) {
    const int tip = y0 + length - 1;
    for (int y = y0; y <= tip; ++y) {
        int a = x0, b = x1;
        if (y >= tip - 1) {
            const int mid = (x0 + x1) / 2;
            a = y == tip ? mid : std::max(x0, mid - 1 + (x1 - x0 > 2 ? 0 : 1));
            b = y == tip ? mid : std::min(x1, mid + 1);
        }
        for (int x = a; x <= b; ++x) {
            int shade = 3;
            if (x == a) shade = 4;
            if (x == b && b > a) shade = 2;
            if (fuller && x == (x0 + x1) / 2 && y > y0 && y < tip - 2) shade = 2;
            c.Set(x, y, r[shade]);
        }
    }
}

void Haft(PartCanvas& c, const GearPalette& p, int bottom, int top) {
    for (int y = bottom; y <= top; ++y) {
        c.Set(0, y, p.wood[(y % 5 == 0) ? 1 : 2]);
        c.Set(-1, y, p.wood[3]);
    }
}

void Binding(PartCanvas& c, const GearPalette& p, int y) {
    c.HLine(-1, 0, y, p.accent[2]);
    c.Set(-1, y, p.accent[3]);
}

}  // namespace

namespace {

// Swords are drawn at 45 degrees, pointing up and to the left, because a
// diagonal blade is crisp in pixel art while a rotated upright one is ragged;
// the hand holds them at rest exactly so. On a pixel (x, y), A = y - x runs
// along the blade (two per diagonal step, guard at 0, tip at the length) and
// D = x + y across it (0 the centre line, +1 the lit upper edge).
struct SwordShape {
    int length;     // A of the tip
    int halfWidth;  // |D| of the edges
    int guard;      // |D| reach of the cross-guard
    bool fuller;
    bool curved;
};

SwordShape SwordShapeOf(std::string_view look) {
    if (look == "Long") return {26, 1, 4, true, false};
    if (look == "Broad") return {21, 2, 5, true, false};
    if (look == "Sabre") return {23, 1, 3, false, true};
    return {17, 1, 3, false, false};  // Short
}

}  // namespace

PartCanvas Sword(std::string_view look, Tint tint) {
    PartCanvas c(-16, -7, 8, 16, kSwordGrip);
    if (!HasLook(Collection::Sword, look)) return c;
    const GearPalette& p = GearPaletteOf(tint);
    const art::Ramp& blade = BladeRamp(tint, p);
    const SwordShape s = SwordShapeOf(look);
    for (int y = -7; y <= 16; ++y)
        for (int x = -16; x <= 8; ++x) {
            const int a = y - x;
            int d = x + y;
            if (s.curved) d -= (a * a) / 180;  // the sabre bends back towards its point
            if (a >= 2 && a <= s.length) {
                // The blade, narrowing over its last steps to the point.
                const int half = std::min(s.halfWidth, std::max(0, (s.length - a) / 2));
                if (d < -half || d > half) continue;
                int shade = d > 0 ? 4 : (d < 0 ? 2 : 3);
                if (d == -2) shade = 1;
                if (s.fuller && d == 0 && a > 4 && a < s.length - 5) shade = 2;
                c.Set(x, y, blade[shade]);
            } else if (a >= 0 && a <= 1) {
                if (std::abs(d) > s.guard) continue;  // the cross-guard
                c.Set(x, y, d == 0 || d == 1 ? p.gem : p.trim[d > 0 ? 3 : 2]);
            } else if (a >= -5 && a <= -1) {
                if (d == 0 || d == 1) c.Set(x, y, p.leather[(a & 1) ? 2 : 1]);  // the wrapped grip
            } else if (a >= -7 && a <= -6) {
                if (std::abs(d) <= 1) c.Set(x, y, d == 0 ? p.accent[3] : p.trim[d > 0 ? 3 : 1]);  // pommel
            }
        }
    c.Outline(kOutline);
    LegendaryGlow(c, tint);
    return c;
}

PartCanvas TwoHanded(std::string_view look, Tint tint) {
    PartCanvas c(-11, -10, 8, 24, kGrip);
    if (!HasLook(Collection::TwoHanded, look)) return c;
    const GearPalette& p = GearPaletteOf(tint);
    const art::Ramp& blade = BladeRamp(tint, p);
    if (look == "Greatsword") {
        Grip(c, p, -5, 1);
        Pommel(c, p, -6);
        Guard(c, p, 2, 4);
        c.Set(-4, 3, p.trim[2]);
        c.Set(4, 3, p.trim[1]);
        Blade(c, blade, -1, 1, 3, 18, true);
    } else if (look == "Axe") {
        Haft(c, p, -7, 16);
        Binding(c, p, 8);
        const Px head[] = {{0.5f, 9.5f},   {-3.0f, 9.0f},  {-6.5f, 7.0f}, {-7.5f, 12.5f},
                           {-6.5f, 18.0f}, {-3.0f, 16.0f}, {0.5f, 15.5f}};
        c.Polygon(head, blade[2]);
        for (int y = 8; y <= 17; ++y) c.Set(-7, y, blade[4]);  // the honed edge
        c.Rect(-4, 11, -2, 14, blade[3]);
        c.Rect(1, 12, 2, 13, p.trim[2]);  // the back spike
        Gem(c, -1, 12, p.accent, p.gem);
    } else if (look == "Hammer") {
        Haft(c, p, -7, 13);
        Binding(c, p, 10);
        for (int y = 13; y <= 18; ++y)
            for (int x = -4; x <= 4; ++x) c.Set(x, y, blade[x <= -3 ? 4 : (x >= 3 ? 2 : 3)]);
        c.HLine(-4, 4, 13, p.trim[1]);
        c.HLine(-4, 4, 18, p.trim[3]);
        c.Rect(-1, 15, 0, 16, p.accent[2]);
        c.Set(-1, 16, p.gem);
    } else if (look == "Staff") {
        Haft(c, p, -9, 15);
        c.Set(-1, 6, p.wood[1]);  // knots
        c.Set(0, -3, p.wood[1]);
        Binding(c, p, 13);
        // Prongs cradling the orb.
        c.VLine(-3, 15, 19, p.trim[2]);
        c.VLine(2, 15, 19, p.trim[1]);
        c.HLine(-2, 1, 15, p.trim[2]);
        c.Disc({0.0f, 18.5f}, 2.4f, p.accent[2]);
        c.Disc({-0.5f, 19.0f}, 1.3f, p.accent[3]);
        c.Set(-1, 19, p.gem);
        c.Set(-1, 20, art::Rgba{255, 255, 255, 255});
    } else {  // Scythe
        Haft(c, p, -9, 17);
        Binding(c, p, 14);
        const Px edge[] = {{0.5f, 15.5f},   {0.5f, 18.0f},  {-4.0f, 17.5f}, {-8.0f, 15.5f},
                           {-10.5f, 12.0f}, {-7.0f, 13.5f}, {-3.5f, 14.5f}};
        c.Polygon(edge, blade[2]);
        for (int x = -9; x <= 0; ++x) c.Set(x, x < -6 ? 14 + (x + 9) / 2 : 17, blade[4]);
        c.Set(1, 17, p.trim[2]);
    }
    c.Outline(kOutline);
    if (look == "Staff") {
        c.Glow(art::WithAlpha(TintColor(tint), 90), 2.0f);
    } else {
        LegendaryGlow(c, tint);
    }
    return c;
}

namespace {

struct BowShape {
    int half;      // rows from the grip to each tip
    float bend;    // how far the tips sit behind the grip, pixels
    bool recurve;  // tips curl forward
    bool horn;     // composite: horn bands on the limbs
};

BowShape BowShapeOf(std::string_view look) {
    if (look == "Long") return {12, 2.5f, false, false};
    if (look == "Recurve") return {10, 2.5f, true, false};
    if (look == "Composite") return {9, 2.0f, false, true};
    return {8, 2.0f, false, false};
}

// The bow stave: limbs curving back from the grip to the tips. `pull` moves
// the tips further back, as a drawn bow bends.
int BowStave(PartCanvas& c, const GearPalette& p, const BowShape& s, int pull) {
    const art::Ramp& wood = p.wood;
    const art::Ramp& bone = art::MaterialRamp(art::Material::Bone);
    int tipX = 0;
    for (int sign : {1, -1}) {
        for (int i = 1; i <= s.half; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(s.half);
            const int x = static_cast<int>(std::lround((s.bend + static_cast<float>(pull)) * t * t));
            const int y = sign * i;
            const bool band = s.horn && (i % 3 == 0);
            c.Set(x, y, band ? bone[3] : wood[i < s.half / 2 ? 3 : 2]);
            if (i < s.half - 2) c.Set(x - 1, y, band ? bone[2] : wood[i < 3 ? 2 : 1]);
            tipX = x;
        }
        if (s.recurve) {
            c.Set(tipX - 1, sign * (s.half + 1), wood[2]);
            c.Set(tipX - 2, sign * (s.half + 1), wood[1]);
        }
        c.Set(tipX, sign * s.half, p.accent[3]);  // tipped in the rarity colour
    }
    // The riser and its wrapped grip.
    c.VLine(0, -1, 1, p.leather[2]);
    c.Set(-1, 0, p.leather[3]);
    c.Set(-1, 1, p.accent[2]);
    c.Set(-1, -1, p.accent[2]);
    return tipX;
}

void Arrow(PartCanvas& c, const GearPalette& p) {
    // Pointing up: head, shaft, fletching in the rarity colour.
    const art::Ramp& iron = art::MaterialRamp(art::Material::Iron);
    c.VLine(0, -6, 6, p.wood[3]);
    c.HLine(-1, 1, 7, iron[3]);
    c.VLine(0, 8, 9, iron[4]);
    c.Set(-1, 7, iron[4]);
    for (int y = -7; y <= -4; ++y) {
        c.Set(-1, y, p.accent[y == -4 ? 3 : 2]);
        c.Set(1, y, p.accent[y == -4 ? 2 : 1]);
    }
    c.Set(0, -8, p.trim[2]);
}

}  // namespace

PartCanvas Bow(std::string_view look, Tint tint, BowPiece piece) {
    PartCanvas c(-12, -14, 9, 14, kGrip);
    if (!HasLook(Collection::Bow, look)) return c;
    const GearPalette& p = GearPaletteOf(tint);
    const BowShape s = BowShapeOf(look);
    switch (piece) {
        case BowPiece::Rest: {
            const int tip = BowStave(c, p, s, 0);
            c.VLine(tip + 1, -s.half + 1, s.half - 1, kString);
            break;
        }
        case BowPiece::Drawn: {
            const int tip = BowStave(c, p, s, 1);
            // The string pulled back to a point behind the grip.
            const int nock = tip + 5;
            for (int i = 0; i < s.half; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(s.half - 1);
                const int x = static_cast<int>(std::lround(static_cast<float>(nock) + (tip + 1 - nock) * t));
                c.Set(x, i, kString);
                c.Set(x, -i, kString);
            }
            break;
        }
        case BowPiece::Nocked: {
            const int tip = static_cast<int>(std::lround(s.bend + 1.0f));
            const int nock = tip + 5;
            const art::Ramp& iron = art::MaterialRamp(art::Material::Iron);
            c.HLine(-9, nock, 0, p.wood[3]);
            c.VLine(-10, -1, 1, iron[3]);
            c.Set(-11, 0, iron[4]);
            c.HLine(nock - 3, nock - 1, 1, p.accent[3]);
            c.HLine(nock - 3, nock - 1, -1, p.accent[2]);
            break;
        }
        case BowPiece::Arrow:
            Arrow(c, p);
            break;
    }
    c.Outline(kOutline);
    if (piece != BowPiece::Nocked && piece != BowPiece::Arrow) LegendaryGlow(c, tint);
    return c;
}

}  // namespace rig::gear
