/*
 * Synthesises five interface sounds in code. The functions share no state: each creates a
 * MixBuffer at kEffectRate with a fixed length, layers sounds into it at chosen start times, hands
 * it to FinishEffect and returns it. FinishEffect comes last so that it works on the complete mix;
 * a layer added after it would miss that step.
 */
#include "platform/audio/ui_sounds.h"

#include <array>

#include "platform/audio/sound_kit.h"

namespace audio {

MixBuffer MakeSelectMenu() {
    MixBuffer b(kEffectRate, 0.12f);
    // The tick of a well-made button: a high transient over a short, falling blip.
    AddFilteredNoise(
        b, 0.0f, 0.01f, Biquad::Type::HighPass, [](float) { return 2500.0f; }, 0.7f,
        [](float t) { return Percussive(t, 0.0003f, 0.0015f); }, 0.6f, 0x5e1ec7u);
    AddTone(
        b, 0.0f, 0.1f, Wave::Sine, [](float t) { return ExpSweep(1900.0f, 1500.0f, t, 0.02f); },
        [](float t) { return Percussive(t, 0.0005f, 0.018f); }, 0.7f);
    // A quieter tone at a fixed 3150 Hz colours the onset; its envelope constant of 0.007 against
    // 0.018 makes it fade before the main blip does.
    AddTone(
        b, 0.0f, 0.05f, Wave::Sine, [](float) { return 3150.0f; },
        [](float t) { return Percussive(t, 0.0003f, 0.007f); }, 0.25f);
    FinishEffect(b, 0.55f);
    return b;
}

MixBuffer MakeAppoint() {
    MixBuffer b(kEffectRate, 0.4f);
    AddThump(b, 0.0f, 220.0f, 140.0f, 0.025f, 0.6f, 0.6f, 0xa990u);
    // A buckle: two metallic clicks, the second a little higher and softer.
    constexpr std::array<Partial, 4> kClasp{
        {{1.0f, 1.0f, 0.03f}, {1.63f, 0.6f, 0.025f}, {2.41f, 0.5f, 0.02f}, {3.3f, 0.3f, 0.015f}}};
    // The three arrays are read with the same index and the loop is bounded by at.size(), so a
    // further click needs an entry in all of them.
    const std::array<float, 2> at{0.012f, 0.078f};
    const std::array<float, 2> base{1850.0f, 2300.0f};
    const std::array<float, 2> level{0.35f, 0.25f};
    for (std::size_t i = 0; i < at.size(); ++i) {
        AddRing(b, at[i], base[i], kClasp, level[i]);
        AddFilteredNoise(
            b, at[i], 0.01f, Biquad::Type::HighPass, [](float) { return 3000.0f; }, 0.7f,
            [](float t) { return Percussive(t, 0.0002f, 0.0015f); }, level[i] * 1.5f,
            0xa991u + static_cast<std::uint32_t>(i));
    }
    AddGrains(b, 0.02f, 0.12f, 6, 0.004f, 3000.0f, 7000.0f, 4.0f, 0.12f, 0xa992u);  // a little chain rattle
    FinishEffect(b, 0.7f);
    return b;
}

MixBuffer MakeOpenInv() {
    MixBuffer b(kEffectRate, 0.6f);
    AddThump(b, 0.0f, 160.0f, 110.0f, 0.03f, 0.5f, 0.3f, 0x1a70u);
    // Two swells of rustling: the drawstring loosens, the mouth of the bag opens.
    AddGrains(b, 0.0f, 0.2f, 40, 0.006f, 1200.0f, 5500.0f, 1.5f, 0.35f, 0x1a71u, 0.3f);
    // Starts at 0.18, just before the first swell's 0.2 window closes, so the two overlap without
    // a gap; it ends at 0.45, together with the noise layer below.
    AddGrains(b, 0.18f, 0.27f, 35, 0.007f, 1000.0f, 4500.0f, 1.5f, 0.3f, 0x1a72u, 0.2f);
    // The envelope lambda advances this generator through Next(), which takes no time, so it is
    // captured by reference and the flutter depends on how often the envelope is evaluated.
    SmoothNoise flutter(0x1a73u, 30.0f, kEffectRate);
    AddFilteredNoise(
        b, 0.0f, 0.45f, Biquad::Type::BandPass, [](float t) { return LinSweep(1800.0f, 2600.0f, t, 0.45f); },
        0.8f, [&](float t) { return Bump(t, 0.45f, 0.3f) * (0.6f + 0.4f * flutter.Next()); }, 0.25f, 0x1a74u);
    FinishEffect(b, 0.6f);
    return b;
}

MixBuffer MakeLowHealth() {
    MixBuffer b(kEffectRate, 1.1f);
    // Lub-dub twice: a deep thump and a softer, higher one close behind it.
    const std::array<float, 2> beats{0.0f, 0.55f};
    // The thumps fall at 0, 0.16, 0.55 and 0.71, with gains 0.9, 0.6, 0.675 and 0.45. Stepping the
    // seed by 4 gives all four thumps different seeds.
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const float weaker = i == 0 ? 1.0f : 0.75f;
        const auto seed = 0x4ea7u + static_cast<std::uint32_t>(i) * 4u;
        AddThump(b, beats[i], 95.0f, 48.0f, 0.09f, 0.25f, 0.9f * weaker, seed);
        AddThump(b, beats[i] + 0.16f, 120.0f, 60.0f, 0.07f, 0.15f, 0.6f * weaker, seed + 1u);
    }
    FinishEffect(b, 0.7f);
    return b;
}

MixBuffer MakeOpenMap(int variant) {
    // Variant 0 makes three gestures and puts the snap at 3 x 0.18 + 0.03 = 0.57; any other value
    // makes two and puts it at 2 x 0.22 + 0.03 = 0.47. Both leave room for the snap in the 0.85
    // buffer.
    const int gestures = variant == 0 ? 3 : 2;
    const float gap = variant == 0 ? 0.18f : 0.22f;
    const auto seed = 0x3a90u + static_cast<std::uint32_t>(variant) * 16u;
    MixBuffer b(kEffectRate, 0.85f);
    for (int g = 0; g < gestures; ++g) {
        const float start = static_cast<float>(g) * gap;
        const auto s = seed + static_cast<std::uint32_t>(g);
        AddGrains(b, start, 0.16f, 45, 0.003f, 2000.0f, 9000.0f, 2.5f, 0.45f, s, 0.4f);
        // This noise lasts 0.2, so it runs slightly into the next gesture at a gap of 0.18 but
        // ends before it at 0.22.
        AddFilteredNoise(
            b, start, 0.2f, Biquad::Type::BandPass,
            [](float t) { return LinSweep(2500.0f, 4500.0f, t, 0.2f); }, 0.7f,
            [](float t) { return Bump(t, 0.2f, 0.35f); }, 0.18f, s ^ 0x77u);
    }
    // The sheet snaps flat.
    const float snap = static_cast<float>(gestures) * gap + 0.03f;
    AddFilteredNoise(
        b, snap, 0.08f, Biquad::Type::LowPass, [](float) { return 900.0f; }, 0.7f,
        [](float t) { return Percussive(t, 0.001f, 0.02f); }, 0.6f, seed ^ 0x99u);
    AddThump(b, snap, 110.0f, 80.0f, 0.03f, 0.3f, 0.4f, seed ^ 0xaau);
    FinishEffect(b, 0.6f);
    return b;
}

}  // namespace audio
