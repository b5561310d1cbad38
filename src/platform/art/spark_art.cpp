/*
 * Draws the hit animations, both arrows and the ground shadow as world sprites, and separately
 * hands out colour ramps for bolts. A frame number becomes a time t that drives growth, thinning
 * and fading, so the frames of one effect differ by that value alone. DrawSparkArt walks effects
 * and frames, taking shape and colour from the kSparks table except for the last effect, which has
 * its own painter. Sprites are appended, so what the list already holds stays in place.
 */
#include "platform/art/spark_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sprites of 48 pixels at 32 pixels per unit cover one and a half tiles; kC must stay half of this
// side.
constexpr int kHitSize = 48;
constexpr float kC = 24.0f;
constexpr int kHitFrames = 4;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}
std::uint8_t Alpha(float a) {
    // Clamping first matters, because converting a float outside the byte range is undefined. The
    // fraction is cut off, so 0.5 gives 127.
    return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
}

enum class SparkShape { Star, Slash, Ring, Shards };

struct SparkLook {
    SparkShape shape;
    Material colour;
};

// Thirteen ordinary sparks: four shapes crossed with the hit colours.
constexpr SparkLook kSparks[keys::kHitEffects - 1] = {
    {SparkShape::Star, Material::Holy},     {SparkShape::Slash, Material::Steel},
    {SparkShape::Ring, Material::Flame},    {SparkShape::Shards, Material::Holy},
    {SparkShape::Star, Material::Flame},    {SparkShape::Slash, Material::Holy},
    {SparkShape::Ring, Material::Frost},    {SparkShape::Shards, Material::Steel},
    {SparkShape::Star, Material::RedCloth}, {SparkShape::Slash, Material::Flame},
    {SparkShape::Ring, Material::Holy},     {SparkShape::Shards, Material::Flame},
    {SparkShape::Star, Material::Frost},
};

Pixmap Spark(const SparkLook& look, int frame) {
    Pixmap p(kHitSize, kHitSize);
    const Ramp& c = M(look.colour);
    // Four frames give t = 0, 0.25, 0.5 and 0.75, never 1, so the last frame is still visible with
    // a fade of about 0.36.
    const float t = static_cast<float>(frame) / kHitFrames;
    const float fade = 1.0f - t * 0.85f;
    switch (look.shape) {
        case SparkShape::Star:
            DrawStar(p, kC, kC, 6.0f + t * 12.0f, 2.0f + t * 2.0f, 4, WithAlpha(c[3], Alpha(fade)), t * 0.6f);
            // 0.785 is a quarter of pi, which puts these points midway between the four arms of
            // the unturned star.
            DrawStar(p, kC, kC, 4.0f + t * 6.0f, 1.2f, 4, WithAlpha(c[4], Alpha(fade)), 0.785f);
            FillDisc(p, kC, kC, 2.5f * (1.0f - t) + 0.5f, WithAlpha(Rgba{255, 255, 255, 255}, Alpha(fade)));
            break;
        case SparkShape::Slash: {
            const float len = 10.0f + t * 8.0f, w = 2.5f * (1.0f - t) + 0.6f;
            ThickLine(p, {kC - len, kC + len}, {kC + len, kC - len}, w, WithAlpha(c[3], Alpha(fade)));
            ThickLine(p, {kC - len * 0.7f, kC + len * 0.7f}, {kC + len * 0.7f, kC - len * 0.7f}, w * 0.5f,
                      WithAlpha(c[4], Alpha(fade)));
            break;
        }
        case SparkShape::Ring:
            FillRing(p, kC, kC, 5.0f + t * 15.0f, 3.0f + t * 14.0f, WithAlpha(c[3], Alpha(fade)));
            FillDisc(p, kC, kC, 4.0f * (1.0f - t), WithAlpha(c[4], Alpha(fade)));
            break;
        case SparkShape::Shards: {
            // A fixed seed restarts the same sequence for each frame, so a shard keeps its angle
            // and speed and flies straight outwards; a seed per frame would make the shards jump.
            Rng rng(71u);
            for (int i = 0; i < 8; ++i) {
                const float a = rng.Range(0.0f, 2.0f * kPi), d = 3.0f + t * rng.Range(12.0f, 19.0f);
                const Point a0{kC + std::cos(a) * d, kC + std::sin(a) * d};
                const Point a1{kC + std::cos(a) * (d + 4.0f), kC + std::sin(a) * (d + 4.0f)};
                ThickLine(p, a0, a1, 0.8f, WithAlpha(c[3 + i % 2], Alpha(fade)));
            }
            break;
        }
    }
    return p;
}

// Hits under directed anger: a dark red burst crossed by two slashes.
Pixmap AngerSpark(int frame) {
    Pixmap p(kHitSize, kHitSize);
    const float t = static_cast<float>(frame) / kHitFrames;
    const float fade = 1.0f - t * 0.8f;
    const Ramp& red = M(Material::RedCloth);
    DrawStar(p, kC, kC, 9.0f + t * 13.0f, 4.0f + t * 3.0f, 8, WithAlpha(red[1], Alpha(fade)), t);
    // 0.39 is about half the spacing of eight points, and both stars turn by t, so the lighter
    // points stay between the dark ones.
    DrawStar(p, kC, kC, 6.0f + t * 8.0f, 3.0f, 8, WithAlpha(red[3], Alpha(fade)), t + 0.39f);
    const float len = 13.0f + t * 4.0f;
    ThickLine(p, {kC - len, kC - len}, {kC + len, kC + len}, 1.4f,
              WithAlpha(M(Material::Flame)[4], Alpha(fade)));
    ThickLine(p, {kC - len, kC + len}, {kC + len, kC - len}, 1.4f,
              WithAlpha(M(Material::Flame)[4], Alpha(fade)));
    return p;
}

Pixmap Arrow(bool enemy) {
    Pixmap p(16, kArrowHeight);
    const Ramp& shaft = enemy ? M(Material::DarkWood) : M(Material::Wood);
    const Ramp& head = enemy ? M(Material::Iron) : M(Material::Steel);
    const Ramp& feather = enemy ? M(Material::RedCloth) : M(Material::Bone);
    FillRect(p, 7, 8, 2, 34, shaft[3]);
    FillRect(p, 8, 8, 1, 34, shaft[1]);
    // The head, barbed on enemy arrows.
    const Point tip[3] = {{8.0f, 1.0f}, {12.0f, enemy ? 11.0f : 9.0f}, {4.0f, enemy ? 11.0f : 9.0f}};
    FillPolygon(p, tip, head[2]);
    Line(p, 7, 3, 5, 8, head[4]);
    if (enemy) {
        p.Set(4, 12, head[1]);
        p.Set(11, 12, head[1]);
    }
    // Fletching.
    for (int y = 35; y < 44; ++y) {
        // Integer division widens the feathers every three rows: 1 pixel for rows 35 to 37, 2 for
        // 38 to 40 and 3 for 41 to 43.
        const int spread = (y - 35) / 3 + 1;
        FillRect(p, 7 - spread, y, spread, 1, feather[3]);
        FillRect(p, 9, y, spread, 1, feather[2]);
    }
    FillRect(p, 7, 44, 2, 2, shaft[2]);
    SelectiveOutline(p, 0.7f);
    return p;
}

Pixmap GroundShadow() {
    Pixmap p(32, 16);
    PaintAll(p, [](int x, int y) {
        const float dx = (x + 0.5f - 16.0f) / 14.0f, dy = (y + 0.5f - 8.0f) / 6.0f;
        const float d = dx * dx + dy * dy;
        if (d > 1.0f) return kClear;
        return Rgba{0, 0, 0, static_cast<std::uint8_t>(40 + (1.0f - d) * 60.0f)};
    });
    return p;
}

}  // namespace

const Ramp& BoltRamp(int n) {
    // Static, because the function returns a reference that must outlive the call.
    static const Ramp kShadowBolt = MakeRamp(FromHex("#5a2a7a"), 5, 0.85f);
    // The remainder keeps the sign of n, so adding kBolts and reducing again maps -1 to the last
    // bolt, which the default branch handles.
    switch (((n % keys::kBolts) + keys::kBolts) % keys::kBolts) {
        case 0:
            return M(Material::Arcane);
        case 1:
            return M(Material::Flame);
        case 2:
            return M(Material::Frost);
        case 3:
            return M(Material::Poison);
        case 4:
            return kShadowBolt;
        default:
            return M(Material::Holy);
    }
}

void DrawSparkArt(std::vector<Sprite>& out) {
    // The last effect number has no row in kSparks, so it must take the AngerSpark branch instead
    // of indexing the table.
    for (int n = 0; n < keys::kHitEffects; ++n)
        for (int f = 0; f < kHitFrames; ++f)
            out.push_back(WorldSprite(keys::Frame(keys::HitEffect(n), f),
                                      n == keys::kHitEffects - 1 ? AngerSpark(f) : Spark(kSparks[n], f)));
    // The arrow's origin is near its nock, where the shooter lets go of it.
    constexpr float kArrowPivotY = 0.1f;
    // 0.1 of 48 pixels puts the pivot 4.8 pixels above the bottom edge, in the last row of
    // fletching.
    out.push_back(WorldSprite(std::string(keys::kArrow), Arrow(false), 0.5f, kArrowPivotY));
    out.push_back(WorldSprite(std::string(keys::kArrowEnemy), Arrow(true), 0.5f, kArrowPivotY));
    out.push_back(WorldSprite(std::string(keys::kShadow), GroundShadow()));
}

}  // namespace art
