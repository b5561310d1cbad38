/*
 * Draws the equipment icons and the potion as small pixmaps and appends them to the sprite list.
 * DrawItemArt walks each slot, rarity and variant; DrawItemIcon clamps the request and picks a
 * painter for the slot, where the variant chooses the shape and the rarity supplies colours and
 * extra ornaments. Painters work from back to front, so the order of their calls decides what
 * stays visible. Finish then adds outline and glow, and only afterwards do the rarity mark, the
 * colour-blind recolouring and the enlargement follow.
 */
#include "platform/art/item_art.h"

#include "platform/art/rarity_mark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/materials.h"
#include "platform/art/rarity_palette.h"

namespace art {
namespace {

// Icons are painted on this 32-pixel grid and enlarged only when DrawItemArt makes the sprites.
// The painters use literal grid coordinates, so changing this value alone would not rescale them.
constexpr int kSize = 32;
constexpr float kPi = std::numbers::pi_v<float>;

// Lit from the top left: a shade offset for a pixel at (x, y) around (cx, cy).
float Light(int x, int y, float cx, float cy, float strength) {
    return (-(x + 0.5f - cx) - (y + 0.5f - cy)) * strength;
}

// Takes the top-left corner, not the centre. A stone of size 2 is a flat square with one bright
// pixel; larger ones also get a second highlight beside it and a dark pixel in the opposite
// corner.
void Gem(Pixmap& p, int x, int y, const Ramp& gem, int size = 2) {
    FillRect(p, x, y, size, size, gem[2]);
    p.Set(x, y, gem[4]);
    if (size > 2) {
        p.Set(x + size - 1, y + size - 1, gem[1]);
        p.Set(x + 1, y, gem[3]);
    }
}

// ---- helmets ---------------------------------------------------------------

void Dome(Pixmap& p, const Ramp& metal, float cx, float cy, float r, int bottom) {
    // Ending the box just below `bottom` cuts the disc flat. Callers lay a trim band or face parts
    // over that cut edge.
    PaintBox(p, 0, 0, kSize, bottom + 1, [&](int x, int y) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        if (dx * dx + dy * dy > r * r) return kClear;
        // Raising the light's centre by 3 px lowers the shade by about 0.1 everywhere, so the
        // bright area gathers at the upper left of the dome.
        return metal.Dithered(0.55f + Light(x, y, cx, cy - 3.0f, 0.035f), x, y);
    });
}

// Expects rarity and variant already clamped by DrawItemIcon; a variant outside 0–2 falls to the
// plumed helm. The stone on the brow appears from rarity 1 upwards.
Pixmap Helmet(int rarity, int variant) {
    const RarityLook& look = RarityLookOf(rarity);
    Pixmap p(kSize, kSize);
    switch (variant) {
        case 0:  // a round cap with a nose guard
            Dome(p, look.metal, 16.0f, 18.0f, 10.5f, 19);
            FillRect(p, 5, 18, 22, 3, look.trim[2]);
            Line(p, 5, 18, 26, 18, look.trim[3]);
            FillRect(p, 15, 20, 2, 8, look.metal[2]);
            p.Set(15, 21, look.metal[4]);
            Line(p, 16, 8, 16, 17, look.metal[4]);
            Line(p, 17, 8, 17, 17, look.metal[1]);
            if (rarity > 0) Gem(p, 15, 14, look.gem);
            break;
        case 1:  // a great helm with a visor slit
            PaintBox(p, 7, 6, 25, 28, [&](int x, int y) {
                // Only the rows above 10 are tested against an ellipse, which rounds the crown;
                // below it the box itself gives straight sides.
                if (y < 10) {
                    const float dx = (x + 0.5f - 16.0f) / 9.0f, dy = (y + 0.5f - 10.0f) / 4.5f;
                    if (dx * dx + dy * dy > 1.0f) return kClear;
                }
                const float u = (x + 0.5f - 16.0f) / 9.0f;
                // Shades the helm like an upright cylinder: before the slight darkening per row,
                // the value is about 0.9 at the left edge, 0.7 in the middle and 0.05 at the right
                // edge.
                return look.metal.Dithered(0.7f - u * 0.45f - u * u * 0.25f - (y - 6) * 0.008f, x, y);
            });
            FillRect(p, 9, 14, 14, 2, MaterialRamp(Material::Shadow)[0]);
            // The central rib is painted after the slit and splits it into two eye openings,
            // columns 9–14 and 17–22.
            FillRect(p, 15, 8, 2, 18, look.metal[3]);
            Line(p, 15, 8, 15, 25, look.metal[4]);
            for (int hx : {10, 12, 20, 22}) p.Set(hx, 20, MaterialRamp(Material::Shadow)[1]);
            FillRect(p, 7, 25, 18, 3, look.trim[2]);
            Line(p, 7, 25, 24, 25, look.trim[3]);
            if (rarity > 0) Gem(p, 15, 10, look.gem);
            break;
        case 2: {  // horns on a rounded helm
            const Ramp& horn = rarity == 3 ? look.metal : MaterialRamp(Material::Bone);
            // The horns come before the dome, which then hides their roots at x = 8 and 24 so that
            // they seem to grow from behind the helm.
            for (int side = -1; side <= 1; side += 2) {
                Point prev{16.0f + side * 8.0f, 16.0f};
                for (int i = 1; i <= 6; ++i) {
                    const float a = static_cast<float>(i) / 6.0f;
                    // Each horn is a chain of six short segments along a parabola. The right one
                    // runs from (24, 16) to (29, 7) while its thickness drops from about 1.9 to
                    // 0.6.
                    const Point next{16.0f + side * (8.0f + a * 5.0f), 16.0f - a * 11.0f + a * a * 2.0f};
                    ThickLine(p, prev, next, 2.2f - a * 1.6f,
                              horn.At(0.75f - a * 0.2f - (side > 0 ? 0.2f : 0.0f)));
                    prev = next;
                }
            }
            Dome(p, look.metal, 16.0f, 19.0f, 9.5f, 21);
            FillRect(p, 6, 19, 20, 3, look.trim[2]);
            Line(p, 6, 19, 25, 19, look.trim[3]);
            FillRect(p, 10, 22, 12, 3, look.metal[1]);
            FillRect(p, 12, 22, 3, 2, MaterialRamp(Material::Shadow)[0]);
            FillRect(p, 17, 22, 3, 2, MaterialRamp(Material::Shadow)[0]);
            if (rarity > 0) Gem(p, 15, 15, look.gem);
            break;
        }
        default: {  // a knight's helm with cheek guards and a plume
            // The plume is eight overlapping discs from (15, 6) to (24, 12), shrinking from radius
            // 3.2 to 2.0, with the sine lifting the middle. It is drawn first so the dome covers
            // its lower edge.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) / 7.0f;
                FillDisc(p, 15.0f + a * 9.0f, 6.0f + a * a * 6.0f - std::sin(a * kPi) * 2.0f, 3.2f - a * 1.2f,
                         look.cloth.At(0.75f - a * 0.35f));
            }
            Dome(p, look.metal, 16.0f, 17.0f, 9.5f, 19);
            FillRect(p, 7, 16, 4, 10, look.metal[2]);
            FillRect(p, 21, 16, 4, 10, look.metal[1]);
            Line(p, 7, 16, 7, 25, look.metal[3]);
            // The shadowed face fills columns 11–20, exactly the space left between the two cheek
            // guards.
            FillRect(p, 11, 18, 10, 7, MaterialRamp(Material::Shadow)[1]);
            Line(p, 11, 17, 20, 17, look.trim[3]);
            Line(p, 11, 16, 20, 16, look.trim[2]);
            if (rarity > 0) Gem(p, 15, 12, look.gem);
            break;
        }
    }
    return p;
}

// ---- armour ----------------------------------------------------------------

constexpr Point kTorso[] = {{5, 10},  {10, 6},  {22, 6}, {27, 10}, {26, 16},
                            {23, 17}, {23, 28}, {9, 28}, {9, 17},  {6, 16}};

// Fills the shared torso outline with shading that falls off to the right and downwards, then
// clears the neck opening. Callers add their details afterwards, and whatever they paint over the
// neck has to be cleared again.
void Torso(Pixmap& p, const Ramp& ramp, bool chain) {
    PaintBox(p, 0, 0, kSize, kSize, [&](int x, int y) {
        if (!InPolygon(kTorso, x + 0.5f, y + 0.5f)) return kClear;
        const float u = (x + 0.5f - 16.0f) / 10.0f;
        float t = 0.62f - u * 0.3f - u * u * 0.3f - (y - 6) * 0.01f;
        // Shifting the test by one on odd rows darkens every other pixel in a checkerboard, which
        // reads as mail rings.
        if (chain && ((x + (y % 2)) % 2 == 0)) t -= 0.2f;
        return ramp.Dithered(t, x, y);
    });
    FillEllipse(p, 16.0f, 6.0f, 4.5f, 2.5f, kClear);
    // Punch the neck hole out properly (blending clear does nothing).
    for (int y = 3; y < 9; ++y)
        for (int x = 11; x < 22; ++x) {
            const float dx = (x + 0.5f - 16.0f) / 4.5f, dy = (y + 0.5f - 6.0f) / 2.5f;
            if (dx * dx + dy * dy <= 1.0f) p.Set(x, y, kClear);
        }
}

Pixmap Armor(int rarity, int variant) {
    const RarityLook& look = RarityLookOf(rarity);
    const Ramp& leather = MaterialRamp(Material::Leather);
    Pixmap p(kSize, kSize);
    switch (variant) {
        case 0:  // a laced leather jerkin with a sash of the rarity colour
            Torso(p, leather, false);
            // The right-hand hole sits one row below the left-hand one, so the lacing looks
            // slanted rather than like a ladder.
            for (int y = 9; y < 21; y += 2) {
                p.Set(15, y, leather[0]);
                p.Set(17, y + 1, leather[0]);
                p.Set(16, y, MaterialRamp(Material::Bone)[2]);
            }
            // The sash runs down to the right one pixel per row, three pixels wide with a light
            // and a dark side. The torso test on its middle pixel stops it after (22, 19), before
            // the loop's end.
            for (int i = 0; i < 20; ++i) {
                const int x = 10 + i, y = 7 + i;
                if (InPolygon(kTorso, x + 0.5f, y + 0.5f)) {
                    p.Set(x, y, look.cloth[2]);
                    p.Set(x - 1, y, look.cloth[3]);
                    p.Set(x + 1, y, look.cloth[1]);
                }
            }
            break;
        case 1:  // chain mail with a cloth collar and a belt
            Torso(p, look.metal, true);
            // The collar ellipse fills part of the neck opening again. The loop below clears a
            // smaller ellipse, 4 × 2 instead of 4.5 × 2.5, so that a rim of cloth remains around
            // the neck.
            FillEllipse(p, 16.0f, 7.5f, 6.5f, 2.5f, look.cloth[2]);
            for (int y = 3; y < 9; ++y)
                for (int x = 11; x < 22; ++x) {
                    const float dx = (x + 0.5f - 16.0f) / 4.0f, dy = (y + 0.5f - 6.0f) / 2.0f;
                    if (dx * dx + dy * dy <= 1.0f) p.Set(x, y, kClear);
                }
            FillRect(p, 9, 22, 14, 2, leather[2]);
            FillRect(p, 15, 22, 2, 2, MaterialRamp(Material::Gold)[3]);
            break;
        case 2:  // a plate cuirass with round pauldrons
            Torso(p, look.metal, false);
            // A light column directly beside a dark one makes the breastplate look creased along
            // the middle.
            Line(p, 16, 9, 16, 21, look.metal[4]);
            Line(p, 17, 9, 17, 21, look.metal[1]);
            Line(p, 10, 20, 22, 20, look.metal[1]);
            Line(p, 10, 24, 22, 24, look.metal[1]);
            for (int side = -1; side <= 1; side += 2) {
                const float cx = 16.0f + side * 9.0f;
                // The left pauldron uses a lighter base tone than the right, yet both highlights
                // are shifted up and left, in keeping with the single light. The trim ring comes
                // last so the highlight can't cover it.
                FillDisc(p, cx, 10.5f, 4.8f, look.metal[side < 0 ? 3 : 2]);
                FillDisc(p, cx - 1.0f, 9.5f, 2.0f, look.metal[4]);
                FillRing(p, cx, 10.5f, 4.8f, 3.9f, look.trim[2]);
            }
            FillRect(p, 9, 25, 14, 2, look.trim[2]);
            if (rarity > 0) Gem(p, 15, 13, look.gem);
            break;
        default:  // plate with a tabard bearing a gem
            Torso(p, look.metal, false);
            // The tabard hides the plate in columns 12–19; the belt is painted after it and
            // therefore crosses over the cloth.
            FillRect(p, 12, 11, 8, 17, look.cloth[2]);
            Line(p, 12, 11, 12, 27, look.cloth[3]);
            Line(p, 19, 11, 19, 27, look.cloth[1]);
            Line(p, 12, 11, 19, 11, look.trim[3]);
            Line(p, 12, 27, 19, 27, look.trim[1]);
            FillRect(p, 9, 21, 14, 2, look.trim[2]);
            // Unlike the other armours, this one carries its stone at every rarity, including 0.
            Gem(p, 14, 14, look.gem, 4);
            for (int side = -1; side <= 1; side += 2)
                FillDisc(p, 16.0f + side * 9.0f, 10.5f, 4.0f, look.metal[3]);
            break;
    }
    return p;
}

// ---- shields ---------------------------------------------------------------

Pixmap ScaledPolygonShield(std::span<const Point> outline, const Ramp& rim, const Ramp& field, float inset) {
    Pixmap p(kSize, kSize);
    float cx = 0.0f, cy = 0.0f;
    for (const Point& q : outline) {
        cx += q.x;
        cy += q.y;
    }
    cx /= static_cast<float>(outline.size());
    cy /= static_cast<float>(outline.size());
    std::vector<Point> inner;
    // Scales each corner towards the mean of the corners. With an inset of 0.8, a corner 10 px
    // from that centre moves in by 2 px, so the rim is wider where the outline reaches further
    // out.
    for (const Point& q : outline) inner.push_back({cx + (q.x - cx) * inset, cy + (q.y - cy) * inset});
    PaintAll(p, [&](int x, int y) {
        if (!InPolygon(outline, x + 0.5f, y + 0.5f)) return kClear;
        const bool in = InPolygon(inner, x + 0.5f, y + 0.5f);
        return (in ? field : rim).Dithered(0.55f + Light(x, y, cx, cy, 0.03f), x, y);
    });
    return p;
}

Pixmap Shield(int rarity, int variant) {
    const RarityLook& look = RarityLookOf(rarity);
    Pixmap p(kSize, kSize);
    switch (variant) {
        case 0: {  // a round buckler of boards with an iron boss
            // The lowest rarity shows bare wood, and every fifth column within it is darkened
            // below as a joint between boards; higher rarities use their cloth colour without
            // joints.
            const Ramp& field = rarity == 0 ? MaterialRamp(Material::Wood) : look.cloth;
            PaintAll(p, [&](int x, int y) {
                const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 16.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r > 12.5f) return kClear;
                if (r > 10.5f) return look.metal.Dithered(0.55f + Light(x, y, 16, 16, 0.03f), x, y);
                if (rarity == 0 && (x % 5) == 0) return field[1];
                return field.Dithered(0.5f + Light(x, y, 16, 16, 0.025f), x, y);
            });
            FillDisc(p, 16.0f, 16.0f, 3.8f, look.metal[2]);
            FillDisc(p, 15.0f, 15.0f, 1.8f, look.metal[4]);
            // Eight rivets at 45° steps, at radius 11.5, the middle of the metal rim that spans
            // 10.5 to 12.5.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                p.Set(static_cast<int>(16.0f + std::cos(a) * 11.5f),
                      static_cast<int>(16.0f + std::sin(a) * 11.5f), look.metal[4]);
            }
            // The boss already carries a highlight, and the stone replaces it only from rarity 2,
            // one step later than on the heater and kite shields.
            if (rarity > 1) Gem(p, 15, 15, look.gem);
            break;
        }
        case 1: {  // a heater shield with a chevron
            static constexpr Point kHeater[] = {{6, 4},   {26, 4},  {26, 14}, {24, 20}, {20, 25},
                                                {16, 28}, {12, 25}, {8, 20},  {6, 14}};
            // The result replaces the blank pixmap made above, so nothing may be drawn into p
            // before this call.
            p = ScaledPolygonShield(kHeater, look.metal, look.cloth, 0.8f);
            ThickLine(p, {8.5f, 19.0f}, {16.0f, 11.5f}, 1.2f, look.trim[3]);
            ThickLine(p, {16.0f, 11.5f}, {23.5f, 19.0f}, 1.2f, look.trim[2]);
            if (rarity > 0) Gem(p, 15, 7, look.gem);
            break;
        }
        case 2: {  // a kite shield with a cross
            static constexpr Point kKite[] = {{16, 3}, {25, 7}, {24, 17}, {16, 29}, {8, 17}, {7, 7}};
            p = ScaledPolygonShield(kKite, look.trim, look.metal, 0.84f);
            // The bars cross at columns 15–17 and rows 11–13, exactly the 3 × 3 square that the
            // stone covers from rarity 1.
            FillRect(p, 15, 6, 3, 19, look.cloth[2]);
            FillRect(p, 10, 11, 13, 3, look.cloth[2]);
            Line(p, 15, 6, 15, 24, look.cloth[3]);
            Line(p, 10, 11, 22, 11, look.cloth[3]);
            if (rarity > 0) Gem(p, 15, 11, look.gem, 3);
            break;
        }
        default: {  // a tall tower shield studded with rivets
            PaintBox(p, 6, 3, 27, 30, [&](int x, int y) {
                if (y < 8) {
                    const float dx = (x + 0.5f - 16.5f) / 10.5f, dy = (y + 0.5f - 8.0f) / 5.0f;
                    if (dx * dx + dy * dy > 1.0f) return kClear;
                }
                // Distance in pixels to the nearest side or to the bottom. Values 0 and 1 become
                // the trim border; the top is left out of the measure, so no border runs along the
                // curved edge.
                const int e = std::min({x - 6, 26 - x, 29 - y});
                const Ramp& ramp = e < 2 ? look.trim : look.metal;
                return ramp.Dithered(0.55f + Light(x, y, 16, 16, 0.03f), x, y);
            });
            FillRect(p, 8, 15, 17, 4, look.cloth[2]);
            Line(p, 8, 15, 24, 15, look.cloth[3]);
            // Rivets fall on rows 10, 15, 20 and 25. The second pair lies on the cloth band's top
            // line, so the band has to be painted first.
            for (int y = 10; y < 28; y += 5) {
                p.Set(9, y, look.metal[4]);
                p.Set(23, y, look.metal[4]);
            }
            Gem(p, 15, 15, look.gem, 3);
            break;
        }
    }
    return p;
}

// ---- swords and bows: drawn along the diagonal from bottom left to top right --

struct Diagonal {
    Point origin;  // the handle end
    // Coordinates of a pixel centre: t along the diagonal, d across it (d < 0 is the lit upper-left side).
    void At(int x, int y, float& t, float& d) const {
        constexpr float kInv = 0.70710678f;
        const float px = x + 0.5f - origin.x, py = y + 0.5f - origin.y;
        // Rotates by 45° with y pointing down, so t grows up and to the right. From origin (4,
        // 28), pixel (14, 17) has offsets 10.5 and -10.5, giving t ≈ 14.85 and d = 0.
        t = (px - py) * kInv;
        d = (px + py) * kInv;
    }
};

// Lengths are in the units of Diagonal::At, pixels measured along or across the diagonal from the
// handle end, not grid columns or rows.
struct SwordShape {
    float tip;    // blade end along the diagonal
    float width;  // half-width of the blade
    float flare;  // widening of the blade towards the tip per unit
    float guard;  // half-length of the cross-guard
    bool fuller;  // a groove down the middle
};

// Classifies each pixel by its position along and across the diagonal as blade, guard or grip,
// then places the pommel and ornaments on top. The variant indexes the shape table directly, so it
// must be in range.
Pixmap Sword(int rarity, int variant) {
    static constexpr SwordShape kShapes[keys::kItemVariants] = {
        {24.0f, 1.8f, 0.0f, 4.0f, false},
        {34.0f, 1.5f, 0.0f, 4.5f, true},
        {30.0f, 2.2f, 0.045f, 4.0f, false},
        {35.0f, 2.3f, 0.0f, 6.0f, true},
    };
    const SwordShape& s = kShapes[variant];
    const RarityLook& look = RarityLookOf(rarity);
    const Ramp& leather = MaterialRamp(Material::Leather);
    const Diagonal axis{{4.0f, 28.0f}};
    constexpr float kPommel = 1.8f, kGuardAt = 8.0f;
    Pixmap p(kSize, kSize);
    PaintAll(p, [&](int x, int y) {
        float t = 0, d = 0;
        axis.At(x, y, t, d);
        if (t > kGuardAt + 0.9f && t < s.tip) {
            // For the flared blade at t = 26 the half-width is 2.2 + 18 × 0.045 ≈ 3.0. The next
            // line narrows any blade to nothing over its last 3.5 units.
            float w = s.width + (t - kGuardAt) * s.flare;
            w *= std::min(1.0f, (s.tip - t) / 3.5f);
            if (std::fabs(d) <= w) {
                // The groove is tested before the edge and the two faces because its pixels would
                // match those tests too. It stops 5 units short of the tip, before the taper
                // begins.
                if (s.fuller && std::fabs(d) < 0.5f && t < s.tip - 5.0f) return look.metal[1];
                // Keeps a bright edge 0.9 wide on the lit side. Near the point, once the
                // half-width falls below 0.45, this covers the full width and the tip turns
                // bright.
                if (d < -w + 0.9f) return look.metal[4];
                return look.metal.At(d < 0 ? 0.72f : 0.35f);
            }
        }
        // The guard is a strip 1.8 units thick across the diagonal. It lightens towards the upper
        // left, and its far half is brighter than the half facing the grip.
        if (std::fabs(t - kGuardAt) <= 0.9f && std::fabs(d) <= s.guard)
            return look.trim.At(0.55f - d * 0.06f + (t < kGuardAt ? -0.15f : 0.1f));
        if (t >= kPommel && t < kGuardAt - 0.9f && std::fabs(d) <= 1.1f)
            return leather.At(std::fmod(t, 2.0f) < 0.9f ? 0.3f : 0.6f);
        return kClear;
    });
    // The pommel, a gem on finer blades.
    const float px = axis.origin.x + kPommel * 0.707f, py = axis.origin.y - kPommel * 0.707f;
    // Drawn after the pixel pass so that the round pommel covers the blunt start of the grip.
    FillDisc(p, px, py, 1.8f, rarity >= 2 ? look.gem[2] : look.trim[2]);
    p.Set(static_cast<int>(px) - 1, static_cast<int>(py) - 1, rarity >= 2 ? look.gem[4] : look.trim[4]);
    if (variant == 3) {  // winged guard ends and a stone at its heart
        const float gx = axis.origin.x + kGuardAt * 0.707f, gy = axis.origin.y - kGuardAt * 0.707f;
        // Moving across the diagonal changes x and y by the same amount, so the guard's ends lie
        // up-left and down-right of its centre; the first is given the lighter tone.
        FillDisc(p, gx - s.guard * 0.707f, gy - s.guard * 0.707f, 1.6f, look.trim[3]);
        FillDisc(p, gx + s.guard * 0.707f, gy + s.guard * 0.707f, 1.6f, look.trim[1]);
        if (rarity > 0) Gem(p, static_cast<int>(gx) - 1, static_cast<int>(gy) - 1, look.gem);
    }
    return p;
}

struct BowShape {
    float start, end;  // the string's span along the diagonal
    float bulge;       // how far the limbs bow out
    float thick;       // limb half-thickness at the grip
    float recurve;     // tips curling back
};

// Describes the limbs as a curve across the diagonal and colours each pixel by its distance from
// that curve, with a straight string beside it. As with the sword, the variant must be a valid
// table index.
Pixmap Bow(int rarity, int variant) {
    static constexpr BowShape kShapes[keys::kItemVariants] = {
        {6.0f, 28.0f, 6.5f, 1.5f, 0.0f},
        {2.0f, 33.0f, 6.5f, 1.3f, 0.0f},
        {3.0f, 32.0f, 6.0f, 1.5f, 2.6f},
        {2.0f, 33.0f, 7.5f, 1.8f, 1.5f},
    };
    const BowShape& s = kShapes[variant];
    const RarityLook& look = RarityLookOf(rarity);
    const Ramp& limb = rarity == 0   ? MaterialRamp(Material::Wood)
                       : rarity == 1 ? MaterialRamp(Material::DarkWood)
                                     : look.metal;
    const Ramp& leather = MaterialRamp(Material::Leather);
    const Diagonal axis{{4.0f, 28.0f}};
    const float len = s.end - s.start, mid = (s.start + s.end) * 0.5f;
    Pixmap p(kSize, kSize);
    // Gives the limb's centre line at t. The sine reaches -bulge halfway, towards the upper left,
    // and returns to 0 at the ends. Recurve acts only in the outer 18% at either end and bends the
    // tips the other way, by up to 1.4 times its value: 2.6 gives 3.64.
    auto limbD = [&](float t) {
        const float a = (t - s.start) / len;
        const float edge = std::min(a, 1.0f - a);
        return -s.bulge * std::sin(kPi * a) + s.recurve * std::max(0.0f, 0.18f - edge) / 0.18f * 1.4f;
    };
    PaintAll(p, [&](int x, int y) {
        float t = 0, d = 0;
        axis.At(x, y, t, d);
        if (t < s.start - 0.5f || t > s.end + 0.5f) return kClear;
        const float a = (t - s.start) / len;
        // The limb thins from full thickness at the grip to 45% at the tips. Pixels up to half a
        // unit past the ends are still painted, and the clamp keeps the sine from going negative
        // there.
        const float th = s.thick * (0.45f + 0.55f * std::sin(kPi * std::clamp(a, 0.0f, 1.0f)));
        const float off = d - limbD(t);
        // The leather wrap is tested before the limb, which would otherwise claim most of the same
        // pixels, and it stands out 0.7 further on both sides.
        if (std::fabs(t - mid) < 2.5f && std::fabs(off) <= th + 0.7f)
            return leather.At(std::fmod(t, 1.6f) < 0.7f ? 0.3f : 0.65f);
        if (std::fabs(off) <= th) return limb.At(off < 0 ? 0.75f : 0.35f);
        // The string, a little inside the tips.
        if (std::fabs(d - 0.2f) < 0.55f && t > s.start + 0.6f && t < s.end - 0.6f)
            return MaterialRamp(Material::Bone)[3];
        return kClear;
    });
    // Tips capped in metal; finer bows get bands along the limbs and a set stone.
    for (float t : {s.start + 0.4f, s.end - 0.4f}) {
        const float d = limbD(t);
        // The inverse of Diagonal::At, turning a position along and across the diagonal back into
        // grid coordinates; the bands and the stone below use the same formula.
        const float x = axis.origin.x + (t + d) * 0.7071f, y = axis.origin.y + (d - t) * 0.7071f;
        // At rarity 0 the caps are bone rather than trim metal.
        FillDisc(p, x, y, 1.3f, rarity == 0 ? MaterialRamp(Material::Bone)[3] : look.trim[3]);
    }
    // The last variant has bands at every rarity; the other shapes gain them from rarity 2.
    if (variant == 3 || rarity >= 2) {
        for (float k : {0.28f, 0.72f}) {
            const float t = s.start + len * k, d = limbD(t);
            const float x = axis.origin.x + (t + d) * 0.7071f, y = axis.origin.y + (d - t) * 0.7071f;
            FillDisc(p, x, y, 1.1f, look.trim[2]);
        }
    }
    if (rarity > 0) {
        // Halfway along, the limb lies at d = -bulge. For the first shape, mid is 17 and d is
        // -6.5, which puts the point near (11.4, 11.4) and the stone's corner at (10, 10).
        const float d = limbD(mid);
        const float x = axis.origin.x + (mid + d) * 0.7071f, y = axis.origin.y + (d - mid) * 0.7071f;
        Gem(p, static_cast<int>(x) - 1, static_cast<int>(y) - 1, look.gem);
    }
    return p;
}

// Shared last step for the equipment icons. The outline goes on before the glow, so the halo
// surrounds the outlined shape; the rarity selects only the glow here.
Pixmap Finish(Pixmap p, int rarity) {
    SelectiveOutline(p, 0.75f);
    Glow(p, RarityLookOf(rarity).glow, 2.5f);
    return p;
}

}  // namespace

Pixmap DrawItemIcon(keys::ItemSlot slot, int rarity, int variant) {
    // Out-of-range requests take the nearest valid value, so rarity -2 is drawn as 0. The painters
    // depend on this, since the sword and bow index their tables with the variant unchecked.
    rarity = std::clamp(rarity, 0, kRarityCount - 1);
    variant = std::clamp(variant, 0, keys::kItemVariants - 1);
    switch (slot) {
        case keys::ItemSlot::Helmet:
            return Finish(Helmet(rarity, variant), rarity);
        case keys::ItemSlot::Armor:
            return Finish(Armor(rarity, variant), rarity);
        case keys::ItemSlot::Shield:
            return Finish(Shield(rarity, variant), rarity);
        case keys::ItemSlot::Sword:
            return Finish(Sword(rarity, variant), rarity);
        case keys::ItemSlot::Bow:
            return Finish(Bow(rarity, variant), rarity);
    }
    // Reached only when slot holds a value that none of the cases names; the caller then gets an
    // icon with nothing drawn on it.
    return Pixmap(kSize, kSize);
}

// Paints a round flask in one pass, then adds lip, stopper and glints. It does its own finishing
// with a fixed red glow, because the potion has no rarity.
Pixmap DrawPotionIcon() {
    const Ramp& red = MaterialRamp(Material::RedCloth);
    const Ramp& wood = MaterialRamp(Material::Wood);
    Pixmap p(kSize, kSize);
    constexpr float kCx = 16.0f, kCy = 19.0f, kR = 9.0f;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - kCx, dy = y + 0.5f - kCy;
        const bool body = dx * dx + dy * dy <= kR * kR;
        // The neck reaches down to row 11 while the round body begins at row 10, so the two
        // overlap and leave no gap.
        const bool neck = x >= 13 && x < 19 && y >= 6 && y < 12;
        if (!body && !neck) return kClear;
        // Liquid fills the body from row 15 downwards, with that first row as a bright surface
        // line. Remaining flask pixels fall through to the half-transparent glass colour.
        if (body && y >= 15) {  // the liquid, with its bright surface
            if (y == 15) return red[4];
            return red.Dithered(0.65f + Light(x, y, kCx, kCy, 0.035f), x, y);
        }
        return Rgba{200, 225, 240, 150};  // glass
    });
    FillRect(p, 12, 5, 8, 2, Rgba{220, 235, 245, 220});
    // The stopper is painted after the lip and covers its upper row in columns 13–18, so it
    // appears to sit inside the opening.
    FillRect(p, 13, 1, 6, 5, wood[2]);
    FillRect(p, 13, 1, 2, 5, wood[3]);
    Line(p, 10, 15, 11, 12, Rgba{255, 255, 255, 230});
    p.Set(10, 17, Rgba{255, 255, 255, 200});
    p.Set(20, 23, red[3]);
    SelectiveOutline(p, 0.75f);
    Glow(p, Rgba{255, 80, 60, 60}, 2.0f);
    return p;
}

// Appends two sprites for each combination, the usual one followed by its colour-blind twin, and
// one potion sprite at the end. The cast from the loop counter relies on the slot values running
// from 0 to kItemSlots - 1.
void DrawItemArt(std::vector<Sprite>& out) {
    for (int slot = 0; slot < keys::kItemSlots; ++slot)
        for (int rarity = 0; rarity < keys::kRarities; ++rarity)
            for (int variant = 0; variant < keys::kItemVariants; ++variant) {
                const auto s = static_cast<keys::ItemSlot>(slot);
                // Kept without a mark because both versions start from it. Marking this copy would
                // send the usual mark through the colour-blind recolouring as well.
                const Pixmap drawn = DrawItemIcon(s, rarity, variant);
                Pixmap usual = drawn;
                DrawRarityMark(usual, rarity);
                out.push_back(UiSprite(keys::Item(s, rarity, variant), usual.Upscaled(kUiPixelScale)));
                // The same icon in the colour-blind palette, drawn beside it for the
                // player who switches to it (a swap, not a second pass of drawing).
                Pixmap colorBlind = drawn;
                // Recolours outline and glow along with the item, since both are already part of
                // the pixmap. The mark is added afterwards and is told through its last argument
                // which palette to use.
                for (int y = 0; y < colorBlind.height; ++y)
                    for (int x = 0; x < colorBlind.width; ++x)
                        colorBlind.Set(x, y, ToColorBlindPalette(colorBlind.Get(x, y)));
                DrawRarityMark(colorBlind, rarity, true);
                out.push_back(UiSprite(keys::ColorBlind(keys::Item(s, rarity, variant)),
                                       colorBlind.Upscaled(kUiPixelScale)));
            }
    out.push_back(UiSprite(std::string(keys::kPotion), DrawPotionIcon().Upscaled(kUiPixelScale)));
}

}  // namespace art
