#include "platform/art/background_art.h"

#include <algorithm>
#include <cmath>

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

Pixmap Hall() {
    Pixmap p(kW, kH);
    const Ramp& wood = M(Material::Wood);
    const Ramp& dark = M(Material::DarkWood);
    // Plank wall, lit warm from the hearth in the middle.
    PaintAll(p, [&](int x, int y) {
        const int plank = x / 24;
        const float light = std::clamp(
            1.0f - std::fabs(x - kW / 2.0f) / (kW * 0.6f) - std::fabs(y - 170.0f) / 400.0f, 0.0f, 1.0f);
        if (x % 24 == 0) return dark[0];
        const float grain = Fbm(x * 0.3f, y * 0.02f + plank * 3.0f, 2, 31u);
        return dark.Dithered(0.15f + light * 0.75f + (grain - 0.5f) * 0.25f + Hash01(plank, 0, 3u) * 0.1f, x,
                             y);
    });
    // Beams and a floor of boards.
    FillRect(p, 0, 40, kW, 10, dark[1]);
    FillRect(p, 0, 40, kW, 2, dark[3]);
    for (int bx = 60; bx < kW; bx += 120) {
        FillRect(p, bx, 0, 12, 215, dark[1]);
        FillRect(p, bx, 0, 2, 215, dark[3]);
    }
    PaintBox(p, 0, 215, kW, kH, [&](int x, int y) {
        const int row = (y - 215) / 9;
        if ((y - 215) % 9 == 0 || (x + row * 37) % 70 == 0) return wood[0];
        return wood.Dithered(0.45f - (y - 215) * 0.004f + (Hash01(x / 70, row, 7u) - 0.5f) * 0.2f, x, y);
    });
    // The hearth: a stone arch with a fire and its glow.
    const Ramp& stone = M(Material::Stone);
    const Ramp& fire = M(Material::Flame);
    FillRect(p, 190, 120, 100, 96, stone[2]);
    FillEllipse(p, 240.0f, 150.0f, 36.0f, 26.0f, M(Material::Shadow)[0]);
    FillRect(p, 204, 150, 72, 66, M(Material::Shadow)[0]);
    for (int y = 120; y < 216; y += 8)
        for (int x = 190 + ((y / 8) % 2) * 6; x < 290; x += 12) StrokeRect(p, x, y, 12, 8, stone[1]);
    FillRect(p, 180, 112, 120, 10, stone[3]);
    for (int i = 0; i < 9; ++i) {
        const float fx = 214.0f + i * 6.5f, h = 22.0f + Hash01(i, 1, 9u) * 22.0f;
        const Point tongue[3] = {{fx - 6.0f, 214.0f}, {fx + 1.0f, 214.0f - h}, {fx + 7.0f, 214.0f}};
        FillPolygon(p, tongue, fire[1 + i % 3]);
    }
    FillEllipse(p, 240.0f, 206.0f, 22.0f, 8.0f, fire[4]);
    FillDisc(p, 240.0f, 190.0f, 90.0f, WithAlpha(fire[3], 26));
    FillDisc(p, 240.0f, 190.0f, 55.0f, WithAlpha(fire[3], 30));
    // Banners of the four rarities on the beams.
    const char* colours[4] = {"#2ea040", "#4796ff", "#f848ff", "#ffa00d"};
    for (int i = 0; i < 4; ++i) {
        const int bx = 40 + i * 120 + (i >= 2 ? 80 : 0) - (i >= 2 ? 80 : 0);
        const Ramp cloth = MakeRamp(FromHex(colours[i]), 5, 0.7f);
        const Point banner[5] = {{bx + 30.0f, 52.0f},
                                 {bx + 58.0f, 52.0f},
                                 {bx + 58.0f, 110.0f},
                                 {bx + 44.0f, 100.0f},
                                 {bx + 30.0f, 110.0f}};
        FillPolygon(p, banner, cloth[1]);
        FillRect(p, bx + 30, 52, 6, 56, cloth[2]);
        FillDisc(p, bx + 44.0f, 72.0f, 6.0f, M(Material::Gold)[3]);
    }
    Vignette(p, 1.0f);
    return p;
}

Pixmap Gate() {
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
    // The gate: a stone arch into the cliff, its portal glowing.
    const Ramp& stone = M(Material::Stone);
    const Ramp& arcane = M(Material::Arcane);
    FillRect(p, 200, 150, 80, 120, stone[1]);
    FillEllipse(p, 240.0f, 150.0f, 40.0f, 22.0f, stone[1]);
    FillRect(p, 214, 170, 52, 100, arcane[1]);
    FillEllipse(p, 240.0f, 170.0f, 26.0f, 16.0f, arcane[1]);
    PaintBox(p, 214, 154, 266, 270, [&](int x, int y) {
        const float dx = x - 240.0f, dy = y - 200.0f;
        const float r = std::sqrt(dx * dx + dy * dy * 0.5f);
        const float swirl = std::sin(std::atan2(dy, dx) * 3.0f + r * 0.15f) * 0.5f + 0.5f;
        const Rgba here = p.Get(x, y);
        if (here != arcane[1]) return kClear;
        return arcane.Dithered(0.3f + swirl * 0.45f + std::max(0.0f, 1.0f - r / 40.0f) * 0.3f, x, y);
    });
    for (int y = 150; y < kH; y += 10)
        for (int x = 200 + ((y / 10) % 2) * 8; x < 280; x += 16)
            if (x < 212 || x > 266) StrokeRect(p, x, y, 16, 10, stone[0]);
    FillDisc(p, 240.0f, 210.0f, 80.0f, WithAlpha(arcane[3], 22));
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
        FillDisc(p, cx, by - h * 0.5f, h * 1.1f, WithAlpha(c[3], 9));
        FillDisc(p, cx, by - h * 0.4f, h * 0.7f, WithAlpha(c[3], 12));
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
