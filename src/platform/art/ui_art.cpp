/*
 * Draws the pictures of the user interface in code, pixel by pixel: panels, buttons, tabs, item
 * backgrounds, small icons and slider parts. Each helper paints a small pixmap at art resolution,
 * mostly by turning a pixel's depth inside a rounded box into an outline, a rim or a body colour.
 * The list at the end pairs each picture with its key and, where it has to stretch, its nine-slice
 * border, and appends the sprites to the caller's vector. Nearly all of them are enlarged by one
 * shared factor on the way, so the coordinates in the helpers are art pixels, not screen pixels.
 */
#include "platform/art/ui_art.h"

#include <algorithm>
#include <cmath>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/materials.h"
#include "platform/art/rarity_palette.h"

namespace art {
namespace {

constexpr int kScale = kUiPixelScale;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// The panel body: deep slate blue, a little lighter at the top.
const Ramp& Slate() {
    // Built on first use and kept, because the painters below ask for this ramp again for single
    // pixels; the returned reference stays valid for the whole run.
    static const Ramp kSlate = {FromHex("#10131e"), FromHex("#1a2032"), FromHex("#232c44"),
                                FromHex("#2e3a58"), FromHex("#44557c")};
    return kSlate;
}

// Takes left, top, right and bottom in art pixels and scales them by the same factor that Ui
// applies to the picture. If the two factors differed, the slice lines would cut through rims and
// corners.
NineSlice Border(int l, int t, int r, int b) {
    return {l * kScale, t * kScale, r * kScale, b * kScale};
}

// Enlarges the picture but not the border, so pass one made by Border. With the default border the
// sprite is not sliced.
Sprite Ui(std::string key, const Pixmap& p, NineSlice border = {}) {
    return UiSprite(std::move(key), p.Upscaled(kScale), border);
}

// Distance from the edge of a w × h box with corners rounded by radius r;
// negative outside.
float Inside(int x, int y, int w, int h, float r) {
    // Moves the pixel centre to the nearest point of the box shrunk by r on each side. std::clamp
    // needs its low bound not above its high one, so r may be at most half the shorter side.
    const float cx = std::clamp(x + 0.5f, r, w - r), cy = std::clamp(y + 0.5f, r, h - r);
    const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
    // In a corner this is the depth below the arc. For r = 3, pixel (0, 0) has its centre 2.5 away
    // on both axes, so 3 - 3.54 = -0.54 and it is cut off, while (1, 0) gives 3 - 2.92 = 0.08 and
    // stays.
    const float corner = r - std::sqrt(dx * dx + dy * dy);
    // Pixel centres make the straight edges count 0.5, 1.5, 2.5 and so on, which is why a test
    // such as e < 1 in the painters selects a ring one pixel wide.
    const float edge = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
    // Pixels within the shrunken box have dx = dy = 0, and their corner value would be just r.
    // Using it would cap the depth: FramePanel, with r = 3, would take its whole middle for the
    // ring below 4.
    return (dx != 0.0f || dy != 0.0f) ? std::min(corner, edge) : edge;
}

// A framed panel: dark outline, bronze trim with a lit top-left, slate body.
Pixmap FramePanel(int w, int h, const Ramp& body, const Ramp& trim, bool inset) {
    Pixmap p(w, h);
    // The tests run from the outside inwards and the first match wins: one pixel of outline, two
    // of trim, one of shadow, then the body.
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 3.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        if (e < 3.0f) {
            // Splits the trim along the diagonal from bottom left to top right. In a 24 × 24
            // panel, (1, 10) sums to 11, below 24, and is lit; (22, 10) sums to 32 and is shaded.
            const bool lit = (x + y) < (w + h) / 2;
            return trim.At(e < 2.0f ? (lit ? 0.85f : 0.35f) : (lit ? 0.6f : 0.2f));
        }
        if (e < 4.0f) return M(Material::Shadow)[1];
        if (inset && e < 5.0f && (y < h / 2)) return body[0];
        // Flat: the middle of a nine-slice is stretched, and any texture there
        // would turn into big blocks.
        return body[2];
    });
    // Rivets in the corners.
    for (int cx : {2, w - 3})
        for (int cy : {2, h - 3}) p.Set(cx, cy, trim[4]);
    return p;
}

Pixmap Inset(int w, int h) {
    Pixmap p(w, h);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 2.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return (x + y < (w + h) / 2) ? Slate()[0] : Slate()[3];  // sunk: dark top-left rim
        // Slightly transparent, so what lies behind the inset still shows through a little.
        return WithAlpha(Slate()[1], 235);
    });
    return p;
}

Pixmap Ribbon(int w, int h) {
    Pixmap p(w, h);
    const Ramp& red = M(Material::RedCloth);
    const Ramp& gold = M(Material::Gold);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 2.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        // The outline test comes first, so the gold stripes stop at the dark sides and corners
        // instead of running over them.
        if (y == 1 || y == h - 2) return gold[y == 1 ? 4 : 2];
        if (y == 2 || y == h - 3) return gold[y == 2 ? 3 : 1];
        // Darkens downwards: at height 14, row 3 reads the ramp at about 0.51 and row 10 at about
        // 0.31.
        return red.At(0.6f - static_cast<float>(y) / static_cast<float>(h) * 0.4f);
    });
    return p;
}

Pixmap Banner(int w, int h) {
    Pixmap p(w, h);
    const Ramp& gold = M(Material::Gold);
    PaintAll(p, [&](int x, int y) {
        if (y == 0 || y == h - 1) return gold[2];
        // The comparison counts as 0 or 1: row 1 gets gold[4], and the matching row near the
        // bottom gets the darker gold[3].
        if (y == 1 || y == h - 2) return gold[4 - (y > 1)];
        (void)x;
        return WithAlpha(Slate()[0], 215);
    });
    return p;
}

Pixmap Tooltip(int w, int h) {
    Pixmap p(w, h);
    const Ramp parchment = {FromHex("#6a4a2a"), FromHex("#a88a5c"), FromHex("#d2bc8c"), FromHex("#e8d8b0"),
                            FromHex("#f6ecd0")};
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 2.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return parchment[0];
        if (e < 2.0f) return parchment[1];
        return parchment[3];
    });
    return p;
}

Pixmap Slot(int w, int h) {
    Pixmap p(w, h);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 2.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        // The rim is light at the top left and the ring inside it is dark, so the slot reads as a
        // raised edge around a hollow.
        if (e < 2.0f) return (x + y < (w + h) / 2) ? Slate()[4] : Slate()[1];
        if (e < 3.0f) return Slate()[0];
        return Slate()[2];
    });
    return p;
}

Pixmap Row(int w, int h) {
    Pixmap p(w, h);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, w, h, 1.5f);
        if (e < 0.0f) return kClear;
        // Only the top and bottom rows differ from the body; there is no side rim, so rows keep
        // plain left and right ends.
        if (y == 0) return Slate()[4];
        if (y == h - 1) return Slate()[0];
        (void)x;
        return WithAlpha(Slate()[3], 230);
    });
    return p;
}

Pixmap StageFrame(int w, int h) {
    Pixmap p(w, h);
    const Ramp& gold = M(Material::Gold);
    // A thin gold edge with heavy corner brackets; the middle stays clear.
    for (int x = 0; x < w; ++x) {
        p.Set(x, 1, gold[3]);
        p.Set(x, h - 2, gold[2]);
    }
    for (int y = 0; y < h; ++y) {
        p.Set(1, y, gold[3]);
        p.Set(w - 2, y, gold[2]);
    }
    // Each corner gets a 6 × 6 block of bars two pixels thick. The 8-pixel border given in
    // DrawUiArt holds these blocks whole, so they keep their shape when the frame stretches.
    for (int cx : {0, w - 6})
        for (int cy : {0, h - 6}) {
            FillRect(p, cx, cy, 6, 2, gold[4]);
            FillRect(p, cx, cy, 2, 6, gold[4]);
            // The offset of 4 moves the bar to the outer side at the far corners: with w = 20, cx
            // is 14 and the bar covers x = 18 and 19. The next line does the same for y.
            FillRect(p, cx + (cx ? 4 : 0), cy, 2, 6, gold[3]);
            FillRect(p, cx, cy + (cy ? 4 : 0), 6, 2, gold[3]);
        }
    // This is the filter that works on a finished picture, not the one-argument Glow further down.
    // It comes last so that it sees the edge and the brackets together.
    Glow(p, WithAlpha(gold[3], 90), 2.0f);
    return p;
}

// Both states use the same 24 × 16 canvas, so swapping them does not move the layout. Pressing
// drops the top edge by two pixels and thins the lip from three rows to one, while the bottom edge
// stays put.
Pixmap ButtonFace(const Ramp& body, bool pressed) {
    constexpr int kW = 24, kH = 16, kLip = 3;
    Pixmap p(kW, kH);
    const int top = pressed ? 2 : 0;
    const int lip = pressed ? 1 : kLip;
    PaintAll(p, [&](int x, int y) {
        if (y < top) return kClear;
        const int yy = y - top;
        const int hh = kH - top;
        const float e = Inside(x, yy, kW, hh, 3.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        // The last row is already outline, hence the extra 1. Unpressed, hh is 16 and rows 12 to
        // 14 are lip; pressed, hh is 14 and only row 12 is.
        if (yy >= hh - lip - 1) return body[0];  // the lip under the face
        if (yy == 1) return body[4];
        if (e < 2.0f && x < kW / 2) return body[3];
        return body.At(0.62f - static_cast<float>(yy) / static_cast<float>(hh) * 0.35f);
    });
    return p;
}

Pixmap Tab(bool selected) {
    constexpr int kW = 24, kH = 14;
    Pixmap p(kW, kH);
    const Ramp& body = selected ? Slate() : M(Material::Shadow);
    PaintAll(p, [&](int x, int y) {
        // Measured as if the tab were 18 pixels high, so the lower corners and the bottom outline
        // fall below the 14-pixel canvas and the tab stays open at its foot.
        const float e = Inside(x, y, kW, kH + 4, 3.0f);  // rounded on the top only
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        if (selected && y == 1) return M(Material::Gold)[3];
        // The gradient belongs to the unselected tab alone, running from 0.85 at the top to 0.59
        // in row 13; the selected one is flat at 0.7.
        return body.At(selected ? 0.7f : 0.85f - static_cast<float>(y) * 0.02f);
    });
    return p;
}

// Rings have fixed widths at any size, while both gradients are divided by the size, so the 24, 48
// and 80 pixel bases are shaded alike.
Pixmap RoundBase(int size, const Ramp& rim) {
    Pixmap p(size, size);
    const float c = size / 2.0f, r = c - 0.5f;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r) return kClear;
        if (d > r - 1.0f) return M(Material::Shadow)[0];
        if (d > r - 3.5f) return rim.At(0.55f + (-dx - dy) / (size * 1.2f));
        if (d > r - 4.5f) return M(Material::Shadow)[1];
        // The sign is opposite to the rim's, so the well brightens towards the bottom right.
        // Dithering is fine here because the round bases are registered without a border and have
        // no stretched middle.
        return Slate().Dithered(0.4f + (dx + dy) / (size * 2.0f), x, y);  // a sunken well
    });
    return p;
}

// A soft white ring whose shape is held in alpha. At size 56 it peaks 0.8 × 28 = 22.4 pixels from
// the centre, which falls on the rim of a 48-pixel RoundBase with the same centre.
Pixmap Glow(int size) {
    Pixmap p(size, size);
    const float c = size / 2.0f;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy) / c;
        if (d > 1.0f) return kClear;
        // Full at d = 0.8 and zero at 0.6 and 1.0; d = 0.7 gives 0.5 and an alpha of 110. Nearer
        // the centre the value goes negative, so it must be clamped before the cast to a byte.
        const float ring = 1.0f - std::fabs(d - 0.8f) / 0.2f;
        return Rgba{255, 255, 255, static_cast<std::uint8_t>(std::clamp(ring, 0.0f, 1.0f) * 220.0f)};
    });
    return p;
}

Pixmap ItemBackground(int rarity, bool colorBlind) {
    constexpr int kSize = 48;
    Pixmap p(kSize, kSize);
    const Ramp& r = RarityRamp(rarity, colorBlind);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, kSize, kSize, 4.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        if (e < 3.0f) return r.At(x + y < kSize ? 0.8f : 0.45f);
        if (e < 4.0f) return M(Material::Shadow)[1];
        const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
        const float d = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
        // The rarity tint has weight 0.8 at the centre, 0.4 halfway out and none from d = 1 on.
        // The clamp covers the corners, where d exceeds 1.
        return Mix(Slate()[1], r[1], std::clamp(1.0f - d, 0.0f, 1.0f) * 0.8f);
    });
    return p;
}

Pixmap Lock() {
    Pixmap p(32, 32);
    const Ramp& iron = M(Material::Iron);
    const Ramp& gold = M(Material::Gold);
    FillRing(p, 16.0f, 13.0f, 7.5f, 4.5f, iron[3]);
    // Clears the ring's lower part between the legs to leave an open shackle. The order matters:
    // the legs are redrawn next and the body then goes over their ends.
    for (int y = 13; y < 16; ++y)
        for (int x = 11; x < 21; ++x) p.Set(x, y, kClear);
    FillRect(p, 8, 14, 3, 3, iron[3]);
    FillRect(p, 21, 14, 3, 3, iron[2]);
    DrawTablet(p, 16.0f, 21.5f, 20.0f, 13.0f, gold);
    FillDisc(p, 16.0f, 20.0f, 2.0f, gold[0]);
    FillRect(p, 15, 21, 2, 4, gold[0]);
    // Comes after all the parts, so one outline follows the finished silhouette; anything drawn
    // later would lack it. The other icons keep the same order.
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap PlusSign() {
    Pixmap p(32, 32);
    // Rarity 0 also colours the check mark and the green button, so a change to that ramp shows in
    // all three.
    const Ramp& g = RarityRamp(0);
    FillRect(p, 13, 5, 6, 22, g[2]);
    FillRect(p, 5, 13, 22, 6, g[2]);
    FillRect(p, 13, 5, 2, 22, g[3]);
    FillRect(p, 5, 13, 22, 2, g[3]);
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap Check() {
    Pixmap p(32, 32);
    const Ramp& g = RarityRamp(0);
    ThickLine(p, {7, 16}, {13, 23}, 2.2f, g[2]);
    ThickLine(p, {13, 23}, {25, 8}, 2.2f, g[2]);
    // The same stroke one pixel higher and much thinner, which leaves a highlight along the upper
    // edge.
    ThickLine(p, {7, 15}, {13, 22}, 0.8f, g[4]);
    ThickLine(p, {13, 22}, {25, 7}, 0.8f, g[4]);
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap Cross() {
    Pixmap p(24, 24);
    const Ramp& red = M(Material::RedCloth);
    ThickLine(p, {6, 6}, {18, 18}, 2.0f, red[3]);
    ThickLine(p, {18, 6}, {6, 18}, 2.0f, red[3]);
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap Arrow(bool right) {
    Pixmap p(24, 24);
    const Ramp& gold = M(Material::Gold);
    const Point tri[3] = {{8, 4}, {18, 12}, {8, 20}};
    FillPolygon(p, tri, gold[3]);
    Line(p, 9, 6, 9, 17, gold[4]);
    SelectiveOutline(p, 0.75f);
    // Drawn and outlined pointing right, then mirrored as a whole, so the two arrows match pixel
    // for pixel.
    return right ? p : p.FlippedX();
}

Pixmap NotificationDot() {
    Pixmap p(16, 16);
    const Ramp& red = M(Material::RedCloth);
    FillDisc(p, 8.0f, 8.0f, 6.5f, red[2]);
    FillDisc(p, 7.0f, 7.0f, 3.5f, red[3]);
    FillRect(p, 7, 4, 2, 5, Rgba{255, 255, 255, 255});
    FillRect(p, 7, 10, 2, 2, Rgba{255, 255, 255, 255});
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap Badge() {  // white, so the scene can tint it for new and seen stacks
    Pixmap p(16, 10);
    PaintAll(p, [&](int x, int y) {
        // A radius of 5 is half the height, which rounds the ends fully into a pill. It is also
        // the largest value Inside accepts for this height.
        const float e = Inside(x, y, 16, 10, 5.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return Rgba{150, 150, 160, 255};
        return Rgba{255, 255, 255, 255};
    });
    return p;
}

Pixmap TabMark() {
    Pixmap p(12, 8);
    const Point tri[3] = {{0.5f, 0.5f}, {11.5f, 0.5f}, {6.0f, 7.0f}};
    FillPolygon(p, tri, M(Material::Gold)[3]);
    Line(p, 1, 0, 10, 0, M(Material::Gold)[4]);
    return p;
}

Pixmap SliderBack() {
    Pixmap p(24, 8);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, 24, 8, 3.0f);
        if (e < 0.0f) return kClear;
        if (e < 1.0f) return M(Material::Shadow)[0];
        return y < 3 ? Slate()[0] : Slate()[1];
    });
    return p;
}

Pixmap SliderFill() {
    Pixmap p(24, 8);
    const Ramp& g = M(Material::Gold);
    PaintAll(p, [&](int x, int y) {
        const float e = Inside(x, y, 24, 8, 3.0f);
        // Leaves the outermost ring clear, so the outline of SliderBack, which has the same size
        // and radius, stays visible when the fill lies over it.
        if (e < 1.0f) return kClear;
        return g.At(y < 3 ? 0.85f : (y < 5 ? 0.6f : 0.35f));
    });
    return p;
}

Pixmap SliderKnob() {
    Pixmap p(16, 16);
    FillDisc(p, 8.0f, 8.0f, 7.0f, M(Material::Gold)[1]);
    // Each smaller, brighter disc also shifts towards the top left, which makes the knob look like
    // a lit ball.
    FillDisc(p, 7.5f, 7.5f, 5.5f, M(Material::Gold)[3]);
    FillDisc(p, 6.0f, 6.0f, 2.0f, M(Material::Gold)[4]);
    SelectiveOutline(p, 0.75f);
    return p;
}

Pixmap Cooldown() {  // a dark disc the renderer fills radially as a skill cools down
    Pixmap p(48, 48);
    FillDisc(p, 24.0f, 24.0f, 23.5f, Rgba{0, 0, 0, 160});
    return p;
}

}  // namespace

// Appends to the vector and leaves what it already holds. Every border must cover the rim and
// corners of its picture and still leave a middle to stretch: the frame has 8 + 8 of 24 pixels
// fixed and 8 free.
void DrawUiArt(std::vector<Sprite>& out) {
    out.push_back(
        Ui(keys::Panel("frame"), FramePanel(24, 24, Slate(), M(Material::Gold), false), Border(8, 8, 8, 8)));
    out.push_back(Ui(keys::Panel("inset"), Inset(12, 12), Border(4, 4, 4, 4)));
    out.push_back(Ui(keys::Panel("title"), Ribbon(24, 14), Border(6, 5, 6, 5)));
    out.push_back(Ui(keys::Panel("banner"), Banner(12, 12), Border(1, 3, 1, 3)));
    out.push_back(Ui(keys::Panel("tooltip"), Tooltip(16, 16), Border(4, 4, 4, 4)));
    out.push_back(Ui(keys::Panel("slot"), Slot(16, 16), Border(5, 5, 5, 5)));
    out.push_back(Ui(keys::Panel("row"), Row(16, 12), Border(3, 3, 3, 3)));
    out.push_back(Ui(keys::Panel("stage_frame"), StageFrame(20, 20), Border(8, 8, 8, 8)));

    // The bottom slice is deeper so that it holds the lip and outline with room to spare. Of 16
    // rows, 6 + 8 are fixed and 2 stretch. All ButtonFace variants share it, as their canvases are
    // equal.
    const NineSlice button = Border(6, 6, 6, 8);
    const Ramp blue = MakeRamp(FromHex("#3a6ac8"));
    out.push_back(Ui(keys::Button("normal"), ButtonFace(Slate(), false), button));
    out.push_back(Ui(keys::Button("pressed"), ButtonFace(Slate(), true), button));
    out.push_back(Ui(keys::Button("disabled"), ButtonFace(M(Material::Stone), false), button));
    out.push_back(Ui(keys::Button("green"), ButtonFace(RarityRamp(0), false), button));
    out.push_back(Ui(keys::Button("red"), ButtonFace(M(Material::RedCloth), false), button));
    out.push_back(Ui(keys::Button("gold"), ButtonFace(M(Material::Gold), false), button));
    out.push_back(Ui(keys::Button("blue"), ButtonFace(blue, false), button));
    out.push_back(Ui(keys::Button("tab"), Tab(false), Border(6, 5, 6, 3)));
    out.push_back(Ui(keys::Button("tab_selected"), Tab(true), Border(6, 5, 6, 3)));
    out.push_back(Ui(keys::Button("round"), RoundBase(48, M(Material::Iron))));
    out.push_back(Ui(keys::Button("round_glow"), Glow(56)));
    out.push_back(Ui(keys::Button("attack"), RoundBase(80, M(Material::Gold))));
    out.push_back(Ui(keys::Button("small"), RoundBase(24, M(Material::Gold))));

    for (int r = 0; r < keys::kRarities; ++r) {
        out.push_back(Ui(keys::ItemBackground(r), ItemBackground(r, false)));
        // The second copy has the same shape but the colour-blind ramp, under a key derived from
        // the normal one, so a rarity needs both entries.
        out.push_back(Ui(keys::ColorBlind(keys::ItemBackground(r)), ItemBackground(r, true)));
    }
    out.push_back(Ui(std::string(keys::kLock), Lock()));
    out.push_back(Ui(std::string(keys::kPlus), PlusSign()));
    out.push_back(Ui(std::string(keys::kCheck), Check()));
    out.push_back(Ui(std::string(keys::kClose), Cross()));
    out.push_back(Ui(std::string(keys::kArrowLeft), Arrow(false)));
    out.push_back(Ui(std::string(keys::kArrowRight), Arrow(true)));
    out.push_back(Ui(std::string(keys::kNotif), NotificationDot()));
    out.push_back(Ui(std::string(keys::kBadge), Badge(), Border(5, 4, 5, 4)));
    out.push_back(Ui(std::string(keys::kTabMark), TabMark()));
    out.push_back(Ui(std::string(keys::kSliderBack), SliderBack(), Border(4, 3, 4, 3)));
    out.push_back(Ui(std::string(keys::kSliderFill), SliderFill(), Border(4, 3, 4, 3)));
    out.push_back(Ui(std::string(keys::kSliderKnob), SliderKnob()));
    out.push_back(Ui(std::string(keys::kCooldown), Cooldown()));
    // Bypasses Ui, so neither the 4 × 4 picture nor its one-pixel border is enlarged; both are in
    // final pixels.
    out.push_back(
        UiSprite(std::string(keys::kWhite), Pixmap(4, 4, Rgba{255, 255, 255, 255}), NineSlice{1, 1, 1, 1}));
}

}  // namespace art
