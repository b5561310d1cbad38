/*
 * Paints each level prop pixel by pixel into a fresh Pixmap and hands the results out as world
 * sprites. DrawPropArt is the entry that runs the painters frame by frame, while DrawChest can
 * also be called directly with other ramps. Painters work back to front, since later shapes cover
 * earlier ones: usually a ground shadow, then the body, its details, and last the outline or glow.
 * Random scatter comes from generators seeded with constants inside the painter, so frames of one
 * animation repeat the same draws and differ only by the frame number.
 */
#include "platform/art/prop_art.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kGroundShadow{0, 0, 0, 90};

const Ramp& Wood() {
    return MaterialRamp(Material::Wood);
}
const Ramp& Iron() {
    return MaterialRamp(Material::Iron);
}
const Ramp& Gold() {
    return MaterialRamp(Material::Gold);
}

// Paints a strap two pixels wide, lit on the left and dark on the right, from y0 to y1 inclusive.
// Rivets follow every fifth row from y0 + 2 but not on y1 itself: rows 6 to 27 get them at 8, 13,
// 18 and 23.
void Band(Pixmap& p, const Ramp& band, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) {
        p.Set(x, y, band[3]);
        p.Set(x + 1, y, band[1]);
    }
    for (int y = y0 + 2; y < y1; y += 5) p.Set(x, y, band[4]);
}

}  // namespace

Pixmap DrawChest(const Ramp& wood, const Ramp& band, const Ramp& lock, bool open) {
    // These local names hide the file-level Wood() and Gold(), so the body below paints with the
    // caller's ramps. Without them the same calls would still compile and use the stock materials.
    auto Wood = [&]() -> const Ramp& { return wood; };
    auto Gold = [&]() -> const Ramp& { return lock; };
    auto IronBand = [&](Pixmap& px, int x, int y0, int y1) { Band(px, band, x, y0, y1); };
    Pixmap p(32, 32);
    FillEllipse(p, 16.0f, 28.5f, 12.5f, 3.0f, kGroundShadow);
    // The box: three boards with a lit top edge.
    FillRect(p, 5, 15, 22, 13, Wood()[2]);
    for (int x = 5; x < 27; ++x) {
        p.Set(x, 15, Wood()[3]);
        p.Set(x, 19, Wood()[1]);
        p.Set(x, 23, Wood()[1]);
        p.Set(x, 27, Wood()[0]);
        if (Hash01(x, 0, 7u) < 0.2f) p.Set(x, 17, Wood()[3]);
    }
    if (!open) {
        // The lid: a rounded top face and a front band, with a dark gap above the box.
        FillRect(p, 5, 10, 22, 5, Wood()[2]);
        // The top row is one pixel shorter at each end than the rows below it (x 6 to 25 against 5
        // to 26), which rounds the lid's corners.
        FillRect(p, 6, 6, 20, 4, Wood()[3]);
        FillRect(p, 5, 7, 22, 3, Wood()[3]);
        for (int x = 6; x < 26; ++x) p.Set(x, 6, Wood()[4]);
        for (int x = 5; x < 27; ++x) {
            p.Set(x, 10, Wood()[3]);
            p.Set(x, 14, Wood()[0]);
        }
        // One strap runs over lid and box alike, so it has to follow both; the lock then straddles
        // the gap at row 14.
        IronBand(p, 8, 6, 27);
        IronBand(p, 22, 6, 27);
        // The gold lock with its keyhole.
        FillRect(p, 14, 12, 4, 5, Gold()[2]);
        FillRect(p, 14, 12, 4, 1, Gold()[4]);
        p.Set(17, 13, Gold()[1]);
        p.Set(15, 14, Gold()[0]);
        p.Set(16, 14, Gold()[0]);
        p.Set(15, 15, Gold()[0]);
    } else {
        // The lid thrown back shows its inside; the box shows its gold.
        FillRect(p, 5, 2, 22, 8, Wood()[1]);
        for (int x = 5; x < 27; ++x) {
            p.Set(x, 2, Wood()[3]);
            p.Set(x, 5, Wood()[0]);
        }
        IronBand(p, 8, 2, 9);
        IronBand(p, 22, 2, 9);
        FillRect(p, 5, 10, 22, 5, MaterialRamp(Material::Shadow)[2]);
        for (int x = 5; x < 27; ++x) p.Set(x, 10, Wood()[1]);
        // The fixed seed puts the coins in the same places on each call. Adding or reordering
        // draws from rng moves every later coin.
        Rng rng(41u);
        for (int i = 0; i < 14; ++i) {
            const int x = rng.Range(7, 25), y = rng.Range(11, 15);
            p.Set(x, y, Gold()[rng.Range(2, 5)]);
            p.Set(x + 1, y, Gold()[1]);
        }
        p.Set(12, 11, Rgba{255, 255, 255, 255});
        // The box gets its own straps from row 15 down. Together with the lid's, which end at row
        // 9, they leave the opening with the gold uncovered.
        IronBand(p, 8, 15, 27);
        IronBand(p, 22, 15, 27);
        FillRect(p, 14, 15, 4, 3, Gold()[2]);
        p.Set(15, 16, Gold()[0]);
    }
    SelectiveOutline(p, 0.7f);
    return p;
}

namespace {

// Draws the barrel standing, with crack choosing the damage: 0 is whole, 1 adds one bent crack on
// the left, and 2 or more adds a second on the right.
Pixmap Barrel(int crack) {
    Pixmap p(32, 32);
    FillEllipse(p, 16.0f, 28.5f, 10.0f, 3.0f, kGroundShadow);
    constexpr int kTop = 9, kBottom = 28;
    for (int y = kTop; y <= kBottom; ++y) {
        // Half the width at this row: 7.5 pixels at top and bottom, swelling along half a sine
        // wave to about 9 in the middle.
        const float w = 7.5f + 1.5f * std::sin(kPi * static_cast<float>(y - kTop) / (kBottom - kTop));
        const bool hoop = y == 12 || y == 13 || y == 24 || y == 25;
        for (int x = static_cast<int>(16.0f - w); x <= static_cast<int>(16.0f + w); ++x) {
            // u runs from about 0 at the left edge to 1 at the right, so the light falls from 0.85
            // to 0.10. Rounding x down can make u slightly negative, which the ramp lookup absorbs
            // by clamping.
            const float u = (x + 0.5f - (16.0f - w)) / (2.0f * w);
            const float light = 0.85f - u * 0.75f - (y > 26 ? 0.2f : 0.0f);
            const int stave = static_cast<int>(u * 5.0f);
            // A seam is the thin strip where a new stave begins: u = 0.41 gives 2.05, only 0.05
            // past stave 2, so it is dark. The test on stave keeps the left edge from counting as
            // a seam.
            const bool seam = std::fabs(u * 5.0f - static_cast<float>(stave)) < 0.12f && stave > 0;
            if (hoop)
                p.Set(x, y, Iron().Dithered(light - (y == 13 || y == 25 ? 0.2f : 0.0f), x, y));
            else
                p.Set(x, y, seam ? Wood()[0] : Wood().Dithered(light, x, y));
        }
    }
    // The lid: a lighter ellipse of boards with a dark rim.
    FillEllipse(p, 16.0f, 9.5f, 8.0f, 3.2f, Wood()[1]);
    // Smaller than the ellipse beneath, so a dark rim stays visible around it.
    FillEllipse(p, 16.0f, 9.5f, 6.8f, 2.4f, Wood()[3]);
    for (int x = 11; x <= 21; x += 4) Line(p, x, 8, x, 11, Wood()[2]);
    p.Set(13, 8, Wood()[4]);
    if (crack > 0) {
        Line(p, 13, 14, 15, 18, Wood()[0]);
        Line(p, 15, 18, 14, 23, Wood()[0]);
        if (crack > 1) Line(p, 19, 15, 20, 21, Wood()[0]);
    }
    SelectiveOutline(p, 0.7f);
    return p;
}

// The barrel bursting: staves fly apart and settle as a heap of boards.
Pixmap BarrelBreak(int frame) {
    // The burst opens on the standing barrel with both cracks, so it follows on from the intact
    // sprite.
    if (frame == 0) return Barrel(2);
    Pixmap p(32, 32);
    // Reseeding on each call gives board i the same direction, length, tilt and colour in each
    // frame. Only spread and settled change, which is why the boards seem to fly rather than jump
    // about.
    Rng rng(900u);
    const float spread = frame == 1 ? 4.0f : (frame == 2 ? 9.0f : 11.0f);
    // From frame 3 the heap's centre drops from row 18 to 24 and its vertical scatter shrinks from
    // 0.8 to 0.35, so the boards lie flat on the ground.
    const bool settled = frame >= 3;
    for (int i = 0; i < 9; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi);
        const float d = spread * rng.Range(0.6f, 1.0f);
        const float cx = 16.0f + std::cos(a) * d;
        const float cy = (settled ? 24.0f : 18.0f) + std::sin(a) * d * (settled ? 0.35f : 0.8f);
        const float len = rng.Range(3.0f, 6.0f), turn = rng.Range(0.0f, kPi);
        const Point a0{cx - std::cos(turn) * len, cy - std::sin(turn) * len * 0.5f};
        const Point a1{cx + std::cos(turn) * len, cy + std::sin(turn) * len * 0.5f};
        // Boards 0, 4 and 8 are bits of hoop, the other six are wood. The colour draw is skipped
        // for iron, but for the same boards in each frame, so the sequence stays in step.
        ThickLine(p, a0, a1, 1.0f, i % 4 == 0 ? Iron()[2] : Wood()[rng.Range(1, 4)]);
    }
    if (!settled) {
        FillDisc(p, 16.0f, 18.0f, spread * 0.5f, Rgba{230, 210, 170, 120});  // a puff of dust
    }
    SelectiveOutline(p, 0.7f);
    if (frame == 4) ScaleAlpha(p, 0.55f);
    return p;
}

// Each frame turns the coin by 30 degrees, twelve to a full turn. The cosine gives the visible
// width and its sign the side: frame 0 is the full front, frame 3 edge on, frame 6 the full back.
Pixmap Coin(int frame) {
    Pixmap p(16, 16);
    const float angle = static_cast<float>(frame) * kPi / 6.0f;
    const float sx = std::cos(angle);
    const float w = std::fabs(sx);
    FillEllipse(p, 8.0f, 14.5f, 4.0f, 1.2f, kGroundShadow);
    // Near edge on the ellipse would shrink to almost nothing, so a bar two pixels wide stands in
    // for the coin's rim.
    if (w < 0.2f) {  // edge on
        FillRect(p, 7, 2, 2, 12, Gold()[2]);
        FillRect(p, 7, 2, 1, 12, Gold()[3]);
    } else {
        FillEllipse(p, 8.0f, 8.0f, 6.0f * w, 6.0f, Gold()[1]);
        FillEllipse(p, 8.0f - 0.3f * w, 7.7f, 5.0f * w, 5.0f, Gold()[2]);
        // The stamp: a crown-like star on the front, a ring on the back.
        if (sx > 0) {
            // The stamp narrows with the coin: at w = 1 it starts at x = 6 and is 5 pixels wide.
            // The added 1 keeps it from vanishing when the rounded width is small.
            FillRect(p, 8 - static_cast<int>(std::lround(2 * w)), 6, static_cast<int>(std::lround(4 * w)) + 1,
                     4, Gold()[3]);
            p.Set(8, 5, Gold()[4]);
        } else {
            FillRing(p, 8.0f, 8.0f, 3.0f * w + 0.5f, 2.0f * w, Gold()[3]);
        }
        p.Set(static_cast<int>(8.0f - 3.5f * w), 5, Gold()[4]);
        p.Set(static_cast<int>(8.0f - 3.0f * w), 4, Rgba{255, 255, 240, 255});
    }
    Outline(p, Gold()[0]);
    return p;
}

// One crystal spike as a polygon in canvas pixels. The ridge splits it into a lit left facet and a
// darker right one.
struct Shard {
    std::array<Point, 6> pts;  // tip first, then around
    float axis;                // x of the ridge
};

// Painted in this order, so the tall middle spike comes last and overlaps the two beside it.
constexpr std::array<Shard, 3> kShards = {{
    {{{{8, 18}, {12, 24}, {13, 41}, {8, 43}, {4, 41}, {4, 25}}}, 8.0f},
    {{{{26, 21}, {29, 29}, {28, 43}, {23, 44}, {19, 42}, {21, 28}}}, 24.0f},
    {{{{16, 4}, {22, 13}, {22, 40}, {16, 45}, {10, 40}, {10, 13}}}, 16.0f},
}};

// Paints the whole cluster into p, which the coordinates expect to be 32 by 48. A shimmer of 0
// leaves out the moving streak; higher values place it further right.
void DrawShards(Pixmap& p, int shimmer) {
    const Ramp& c = MaterialRamp(Material::Crystal);
    FillEllipse(p, 16.0f, 44.5f, 13.0f, 3.0f, kGroundShadow);
    for (const Shard& s : kShards) {
        PaintBox(p, 0, 0, p.width, p.height, [&](int x, int y) {
            if (!InPolygon(s.pts, x + 0.5f, y + 0.5f)) return kClear;
            const bool left = x + 0.5f < s.axis;
            float t = left ? 0.72f : 0.38f;
            // Lightens towards the top and darkens towards the foot: row 0 adds 0.125, row 24
            // nothing.
            t += (static_cast<float>(y) / 48.0f - 0.5f) * -0.25f;
            // Overrides either facet with a bright ridge; for an axis at 16 this catches columns
            // 15 and 16.
            if (std::fabs(x + 0.5f - s.axis) < 0.8f) t = 0.95f;
            return c.Dithered(t, x, y);
        });
    }
    if (shimmer > 0) {
        // The streak moves 16 pixels right per step and leans, lying further left on lower rows.
        // In row 20 it is centred on x = 6 for shimmer 1 and on x = 22 for shimmer 2.
        const float band = -14.0f + static_cast<float>(shimmer) * 16.0f;
        const Pixmap src = p;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const Rgba v = src.Get(x, y);
                // Skips translucent pixels, so the streak lights the crystal and not its ground
                // shadow.
                if (v.a < 255) continue;
                if (std::fabs(x + y * 0.6f - band - 16.0f) < 2.5f) p.Set(x, y, Shade(v, 0.55f));
            }
    }
    // Rubble at the foot.
    const Ramp& stone = MaterialRamp(Material::Stone);
    // The stones come after the streak so that it never brightens them.
    FillEllipse(p, 9.0f, 43.0f, 3.0f, 2.0f, stone[2]);
    FillEllipse(p, 22.0f, 44.0f, 3.5f, 2.0f, stone[1]);
    p.Set(8, 42, stone[4]);
    SelectiveOutline(p, 0.6f);
    // Follows the outline, which would otherwise be traced with the soft halo already in the
    // picture.
    Glow(p, WithAlpha(c[3], 70), 3.0f);
}

Pixmap Crystal(int shimmer) {
    Pixmap p(32, 48);
    DrawShards(p, shimmer);
    return p;
}

// Frame 0 is the standing crystal with two bright cracks across it; later frames replace it with
// flying splinters that spread, sink, shrink and fade as the frame number grows.
Pixmap CrystalBreak(int frame) {
    const Ramp& c = MaterialRamp(Material::Crystal);
    if (frame == 0) {
        Pixmap p(32, 48);
        DrawShards(p, 0);
        Line(p, 14, 12, 17, 20, c[4]);
        Line(p, 17, 20, 15, 30, c[4]);
        return p;
    }
    Pixmap p(32, 48);
    // The same seed in each frame keeps every splinter on its own course, with only the distance d
    // growing.
    Rng rng(77u);
    const float d = static_cast<float>(frame) * 4.5f;
    for (int i = 0; i < 10; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi);
        const float r = d * rng.Range(0.5f, 1.0f);
        const float cx = 16.0f + std::cos(a) * r,
                    cy = 28.0f + std::sin(a) * r * 0.8f + static_cast<float>(frame);
        // Splinters lose 12% of their starting size per frame, so the formula only suits frame
        // numbers up to 8.
        const float s = rng.Range(1.5f, 3.0f) * (1.0f - static_cast<float>(frame) * 0.12f);
        const Point tri[3] = {{cx, cy - s * 1.6f}, {cx + s, cy + s}, {cx - s, cy + s * 0.6f}};
        FillPolygon(p, tri, c[rng.Range(2, 5)]);
    }
    for (int i = 0; i < 6; ++i) {  // sparkles
        // Sparkles sit 1.1 radians apart at 1.3 times d sideways, ahead of the splinters, which
        // reach d at most.
        const int x = 16 + static_cast<int>(std::cos(i * 1.1f) * d * 1.3f);
        const int y = 26 + static_cast<int>(std::sin(i * 1.1f) * d * 1.1f);
        p.Set(x, y, Rgba{255, 255, 255, 255});
        p.Set(x + 1, y, WithAlpha(c[4], 160));
        p.Set(x, y + 1, WithAlpha(c[4], 160));
    }
    SelectiveOutline(p, 0.6f);
    // Frame 1 stays at full strength, frame 2 drops to 0.8, frame 3 to 0.6; the factor would reach
    // zero at frame 6.
    ScaleAlpha(p, 1.0f - static_cast<float>(frame - 1) * 0.2f);
    return p;
}

// Computes each pixel from its distance r and angle theta around the centre: clear beyond kOuter,
// stone ring down to kInner, vortex inside. The frame enters only through phase, which covers one
// full circle over kPortalFrames.
Pixmap Portal(int frame) {
    constexpr int kSize = 64;
    constexpr float kCentre = 32.0f, kInner = 24.5f, kOuter = 30.5f;
    Pixmap p(kSize, kSize);
    const Ramp& arcane = MaterialRamp(Material::Arcane);
    const Ramp& frost = MaterialRamp(Material::Frost);
    const Ramp& stone = MaterialRamp(Material::Stone);
    const float phase = static_cast<float>(frame) / keys::kPortalFrames * 2.0f * kPi;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - kCentre, dy = y + 0.5f - kCentre;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float theta = std::atan2(dy, dx);
        if (r > kOuter) return kClear;
        if (r >= kInner) {
            // A ring of dressed stones, cut every 30 degrees, lit from the top left.
            const float seg = std::fmod(theta + 2.0f * kPi, kPi / 6.0f);
            // Dark mortar: the first 0.07 radians of each stone form the joint, and 0.8 pixels
            // along both rims the edge.
            if (seg < 0.07f || r < kInner + 0.8f || r > kOuter - 0.8f) return stone[0];
            float t = 0.5f + (-dx - dy) / 80.0f +
                      (Hash01(static_cast<int>((theta + kPi) / (kPi / 6.0f)), 1, 5u) - 0.5f) * 0.2f;
            // Six runes that pulse with the swirl.
            const float runeSeg = std::fmod(theta + 2.0f * kPi + kPi / 12.0f, kPi / 3.0f);
            // The added 15 degrees centres the runes on stones: they fall at 15, 75, 135 degrees
            // and so on, the middle of every second stone.
            if (runeSeg > kPi / 6.0f - 0.12f && runeSeg < kPi / 6.0f + 0.12f && r > kInner + 2.0f &&
                r < kOuter - 2.0f)
                return arcane.Dithered(0.7f + 0.3f * std::sin(phase * 2.0f), x, y);
            return stone.Dithered(t, x, y);
        }
        // The vortex: three spiral arms turning inwards.
        const float k = r / kInner;
        // The factor 3 makes three arms and the r term bends them into spirals. One full phase
        // turns the pattern by 120 degrees, where it matches itself, so the swirl loops without a
        // jump.
        const float arm = 0.5f + 0.5f * std::sin(3.0f * theta + r * 0.32f - phase);
        float t = 0.12f + arm * 0.55f * (1.0f - k * 0.6f) + (1.0f - k) * 0.4f;
        if (r < 5.0f) return frost.Dithered(0.75f + (5.0f - r) * 0.05f, x, y);
        // Arms turn frost-coloured just outside the core, so they seem to run into it.
        if (r < 8.0f && arm > 0.5f) return frost.Dithered(0.6f, x, y);
        return arcane.Dithered(t, x, y);
    });
    // Motes drifting around the rim.
    for (int i = 0; i < 6; ++i) {
        // Six motes start 60 degrees apart, at a radius between 10 and 20, which keeps them inside
        // the ring's inner edge of 24.5.
        const float a = phase + static_cast<float>(i) * kPi / 3.0f;
        const float r = 15.0f + 5.0f * std::sin(a * 1.5f + static_cast<float>(i));
        const int x = static_cast<int>(kCentre + std::cos(a) * r),
                  y = static_cast<int>(kCentre + std::sin(a) * r);
        p.Set(x, y, frost[4]);
        p.Set(x + 1, y, WithAlpha(frost[3], 200));
    }
    Glow(p, WithAlpha(arcane[3], 90), 2.0f);
    return p;
}

// Seen from above. The threshold is painted first across the whole gap, and the open leaves then
// cover its ends, leaving it visible from x = 9 to 22.
Pixmap Door() {
    Pixmap p(32, 32);
    const Ramp& dark = MaterialRamp(Material::DarkWood);
    // A threshold strip the corridor runs over.
    for (int x = 5; x < 27; ++x) {
        p.Set(x, 15, WithAlpha(Iron()[1], 200));
        p.Set(x, 16, WithAlpha(Iron()[3], 200));
    }
    // Two posts with iron caps.
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 0 : 27;
        FillRect(p, x0, 0, 5, 32, dark[2]);
        for (int y = 0; y < 32; ++y) {
            // Light comes from the left, so the right post takes darker shades on both edges.
            p.Set(x0, y, dark[side == 0 ? 3 : 1]);
            p.Set(x0 + 4, y, dark[side == 0 ? 1 : 0]);
            if (y % 8 == 0) Line(p, x0, y, x0 + 4, y, dark[0]);
        }
        // The caps go on after the grain loop and cover its line at row 0.
        FillRect(p, x0, 0, 5, 3, Iron()[2]);
        FillRect(p, x0, 29, 5, 3, Iron()[2]);
        Line(p, x0, 0, x0 + 4, 0, Iron()[4]);
        Line(p, x0, 29, x0 + 4, 29, Iron()[4]);
        // The door leaf swung open against the post.
        const int lx = side == 0 ? 5 : 23;
        FillRect(p, lx, 3, 4, 26, Wood()[2]);
        for (int y = 3; y < 29; ++y) {
            p.Set(lx, y, Wood()[3]);
            p.Set(lx + 3, y, Wood()[1]);
        }
        Line(p, lx, 8, lx + 3, 8, Iron()[2]);
        Line(p, lx, 23, lx + 3, 23, Iron()[2]);
        // The handle sits on the edge away from the post: x = 8 on the left leaf, x = 23 on the
        // right.
        p.Set(side == 0 ? lx + 3 : lx, 16, Gold()[3]);
    }
    SelectiveOutline(p, 0.6f);
    return p;
}

Pixmap Entrance() {
    Pixmap p(32, 32);
    const Ramp& stone = MaterialRamp(Material::Stone);
    const Ramp& shadow = MaterialRamp(Material::Shadow);
    FillRect(p, 2, 2, 28, 28, stone[1]);
    StrokeRect(p, 2, 2, 28, 28, stone[3]);
    // Steps going down into the dark, each lit along its nose.
    for (int s = 0; s < 5; ++s) {
        const int y = 5 + s * 5;
        // Each step is one shade darker than the one above: stone 3, 2, 1, then shadow 1, 0. The
        // nose line is one stone shade lighter than its step, and the brightest shadow shade on
        // the last two.
        const Rgba body = s < 3 ? stone[3 - s] : shadow[4 - s];
        FillRect(p, 5, y, 22, 5, body);
        Line(p, 5, y, 26, y, s < 3 ? stone[4 - s] : shadow[4]);
        Line(p, 5, y + 4, 26, y + 4, shadow[1]);
    }
    FillRect(p, 4, 4, 1, 25, shadow[1]);
    FillRect(p, 27, 4, 1, 25, shadow[1]);
    SelectiveOutline(p, 0.7f);
    return p;
}

}  // namespace

// Appends to out and leaves what it already holds. The coin, crystal and portal are stored twice,
// as a still under the plain key and as numbered frames, with frame 0 the same drawing as the
// still.
void DrawPropArt(std::vector<Sprite>& out) {
    out.push_back(WorldSprite(std::string(keys::kChestClosed), DrawChest(Wood(), Iron(), Gold(), false)));
    out.push_back(WorldSprite(std::string(keys::kChestOpen), DrawChest(Wood(), Iron(), Gold(), true)));
    out.push_back(WorldSprite(std::string(keys::kBarrel), Barrel(0)));
    for (int f = 0; f < keys::kBarrelBreakFrames; ++f)
        out.push_back(WorldSprite(keys::Frame(keys::kBarrelBreak, f), BarrelBreak(f)));
    out.push_back(WorldSprite(std::string(keys::kCoin), Coin(0)));
    for (int f = 0; f < keys::kCoinFrames; ++f)
        out.push_back(WorldSprite(keys::Frame(keys::kCoin, f), Coin(f)));
    // The crystal stands taller than a tile: its foot sits where a chest's does.
    constexpr float kCrystalPivotY = 1.0f / 3.0f;
    // A third of 48 pixels is 16, the same as from the middle of a 32-pixel chest to its edge.
    out.push_back(WorldSprite(std::string(keys::kCrystal), Crystal(0), 0.5f, kCrystalPivotY));
    for (int f = 0; f < keys::kCrystalFrames; ++f)
        out.push_back(WorldSprite(keys::Frame(keys::kCrystal, f), Crystal(f), 0.5f, kCrystalPivotY));
    for (int f = 0; f < keys::kCrystalBreakFrames; ++f)
        out.push_back(
            WorldSprite(keys::Frame(keys::kCrystalBreak, f), CrystalBreak(f), 0.5f, kCrystalPivotY));
    out.push_back(WorldSprite(std::string(keys::kPortal), Portal(0)));
    for (int f = 0; f < keys::kPortalFrames; ++f)
        out.push_back(WorldSprite(keys::Frame(keys::kPortal, f), Portal(f)));
    out.push_back(WorldSprite(std::string(keys::kDoor), Door()));
    out.push_back(WorldSprite(std::string(keys::kEntrance), Entrance()));
}

}  // namespace art
