// Heads, hair and faces, drawn on the head's anchor (the chin line): the
// head covers rows 0..15, 16 pixels wide from the front and back, 15 in
// profile. Big chibi heads carry the character at this size: goblins by their
// ears and glare, hobgoblins by brow and tusks, skeletons by their sockets.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/rig/body_art.h"
#include "platform/rig/body_palette.h"

namespace rig::body {
namespace {

using art::Rgba;

// Both ends are painted, so {-8, 7} is 16 pixels wide.
struct Span {
    int x0;
    int x1;
};

// Rows 0 (chin) to 15 (crown) of the head seen from the front or back.
constexpr std::array<Span, 16> kHeadFront = {{{-4, 3},
                                              {-6, 5},
                                              {-7, 6},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-8, 7},
                                              {-7, 6},
                                              {-6, 5},
                                              {-4, 3}}};
// The same rows in profile, facing left: the face at x = -8, the nape at 6.
constexpr std::array<Span, 16> kHeadSide = {{{-5, 1},
                                             {-6, 3},
                                             {-7, 5},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-8, 6},
                                             {-7, 5},
                                             {-6, 4},
                                             {-4, 2}}};

const std::array<Span, 16>& HeadSpans(View v) {
    return v == View::Side ? kHeadSide : kHeadFront;
}
// A one-pixel line between two pixels (cracks and seams).
void Line(PartCanvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    // The longer axis sets the number of steps, so neighbouring pixels touch and a steep line has
    // no gaps. From (-3, 15) to (-2, 12) there are 3 steps, giving (-3, 15), (-3, 14), (-2, 13)
    // and (-2, 12).
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // With both ends on one pixel steps is 0; the test avoids 0 / 0 and the loop sets that
        // pixel once.
        const float t = steps == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps);
        c.Set(x0 + static_cast<int>(std::lround((x1 - x0) * t)),
              y0 + static_cast<int>(std::lround((y1 - y0) * t)), col);
    }
}

// ---- head -------------------------------------------------------------------

void FillHead(PartCanvas& c, View v, const art::Ramp& skin) {
    const auto& spans = HeadSpans(v);
    for (int y = 0; y < 16; ++y) {
        const Span s = spans[static_cast<std::size_t>(y)];
        for (int x = s.x0; x <= s.x1; ++x) {
            // The base shade; each test below overrides the ones before it. In the front view (-7,
            // 12) meets only the highlight test and gets 4, while (7, 12) lies on the shaded right
            // edge and gets 2.
            int shade = 3;
            if (x >= s.x1 - 1) shade = 2;
            if (y <= 1) shade = 2;
            if (y >= 11 && y <= 13 && x >= s.x0 + 1 && x <= s.x0 + 3) shade = 4;
            c.Set(x, y, skin[shade]);
        }
    }
}

// The points are copied because an initializer_list is read-only. They are fractional positions
// about x = 0, so mirroring just flips the sign; whole pixel columns use -1 - x instead, as in
// Pixel.
void Mirrored(PartCanvas& c, std::initializer_list<Px> pts, Rgba col, bool mirror) {
    std::vector<Px> points(pts);
    if (mirror)
        for (Px& q : points) q.x = -q.x;
    c.Polygon(points, col);
}

// small is set for hobgoblins. The ears must be painted before FillHead, which then covers their
// roots, so that they seem to grow from behind the head.
void GoblinEars(PartCanvas& c, const BodyPalette& p, View v, bool small) {
    const float reach = small ? 12.0f : 15.5f;
    const float tip = small ? 10.5f : 12.5f;
    const Rgba inner = art::Mix(p.skin[1], art::FromHex("#c05a5a"), 0.35f);
    auto ear = [&](bool mirror) {
        Mirrored(c, {{-7.5f, 5.0f}, {-7.5f, 10.5f}, {-reach, tip}, {-11.0f, 7.0f}}, p.skin[2], mirror);
        // The inner ear is a smaller copy with its tip pulled in by 2.5 across and 1 down: a
        // goblin's moves from (-15.5, 12.5) to (-13, 11.5), so plain skin stays visible at the
        // tip.
        Mirrored(c, {{-8.0f, 6.5f}, {-8.0f, 9.5f}, {-reach + 2.5f, tip - 1.0f}, {-10.5f, 7.5f}}, inner,
                 mirror);
    };
    if (v == View::Side) {
        // One ear, swept back behind the cheek.
        c.Polygon(
            std::initializer_list<Px>{
                {0.0f, 5.0f}, {2.0f, 10.5f}, {small ? 7.0f : 10.5f, small ? 11.0f : 13.5f}, {5.0f, 6.5f}},
            p.skin[2]);
        c.Polygon(
            std::initializer_list<Px>{
                {1.5f, 6.5f}, {2.5f, 9.5f}, {small ? 5.5f : 8.5f, small ? 10.0f : 12.0f}, {4.5f, 7.5f}},
            inner);
        return;
    }
    ear(false);
    ear(true);
}

void HumanHead(PartCanvas& c, const BodyPalette& p, View v) {
    FillHead(c, v, p.skin);
    if (v == View::Side) {
        // The nose sits on column -9, one pixel outside the face edge at -8, so it changes the
        // silhouette that Head outlines.
        c.Set(-9, 5, p.skin[3]);  // nose
        c.Set(-9, 6, p.skin[3]);
        c.Rect(1, 5, 2, 7, p.skin[2]);  // ear
        c.Set(2, 6, p.skin[1]);
        return;
    }
    c.VLine(-9, 5, 7, p.skin[2]);
    c.VLine(8, 5, 7, p.skin[1]);
    if (v == View::Front) {
        const Rgba blush = art::Mix(p.skin[3], art::FromHex("#e07070"), 0.35f);
        c.HLine(-7, -6, 4, blush);
        c.HLine(5, 6, 4, blush);
    }
}

void GoblinHead(PartCanvas& c, const BodyPalette& p, View v, bool hob) {
    GoblinEars(c, p, v, hob);
    FillHead(c, v, p.skin);
    if (hob) {
        // A heavy jaw and brow.
        if (v != View::Side) {
            // Row 0 widens from -4..3 to -6..5 and row 1 from -6..5 to -7..6, which squares off
            // the chin.
            c.HLine(-6, 5, 0, p.skin[2]);
            c.HLine(-7, 6, 1, p.skin[2]);
        } else {
            c.HLine(-7, 1, 0, p.skin[2]);
        }
    }
    if (v == View::Front) {
        c.Rect(-1, 4, 0, 6, p.skin[3]);  // the big nose
        // The nose has the face's own base shade, so from the front it shows only by this shadow
        // and the highlight set next. Both overlap the rectangle and must be painted after it.
        c.HLine(-1, 0, 4, p.skin[1]);
        c.Set(-1, 6, p.skin[4]);
    } else if (v == View::Side) {
        c.Rect(-10, 4, -9, 6, p.skin[3]);
        c.Set(-11, 5, p.skin[3]);
        c.HLine(-11, -9, 4, p.skin[1]);
    }
}

// Starts from the full head and carves it: Clear takes away the cheeks, and dark pixels form the
// sockets, nose and mouth. SkeletonFace later puts its lights at fixed positions inside these
// sockets, so the two must be moved together.
void SkeletonHead(PartCanvas& c, const BodyPalette& p, View v) {
    FillHead(c, v, p.skin);
    const Rgba hole = art::FromHex("#2a2228");
    if (v == View::Front) {
        // A narrower jaw under the cheekbones.
        c.Clear(-8, 0, -6, 3);
        c.Clear(5, 0, 7, 3);
        c.Clear(-8, 0, 7, 0);
        c.HLine(-4, 3, 0, p.skin[2]);
        c.HLine(-5, 4, 2, hole);  // the gap between the teeth rows
        // Every second column goes back to bone, at -4, -2, 0 and 2, leaving dark gaps between the
        // teeth. This has to follow the dark line, which would otherwise cover them.
        for (int x = -4; x <= 3; x += 2) c.Set(x, 2, p.skin[3]);
        c.Rect(-6, 6, -3, 9, hole);
        c.Rect(2, 6, 5, 9, hole);
        c.Set(-6, 9, p.skin[3]);
        c.Set(5, 9, p.skin[2]);
        c.Set(-1, 4, hole);
        c.Set(0, 4, hole);
        c.Set(-1, 5, hole);
        Line(c, 4, 15, 5, 12, p.skin[1]);  // a crack
    } else if (v == View::Side) {
        c.Clear(-8, 0, -7, 3);
        c.HLine(-6, -3, 2, hole);
        for (int x = -6; x <= -3; x += 2) c.Set(x, 2, p.skin[3]);
        c.Rect(-7, 6, -4, 9, hole);
        c.Set(-8, 4, hole);
        c.Rect(0, 5, 1, 6, p.skin[1]);  // the ear hole
    } else {
        c.Clear(-8, 0, -6, 3);
        c.Clear(5, 0, 7, 3);
        Line(c, -3, 15, -2, 12, p.skin[1]);
    }
}

// ---- hair -------------------------------------------------------------------

void HairFront(PartCanvas& c, const art::Ramp& h, int style) {
    // A cap over the crown, a ragged fringe and locks over the temples.
    const auto& spans = kHeadFront;
    for (int y = 11; y < 16; ++y) {
        const Span s = spans[static_cast<std::size_t>(y)];
        for (int x = s.x0; x <= s.x1; ++x) c.Set(x, y, h[2]);
    }
    c.HLine(-5, 4, 16, h[2]);
    c.Set(-3, 17, h[2]);
    c.Set(1, 17, h[2]);
    c.Set(2, 17, h[1]);
    // Columns -5, -2, 1 and 4 are left out, so the forehead shows through at every third column
    // and the fringe looks ragged.
    static constexpr int kFringe[] = {-8, -7, -6, -4, -3, -1, 0, 2, 3, 5, 6, 7};
    for (int x : kFringe) c.Set(x, 10, h[1]);
    c.Set(-8, 9, h[1]);
    c.Set(7, 9, h[1]);
    c.VLine(-8, 6, 9, h[1]);
    c.VLine(7, 6, 9, h[0]);
    c.HLine(-6, -3, 14, h[3]);
    c.HLine(-5, -4, 15, h[4]);
    c.HLine(-2, 0, 13, h[3]);
    // Style 1 adds long side locks down to row 1. They reach columns -10 and 9, the widest this
    // hair gets, and the canvas of -11..10 made in Hair leaves one column free beyond each.
    if (style == 1) {
        c.Rect(-10, 1, -8, 9, h[1]);
        c.Rect(7, 1, 9, 9, h[0]);
        c.VLine(-9, 3, 9, h[2]);
    }
}

void HairBack(PartCanvas& c, const art::Ramp& h, int style) {
    const auto& spans = kHeadFront;
    // Style 1 hangs three rows below the chin; the other styles stop at row 3.
    const int bottom = style == 1 ? -3 : 3;
    for (int y = bottom; y <= 15; ++y) {
        // The head table has no rows below the chin, so long hair falls back to a fixed full width
        // there. Without the test, y = -1 would turn into a huge index after the cast.
        const Span s = y >= 0 ? spans[static_cast<std::size_t>(y)] : Span{-8, 7};
        for (int x = s.x0; x <= s.x1; ++x) {
            int shade = 2;
            if (x >= s.x1 - 1) shade = 1;
            if (y >= 12 && x <= s.x0 + 3) shade = 3;
            c.Set(x, y, h[shade]);
        }
    }
    c.HLine(-5, 4, 16, h[2]);
    c.Set(-3, 17, h[2]);
    c.Set(1, 17, h[2]);
    // A ragged hem at the nape.
    for (int x = -8; x <= 7; x += 3) c.Set(x, bottom - 1, h[1]);
    c.VLine(-2, bottom + 1, 11, h[1]);
}

void HairSide(PartCanvas& c, const art::Ramp& h, int style) {
    const auto& spans = kHeadSide;
    for (int y = 10; y < 16; ++y) {
        const Span s = spans[static_cast<std::size_t>(y)];
        for (int x = s.x0; x <= s.x1; ++x) c.Set(x, y, h[y >= 13 && x < -3 ? 3 : 2]);
    }
    c.HLine(-5, 3, 16, h[2]);
    c.Set(-1, 17, h[2]);
    c.Set(2, 17, h[1]);
    const int bottom = style == 1 ? -3 : 3;
    // The hair behind the ear runs to column 7, one past the nape at 6. From row 5 up it starts at
    // column 0, lower down at 1, which leaves the cheek and jaw free.
    for (int y = bottom; y < 10; ++y) {
        const int from = y >= 5 ? 0 : 1;
        for (int x = from; x <= 7; ++x) c.Set(x, y, h[x >= 5 ? 1 : 2]);
    }
    // Must follow the fill above, which has just covered these pixels, and must match the ear
    // rectangle in HumanHead.
    c.Clear(1, 5, 2, 7);  // leave the ear uncovered
    c.HLine(-9, -7, 10, h[1]);
    c.Set(-9, 9, h[1]);
    c.Set(-6, 9, h[1]);
    c.HLine(-6, -3, 14, h[4]);
}

// ---- faces ------------------------------------------------------------------

// Eye columns in the front view: the left eye x = e..e+1 (human), mirrored right.
void Pixel(PartCanvas& c, int x, int y, Rgba col, bool mirror) {
    // The axis runs between columns -1 and 0, so x maps to -1 - x: the eye column -5 becomes 4,
    // and the head's edge -8 becomes 7.
    c.Set(mirror ? -1 - x : x, y, col);
}

void Cross(PartCanvas& c, int x0, int y0, Rgba col, bool mirror) {
    // A 3×3 "X" with its lower-left corner at (x0, y0).
    Pixel(c, x0, y0, col, mirror);
    Pixel(c, x0 + 2, y0, col, mirror);
    Pixel(c, x0 + 1, y0 + 1, col, mirror);
    Pixel(c, x0, y0 + 2, col, mirror);
    Pixel(c, x0 + 2, y0 + 2, col, mirror);
}

// The profile has one eye and returns early. The front view draws eyes and brows in one pass per
// side through Pixel, then the mouth once, since it straddles the axis and needs no copy.
void HumanFace(PartCanvas& c, const BodyPalette& p, View v, Expression e) {
    const Rgba dark = p.eye;
    const Rgba brow = art::Shade(p.hair[1], -0.3f);
    const Rgba lip = art::Mix(p.skin[1], p.mouth, 0.5f);
    if (v == View::Side) {
        switch (e) {
            case Expression::Default:
                c.Rect(-7, 6, -6, 8, dark);
                c.Set(-7, 8, p.eyeWhite);
                c.Set(-8, 3, lip);
                break;
            case Expression::Angry:
                c.Rect(-7, 6, -6, 7, dark);
                c.Set(-8, 9, brow);
                c.Set(-7, 10, brow);
                c.Set(-6, 10, brow);
                c.Set(-8, 3, dark);
                c.Set(-7, 2, lip);
                break;
            case Expression::Dead:
                Cross(c, -8, 6, dark, false);
                c.HLine(-8, -7, 3, lip);
                break;
        }
        return;
    }
    for (bool m : {false, true}) {
        switch (e) {
            case Expression::Default:
                for (int y = 6; y <= 8; ++y) {
                    Pixel(c, -5, y, dark, m);
                    Pixel(c, -4, y, dark, m);
                }
                // The light sits on the left pixel of both eyes instead of being mirrored: the
                // left eye uses -5, the right one -4, which maps to 3, the left of its columns 3
                // and 4.
                Pixel(c, m ? -4 : -5, 8, p.eyeWhite, m);
                break;
            case Expression::Angry:
                for (int y = 6; y <= 7; ++y) {
                    Pixel(c, -5, y, dark, m);
                    Pixel(c, -4, y, dark, m);
                }
                // The brow steps down from row 10 at column -6 to row 8 at column -3, toward the
                // nose; with the mirrored pass the pair forms a V.
                Pixel(c, -6, 10, brow, m);
                Pixel(c, -5, 9, brow, m);
                Pixel(c, -4, 9, brow, m);
                Pixel(c, -3, 8, brow, m);
                break;
            case Expression::Dead:
                Cross(c, -6, 6, dark, m);
                break;
        }
    }
    switch (e) {
        case Expression::Default:
            c.HLine(-1, 0, 3, lip);
            break;
        case Expression::Angry:
            c.HLine(-1, 0, 4, dark);
            c.Set(-2, 3, dark);
            c.Set(1, 3, dark);
            break;
        case Expression::Dead:
            c.HLine(-2, 1, 3, lip);
            break;
    }
}

// From the front, hob gives the narrowed eyes and the brow that a goblin shows only when angry,
// and adds tusks.
void GoblinFace(PartCanvas& c, const BodyPalette& p, View v, Expression e, bool hob) {
    const Rgba dark = p.eye;
    const Rgba brow = p.skin[0];
    const Rgba mouth = art::Shade(p.mouth, -0.3f);
    if (v == View::Side) {
        if (e == Expression::Dead) {
            Cross(c, -8, 6, dark, false);
        } else {
            c.Rect(-8, 6, -6, e == Expression::Angry ? 7 : 8, p.eyeWhite);
            c.Rect(-8, 6, -8, 7, dark);
        }
        if (e == Expression::Angry || hob) {
            c.Set(-9, 9, brow);
            c.HLine(-8, -5, 10, brow);
        }
        c.HLine(-9, -6, 2, mouth);
        c.Set(-8, 3, p.tooth);
        if (hob) c.Set(-6, 3, p.tooth);
        return;
    }
    for (bool m : {false, true}) {
        if (e == Expression::Dead) {
            Cross(c, -7, 6, dark, m);
            continue;
        }
        // Top row 7 gives a squinting eye of two rows, row 8 an open one of three. The pupils on
        // rows 6 and 7 fit both.
        const int top = (e == Expression::Angry || hob) ? 7 : 8;
        for (int y = 6; y <= top; ++y)
            for (int x = -6; x <= -4; ++x) Pixel(c, x, y, p.eyeWhite, m);
        Pixel(c, -4, 6, dark, m);  // pupils look inward: a goblin glare
        Pixel(c, -4, 7, dark, m);
        if (e == Expression::Angry || hob) {
            Pixel(c, -7, 10, brow, m);
            Pixel(c, -6, 9, brow, m);
            Pixel(c, -5, 9, brow, m);
            Pixel(c, -4, 8, brow, m);
        }
    }
    if (e == Expression::Angry) {
        c.Rect(-3, 1, 2, 2, mouth);
        c.Set(-3, 2, p.tooth);
        c.Set(2, 2, p.tooth);
    } else {
        c.HLine(-3, 2, 2, mouth);
        if (e == Expression::Dead) c.Set(1, 1, art::FromHex("#d86a7a"));
    }
    if (hob) {
        // Tusks jut up from the lower jaw.
        c.VLine(-4, 2, 3, p.tooth);
        c.VLine(3, 2, 3, p.tooth);
    } else if (e != Expression::Angry) {
        // An angry goblin already has teeth inside the open mouth, so these serve the other
        // expressions and stand on row 3, just above the mouth line.
        c.Set(-2, 3, p.tooth);
        c.Set(1, 3, p.tooth);
    }
}

void SkeletonFace(PartCanvas& c, const BodyPalette& p, View v, Expression e) {
    if (e == Expression::Dead) return;  // the lights go out
    const Rgba glow = p.eyeWhite;
    if (v == View::Side) {
        c.Set(-6, 7, p.eye);
        c.Blend(-6, 8, art::WithAlpha(glow, 160));
        if (e == Expression::Angry) c.Set(-5, 7, p.eye);
        return;
    }
    for (bool m : {false, true}) {
        Pixel(c, -5, 7, p.eye, m);
        // Anger turns the inner pixel from a translucent glow into the full eye colour, which
        // makes the light two pixels wide.
        Pixel(c, -4, 7, e == Expression::Angry ? p.eye : art::WithAlpha(glow, 200), m);
        Pixel(c, -5, 8, art::WithAlpha(glow, 150), m);
    }
}

}  // namespace

PartCanvas Head(const BodyLook& look, View view) {
    const BodyPalette p = PaletteOf(look);
    // Wide enough for the longest ears, whose tips reach 15.5 to either side.
    PartCanvas c(-17, -1, 16, 17);
    switch (look.kind) {
        case BodyKind::Human:
            HumanHead(c, p, view);
            break;
        case BodyKind::Goblin:
            GoblinHead(c, p, view, false);
            break;
        case BodyKind::Hobgoblin:
            GoblinHead(c, p, view, true);
            break;
        case BodyKind::Skeleton:
            SkeletonHead(c, p, view);
            break;
    }
    // Comes last so that the line follows the finished silhouette, with ears, nose and jaw cuts in
    // place.
    c.Outline(kOutline);
    return c;
}

PartCanvas Hair(const BodyLook& look, View view) {
    PartCanvas c(-11, -5, 10, 18);
    // Only humans have hair; the other kinds get an empty canvas, not an error.
    if (look.kind != BodyKind::Human) return c;
    // C++ remainders keep the sign of the left operand, so a negative style has to be lifted back
    // into range: if there were 3 styles, -1 would stay -1, become 2 after the addition and remain
    // 2.
    const int style = ((look.hairStyle % kHairStyles) + kHairStyles) % kHairStyles;
    if (style == 2) return c;
    const BodyPalette p = PaletteOf(look);
    switch (view) {
        case View::Front:
            HairFront(c, p.hair, style);
            break;
        case View::Back:
            HairBack(c, p.hair, style);
            break;
        case View::Side:
            HairSide(c, p.hair, style);
            break;
    }
    c.Outline(kOutline);
    return c;
}

PartCanvas Face(const BodyLook& look, View view, Expression expression) {
    PartCanvas c(-12, -1, 11, 12);
    if (view == View::Back) return c;
    const BodyPalette p = PaletteOf(look);
    switch (look.kind) {
        case BodyKind::Human:
            HumanFace(c, p, view, expression);
            break;
        case BodyKind::Goblin:
            GoblinFace(c, p, view, expression, false);
            break;
        case BodyKind::Hobgoblin:
            GoblinFace(c, p, view, expression, true);
            break;
        case BodyKind::Skeleton:
            SkeletonFace(c, p, view, expression);
            break;
    }
    // Unlike Head and Hair, the face gets no outline, which would ring the eyes and mouth.
    return c;
}

}  // namespace rig::body
