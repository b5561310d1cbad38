#include "platform/audio/combat_sounds.h"

#include <array>
#include <cmath>

#include "platform/audio/instrument.h"
#include "platform/audio/sound_kit.h"

namespace audio {

MixBuffer MakeBowShot(int variant) {
    const auto seed = 0xb0u + static_cast<std::uint32_t>(variant) * 13u;
    const auto v = static_cast<float>(variant);
    MixBuffer b(kEffectRate, 0.6f);
    // The string: a low pluck damped almost at once by the archer's fingers.
    RenderNote(Instrument::Pluck, Note{0.0f, 0.09f, 43.0f + 2.0f * v, 1.0f}, b, seed, 0.9f);
    AddFilteredNoise(
        b, 0.0f, 0.06f, Biquad::Type::BandPass, [](float t) { return ExpSweep(2500.0f, 700.0f, t, 0.05f); },
        1.5f, [](float t) { return Percussive(t, 0.0005f, 0.012f); }, 0.8f, seed + 1);
    AddThump(b, 0.0f, 160.0f, 90.0f, 0.02f, 0.3f, 0.35f, seed + 2);
    // The arrow leaves: a falling whoosh as it flies away.
    const float whooshHz = 1800.0f + 300.0f * v;
    AddFilteredNoise(
        b, 0.02f, 0.4f, Biquad::Type::BandPass,
        [whooshHz](float t) { return ExpSweep(whooshHz, 700.0f, t, 0.4f); }, 2.0f,
        [](float t) { return Bump(t, 0.4f, 0.15f); }, 0.35f, seed + 3);
    FinishEffect(b, 0.8f);
    return b;
}

MixBuffer MakeBowMiss(int variant) {
    const auto seed = 0xb0e0u + static_cast<std::uint32_t>(variant) * 17u;
    MixBuffer b(kEffectRate, 0.6f);
    switch (variant) {
        case 0: {
            // Head bites into a wooden beam; the shaft quivers.
            AddThump(b, 0.0f, 300.0f, 180.0f, 0.02f, 1.0f, 0.6f, seed);
            AddFilteredNoise(
                b, 0.0f, 0.15f, Biquad::Type::BandPass, [](float) { return 750.0f; }, 8.0f,
                [](float t) { return Percussive(t, 0.0005f, 0.03f); }, 1.6f, seed + 1);
            AddTone(
                b, 0.005f, 0.5f, Wave::Triangle, [](float) { return 190.0f; },
                [](float t) { return Percussive(t, 0.002f, 0.12f) * (0.6f + 0.4f * SineAt(18.0f * t)); },
                0.3f);
            break;
        }
        case 1: {
            // Iron tip on stone, then the arrow skitters away.
            constexpr std::array<Partial, 3> kTip{
                {{1.0f, 1.0f, 0.02f}, {1.7f, 0.6f, 0.015f}, {2.6f, 0.4f, 0.01f}}};
            AddRing(b, 0.0f, 2800.0f, kTip, 0.4f);
            AddFilteredNoise(
                b, 0.0f, 0.02f, Biquad::Type::HighPass, [](float) { return 3000.0f; }, 0.7f,
                [](float t) { return Percussive(t, 0.0002f, 0.002f); }, 0.8f, seed + 2);
            AddGrains(b, 0.05f, 0.3f, 12, 0.006f, 1500.0f, 4000.0f, 3.0f, 0.35f, seed + 3, 0.5f);
            break;
        }
        default: {
            // It falls and clatters on the floor.
            constexpr std::array<Partial, 2> kShaft{{{1.0f, 1.0f, 0.03f}, {2.2f, 0.5f, 0.02f}}};
            const std::array<float, 3> at{0.0f, 0.12f, 0.2f};
            for (std::size_t k = 0; k < at.size(); ++k) {
                const float level = std::pow(0.65f, static_cast<float>(k));
                AddFilteredNoise(
                    b, at[k], 0.05f, Biquad::Type::BandPass, [](float) { return 1200.0f; }, 3.0f,
                    [](float t) { return Percussive(t, 0.0005f, 0.01f); }, 0.9f * level,
                    seed + 4 + static_cast<std::uint32_t>(k));
                AddRing(b, at[k], 900.0f + 80.0f * static_cast<float>(k), kShaft, 0.3f * level);
            }
            break;
        }
    }
    FinishEffect(b, 0.7f);
    return b;
}

MixBuffer MakeSwordShot(int variant) {
    const auto seed = 0x5b0du + static_cast<std::uint32_t>(variant) * 19u;
    const auto v = static_cast<float>(variant);
    const float d = 0.28f + 0.04f * v;
    const float low = 650.0f + 60.0f * v;
    const float lift = 2200.0f - 150.0f * v;
    const float peakAt = 0.42f + 0.03f * v;
    MixBuffer b(kEffectRate, d + 0.2f);
    // The blade cuts the air: the band climbs as it speeds up and falls away after.
    AddFilteredNoise(
        b, 0.0f, d, Biquad::Type::BandPass, [=](float t) { return low + lift * Bump(t, d, peakAt); }, 1.2f,
        [=](float t) { return std::pow(Bump(t, d, peakAt), 1.5f); }, 0.9f, seed);
    AddFilteredNoise(
        b, 0.0f, d, Biquad::Type::LowPass, [](float) { return 600.0f; }, 0.7f,
        [=](float t) { return Bump(t, d, peakAt); }, 0.3f, seed + 1);
    if (variant % 2 == 1) {
        constexpr std::array<Partial, 3> kBlade{
            {{1.0f, 1.0f, 0.06f}, {1.41f, 0.6f, 0.05f}, {2.2f, 0.3f, 0.04f}}};
        AddRing(b, d * 0.35f, 3100.0f + 200.0f * v, kBlade, 0.05f);
    }
    FinishEffect(b, 0.75f);
    return b;
}

MixBuffer MakeMonstrSwoosh(int variant) {
    const auto seed = 0x3057u + static_cast<std::uint32_t>(variant) * 23u;
    const auto v = static_cast<float>(variant);
    const float d = 0.42f + 0.05f * v;
    MixBuffer b(kEffectRate, d + 0.2f);
    // A club or a claw: heavier and lower than a sword, with a flutter of a thick, uneven object.
    AddFilteredNoise(
        b, 0.0f, d, Biquad::Type::BandPass, [=](float t) { return 350.0f + 900.0f * Bump(t, d, 0.5f); }, 0.9f,
        [=](float t) { return Bump(t, d, 0.5f) * (1.0f + 0.35f * SineAt(22.0f * t)); }, 1.0f, seed);
    AddFilteredNoise(
        b, 0.0f, d, Biquad::Type::LowPass, [](float) { return 300.0f; }, 0.7f,
        [=](float t) { return Bump(t, d, 0.5f); }, 0.5f, seed + 1);
    if (variant == 2)
        AddVoice(
            b, 0.05f, 0.22f, [](float t) { return ExpSweep(130.0f, 100.0f, t, 0.22f); },
            [](float t) { return Bump(t, 0.22f, 0.3f); },
            VoiceShape{kVowelU, kVowelA, 0.9f, 0.3f, 0.4f, 1.5f}, 0.3f, seed + 2);
    FinishEffect(b, 0.75f);
    return b;
}

MixBuffer MakeMove() {
    constexpr float kStep = 0.3f;  // seconds between footfalls: a brisk walk
    constexpr int kSteps = 4;
    MixBuffer b(kEffectRate, kStep * kSteps);
    for (int k = 0; k < kSteps; ++k) {
        const auto kk = static_cast<std::uint32_t>(k);
        const float at = 0.01f + kStep * static_cast<float>(k);
        const float foot = k % 2 == 0 ? 1.0f : 0.85f;  // left and right never land quite alike
        const float heel = 110.0f + 20.0f * HashUnit(0xf007u, kk);
        AddThump(b, at, heel, 70.0f, 0.03f, 0.7f, 0.7f * foot, 0xf010u + kk);
        const float scuffHz = 1800.0f + 600.0f * HashUnit(0xf008u, kk);
        AddFilteredNoise(
            b, at + 0.01f, 0.08f, Biquad::Type::BandPass, [=](float) { return scuffHz; }, 0.9f,
            [](float t) { return Percussive(t, 0.003f, 0.02f); }, 0.35f * foot, 0xf020u + kk);
        AddGrains(b, at, 0.06f, 8, 0.003f, 2000.0f, 5000.0f, 2.0f, 0.2f * foot, 0xf030u + kk);
    }
    // No trim and no fade: the loop must keep its exact length and every step has died away before the seam.
    b.Normalize(0.6f);
    return b;
}

}  // namespace audio
