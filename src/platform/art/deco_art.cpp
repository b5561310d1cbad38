/*
 * Paints the dungeon's floor and wall ornaments and the torch animation, each on its own 32×32
 * pixmap, and appends them to the caller's list as world sprites. A number picks the picture in a
 * switch, and its shapes are laid back to front, shadow or glow first. Solid objects break out of
 * the switch to get an outline, while flat or translucent marks return early without one.
 * Scattered shapes take their places from a generator seeded by the picture's number, so a redraw
 * gives the same picture.
 */
#include "platform/art/deco_art.h"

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
// Goes down before the object that casts it, so the object covers the near part.
constexpr Rgba kSoftShadow{0, 0, 0, 70};

const Ramp& Bone() {
    return MaterialRamp(Material::Bone);
}
const Ramp& Stone() {
    return MaterialRamp(Material::Stone);
}

// The ellipses use the fractional centre, while jaw, sockets and teeth are whole pixels counted
// from the truncated one, so a centre on a whole pixel keeps the parts aligned.
void Skull(Pixmap& p, float cx, float cy) {
    FillEllipse(p, cx, cy + 5.0f, 6.0f, 1.5f, kSoftShadow);
    FillEllipse(p, cx, cy - 1.0f, 5.0f, 4.5f, Bone()[3]);
    FillRect(p, static_cast<int>(cx) - 3, static_cast<int>(cy) + 2, 6, 3, Bone()[2]);
    FillEllipse(p, cx - 1.5f, cy - 2.0f, 2.2f, 1.8f, Bone()[4]);
    // Eye sockets, nose and teeth.
    FillRect(p, static_cast<int>(cx) - 3, static_cast<int>(cy) - 1, 2, 2, Bone()[0]);
    FillRect(p, static_cast<int>(cx) + 1, static_cast<int>(cy) - 1, 2, 2, Bone()[0]);
    p.Set(static_cast<int>(cx), static_cast<int>(cy) + 1, Bone()[1]);
    // Three dark pixels at -2, 0 and 2 are the gaps; the jaw left between them reads as teeth.
    for (int i = -2; i <= 2; i += 2) p.Set(static_cast<int>(cx) + i, static_cast<int>(cy) + 3, Bone()[1]);
}

// The knob at a is lighter than the one at b, so callers pass the left end first to keep the light
// on the left.
void BoneStick(Pixmap& p, Point a, Point b) {
    ThickLine(p, a, b, 0.8f, Bone()[3]);
    FillDisc(p, a.x, a.y, 1.4f, Bone()[4]);
    FillDisc(p, b.x, b.y, 1.4f, Bone()[2]);
}

Pixmap Decoration(int n) {
    Pixmap p(32, 32);
    // Each picture has its own sequence. The draws are taken in order, so adding or removing one
    // changes the values of those after it in that picture.
    Rng rng(1000u + static_cast<std::uint32_t>(n));
    switch (n) {
        case 0:
            Skull(p, 16.0f, 15.0f);
            break;
        case 1:  // a heap of bones
            FillEllipse(p, 16.0f, 20.0f, 9.0f, 2.5f, kSoftShadow);
            BoneStick(p, {9, 20}, {21, 15});
            BoneStick(p, {11, 14}, {23, 20});
            BoneStick(p, {14, 22}, {19, 23});
            break;
        case 2:  // rubble
            for (int i = 0; i < 6; ++i) {
                const float x = rng.Range(8.0f, 24.0f), y = rng.Range(10.0f, 24.0f),
                            r = rng.Range(1.5f, 3.5f);
                // Shadow and stone are drawn together per stone, so a later stone also shades the
                // ones already lying there.
                FillEllipse(p, x + 1.0f, y + 1.5f, r, r * 0.6f, kSoftShadow);
                FillEllipse(p, x, y, r, r * 0.8f, Stone()[rng.Range(1, 3)]);
                p.Set(static_cast<int>(x - r * 0.4f), static_cast<int>(y - r * 0.4f), Stone()[4]);
            }
            break;
        case 3: {  // a crack running through the floor
            Point a{6, 9};
            for (int i = 0; i < 6; ++i) {
                // Every step goes right and down, so the crack never doubles back. Braces evaluate
                // left to right, which fixes the x draw before the y draw; parentheses would not
                // promise that order.
                Point b{a.x + rng.Range(2.0f, 4.5f), a.y + rng.Range(0.5f, 3.0f)};
                ThickLine(p, a, b, 0.6f, Rgba{10, 8, 8, 170});
                // One short side branch, from the end of the third segment.
                if (i == 2) ThickLine(p, b, {b.x - 1.0f, b.y + 5.0f}, 0.5f, Rgba{10, 8, 8, 150});
                a = b;
            }
            return p;  // a crack is a stain, not an object: no outline
        }
        case 4:  // a puddle
            FillEllipse(p, 16.0f, 18.0f, 10.0f, 5.0f, Rgba{40, 70, 110, 120});
            FillEllipse(p, 15.0f, 17.5f, 8.0f, 3.6f, Rgba{70, 110, 160, 110});
            Line(p, 10, 16, 14, 16, Rgba{200, 230, 255, 170});
            p.Set(19, 19, Rgba{200, 230, 255, 150});
            return p;
        case 5: {  // red-capped mushrooms
            const Ramp& red = MaterialRamp(Material::RedCloth);
            const float xs[3] = {11.0f, 18.0f, 22.0f}, ys[3] = {18.0f, 14.0f, 21.0f},
                        rs[3] = {4.0f, 5.0f, 3.0f};
            for (int i = 0; i < 3; ++i) {
                FillEllipse(p, xs[i], ys[i] + rs[i] + 1.5f, rs[i], 1.2f, kSoftShadow);
                // The stem starts at the cap's centre and is drawn before the cap, which hides its
                // upper part.
                FillRect(p, static_cast<int>(xs[i]) - 1, static_cast<int>(ys[i]), 2,
                         static_cast<int>(rs[i]) + 1, Bone()[3]);
                FillEllipse(p, xs[i], ys[i], rs[i], rs[i] * 0.6f, red[2]);
                FillEllipse(p, xs[i] - 1.0f, ys[i] - 1.0f, rs[i] * 0.5f, rs[i] * 0.3f, red[3]);
                p.Set(static_cast<int>(xs[i]) + 1, static_cast<int>(ys[i]) - 1, Bone()[4]);
                p.Set(static_cast<int>(xs[i]) - 2, static_cast<int>(ys[i]), Bone()[4]);
            }
            break;
        }
        case 6: {  // a tuft of grass
            const Ramp& g = MaterialRamp(Material::Poison);
            FillEllipse(p, 16.0f, 23.0f, 7.0f, 1.8f, kSoftShadow);
            for (int i = 0; i < 9; ++i) {
                // Nine roots from x 10 to 22 share the ground line at y 23; only the tips vary.
                const float bx = 10.0f + static_cast<float>(i) * 1.5f;
                const float lean = rng.Range(-3.0f, 3.0f), h = rng.Range(6.0f, 12.0f);
                ThickLine(p, {bx, 23.0f}, {bx + lean, 23.0f - h}, 0.5f, g[rng.Range(1, 4)]);
            }
            break;
        }
        case 7: {  // a cobweb in the upper-left corner
            const Rgba silk{230, 230, 240, 150};
            for (int i = 0; i < 5; ++i) {
                // Five threads at 0, 22.5, 45, 67.5 and 90 degrees; with y down, that quarter turn
                // lies inside the picture.
                const float a = static_cast<float>(i) * kPi / 8.0f;
                Line(p, 0, 0, static_cast<int>(std::cos(a) * 20.0f), static_cast<int>(std::sin(a) * 20.0f),
                     silk);
            }
            for (int r = 5; r <= 17; r += 4)
                for (int i = 0; i < 4; ++i) {
                    // Each cross thread ends one pixel nearer the corner than it starts, so a ring
                    // looks slack instead of perfectly round. At r = 5 the first runs from (5, 0)
                    // to (3, 1) and the next starts at (4, 1).
                    const float a0 = static_cast<float>(i) * kPi / 8.0f, a1 = a0 + kPi / 8.0f;
                    Line(p, static_cast<int>(std::cos(a0) * r), static_cast<int>(std::sin(a0) * r),
                         static_cast<int>(std::cos(a1) * (r - 1)), static_cast<int>(std::sin(a1) * (r - 1)),
                         silk);
                }
            return p;
        }
        case 8: {  // candles with their light
            const Ramp& flame = MaterialRamp(Material::Flame);
            FillDisc(p, 16.0f, 16.0f, 11.0f, WithAlpha(flame[3], 28));
            const int xs[3] = {11, 16, 21}, hs[3] = {7, 10, 5};
            for (int i = 0; i < 3; ++i) {
                // Measured up from row 24, so candles of different heights stand on one line: the
                // 10-pixel one starts at row 14 and its flame takes rows 11 to 13.
                const int top = 24 - hs[i];
                FillEllipse(p, xs[i] + 0.5f, 24.5f, 2.5f, 1.0f, kSoftShadow);
                FillRect(p, xs[i] - 1, top, 3, hs[i], Bone()[3]);
                p.Set(xs[i] - 1, top, Bone()[4]);
                p.Set(xs[i] + 1, top + 2, Bone()[2]);
                p.Set(xs[i], top - 1, flame[3]);
                p.Set(xs[i], top - 2, flame[4]);
                p.Set(xs[i], top - 3, flame[2]);
            }
            break;
        }
        case 9: {  // shards of a clay pot
            const Ramp& clay = MaterialRamp(Material::Wood);
            for (int i = 0; i < 5; ++i) {
                const float x = rng.Range(9.0f, 23.0f), y = rng.Range(11.0f, 22.0f),
                            s = rng.Range(2.0f, 4.0f);
                // Corners run clockwise from the top; the uneven lower ones keep the shard from
                // looking like a regular diamond.
                const Point tri[4] = {
                    {x, y - s}, {x + s, y}, {x + s * 0.3f, y + s * 0.8f}, {x - s, y + 0.2f}};
                FillPolygon(p, tri, clay[rng.Range(2, 4)]);
            }
            break;
        }
        case 10: {  // a patch of moss
            const Ramp& g = MaterialRamp(Material::Poison);
            PaintAll(p, [&](int x, int y) {
                const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 16.0f;
                // Weighting y by 1.6 flattens the patch to about 8 pixels up and down against 10
                // sideways. The noise frays the edge: a value of 0.75 adds 2 to the distance and
                // pulls the rim inwards there.
                const float d =
                    std::sqrt(dx * dx + dy * dy * 1.6f) + (Fbm(x * 0.25f, y * 0.25f, 2, 55u) - 0.5f) * 8.0f;
                if (d > 10.0f) return kClear;
                // The shade climbs from 0.15 at the rim to 0.55 where the distance is 0.
                return WithAlpha(g.Dithered(0.15f + (10.0f - d) * 0.04f, x, y), 210);
            });
            return p;
        }
        default: {  // a faded summoning circle
            const Ramp& arcane = MaterialRamp(Material::Arcane);
            FillRing(p, 16.0f, 16.0f, 12.0f, 11.0f, WithAlpha(arcane[2], 150));
            FillRing(p, 16.0f, 16.0f, 8.0f, 7.2f, WithAlpha(arcane[2], 120));
            for (int i = 0; i < 5; ++i) {
                const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2.0f;
                // Two fifths of a turn, 144 degrees, skips one point, so the five chords cross
                // into a star instead of a pentagon. The tips lie 11 pixels out, where the outer
                // ring begins.
                const float b = a + 4.0f * kPi / 5.0f;
                Line(p, static_cast<int>(16 + std::cos(a) * 11), static_cast<int>(16 + std::sin(a) * 11),
                     static_cast<int>(16 + std::cos(b) * 11), static_cast<int>(16 + std::sin(b) * 11),
                     WithAlpha(arcane[3], 130));
            }
            return p;
        }
    }
    // Only cases that break get here; the crack, puddle, cobweb, moss and circle have already
    // returned.
    SelectiveOutline(p, 0.7f);
    return p;
}

// Wall pieces hang on the front face of a wall sprite (rows 19..29).
void TorchFlame(Pixmap& p, int frame) {
    const Ramp& flame = MaterialRamp(Material::Flame);
    // Over frames 0 to 3 the sway is 0, 1, 0, -1 and the height 5, 6.8, 6.2, 5.6. Both repeat
    // every four frames, so a loop of four closes without a jump.
    const float sway = std::sin(static_cast<float>(frame) * kPi / 2.0f) * 1.0f;
    const float tall = 5.0f + static_cast<float>((frame * 3) % 4) * 0.6f;
    FillDisc(p, 16.0f, 13.0f, 9.0f, WithAlpha(flame[3], 40));
    FillDisc(p, 16.0f, 13.0f, 5.5f, WithAlpha(flame[3], 50));
    const Point outer[4] = {
        {13.0f, 17.0f}, {16.0f + sway, 17.0f - tall - 3.0f}, {19.0f, 17.0f}, {16.0f, 19.0f}};
    FillPolygon(p, outer, flame[2]);
    // Leans only 0.6 as far as the outer flame and its tip stays 3 pixels lower, which keeps the
    // hot core inside.
    const Point inner[4] = {
        {14.5f, 17.5f}, {16.0f + sway * 0.6f, 17.0f - tall}, {17.5f, 17.5f}, {16.0f, 18.5f}};
    FillPolygon(p, inner, flame[3]);
    p.Set(16, 17, flame[4]);
}

Pixmap Torch(int frame) {
    Pixmap p(32, 32);
    const Ramp& iron = MaterialRamp(Material::Iron);
    const Ramp& wood = MaterialRamp(Material::Wood);
    FillRect(p, 15, 19, 3, 8, wood[2]);
    FillRect(p, 15, 19, 1, 8, wood[3]);
    FillRect(p, 13, 23, 7, 2, iron[2]);
    FillRect(p, 14, 18, 5, 2, iron[3]);
    // Outlined before the flame is added, so the flame and its glow keep their soft edges.
    SelectiveOutline(p, 0.6f);
    TorchFlame(p, frame);
    return p;
}

Pixmap WallDecoration(int n) {
    Pixmap p(32, 32);
    switch (n) {
        case 0:
            // The torch arrives already outlined; returning it directly avoids a second pass.
            return Torch(0);
        case 1: {  // a banner hanging from the lip of the wall
            const Ramp& red = MaterialRamp(Material::RedCloth);
            const Ramp& gold = MaterialRamp(Material::Gold);
            FillRect(p, 9, 17, 14, 2, MaterialRamp(Material::DarkWood)[3]);
            // The fourth corner, 3 pixels above the two lower tips, cuts the swallowtail.
            const Point cloth[5] = {{10, 19}, {22, 19}, {22, 31}, {16, 28}, {10, 31}};
            FillPolygon(p, cloth, red[2]);
            FillRect(p, 10, 19, 2, 10, red[3]);
            FillRect(p, 20, 19, 2, 10, red[1]);
            FillDisc(p, 16.0f, 23.5f, 2.5f, gold[3]);
            p.Set(15, 22, gold[4]);
            break;
        }
        case 2: {  // two hanging chains
            const Ramp& iron = MaterialRamp(Material::Iron);
            for (int cx : {10, 22})
                for (int y = 18; y < 30; y += 3) {
                    // Links start at rows 18, 21, 24 and 27, so y / 3 runs 6 to 9 and the shades
                    // alternate 2, 3, 2, 3.
                    StrokeRect(p, cx - 1, y, 3, 3, iron[(y / 3) % 2 ? 3 : 2]);
                    p.Set(cx, y, iron[4]);
                }
            FillRect(p, 8, 29, 16, 2, iron[1]);
            break;
        }
        default: {  // a barred window into the dark
            const Ramp& iron = MaterialRamp(Material::Iron);
            FillRect(p, 11, 20, 10, 8, MaterialRamp(Material::Shadow)[0]);
            for (int x = 12; x < 21; x += 3) Line(p, x, 20, x, 27, iron[3]);
            Line(p, 11, 23, 20, 23, iron[2]);
            // Drawn after the bars, one pixel outside the dark opening on each side, so it closes
            // over their ends.
            StrokeRect(p, 10, 19, 12, 10, iron[1]);
            break;
        }
    }
    SelectiveOutline(p, 0.6f);
    return p;
}

}  // namespace

void DrawDecoArt(std::vector<Sprite>& out) {
    for (int n = 0; n < keys::kDecorations; ++n) out.push_back(WorldSprite(keys::Deco(n), Decoration(n)));
    for (int n = 0; n < keys::kWallDecorations; ++n)
        out.push_back(WorldSprite(keys::WallDeco(n), WallDecoration(n)));
    // Frame 0 shows the same picture as wall decoration 0 but under its own key, so a change to
    // Torch alters both.
    for (int f = 0; f < keys::kTorchFrames; ++f)
        out.push_back(WorldSprite(keys::Frame(keys::kTorch, f), Torch(f)));
}

}  // namespace art
