#include "platform/art/hud_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/materials.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kScale = kUiPixelScale;
constexpr int kBase = kJoystickBaseSize / kScale;
constexpr int kKnob = kJoystickKnobSize / kScale;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// A translucent ring with four arrow notches: it must read over any floor.
Pixmap JoystickBase() {
    Pixmap p(kBase, kBase);
    const float c = kBase / 2.0f, r = c - 1.0f;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r) return kClear;
        if (d > r - 1.0f) return Rgba{10, 12, 20, 200};
        if (d > r - 4.0f) return WithAlpha(M(Material::Iron).At(0.6f + (-dx - dy) / (kBase * 1.4f)), 210);
        if (d > r - 5.0f) return Rgba{10, 12, 20, 170};
        return Rgba{16, 20, 34, static_cast<std::uint8_t>(90 + d / r * 50.0f)};
    });
    for (int i = 0; i < 4; ++i) {  // arrow notches pointing out
        const float a = static_cast<float>(i) * kPi / 2.0f;
        const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
        const float tip = r - 9.0f, back = r - 16.0f;
        const Point tri[3] = {{c + ux * tip, c + uy * tip},
                              {c + ux * back + vx * 6.0f, c + uy * back + vy * 6.0f},
                              {c + ux * back - vx * 6.0f, c + uy * back - vy * 6.0f}};
        FillPolygon(p, tri, Rgba{210, 214, 228, 170});
    }
    return p;
}

Pixmap JoystickKnob() {
    Pixmap p(kKnob, kKnob);
    const float c = kKnob / 2.0f, r = c - 1.0f;
    const Ramp& iron = M(Material::Steel);
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r) return kClear;
        if (d > r - 1.0f) return M(Material::Shadow)[0];
        const float t = 0.55f + (-dx - dy) / (kKnob * 1.1f) + (d < r * 0.6f ? 0.1f : 0.0f);
        return WithAlpha(iron.Dithered(t, x, y), 235);
    });
    FillRing(p, c, c, r * 0.62f, r * 0.55f, WithAlpha(M(Material::Steel)[1], 200));
    FillEllipse(p, c - r * 0.35f, c - r * 0.4f, r * 0.25f, r * 0.15f, Rgba{255, 255, 255, 170});
    return p;
}

// Diagonal sector n (0 down-left, 1 down-right, 2 up-left, 3 up-right) as a
// soft wedge over the base, lit while the knob sits in it.
Pixmap JoystickHighlight(int n) {
    Pixmap p(kBase, kBase);
    const float c = kBase / 2.0f, r = c - 5.0f;
    const float sx = (n == 1 || n == 3) ? 1.0f : -1.0f;
    const float sy = (n == 0 || n == 1) ? 1.0f : -1.0f;  // canvas rows grow downwards
    const float centre = std::atan2(sy, sx);
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > r || d < r * 0.35f) return kClear;
        float da = std::fabs(std::atan2(dy, dx) - centre);
        if (da > kPi) da = 2.0f * kPi - da;
        if (da > kPi / 8.0f) return kClear;
        const float k = (1.0f - da / (kPi / 8.0f)) * (d / r);
        return Rgba{255, 230, 140, static_cast<std::uint8_t>(std::clamp(k, 0.0f, 1.0f) * 150.0f)};
    });
    return p;
}

Pixmap BarBack(int w, int h) {
    Pixmap p(w, h);
    PaintAll(p, [&](int x, int y) {
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
        if (corner) return kClear;
        if (edge) return M(Material::Shadow)[0];
        if (y == 1) return M(Material::Shadow)[1];
        return Rgba{46, 20, 24, 255};
    });
    return p;
}

// The trough's outline alone: laid over the fill, it frames the whole bar
// however much of it is filled.
Pixmap BarFrame(int w, int h) {
    Pixmap p = BarBack(w, h);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) p.Set(x, y, kClear);
    return p;
}

// A three-pointed gold crown with a red jewel: the boss and rare marker.
Pixmap BossCrown() {
    constexpr int kSize = 12;
    Pixmap p(kSize, kSize);
    const Ramp& gold = M(Material::Gold);
    const Point crown[] = {{1, 10}, {1, 3}, {3.5f, 6}, {6, 1}, {8.5f, 6}, {10.5f, 3}, {10.5f, 10}};
    FillPolygon(p, crown, gold[3]);
    FillRect(p, 1, 8, 10, 2, gold[1]);
    FillRect(p, 5, 5, 2, 2, M(Material::RedCloth)[3]);
    Outline(p, M(Material::Shadow)[0]);
    return p;
}

// A small bone-white skull: a plain enemy seen on the zoomed-out map.
Pixmap MobSkull() {
    constexpr int kSize = 10;
    Pixmap p(kSize, kSize);
    const Ramp& bone = M(Material::Bone);
    FillDisc(p, 5.0f, 4.0f, 3.6f, bone[3]);
    FillRect(p, 3, 6, 4, 3, bone[3]);
    FillRect(p, 3, 4, 1, 2, M(Material::Shadow)[0]);
    FillRect(p, 6, 4, 1, 2, M(Material::Shadow)[0]);
    Outline(p, M(Material::Shadow)[0]);
    return p;
}

Pixmap BarFill(int w, int h, const Ramp& ramp) {
    Pixmap p(w, h);
    PaintAll(p, [&](int x, int y) {
        (void)x;
        const float t = 1.0f - static_cast<float>(y) / static_cast<float>(std::max(h - 1, 1));
        return ramp.At(0.3f + t * 0.6f);
    });
    for (int x = 0; x < w; ++x) p.Set(x, 0, ramp[4]);
    return p;
}

}  // namespace

void DrawHudArt(std::vector<Sprite>& out) {
    out.push_back(UiSprite(std::string(keys::kJoystickBase), JoystickBase().Upscaled(kScale)));
    out.push_back(UiSprite(std::string(keys::kJoystickKnob), JoystickKnob().Upscaled(kScale)));
    for (int n = 0; n < 4; ++n)
        out.push_back(UiSprite(keys::JoystickHighlight(n), JoystickHighlight(n).Upscaled(kScale)));

    // The hero's bar on the canvas: a framed dark trough and a red fill that the
    // renderer cuts by its fill amount.
    const NineSlice trough{2 * kScale, 2 * kScale, 2 * kScale, 2 * kScale};
    out.push_back(UiSprite(std::string(keys::kHpBarBack), BarBack(32, 8).Upscaled(kScale), trough));
    out.push_back(UiSprite(std::string(keys::kHpBarFill),
                           BarFill(28, 4, M(Material::RedCloth)).Upscaled(kScale),
                           NineSlice{kScale, kScale, kScale, kScale}));
    // Over enemies, in the world: one unit wide, anchored at its left end so a
    // fill can shrink towards it by scaling.
    out.push_back(WorldSprite(std::string(keys::kEnemyBarBack), BarBack(32, 5), 0.0f, 0.5f));
    Pixmap fill = BarFill(30, 3, M(Material::RedCloth));
    Pixmap padded(32, 5);
    padded.Blit(fill, 1, 1);
    out.push_back(WorldSprite(std::string(keys::kEnemyBarFill), padded, 0.0f, 0.5f));
    out.push_back(UiSprite(std::string(keys::kHpBarFrame), BarFrame(32, 8).Upscaled(kScale), trough));
    out.push_back(WorldSprite(std::string(keys::kEnemyBarFrame), BarFrame(32, 5), 0.0f, 0.5f));
    out.push_back(UiSprite(std::string(keys::kBossIcon), BossCrown().Upscaled(kScale)));
    out.push_back(UiSprite(std::string(keys::kMobIcon), MobSkull().Upscaled(kScale)));
}

}  // namespace art
