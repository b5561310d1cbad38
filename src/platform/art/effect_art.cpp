/*
 * Paints the frames of the spell, hit and chest effects and appends them as world sprites.
 * DrawEffectArt hands Animation a key and a painter; Animation looks up the frame count, turns
 * each frame number into a progress t and calls the painter once per frame. A painter starts from
 * a fresh Pixmap and works out the whole picture from t or the frame number, so no frame builds on
 * the one before. Random generators are created inside the painters with constant seeds, which
 * lets particles keep their identity while t moves them. Layers are painted from back to front.
 */
#include "platform/art/effect_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/art/art_keys.h"
#include "platform/art/draw.h"
#include "platform/art/filters.h"
#include "platform/art/icon_shapes.h"
#include "platform/art/materials.h"
#include "platform/art/noise.h"
#include "platform/art/rarity_palette.h"
#include "platform/art/spark_art.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

const Ramp& M(Material m) {
    return MaterialRamp(m);
}

// Fast at first, then settling: 0.5 gives 0.75 and 1 gives 1. Bursts use it for their radius so
// that most of the growth happens early.
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// The clamp is part of the contract: painters pass values above 1, such as fade * 1.5, to hold an
// effect opaque for a while before it starts to fade.
std::uint8_t Alpha(float a) {
    return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f);
}

int FramesOf(std::string_view base) {
    for (const keys::AnimationInfo& a : keys::Animations())
        if (a.base == base) return a.frames;
    // A key missing from the table still yields one still frame, drawn at t = 0, so a misspelt
    // base shows up as a picture that does not move.
    return 1;
}

// t runs 0..(n−1)/n: a loop wraps back to 0, and a one-shot effect keeps a
// trace in its last frame instead of ending on an empty picture.
float Progress(int frame, int frames) {
    // The floor of 1 keeps a frame count of zero from dividing by zero. Four frames give 0, 0.25,
    // 0.5 and 0.75.
    return static_cast<float>(frame) / static_cast<float>(std::max(frames, 1));
}

Pixmap Explosion(float t, const NoiseField& noise) {
    constexpr int kSize = 128;
    constexpr float kC = 64.0f;
    Pixmap p(kSize, kSize);
    const Ramp& fire = M(Material::Flame);
    const float radius = 10.0f + 48.0f * EaseOut(t);
    const float heat = 1.0f - t;
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - kC, dy = y + 0.5f - kC;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The same turbulence for every frame, drifting so the fire seems to roll.
        const float n = noise.At(x + static_cast<int>(t * 40.0f), y + static_cast<int>(t * 23.0f));
        // The noise bends the rim, making the fireball ragged instead of round. At t = 0.5 the
        // radius is 10 + 48 × 0.75 = 46, and noise of 0.5 puts the edge at 46 × 0.975, about 44.9.
        const float edge = radius * (0.75f + n * 0.45f);
        if (r > edge) return kClear;
        const float k = 1.0f - r / edge;
        if (t > 0.55f) {  // burnt out: rolling smoke with embers
            const Ramp& smoke = M(Material::Stone);
            // Runs from full strength at t = 0.55 down to nothing at t = 1, and is stronger
            // towards the middle, where k nears 1.
            const float a = (1.0f - (t - 0.55f) / 0.45f) * (0.4f + k * 0.6f);
            if (n > 0.62f && k > 0.3f) return WithAlpha(fire[2], Alpha(a));
            return WithAlpha(smoke.At(0.2f + n * 0.4f), Alpha(a * 0.85f));
        }
        // k is 1 in the centre and 0 at the rim, so the alpha is full from k = 0.1 inwards and
        // only the outermost tenth lets the background through.
        return WithAlpha(fire.Dithered(0.15f + k * 0.9f * heat + n * 0.25f, x, y), Alpha(0.9f + k));
    });
    // The shock ring.
    if (t < 0.7f)
        FillRing(p, kC, kC, radius * 1.12f, radius * 1.05f, WithAlpha(fire[4], Alpha((0.7f - t) * 1.4f)));
    // Sparks thrown out.
    Rng rng(4242u);
    // Both random numbers are drawn on every pass, so spark i keeps its direction and speed from
    // frame to frame. Only radius and heat change: the spark flies out while its streak shortens
    // from 6 pixels towards 0.
    for (int i = 0; i < 14; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi), speed = rng.Range(0.8f, 1.3f);
        const float r0 = radius * speed, r1 = r0 + 6.0f * heat;
        ThickLine(p, {kC + std::cos(a) * r0, kC + std::sin(a) * r0},
                  {kC + std::cos(a) * r1, kC + std::sin(a) * r1}, 0.6f,
                  WithAlpha(fire[3 + (i % 2)], Alpha(heat * 1.2f)));
    }
    return p;
}

// Driven by the frame number instead of t, with a quarter turn per frame. A radius of 9 therefore
// pulses 9, 10, 9, 8, and both the pulse and the motes return to their start after four frames; a
// loop closes smoothly only if its frame count is a multiple of 4.
Pixmap EnergyOrb(int frame, const Ramp& ramp, int size, float radius) {
    Pixmap p(size, size);
    const float c = size / 2.0f;
    const float pulse = radius + std::sin(static_cast<float>(frame) * kPi / 2.0f) * 1.0f;
    FillDisc(p, c, c, pulse + 4.0f, WithAlpha(ramp[2], 60));
    FillDisc(p, c, c, pulse + 2.0f, WithAlpha(ramp[3], 110));
    PaintAll(p, [&](int x, int y) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > pulse) return kClear;
        // The last term brightens the upper left and darkens the lower right, which matches the
        // white highlight added at the end.
        return ramp.Dithered(0.45f + (1.0f - r / pulse) * 0.6f + (-dx - dy) * 0.015f, x, y);
    });
    for (int i = 0; i < 3; ++i) {  // motes circling the orb
        const float a = static_cast<float>(frame) * kPi / 2.0f + static_cast<float>(i) * 2.0f * kPi / 3.0f;
        const int x = static_cast<int>(c + std::cos(a) * (pulse + 3.0f)),
                  y = static_cast<int>(c + std::sin(a) * (pulse + 3.0f));
        p.Set(x, y, ramp[4]);
        p.Set(x + 1, y, WithAlpha(ramp[4], 150));
    }
    FillDisc(p, c - pulse * 0.3f, c - pulse * 0.3f, pulse * 0.25f, Rgba{255, 255, 255, 230});
    return p;
}

// A disc of swirling arms: the witchcraft stream and, greener, the aura's mist.
Pixmap Swirl(float t, int size, float radius, const Ramp& ramp, int arms, float alpha,
             const NoiseField& noise) {
    Pixmap p(size, size);
    const float c = size / 2.0f;
    const float phase = t * 2.0f * kPi;
    PaintAll(p, [&](int x, int y) {
        // Stretching dy flattens the disc: a radius of 44 reaches 44 pixels sideways but only
        // about 38 up and down.
        const float dx = x + 0.5f - c, dy = (y + 0.5f - c) * 1.15f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > radius) return kClear;
        const float a = std::atan2(dy, dx);
        // Subtracting r bends the straight spokes into spirals. arms has to be a whole number, or
        // the sine would not meet itself where atan2 jumps from π to −π and a seam would show on
        // the left.
        const float arm = 0.5f + 0.5f * std::sin(static_cast<float>(arms) * a - r * 0.18f +
                                                 phase * static_cast<float>(arms) / 2.0f);
        // Fades over the last 8 units before the radius, so the mist has no hard rim.
        const float fade = std::min(1.0f, (radius - r) / 8.0f);
        const float n = noise.At(x, y);
        const float v = arm * 0.7f + n * 0.3f;
        // The gaps between the arms get a thin dark veil instead of nothing, which keeps the disc
        // readable as one body.
        if (v < 0.35f) return WithAlpha(ramp[1], Alpha(alpha * 0.35f * fade));
        return WithAlpha(ramp.Dithered(0.2f + v * 0.75f, x, y), Alpha(alpha * fade * (0.5f + v * 0.5f)));
    });
    return p;
}

Pixmap Witchcraft(float t) {
    // Static, so the field is built on the first call and shared by later frames; the texture
    // stands still while the arms move over it.
    static const NoiseField kNoise(96, 96, 0.1f, 2, 71u);
    Pixmap p = Swirl(t, 96, 44.0f, M(Material::Arcane), 3, 0.85f, kNoise);
    Rng rng(17u);
    for (int i = 0; i < 10; ++i) {  // sparks rising through the stream
        const float x = rng.Range(20.0f, 76.0f);
        // Adding 96 keeps the value given to fmod positive, as a negative one would give a
        // negative row. A spark starting at 10 is at 10 − 48 + 96 = 58 when t = 0.5, and one loop
        // carries it up exactly one picture height, so the wrap does not jump.
        const float y = std::fmod(rng.Range(0.0f, 96.0f) - t * 96.0f + 96.0f, 96.0f);
        const float dx = x - 48.0f, dy = (y - 48.0f) * 1.15f;
        // Uses the same 1.15 flattening as Swirl, and a limit of 40 inside its radius of 44, so
        // sparks stay over the mist.
        if (dx * dx + dy * dy > 40.0f * 40.0f) continue;
        p.Set(static_cast<int>(x), static_cast<int>(y), M(Material::Arcane)[4]);
        p.Set(static_cast<int>(x), static_cast<int>(y) + 1, WithAlpha(M(Material::Arcane)[3], 160));
    }
    return p;
}

Pixmap PoisonAura(float t) {
    constexpr int kSize = 128;
    const Ramp& g = M(Material::Poison);
    static const NoiseField kNoise(kSize, kSize, 0.1f, 2, 93u);
    Pixmap p = Swirl(t, kSize, 58.0f, g, 5, 0.45f, kNoise);
    FillRing(p, 64.0f, 64.0f, 60.0f, 56.0f, WithAlpha(g[3], 150));
    FillRing(p, 64.0f, 64.0f, 56.0f, 54.5f, WithAlpha(g[4], 110));
    Rng rng(29u);
    for (int i = 0; i < 14; ++i) {  // bubbles rising and bursting
        const float x = rng.Range(16.0f, 112.0f);
        const float base = rng.Range(20.0f, 110.0f);
        // Each bubble climbs up to 20 pixels from its base and then starts again. The random
        // offset staggers them, so they do not all restart in the same frame.
        const float y = base - std::fmod(t + rng.Range(0.0f, 1.0f), 1.0f) * 20.0f;
        const float dx = x - 64.0f, dy = y - 64.0f;
        // With centres held within 52, even the largest bubble, of radius 3.5, ends at 55.5, just
        // inside the main rim that begins at 56.
        if (dx * dx + dy * dy > 52.0f * 52.0f) continue;
        const float r = rng.Range(1.5f, 3.5f);
        FillRing(p, x, y, r, r - 1.0f, WithAlpha(g[4], 200));
        p.Set(static_cast<int>(x - r * 0.4f), static_cast<int>(y - r * 0.4f), Rgba{255, 255, 255, 200});
    }
    return p;
}

Pixmap HealBurst(float t) {
    constexpr int kSize = 96;
    constexpr float kC = 48.0f;
    Pixmap p(kSize, kSize);
    const Ramp& holy = M(Material::Holy);
    const Ramp& g = M(Material::Poison);
    const float r = 8.0f + 34.0f * EaseOut(t);
    const float fade = 1.0f - t;
    FillDisc(p, kC, kC, r, WithAlpha(g[3], Alpha(fade * 0.25f)));
    FillRing(p, kC, kC, r, r - 3.0f, WithAlpha(holy[3], Alpha(fade * 0.9f)));
    FillRing(p, kC, kC, r * 0.7f, r * 0.7f - 1.5f, WithAlpha(g[4], Alpha(fade * 0.7f)));
    Rng rng(88u);
    for (int i = 0; i < 7; ++i) {  // little crosses floating up
        // The distance is a share of the ring's current radius, so the crosses are carried
        // outwards with the ring while t lifts them by up to 14 pixels.
        const float a = rng.Range(0.0f, 2.0f * kPi), d = rng.Range(0.3f, 0.9f) * r;
        const float x = kC + std::cos(a) * d, y = kC + std::sin(a) * d - t * 14.0f;
        const Rgba c = WithAlpha(i % 2 ? g[4] : holy[4], Alpha(fade * 1.3f));
        FillRect(p, static_cast<int>(x) - 1, static_cast<int>(y) - 3, 3, 7, c);
        FillRect(p, static_cast<int>(x) - 3, static_cast<int>(y) - 1, 7, 3, c);
    }
    return p;
}

Pixmap Flash(float t) {
    constexpr int kSize = 64;
    constexpr float kC = 32.0f;
    Pixmap p(kSize, kSize);
    const Ramp& holy = M(Material::Holy);
    const float fade = 1.0f - t;
    // Grows from 6 towards 28. The rays reach 1.1 times that, at most 30.8, which still fits the
    // 32 pixels from the centre to the edge.
    const float r = 6.0f + 22.0f * EaseOut(t);
    for (int i = 0; i < 8; ++i) {  // rays
        const float a = static_cast<float>(i) * kPi / 4.0f + t * 0.5f;
        ThickLine(p, {kC + std::cos(a) * r * 0.3f, kC + std::sin(a) * r * 0.3f},
                  {kC + std::cos(a) * r * 1.1f, kC + std::sin(a) * r * 1.1f}, 1.2f * fade + 0.3f,
                  WithAlpha(holy[3], Alpha(fade)));
    }
    FillDisc(p, kC, kC, r * 0.45f * fade + 2.0f, WithAlpha(Rgba{255, 255, 255, 255}, Alpha(fade)));
    FillRing(p, kC, kC, r, r - 2.0f, WithAlpha(holy[3], Alpha(fade * 0.8f)));
    return p;
}

Pixmap BloodSplash(float t) {
    constexpr int kSize = 48;
    constexpr float kC = 24.0f;
    Pixmap p(kSize, kSize);
    const Ramp& red = M(Material::RedCloth);
    const float fade = 1.0f - t * 0.8f;
    Rng rng(66u);
    for (int i = 0; i < 10; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi), speed = rng.Range(8.0f, 18.0f);
        const float d = speed * EaseOut(t) + 2.0f;
        // The t² term acts as gravity, pulling the drops down slowly at first: 1.5 pixels at t =
        // 0.5 and close to 6 at the end.
        const float x = kC + std::cos(a) * d, y = kC + std::sin(a) * d + t * t * 6.0f;
        const float s = rng.Range(1.2f, 2.5f) * (1.0f - t * 0.5f);
        FillDisc(p, x, y, s, WithAlpha(red[rng.Range(1, 3)], Alpha(fade)));
    }
    // Radius and alpha shrink together and the alpha reaches 0 at t = 0.5, so the central blot
    // does not pop when this branch stops.
    if (t < 0.5f)
        FillDisc(p, kC, kC, 6.0f * (1.0f - t * 2.0f) + 1.0f, WithAlpha(red[3], Alpha(1.0f - t * 2.0f)));
    return p;
}

Pixmap StunStars(float t) {
    Pixmap p(32, 32);
    const Ramp& y = M(Material::Holy);
    for (int i = 0; i < 3; ++i) {
        const float a = t * 2.0f * kPi + static_cast<float>(i) * 2.0f * kPi / 3.0f;
        // The flat ellipse, 10 wide and 3.5 high, reads as a ring seen at a slant. A positive sine
        // is lower on the picture and so nearer, which is why the size below grows with it, from
        // 1.8 to 3.4.
        const float x = 16.0f + std::cos(a) * 10.0f, yy = 10.0f + std::sin(a) * 3.5f;
        const float s = 2.6f + std::sin(a) * 0.8f;  // nearer stars look larger
        DrawStar(p, x, yy, s, s * 0.45f, 5, y[3]);
        p.Set(static_cast<int>(x), static_cast<int>(yy), Rgba{255, 255, 255, 255});
    }
    // Has to come after the stars, because it derives the outline from the solid pixels already
    // painted.
    SelectiveOutline(p, 0.6f);
    return p;
}

// Beams of light standing over a chest; the reward chest's are hotter and turn.
Pixmap ChestGlow(float t, bool final) {
    constexpr int kSize = 64;
    Pixmap p(kSize, kSize);
    const Ramp& light = final ? RarityRamp(3) : M(Material::Gold);
    const float pulse = 0.75f + 0.25f * std::sin(t * 2.0f * kPi);
    FillEllipse(p, 32.0f, 44.0f, 22.0f, 9.0f, WithAlpha(light[3], Alpha(0.3f * pulse)));
    const int beams = final ? 7 : 5;
    for (int i = 0; i < beams; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(beams);
        // The reward beams swing with t and are back in place after a full loop. The plain ones
        // stand still, fanned from −13.5 to 10.5 across five beams.
        const float sway = final ? std::sin((a + t) * 2.0f * kPi) * 10.0f : (a - 0.45f) * 30.0f;
        const float x = 32.0f + sway;
        // Between t = 0 and t = 1 the sine only changes sign, and fabs hides that, so the beam
        // heights, from 20 to 34, loop without a jump.
        const float h = 20.0f + 14.0f * std::fabs(std::sin((a * 3.0f + t) * kPi));
        ThickLine(p, {32.0f + sway * 0.3f, 44.0f}, {x, 44.0f - h}, 1.5f,
                  WithAlpha(light[4], Alpha(0.35f * pulse)));
    }
    Rng rng(final ? 505u : 404u);
    for (int i = 0; i < (final ? 10 : 6); ++i) {  // motes drifting up
        const float x = rng.Range(14.0f, 50.0f);
        const float y = 46.0f - std::fmod(rng.Range(0.0f, 36.0f) + t * 36.0f, 36.0f);
        p.Set(static_cast<int>(x), static_cast<int>(y), WithAlpha(light[4], 230));
    }
    return p;
}

Pixmap ChestOpen(float t) {
    constexpr int kSize = 64;
    constexpr float kC = 32.0f;
    Pixmap p(kSize, kSize);
    const Ramp& gold = M(Material::Gold);
    const float fade = 1.0f - t;
    FillRing(p, kC, 38.0f, 6.0f + t * 24.0f, 4.0f + t * 23.0f, WithAlpha(gold[4], Alpha(fade)));
    Rng rng(321u);
    for (int i = 0; i < 12; ++i) {
        // y grows downwards, so these negative angles all point up and the sparks leave through
        // the open top half. The t² term further down bends their paths back towards the floor.
        const float a = rng.Range(-kPi * 0.95f, -kPi * 0.05f), speed = rng.Range(14.0f, 26.0f);
        const float x = kC + std::cos(a) * speed * t;
        const float y = 36.0f + std::sin(a) * speed * t + t * t * 16.0f;
        if (i % 3 == 0)
            DrawStar(p, x, y, 2.5f, 1.0f, 4, WithAlpha(Rgba{255, 255, 230, 255}, Alpha(fade * 1.4f)));
        else
            FillDisc(p, x, y, 1.4f, WithAlpha(gold[3], Alpha(fade * 1.4f)));
    }
    return p;
}

Pixmap CoinSparkle(float t) {
    Pixmap p(32, 32);
    const float fade = 1.0f - t;
    FillRing(p, 16.0f, 16.0f, 4.0f + t * 10.0f, 3.0f + t * 9.5f,
             WithAlpha(M(Material::Gold)[4], Alpha(fade)));
    // Shrinks from 8 to 1 while the ring grows, and stays fully opaque until t = 1/3 because its
    // alpha is clamped.
    DrawStar(p, 16.0f, 16.0f, 7.0f * fade + 1.0f, 1.5f * fade + 0.5f, 4,
             WithAlpha(Rgba{255, 255, 235, 255}, Alpha(fade * 1.5f)));
    return p;
}

Pixmap Smoke(float t) {
    constexpr int kSize = 48;
    Pixmap p(kSize, kSize);
    const Ramp& s = M(Material::Stone);
    Rng rng(12u);
    for (int i = 0; i < 6; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi);
        const float d = 4.0f + 10.0f * EaseOut(t);
        // The puffs spread on a flattened circle and drift up 8 pixels as they thin out. The
        // smaller, lighter disc on each one's upper left gives it volume.
        const float x = 24.0f + std::cos(a) * d, y = 26.0f + std::sin(a) * d * 0.6f - t * 8.0f;
        const float r = 5.0f + 4.0f * t;
        FillDisc(p, x, y, r, WithAlpha(s[2], Alpha((1.0f - t) * 0.8f)));
        FillDisc(p, x - r * 0.3f, y - r * 0.3f, r * 0.55f, WithAlpha(s[4], Alpha((1.0f - t) * 0.7f)));
    }
    return p;
}

template <class Draw>
void Animation(std::vector<Sprite>& out, std::string_view base, Draw&& draw) {
    const int frames = FramesOf(base);
    // The frame number goes into both the key and the painter, so sprites are appended in playing
    // order.
    for (int f = 0; f < frames; ++f)
        out.push_back(WorldSprite(keys::Frame(base, f), draw(f, Progress(f, frames))));
}

}  // namespace

void DrawEffectArt(std::vector<Sprite>& out) {
    // Built once and captured by reference, so the explosion frames sample one field; separate
    // fields would make the fire flicker instead of roll.
    const NoiseField fireNoise(128, 128, 0.08f, 3, 333u);
    Animation(out, "fx/explosion", [&](int, float t) { return Explosion(t, fireNoise); });
    Animation(out, "fx/energy", [](int f, float) { return EnergyOrb(f, M(Material::Frost), 48, 9.0f); });
    Animation(out, "fx/witchcraft", [](int, float t) { return Witchcraft(t); });
    Animation(out, "fx/poison_aura", [](int, float t) { return PoisonAura(t); });
    Animation(out, "fx/heal_burst", [](int, float t) { return HealBurst(t); });
    Animation(out, "fx/flash", [](int, float t) { return Flash(t); });
    Animation(out, "fx/hit_enemy", [](int, float t) { return BloodSplash(t); });
    Animation(out, "fx/stun", [](int, float t) { return StunStars(t); });
    Animation(out, "fx/chest_glow", [](int, float t) { return ChestGlow(t, false); });
    Animation(out, "fx/chest_glow_final", [](int, float t) { return ChestGlow(t, true); });
    Animation(out, "fx/chest_open", [](int, float t) { return ChestOpen(t); });
    Animation(out, "fx/coin_pickup", [](int, float t) { return CoinSparkle(t); });
    Animation(out, "fx/smoke", [](int, float t) { return Smoke(t); });
    for (int n = 0; n < keys::kBolts; ++n)
        Animation(out, keys::Bolt(n), [n](int f, float) { return EnergyOrb(f, BoltRamp(n), 32, 5.0f); });
    DrawSparkArt(out);
}

}  // namespace art
