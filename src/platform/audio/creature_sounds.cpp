/*
 * Builds enemy effects by mixing synthesised layers (thumps, filtered noise, rings and formant
 * voices) into a fresh MixBuffer for each call. The makers share one pattern: the variant number
 * picks the recipe and the noise seed, layers are added at their own start times, and FinishEffect
 * runs last before the buffer is returned. Nothing is kept between calls, so a sound depends on
 * its variant alone. The pitch and loudness lambdas count seconds from the start of their own
 * layer, not of the buffer.
 */
#include "platform/audio/creature_sounds.h"

#include <array>
#include <cmath>

#include "platform/audio/sound_kit.h"

namespace audio {

MixBuffer MakeMonstrHit(int variant) {
    // Variants lie 29 apart and the layers add at most 2, so no two noise layers in this family
    // share a seed: variant 0 starts at 0x4170, variant 1 at 0x418d.
    const auto seed = 0x4170u + static_cast<std::uint32_t>(variant) * 29u;
    MixBuffer b(kEffectRate, 0.6f);
    switch (variant) {
        case 0:
            AddThump(b, 0.0f, 130.0f, 50.0f, 0.07f, 1.0f, 1.0f, seed);
            AddFilteredNoise(
                b, 0.0f, 0.05f, Biquad::Type::LowPass, [](float) { return 2500.0f; }, 0.7f,
                [](float t) { return Percussive(t, 0.0005f, 0.01f); }, 0.6f, seed + 1);
            break;
        case 1:
            AddThump(b, 0.0f, 120.0f, 55.0f, 0.05f, 0.8f, 0.7f, seed);
            // The grunt enters 20 ms after the thud, so the blow is heard first and the voice
            // answers it.
            AddVoice(
                b, 0.02f, 0.25f, [](float t) { return ExpSweep(145.0f, 95.0f, t, 0.25f); },
                [](float t) { return Percussive(t, 0.01f, 0.08f); },
                VoiceShape{kVowelU, kVowelA, 0.9f, 0.25f, 0.5f, 2.0f}, 0.6f, seed + 2);
            break;
        case 2:
            AddFilteredNoise(
                b, 0.0f, 0.08f, Biquad::Type::BandPass, [](float) { return 1800.0f; }, 0.8f,
                [](float t) { return Percussive(t, 0.0005f, 0.02f); }, 0.9f, seed);
            AddThump(b, 0.0f, 180.0f, 80.0f, 0.04f, 0.5f, 0.7f, seed + 1);
            // The wet part of a hit: a low pass closing fast over noise.
            AddFilteredNoise(
                b, 0.01f, 0.25f, Biquad::Type::LowPass,
                [](float t) { return ExpSweep(1500.0f, 300.0f, t, 0.12f); }, 2.0f,
                [](float t) { return Percussive(t, 0.003f, 0.06f); }, 0.6f, seed + 2);
            break;
        // Takes variant 3 and any number outside 0..2; such a number would change the seeds but
        // not the recipe.
        default: {
            // The ratios are not whole numbers, which makes the ring sound like plate rather than
            // a musical note: on the 450 Hz base below they give 450, 621, about 959, 1337 and
            // 1832 Hz. Higher partials are weaker and die sooner, so the clang darkens as it
            // fades.
            constexpr std::array<Partial, 5> kArmour{{{1.0f, 1.0f, 0.15f},
                                                      {1.38f, 0.7f, 0.12f},
                                                      {2.13f, 0.5f, 0.09f},
                                                      {2.97f, 0.35f, 0.07f},
                                                      {4.07f, 0.2f, 0.05f}}};
            AddThump(b, 0.0f, 140.0f, 60.0f, 0.05f, 0.8f, 0.7f, seed);
            AddRing(b, 0.0f, 450.0f, kArmour, 0.3f);
            AddVoice(
                b, 0.03f, 0.18f, [](float t) { return ExpSweep(160.0f, 120.0f, t, 0.18f); },
                [](float t) { return Percussive(t, 0.01f, 0.05f); },
                VoiceShape{kVowelA, kVowelU, 0.95f, 0.3f, 0.4f, 2.0f}, 0.35f, seed + 1);
            break;
        }
    }
    FinishEffect(b, 0.85f);
    return b;
}

MixBuffer MakeGoblinSpawn(int variant) {
    // The puff takes the bare seed and the laugh uses seed + 1 to seed + 5. The step between
    // variants must stay larger than that; 37 leaves room.
    const auto seed = 0x90b1u + static_cast<std::uint32_t>(variant) * 37u;
    MixBuffer b(kEffectRate, 1.0f);
    // A puff of dust as it jumps out.
    AddFilteredNoise(
        b, 0.0f, 0.25f, Biquad::Type::LowPass, [](float t) { return ExpSweep(3000.0f, 500.0f, t, 0.25f); },
        0.7f, [](float t) { return Percussive(t, 0.005f, 0.06f); }, 0.5f, seed);
    // Goblins are small: every formant is shifted up by a quarter or more.
    switch (variant) {
        case 0:
            // "Heh-heh-heh-heh!": short syllables, each falling, the laugh running down.
            for (int k = 0; k < 5; ++k) {
                // Each syllable starts 14 Hz lower than the last: 370, 356, 342, 328, 314.
                const float pitch = 370.0f - 14.0f * static_cast<float>(k);
                // Syllables start 0.11 s apart and last 0.09 s, leaving 20 ms of silence between
                // them; the last one runs from 0.54 to 0.63 s. The glide scales the syllable's own
                // pitch, so the first falls from about 400 to 348 Hz.
                AddVoice(
                    b, 0.1f + 0.11f * static_cast<float>(k), 0.09f,
                    [pitch](float t) { return pitch * ExpSweep(1.08f, 0.94f, t, 0.09f); },
                    [](float t) { return Bump(t, 0.09f, 0.2f); },
                    VoiceShape{kVowelE, kVowelA, 1.35f, 0.35f, 0.1f, 1.5f}, 0.8f,
                    seed + 1 + static_cast<std::uint32_t>(k));
            }
            break;
        case 1:
            // "Hnngh-RAH": a strained grunt that bursts open.
            AddVoice(
                b, 0.08f, 0.2f, [](float t) { return ExpSweep(200.0f, 215.0f, t, 0.2f); },
                [](float t) { return Bump(t, 0.2f, 0.5f) * 0.6f; },
                VoiceShape{kVowelU, kVowelU, 1.25f, 0.25f, 0.5f, 2.0f}, 0.8f, seed + 1);
            // Starts 20 ms after the strained part ends at 0.28 s. That part is held down by the
            // 0.6 in its envelope, so the jump in pitch and loudness here makes the burst.
            AddVoice(
                b, 0.3f, 0.3f, [](float t) { return ExpSweep(260.0f, 190.0f, t, 0.3f); },
                [](float t) { return Bump(t, 0.3f, 0.15f); },
                VoiceShape{kVowelA, kVowelO, 1.25f, 0.3f, 0.45f, 2.5f}, 0.9f, seed + 2);
            break;
        // The pitch starts at 330 Hz, peaks near 445 Hz about 0.16 s in and ends near 317 Hz; the
        // last term adds a slow downward drift under the bump.
        default:
            // "Yaaa!": a shrill battle shout rising and breaking.
            AddVoice(
                b, 0.06f, 0.45f,
                [](float t) { return 300.0f + 120.0f * Bump(t, 0.45f, 0.35f) + 30.0f * (1.0f - t); },
                [](float t) { return Bump(t, 0.45f, 0.2f); },
                VoiceShape{kVowelI, kVowelA, 1.3f, 0.3f, 0.3f, 2.0f}, 0.9f, seed + 1);
            break;
    }
    FinishEffect(b, 0.8f);
    return b;
}

MixBuffer MakeBoss(int variant) {
    const auto seed = 0xb055u + static_cast<std::uint32_t>(variant) * 41u;
    // The longest layer lasts 1.75 s; the remaining 0.55 s is room for the reverb tail.
    MixBuffer b(kEffectRate, 2.3f);
    switch (variant) {
        case 0: {
            // A full roar: the pitch heaves up and sinks, the throat opens from "ah" to "oh".
            AddVoice(
                b, 0.0f, 1.75f, [](float t) { return 75.0f + 30.0f * Bump(t, 1.7f, 0.35f); },
                [](float t) { return Bump(t, 1.75f, 0.25f); },
                VoiceShape{kVowelA, kVowelO, 0.65f, 0.6f, 1.0f, 3.0f}, 1.0f, seed);
            AddFilteredNoise(
                b, 0.0f, 1.75f, Biquad::Type::LowPass, [](float) { return 1200.0f; }, 0.7f,
                [](float t) { return Bump(t, 1.75f, 0.3f); }, 0.3f, seed + 1);
            // A steady sine below the voice, whose pitch never sinks under 75 Hz, adds weight that
            // the roar itself lacks.
            AddTone(
                b, 0.0f, 1.75f, Wave::Sine, [](float) { return 45.0f; },
                [](float t) { return Bump(t, 1.75f, 0.3f); }, 0.3f);
            break;
        }
        // The pitch wanders slowly between 51 and 65 Hz, while the loudness swings between half
        // and full nine times a second; that faster swing is the throb.
        case 1: {
            // A deep growl that throbs.
            AddVoice(
                b, 0.0f, 1.6f, [](float t) { return 58.0f + 7.0f * SineAt(0.8f * t); },
                [](float t) { return Bump(t, 1.6f, 0.3f) * (0.75f + 0.25f * SineAt(9.0f * t)); },
                VoiceShape{kVowelU, kVowelO, 0.6f, 0.5f, 1.0f, 3.0f}, 1.0f, seed);
            AddTone(
                b, 0.0f, 1.6f, Wave::Sine, [](float) { return 38.0f; },
                [](float t) { return Bump(t, 1.6f, 0.4f); }, 0.35f);
            break;
        }
        // The formant scale of 0.85 is the highest of the three boss voices but still below 1, so
        // the screech keeps a large throat. Its pitch peaks near 251 Hz at 0.3 s.
        default: {
            // A screech from a high, harsh throat.
            AddVoice(
                b, 0.0f, 1.4f, [](float t) { return 180.0f + 80.0f * Bump(t, 1.0f, 0.3f) - 30.0f * t; },
                [](float t) { return Bump(t, 1.4f, 0.15f); },
                VoiceShape{kVowelE, kVowelA, 0.85f, 0.5f, 0.7f, 3.0f}, 1.0f, seed);
            break;
        }
    }
    // Applied once to the finished mix, so that voice, breath and sub-bass share one room, and
    // before FinishEffect, so that the last step works on the tail as well.
    b.AddReverb(0.3f, 0.8f, 0.4f);
    FinishEffect(b, 0.95f);
    return b;
}

}  // namespace audio
