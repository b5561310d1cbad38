#include "platform/art/background_art.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"

namespace art {
namespace {

constexpr int kW = kBackgroundWidth, kH = kBackgroundHeight;
constexpr float kBackgroundPixelsPerUnit = kCanvasPixelsPerUnit / 4.0f;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// Darkens towards the corners so panels in front stand out.
void Vignette(Pixmap& p, float strength) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (x + 0.5f) / kW - 0.5f, dy = (y + 0.5f) / kH - 0.5f;
            const float v = std::clamp((dx * dx + dy * dy) * 2.2f * strength, 0.0f, 0.8f);
            if (Dither(x, y, v * 2.0f - 0.2f)) p.Set(x, y, Scale(p.Get(x, y), 1.0f - v * 0.7f));
        }
}

// The hall's timber: plank wall, a beam along the top, posts, a board floor.
constexpr int kPlank = 24;                      // pixels
constexpr int kBeamTop = 40, kBeamHeight = 10;  // pixels
constexpr int kPostWidth = 12;                  // pixels
constexpr int kPosts[] = {54, 174, 294, 414};   // left edges, even about the hearth
constexpr int kFloorTop = 215;                  // pixels
constexpr int kMantelHeight = 10;               // pixels, the slab over the hearth
constexpr int kMantelOverhang = 10;             // pixels either side of the surround
constexpr float kCrownRise = 18.0f;             // pixels the fire mouth's arch rises over its sides
constexpr float kHearthLight = 140.0f;          // pixels the fire's light reaches
constexpr std::uint8_t kHearthLightAlpha = 84;  // at its centre
constexpr float kLogRadius = 2.5f;              // pixels
// Two rarity banners each side of the hearth, between the posts, so a 5:4
// window that crops the picture's sides still shows all four.
constexpr int kBannerCentres[4] = {95, 145, 335, 385};
constexpr int kBannerHalfWidth = 14, kBannerTop = 52, kBannerBottom = 110;  // pixels

// The cavern's crystals light the rock around them.
constexpr float kCrystalLightReach = 1.4f;       // times the crystal's height
constexpr std::uint8_t kCrystalLightAlpha = 40;  // at its centre

// The gate's arch.
constexpr float kArchRise = 22.0f;              // pixels the arch's top rises over its piers
constexpr float kPortalRise = 16.0f;            // pixels the opening's top rises over its sides
constexpr float kPortalLight = 110.0f;          // pixels the portal's light reaches
constexpr std::uint8_t kPortalLightAlpha = 44;  // at its centre

// Bricks of the hearth and the gate.
constexpr int kBrickLength = 12, kBrickHeight = 8;  // pixels, joints included

bool InBox(const PictureBox& b, float x, float y) {
    return x >= b.x && x < b.right() && y >= b.y && y < b.bottom();
}

/// A box with a rounded top: the box, and over it half an ellipse as wide as
/// the box that rises `rise` pixels (an arch, a fire mouth). Pixel centres.
bool InArched(const PictureBox& b, float rise, int x, int y) {
    const float px = x + 0.5f, py = y + 0.5f;
    if (InBox(b, px, py)) return true;
    if (py >= b.y || px < b.x || px >= b.right()) return false;
    const float dx = (px - (b.x + b.w * 0.5f)) / (b.w * 0.5f), dy = (py - b.y) / rise;
    return dx * dx + dy * dy <= 1.0f;
}

/// Where a pixel falls in the running bond laid from the top-left corner of `area`.
struct BrickSpot {
    int row = 0;    // course
    int index = 0;  // brick along the course
    int u = 0;      // pixels from the brick's left joint
    int v = 0;      // pixels from the brick's top joint
};
BrickSpot BrickOf(const PictureBox& area, int x, int y) {
    BrickSpot b;
    b.row = (y - area.y) / kBrickHeight;
    const int along = x - area.x + (b.row % 2) * (kBrickLength / 2);
    b.index = along / kBrickLength;
    b.u = along % kBrickLength;
    b.v = (y - area.y) % kBrickHeight;
    return b;
}

/// Whole bricks over the pixels of `area` that `inside` accepts: each brick a
/// shade of its own, lit along its top and left (the light comes from the top
/// left), darker along its foot, with mortar joints between. Where the shape
/// ends the bricks are cut, as masonry is; nothing is drawn outside it.
template <class Inside>
void Masonry(Pixmap& p, const PictureBox& area, const Ramp& stone, std::uint32_t seed, Inside&& inside) {
    PaintBox(p, area.x, area.y, area.right(), area.bottom(), [&](int x, int y) {
        if (!inside(x, y)) return kClear;
        const BrickSpot b = BrickOf(area, x, y);
        if (b.u == 0 || b.v == 0) return stone[1];
        const float shade = 0.55f + (Hash01(b.index, b.row, seed) - 0.5f) * 0.3f;
        if (b.v == 1 || b.u == 1) return stone.At(shade + 0.25f);
        if (b.v == kBrickHeight - 1) return stone.At(shade - 0.2f);
        return stone.At(shade);  // flat faces: a dither across a whole brick reads as a stain
    });
}

void PlankWall(Pixmap& p) {
    const Ramp& wood = M(Material::Wood);
    const Ramp& dark = M(Material::DarkWood);
    // Plank wall, lit warm from the hearth in the middle.
    PaintAll(p, [&](int x, int y) {
        const int plank = x / kPlank;
        const float light = std::clamp(
            1.0f - std::fabs(x - kW / 2.0f) / (kW * 0.6f) - std::fabs(y - 170.0f) / 400.0f, 0.0f, 1.0f);
        if (x % kPlank == 0) return dark[0];
        const float grain = Fbm(x * 0.3f, y * 0.02f + plank * 3.0f, 2, 31u);
        return dark.Dithered(0.15f + light * 0.75f + (grain - 0.5f) * 0.25f + Hash01(plank, 0, 3u) * 0.1f, x,
                             y);
    });
    FillRect(p, 0, kBeamTop, kW, kBeamHeight, dark[1]);
    FillRect(p, 0, kBeamTop, kW, 2, dark[3]);
    for (int bx : kPosts) {
        FillRect(p, bx, 0, kPostWidth, kFloorTop, dark[1]);
        FillRect(p, bx, 0, 2, kFloorTop, dark[3]);
    }
    PaintBox(p, 0, kFloorTop, kW, kH, [&](int x, int y) {
        const int row = (y - kFloorTop) / 9;
        if ((y - kFloorTop) % 9 == 0 || (x + row * 37) % 70 == 0) return wood[0];
        return wood.Dithered(0.45f - (y - kFloorTop) * 0.004f + (Hash01(x / 70, row, 7u) - 0.5f) * 0.2f, x,
                             y);
    });
}

// The hearth: a brick surround under a stone mantel, its arched mouth black
// with soot above and lit red by the fire below.
void Hearth(Pixmap& p) {
    using namespace hall;
    const Ramp& stone = M(Material::Stone);
    const Ramp& shadow = M(Material::Shadow);
    const Ramp& fire = M(Material::Flame);
    auto inMouth = [](int x, int y) { return InArched(kFireMouth, kCrownRise, x, y); };
    Masonry(p, kHearth, stone, 11u, [&](int x, int y) { return !inMouth(x, y); });

    const float top = kFireMouth.y - kCrownRise;
    PaintBox(p, kFireMouth.x, static_cast<int>(top), kFireMouth.right(), kFireMouth.bottom(),
             [&](int x, int y) {
                 if (!inMouth(x, y)) return kClear;
                 const float lit = std::clamp((y + 0.5f - top) / (kFireMouth.bottom() - top), 0.0f, 1.0f);
                 Rgba soot = Mix(shadow[0], fire[0], lit * lit * 0.6f);
                 // The back wall's joints show faintly where the fire lights it.
                 const BrickSpot b = BrickOf(kHearth, x, y);
                 if ((b.u == 0 || b.v == 0) && lit > 0.35f) soot = Scale(soot, 0.7f);
                 return soot;
             });
    // The arch's underside in its own shadow along the top and left of the mouth.
    PaintBox(p, kFireMouth.x, static_cast<int>(top), kFireMouth.right(), kFireMouth.bottom(),
             [&](int x, int y) {
                 if (!inMouth(x, y) || (inMouth(x - 1, y) && inMouth(x, y - 1))) return kClear;
                 return shadow[0];
             });

    const PictureBox mantel{kHearth.x - kMantelOverhang, kHearth.y - kMantelHeight,
                            kHearth.w + 2 * kMantelOverhang, kMantelHeight};
    FillRect(p, mantel.x, mantel.y, mantel.w, mantel.h, stone[3]);
    FillRect(p, mantel.x, mantel.y, mantel.w, 1, stone[4]);
    FillRect(p, mantel.x, mantel.bottom() - 2, mantel.w, 2, stone[1]);
}

// The fire: tongues of flame, hottest inside, rising from two crossed logs
// that glow with embers where they burn.
void Fire(Pixmap& p) {
    using namespace hall;
    const Ramp& fire = M(Material::Flame);
    const Ramp& log = M(Material::DarkWood);
    const PictureBox& bed = kFireBed;
    constexpr int kTongues = 7;
    const float base = bed.y + 3.0f;
    const float span = bed.w - 12.0f;
    for (int layer = 0; layer < 3; ++layer) {
        const float size = 1.0f - layer * 0.32f;  // each hotter layer a smaller tongue inside the last
        for (int i = 0; i < kTongues; ++i) {
            const float t = static_cast<float>(i) / (kTongues - 1);
            const float fx = bed.x + 6.0f + t * span;
            const float middle = 1.0f - std::fabs(t - 0.5f) * 1.2f;  // tallest in the middle
            const float h = (14.0f + middle * 20.0f + Hash01(i, 1, 9u) * 8.0f) * size;
            const float w = 6.5f * size;
            const float lean = (Hash01(i, 2, 9u) - 0.5f) * 5.0f;
            const Point tongue[5] = {{fx - w, base + 2.0f},
                                     {fx - w * 0.6f, base - h * 0.45f},
                                     {fx + lean, base - h},
                                     {fx + w * 0.7f, base - h * 0.5f},
                                     {fx + w, base + 2.0f}};
            FillPolygon(p, tongue, fire[1 + layer]);
        }
    }
    // Two logs over the flames' roots, the back one in shadow, each lit along
    // its top by the fire and cut at one end.
    const float backY = bed.y + 3.0f, frontY = bed.y + 6.0f;
    const Point back0{bed.x + 5.0f, backY}, back1{bed.right() - 9.0f, backY};
    const Point front0{bed.x + 9.0f, frontY}, front1{bed.right() - 4.0f, frontY};
    ThickLine(p, back0, back1, kLogRadius, log[0]);
    ThickLine(p, front0, front1, kLogRadius, log[1]);
    for (const auto& [from, to, y] :
         {std::tuple{back0.x, back1.x, backY}, std::tuple{front0.x, front1.x, frontY}}) {
        const int top = static_cast<int>(y - kLogRadius + 0.5f);
        for (int x = static_cast<int>(from); x <= static_cast<int>(to); ++x) {
            // Embers glow here and there along the top, most in the middle of the bed.
            const float middle = 1.0f - std::fabs(x + 0.5f - (bed.x + bed.w * 0.5f)) / (bed.w * 0.5f);
            const float h = Hash01(x, top, 17u);
            if (h < 0.3f + middle * 0.4f) p.Set(x, top, fire[h < 0.1f ? 3 : (h < 0.3f ? 2 : 1)]);
        }
    }
    FillDisc(p, back1.x + 0.5f, backY, kLogRadius, log[4]);
    FillDisc(p, back1.x + 0.5f, backY, 1.0f, log[3]);
    FillDisc(p, front0.x - 0.5f, frontY, kLogRadius, log[4]);
    FillDisc(p, front0.x - 0.5f, frontY, 1.0f, log[3]);
}

void Banners(Pixmap& p) {
    const char* colours[4] = {"#2ea040", "#4796ff", "#f848ff", "#ffa00d"};
    for (int i = 0; i < 4; ++i) {
        const float l = static_cast<float>(kBannerCentres[i] - kBannerHalfWidth);
        const float r = static_cast<float>(kBannerCentres[i] + kBannerHalfWidth);
        const float mid = static_cast<float>(kBannerCentres[i]);
        const Ramp cloth = MakeRamp(FromHex(colours[i]), 5, 0.7f);
        const Point banner[5] = {{l, static_cast<float>(kBannerTop)},
                                 {r, static_cast<float>(kBannerTop)},
                                 {r, static_cast<float>(kBannerBottom)},
                                 {mid, kBannerBottom - 10.0f},
                                 {l, static_cast<float>(kBannerBottom)}};
        FillPolygon(p, banner, cloth[1]);
        FillRect(p, static_cast<int>(l), kBannerTop, 6, kBannerBottom - kBannerTop - 4, cloth[2]);
        FillDisc(p, mid, 72.0f, 6.0f, M(Material::Gold)[3]);
    }
}

Pixmap Hall() {
    Pixmap p(kW, kH);
    PlankWall(p);
    Hearth(p);
    Fire(p);
    Banners(p);
    FillLight(p, hall::kGlowX, hall::kGlowY, kHearthLight,
              WithAlpha(M(Material::Flame)[3], kHearthLightAlpha));
    Vignette(p, 1.0f);
    return p;
}

Pixmap Gate() {
    using namespace gate;
    Pixmap p(kW, kH);
    // Night sky from deep blue to violet at the horizon, with stars.
    const Ramp sky = {FromHex("#070a1a"), FromHex("#0e1430"), FromHex("#1e1e4a"), FromHex("#3a2860"),
                      FromHex("#5e3a70")};
    PaintAll(p, [&](int x, int y) {
        const float t = static_cast<float>(y) / 170.0f;
        if (Hash01(x, y, 77u) < 0.004f && y < 150) return Rgba{240, 240, 255, 255};
        return sky.Dithered(t, x, y);
    });
    FillDisc(p, 380.0f, 50.0f, 18.0f, FromHex("#f4eed8"));
    FillDisc(p, 386.0f, 46.0f, 15.0f, FromHex("#1a1c40"));
    // Three ridges of mountains, farther ones paler.
    const char* ridge[3] = {"#2a2450", "#1c1a38", "#110f22"};
    for (int layer = 0; layer < 3; ++layer) {
        const float base = 150.0f + layer * 28.0f;
        const Rgba colour = FromHex(ridge[layer]);
        for (int x = 0; x < kW; ++x) {
            const float h = base - 40.0f * Fbm(x * 0.012f + layer * 5.0f, layer * 1.7f, 3, 9u + layer);
            for (int y = std::max(0, static_cast<int>(std::ceil(h))); y < kH; ++y) p.Set(x, y, colour);
        }
    }
    // The gate: an arch of whole bricks into the cliff around the glowing portal.
    const Ramp& stone = M(Material::Stone);
    const Ramp& arcane = M(Material::Arcane);
    auto inArch = [](int x, int y) { return InArched(kArch, kArchRise, x, y); };
    auto inPortal = [](int x, int y) { return InArched(kPortal, kPortalRise, x, y); };
    const PictureBox masonry{kArch.x, kArch.y - static_cast<int>(kArchRise), kArch.w,
                             kArch.h + static_cast<int>(kArchRise)};
    Masonry(p, masonry, stone, 23u, [&](int x, int y) { return inArch(x, y) && !inPortal(x, y); });
    const float top = kPortal.y - kPortalRise;
    PaintBox(p, kPortal.x, static_cast<int>(top), kPortal.right(), kPortal.bottom(), [&](int x, int y) {
        if (!inPortal(x, y)) return kClear;
        const float dx = x - kGlowX, dy = y - kGlowY;
        const float r = std::sqrt(dx * dx + dy * dy * 0.5f);
        const float swirl = std::sin(std::atan2(dy, dx) * 3.0f + r * 0.15f) * 0.5f + 0.5f;
        return arcane.Dithered(0.3f + swirl * 0.45f + std::max(0.0f, 1.0f - r / 40.0f) * 0.3f, x, y);
    });
    FillLight(p, kGlowX, kGlowY, kPortalLight, WithAlpha(arcane[3], kPortalLightAlpha));
    Vignette(p, 1.2f);
    return p;
}

Pixmap Cavern() {
    Pixmap p(kW, kH);
    const Ramp rock = {FromHex("#07080e"), FromHex("#101422"), FromHex("#1a2034"), FromHex("#263048"),
                       FromHex("#34405c")};
    PaintAll(p, [&](int x, int y) {
        const float n = Fbm(x * 0.02f, y * 0.03f, 3, 51u);
        return rock.Dithered(0.15f + n * 0.55f - std::fabs(y - 150.0f) / 500.0f, x, y);
    });
    // Crystal clusters glowing in the dark.
    const Ramp& c = M(Material::Crystal);
    Rng rng(808u);
    for (int i = 0; i < 9; ++i) {
        const float cx = rng.Range(20.0f, 460.0f), by = rng.Range(200.0f, 268.0f),
                    h = rng.Range(20.0f, 55.0f);
        FillLight(p, cx, by - h * 0.5f, h * kCrystalLightReach, WithAlpha(c[3], kCrystalLightAlpha));
        for (int s = -1; s <= 1; ++s) {
            const float sx = cx + s * h * 0.25f, sh = h * (s == 0 ? 1.0f : 0.65f);
            const Point shard[4] = {
                {sx - h * 0.12f, by}, {sx, by - sh}, {sx + h * 0.12f, by}, {sx, by + 2.0f}};
            FillPolygon(p, shard, c[s == 0 ? 3 : 2]);
            Line(p, static_cast<int>(sx), static_cast<int>(by - sh + 2), static_cast<int>(sx),
                 static_cast<int>(by - 2), c[4]);
        }
    }
    // Mist along the floor.
    PaintBox(p, 0, 200, kW, kH, [&](int x, int y) {
        const float n = Fbm(x * 0.015f, y * 0.05f, 3, 61u);
        const float a = std::clamp((n - 0.4f) * 1.5f, 0.0f, 1.0f) * (y - 200) / 70.0f;
        return Rgba{150, 170, 210, static_cast<std::uint8_t>(a * 90.0f)};
    });
    Vignette(p, 1.0f);
    return p;
}

}  // namespace

void DrawBackgroundArt(std::vector<Sprite>& out, int n) {
    Pixmap picture = n == 0 ? Hall() : (n == 1 ? Gate() : Cavern());
    Sprite s = UiSprite(keys::Background(n), std::move(picture));
    s.pixelsPerUnit = kBackgroundPixelsPerUnit;
    out.push_back(std::move(s));
}

}  // namespace art
