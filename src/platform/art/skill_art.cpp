/*
 * Paints square skill icons as stacked layers and appends them to the caller's sprite list.
 * DrawSkillArt turns a skill number into a picture kind and an upgraded flag, and SkillIcon then
 * lays down ground, motif, frame and, on upgraded icons, the badge. The motif gets a pixmap of its
 * own, so that outline, glow and shadow follow its silhouette before it is blitted onto the
 * ground. The order matters because later layers overwrite earlier ones.
 */
#include "platform/art/skill_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/art_keys.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"

namespace art {
namespace {

// Side of the drawing before upscaling: 48 times a kUiPixelScale of 2 gives the 96 of
// kSkillIconSize. Motifs and badge use literal coordinates on this grid, so changing the size
// alone would not move them.
constexpr int kSize = 48;
constexpr float kC = 24.0f;  // centre
constexpr float kPi = std::numbers::pi_v<float>;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// The ground colour of each skill kind (0..10), a deep tone of its element.
Rgba GroundOf(int kind) {
    static constexpr const char* kGround[11] = {"#5a3428", "#6a2010", "#15306a", "#4a3a6a",
                                                "#3a1658", "#1e4a1c", "#18505a", "#2a4468",
                                                "#5a0e18", "#2e5a2a", "#6a2a08"};
    return FromHex(kGround[std::clamp(kind, 0, 10)]);
}

// Fills the background with a round falloff. The plain ground runs from about 0.62 at the bright
// spot to about -0.04 in the lower corners, the upgraded one from 0.78 to 0.12.
void Ground(Pixmap& p, int kind, bool upgraded) {
    const Ramp ramp = MakeRamp(GroundOf(kind), 5, 0.7f);
    PaintAll(p, [&](int x, int y) {
        // Rows count downwards, so adding 4 lifts the bright spot four pixels above the middle;
        // the half pixel measures from pixel centres.
        const float dx = x + 0.5f - kC, dy = y + 0.5f - kC + 4.0f;
        const float r = std::sqrt(dx * dx + dy * dy) / 30.0f;
        return ramp.Dithered((upgraded ? 0.78f : 0.62f) - r * 0.55f, x, y);
    });
}

// Overwrites the border and leaves pixels four or more steps inside untouched, so it has to run
// after the motif is blitted to trim what reaches the edge.
void Frame(Pixmap& p, bool upgraded) {
    const Ramp& rim = upgraded ? M(Material::Gold) : M(Material::Iron);
    const Ramp& dark = M(Material::Shadow);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int e = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
            // Rounded corners: cut the pixels outside a radius-4 quarter circle.
            const int cx = std::clamp(x, 4, kSize - 5), cy = std::clamp(y, 4, kSize - 5);
            // Distance to the nearest point of the inner square from 4 to 43. At (0, 1) it is 5,
            // so the pixel is cleared; at (1, 1) it is about 4.24, so the pixel stays.
            const float d = std::sqrt(static_cast<float>((x - cx) * (x - cx) + (y - cy) * (y - cy)));
            if (d > 4.5f) {
                p.Set(x, y, kClear);
                continue;
            }
            // The second test carries the dark line round the corner, where e alone would already
            // choose the rim: (1, 1) has e = 1 but d above 3.6.
            if (e == 0 || d > 3.6f)
                p.Set(x, y, dark[0]);
            else if (e <= 2)
                p.Set(x, y, rim.At(x + y < kSize ? 0.8f : 0.35f));
            else if (e == 3)
                p.Set(x, y, dark[1]);
        }
}

// Drawn after the frame, since its disc around (40, 40) reaches 46 and covers part of the rim.
// Both white bars share that centre.
void PlusBadge(Pixmap& p) {
    const Ramp& g = M(Material::Gold);
    FillDisc(p, 40.0f, 40.0f, 6.0f, M(Material::Shadow)[0]);
    FillDisc(p, 40.0f, 40.0f, 5.0f, g[2]);
    FillRect(p, 39, 36, 2, 8, Rgba{255, 255, 255, 255});
    FillRect(p, 36, 39, 8, 2, Rgba{255, 255, 255, 255});
}

// Draws the bare motif for one kind; bow matters for kind 0 alone. Cases leave by break rather
// than return, so that they reach the shared outline at the end.
Pixmap Motif(int kind, bool bow) {
    Pixmap p(kSize, kSize);
    switch (kind) {
        case 0:
            if (bow) {  // a drawn bow with its arrow
                PaintAll(p, [&](int x, int y) {
                    const float dx = x + 0.5f - 34.0f, dy = y + 0.5f - 24.0f;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    if (r < 14.0f || r > 16.5f || dx > -2.0f) return kClear;
                    return M(Material::Wood).At(dy < 0 ? 0.8f : 0.4f);
                });
                // The string is two straight halves meeting at (29, 24), the same point where the
                // shaft starts, so these three lines must move together.
                Line(p, 21, 10, 29, 24, M(Material::Bone)[4]);
                Line(p, 29, 24, 21, 38, M(Material::Bone)[4]);
                ThickLine(p, {29, 24}, {10, 24}, 0.7f, M(Material::Wood)[3]);
                const Point head[3] = {{7, 24}, {12, 21}, {12, 27}};
                FillPolygon(p, head, M(Material::Steel)[3]);
                ThickLine(p, {30, 22}, {34, 20}, 0.8f, M(Material::RedCloth)[3]);
                ThickLine(p, {30, 26}, {34, 28}, 0.8f, M(Material::RedCloth)[3]);
            } else {  // a sword and the arc of its cut
                PaintAll(p, [&](int x, int y) {
                    const float dx = x + 0.5f - 18.0f, dy = y + 0.5f - 30.0f;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    const float a = std::atan2(dy, dx);
                    // With rows counting down, negative angles lie above the centre: the arc runs
                    // from about 11 degrees above the right side, over the top, to about 149.
                    if (r < 17.0f || r > 20.0f || a > -0.2f || a < -2.6f) return kClear;
                    return WithAlpha(Rgba{255, 255, 255, 255},
                                     static_cast<std::uint8_t>(120 + (r - 17.0f) * 40.0f));
                });
                DrawBlade(p, {10, 38}, {36, 12}, 2.2f, M(Material::Steel), M(Material::Leather));
            }
            break;
        case 1: {  // explosion
            const Ramp& f = M(Material::Flame);
            DrawStar(p, kC, kC, 19.0f, 9.0f, 10, f[1]);
            DrawStar(p, kC, kC, 15.0f, 7.0f, 10, f[2], 0.3f);
            DrawStar(p, kC, kC, 10.0f, 5.0f, 8, f[3]);
            FillDisc(p, kC, kC, 4.5f, f[4]);
            break;
        }
        case 2: {  // a bundle of pure energy streaking forward
            const Ramp& e = M(Material::Frost);
            for (int i = 0; i < 4; ++i)
                ThickLine(p, {6.0f + i * 2.0f, 16.0f + i * 5.0f}, {24, kC}, 1.0f,
                          WithAlpha(e[2 + i % 2], 170));
            FillDisc(p, 28.0f, kC, 10.0f, e[2]);
            FillDisc(p, 27.0f, 23.0f, 7.0f, e[3]);
            FillDisc(p, 26.0f, 22.0f, 3.5f, e[4]);
            break;
        }
        case 3: {  // stun: a lightning bolt under circling stars
            const Ramp& y = M(Material::Holy);
            const Point bolt[6] = {{26, 8}, {15, 26}, {23, 26}, {19, 41}, {33, 20}, {25, 20}};
            FillPolygon(p, bolt, y[3]);
            Line(p, 26, 9, 17, 25, y[4]);
            for (int i = 0; i < 3; ++i) {
                // 2.1 radians is close to a third of a turn, so the three stars spread evenly
                // round a flat ellipse.
                const float a = static_cast<float>(i) * 2.1f + 0.5f;
                DrawStar(p, kC + std::cos(a) * 15.0f, 12.0f + std::sin(a) * 4.0f, 3.5f, 1.5f, 5, y[4]);
            }
            break;
        }
        case 4: {  // witchcraft flow: a swirling violet stream
            const Ramp& a = M(Material::Arcane);
            PaintAll(p, [&](int x, int y) {
                const float dx = x + 0.5f - kC, dy = y + 0.5f - kC;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r > 19.0f) return kClear;
                // The factor 2 gives two arms and the radius term bends them into a spiral. The
                // factor must stay a whole number: atan2 jumps by a full turn on the left side,
                // and a fraction would show a seam there.
                const float arm = std::sin(2.0f * std::atan2(dy, dx) + r * 0.4f);
                if (arm < 0.3f) return kClear;
                return a.At(0.3f + arm * 0.4f + (19.0f - r) * 0.02f);
            });
            FillDisc(p, kC, kC, 3.5f, a[4]);
            break;
        }
        case 5: {  // poisonous aura: a green skull in a ring of mist
            const Ramp& g = M(Material::Poison);
            FillRing(p, kC, kC + 2.0f, 20.0f, 16.0f, WithAlpha(g[2], 200));
            FillRing(p, kC, kC + 2.0f, 17.0f, 15.0f, WithAlpha(g[3], 160));
            DrawSkull(p, kC, kC, 20.0f);
            // Stain the skull green.
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // The tint takes opaque pixels with red above 100 in the central 22 by 22
                    // square; translucent and dark pixels keep their colour.
                    const Rgba c = p.Get(x, y);
                    if (c.a == 255 && c.r > 100 && std::fabs(x + 0.5f - kC) < 11 &&
                        std::fabs(y + 0.5f - kC) < 11)
                        p.Set(x, y, Mix(c, g[3], 0.45f));
                }
            break;
        }
        case 6: {  // sprint: a winged boot with speed lines
            const Ramp& l = M(Material::Leather);
            const Point boot[7] = {{20, 10}, {30, 10}, {30, 30}, {40, 34}, {40, 40}, {18, 40}, {20, 28}};
            FillPolygon(p, boot, l[2]);
            FillRect(p, 20, 10, 10, 4, l[3]);
            FillRect(p, 18, 38, 22, 2, l[0]);
            for (int i = 0; i < 4; ++i)
                ThickLine(p, {31.0f, 18.0f + i * 3.0f}, {42.0f, 12.0f + i * 4.0f}, 1.2f,
                          M(Material::Bone)[4 - i % 2]);
            for (int i = 0; i < 3; ++i)
                Line(p, 4, 22 + i * 6, 14, 22 + i * 6, WithAlpha(Rgba{255, 255, 255, 255}, 170));
            break;
        }
        case 7: {  // temporary protection: a glowing shield
            const Ramp& s = M(Material::Steel);
            const Point shield[7] = {{12, 9}, {36, 9}, {36, 24}, {31, 33}, {24, 40}, {17, 33}, {12, 24}};
            FillPolygon(p, shield, s[2]);
            const Point inner[7] = {{15, 12}, {33, 12}, {33, 24}, {29, 31}, {24, 36}, {19, 31}, {15, 24}};
            FillPolygon(p, inner, s[3]);
            FillRect(p, 22, 15, 4, 16, M(Material::Holy)[3]);
            FillRect(p, 17, 20, 14, 4, M(Material::Holy)[3]);
            break;
        }
        case 8: {  // bleeding: a dagger shedding drops
            const Ramp& red = M(Material::RedCloth);
            DrawBlade(p, {12, 36}, {34, 10}, 2.0f, M(Material::Steel), M(Material::DarkWood));
            for (int i = 0; i < 3; ++i) {
                const float x = 30.0f + i * 4.0f, y = 24.0f + i * 6.0f;
                FillDisc(p, x, y, 2.5f, red[2]);
                const Point tip[3] = {{x - 2.2f, y - 0.5f}, {x, y - 5.0f}, {x + 2.2f, y - 0.5f}};
                FillPolygon(p, tip, red[2]);
                p.Set(static_cast<int>(x) - 1, static_cast<int>(y) - 1, red[4]);
            }
            break;
        }
        case 9: {  // healing strike: a sword behind a glowing green cross
            DrawBlade(p, {8, 40}, {40, 8}, 1.8f, M(Material::Steel), M(Material::Leather));
            const Ramp& g = M(Material::Poison);
            FillRect(p, 19, 12, 10, 24, g[2]);
            FillRect(p, 12, 19, 24, 10, g[2]);
            FillRect(p, 21, 14, 6, 20, g[3]);
            FillRect(p, 14, 21, 20, 6, g[3]);
            FillRect(p, 22, 15, 2, 6, g[4]);
            break;
        }
        default: {  // directed anger: a blade wreathed in red fire, doubled
            const Ramp& f = M(Material::Flame);
            for (int i = 0; i < 7; ++i) {  // tongues of fire licking up the blade
                // t goes from 0 at the lower left to 1 at the upper right, and the tongues shorten
                // from 9 pixels to 6 on the way.
                const float t = static_cast<float>(i) / 6.0f;
                const float x = 12.0f + t * 24.0f, y = 36.0f - t * 24.0f;
                const Point tongue[3] = {
                    {x - 4.0f, y + 3.0f}, {x - 1.0f, y - 9.0f + t * 3.0f}, {x + 4.0f, y - 1.0f}};
                FillPolygon(p, tongue, f[1 + i % 3]);
            }
            DrawBlade(p, {10, 38}, {38, 10}, 2.0f, M(Material::Iron), M(Material::DarkWood));
            const Ramp& r = M(Material::RedCloth);
            for (int k = 0; k < 2; ++k) {  // two chevrons: the hits come doubled
                const float y = 30.0f + k * 6.0f;
                ThickLine(p, {30, y + 4}, {35, y}, 1.2f, r[3]);
                ThickLine(p, {35, y}, {40, y + 4}, 1.2f, r[3]);
            }
            break;
        }
    }
    SelectiveOutline(p, 0.8f);
    return p;
}

Pixmap SkillIcon(int kind, bool upgraded, bool bow = false) {
    Pixmap p(kSize, kSize);
    Ground(p, kind, upgraded);
    Pixmap motif = Motif(kind, bow);
    // Applied while the motif is still alone on its pixmap; after the blit its silhouette could no
    // longer be told from the ground.
    if (upgraded) Glow(motif, Rgba{255, 240, 170, 110}, 3.0f);
    DropShadow(motif, 1, 1, Rgba{0, 0, 0, 110});
    p.Blit(motif, 0, 0);
    if (upgraded) {
        // The seed comes from the kind, 31 for kind 4, so different kinds start from different
        // seeds. Sparkles between 6 and 42 stay clear of the four-pixel border.
        Rng rng(static_cast<std::uint64_t>(kind) * 7u + 3u);
        for (int i = 0; i < 6; ++i) p.Set(rng.Range(6, 42), rng.Range(6, 42), Rgba{255, 250, 210, 255});
    }
    Frame(p, upgraded);
    if (upgraded) PlusBadge(p);
    return p;
}

}  // namespace

void DrawSkillArt(std::vector<Sprite>& out) {
    for (int id = 0; id < keys::kSkills; ++id) {
        const bool upgraded = id > 10;
        // Number 11 maps to kind 1 and 20 to kind 10; the basic attack, 0, has no upgraded
        // picture.
        const int kind = upgraded ? id - 10 : id;
        out.push_back(UiSprite(keys::Skill(id), SkillIcon(kind, upgraded).Upscaled(kUiPixelScale)));
    }
    out.push_back(UiSprite(keys::AttackIcon(0), SkillIcon(0, false).Upscaled(kUiPixelScale)));
    out.push_back(UiSprite(keys::AttackIcon(1), SkillIcon(0, false, true).Upscaled(kUiPixelScale)));
}

}  // namespace art
