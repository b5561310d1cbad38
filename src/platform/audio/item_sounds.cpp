/*
 * Builds the loot and gear effects by layering short synthetic sounds in one buffer. A Make
 * function creates the buffer, adds thumps, rings, tones, noise and grains at fixed times, then
 * applies the effects that need the whole mix, with FinishEffect last. Randomness comes from fixed
 * seeds and the variant number, so a given variant is built from the same ingredients on each
 * call. In the partial tables the columns are frequency ratio, level and decay time in seconds.
 */
#include "platform/audio/item_sounds.h"

#include <array>
#include <cmath>

#include "platform/audio/oscillator.h"
#include "platform/audio/sound_kit.h"

namespace audio {
namespace {

// A small metal disc: its partials are not harmonic, which is what makes a coin "clink" rather than "beep".
constexpr std::array<Partial, 5> kCoin{{{1.0f, 1.0f, 0.09f},
                                        {1.52f, 0.55f, 0.07f},
                                        {2.31f, 0.45f, 0.06f},
                                        {2.94f, 0.3f, 0.045f},
                                        {3.77f, 0.2f, 0.035f}}};
// Bright bell partials for sparkles and success chimes.
constexpr std::array<Partial, 4> kChime{
    {{1.0f, 1.0f, 0.5f}, {2.0f, 0.35f, 0.25f}, {3.01f, 0.15f, 0.15f}, {4.2f, 0.08f, 0.08f}}};

float Midi(float note) {
    return MidiToHz(note);
}

// Wood creaking: stick-slip impulses at a wandering rate ring three resonances of the plank.
void AddCreak(MixBuffer& b, float at, float seconds, std::uint32_t seed) {
    const auto rate = static_cast<float>(b.SampleRate());
    Biquad r1(Biquad::Type::BandPass, 450.0f, 12.0f, rate);
    Biquad r2(Biquad::Type::BandPass, 1050.0f, 14.0f, rate);
    Biquad r3(Biquad::Type::BandPass, 1900.0f, 10.0f, rate);
    SmoothNoise wander(seed, 6.0f, rate);
    WhiteNoise grit(seed ^ 0x33u);
    const std::size_t begin = b.Frame(at);
    const std::size_t end = b.Frame(at + seconds);
    float phase = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        // The slips come at about 38 a second at the ends and about 88 at 60 percent of the way,
        // before the wander is added, so the lid seems to speed up and then stick again.
        const float slipRate = 38.0f + 50.0f * Bump(t, seconds, 0.6f) + 12.0f * wander.Next();
        phase += slipRate / rate;
        float impulse = 0.0f;
        if (phase >= 1.0f) {
            // Keeping the remainder, instead of resetting to 0, carries the part of a sample left
            // over into the next slip, so the average rate stays true.
            phase -= 1.0f;
            impulse = 1.0f;
        }
        // The faint grit keeps the resonators sounding between impulses, so the creak has some
        // texture and is not a row of bare clicks.
        const float x = impulse * 6.0f + grit.Next() * 0.08f;
        const float y = r1.Process(x) + 0.7f * r2.Process(x) + 0.4f * r3.Process(x);
        // This bump is 0 at both ends, so the creak starts and stops without a click even though
        // the resonators are still ringing when the loop ends.
        b[i] += y * Bump(t, seconds, 0.45f);
    }
}

}  // namespace

MixBuffer MakeOpenChest() {
    MixBuffer b(kEffectRate, 2.4f);
    AddCreak(b, 0.0f, 0.7f, 0xc4e57u);
    // The lid lands just after the creak ends at 0.7 s, and the first chime follows at 0.78 s.
    AddThump(b, 0.72f, 180.0f, 90.0f, 0.05f, 0.8f, 0.5f, 0xc4e58u);
    // Treasure: a quick rising arpeggio of chimes over a soft major glow and glitter.
    const std::array<float, 5> notes{79.0f, 84.0f, 88.0f, 91.0f, 96.0f};  // G5 C6 E6 G6 C7
    for (std::size_t i = 0; i < notes.size(); ++i)
        AddRing(b, 0.78f + 0.075f * static_cast<float>(i), Midi(notes[i]), kChime, 0.12f);
    // The tone lasts 1.4 s and its bump has the same length, so it has faded to 0 when it stops;
    // change the two together. The pitch function ignores its time argument because these notes do
    // not glide.
    for (float n : {72.0f, 76.0f, 79.0f})
        AddTone(
            b, 0.8f, 1.4f, Wave::Sine, [n](float) { return Midi(n); },
            [](float t) { return Bump(t, 1.4f, 0.3f); }, 0.05f);
    AddGrains(b, 0.8f, 1.1f, 40, 0.01f, 5000.0f, 11000.0f, 10.0f, 0.15f, 0xc4e59u, 0.3f);
    // The reverb comes after all the layers so that creak, thump and chimes share one room.
    b.AddReverb(0.35f, 0.7f, 0.4f);
    FinishEffect(b, 0.8f);
    return b;
}

MixBuffer MakeCoinDrop(int variant) {
    // Variants lie 31 apart and a drop has at most 4 clinks, so adding k below never reaches
    // another variant's seeds.
    const auto seed = 0xc014u + static_cast<std::uint32_t>(variant) * 31u;
    // Variant 0 bounces three times and variant 1 twice; any other value gets four clinks.
    const int clinks = variant == 0 ? 3 : variant == 1 ? 2 : 4;
    MixBuffer b(kEffectRate, 0.9f);
    float at = 0.0f;
    float gap = 0.11f;
    for (int k = 0; k < clinks; ++k) {
        // On the pile (variant 2) two coins of different size take turns.
        const float base = (variant == 2 && k % 2 == 1 ? 3400.0f : 2700.0f) *
                           (1.0f + 0.05f * HashSigned(seed, static_cast<std::uint32_t>(k)));
        // Levels fall by a constant factor: 0.35, 0.252, 0.181 and 0.131.
        const float level = 0.35f * std::pow(0.72f, static_cast<float>(k));
        AddRing(b, at, base, kCoin, level);
        // A 10 ms tick of high noise marks the moment of contact, which the ringing partials alone
        // would leave soft.
        AddFilteredNoise(
            b, at, 0.01f, Biquad::Type::HighPass, [](float) { return 5000.0f; }, 0.7f,
            [](float t) { return Percussive(t, 0.0002f, 0.001f); }, level * 1.2f,
            seed + static_cast<std::uint32_t>(k));
        // The clinks start at 0, 0.11, 0.187 and 0.241 s, which leaves the last one plenty of the
        // 0.9 s buffer to ring in.
        at += gap;
        gap *= 0.7f;  // each bounce is quicker than the last
    }
    FinishEffect(b, 0.7f);
    return b;
}

MixBuffer MakeUpgrade() {
    MixBuffer b(kEffectRate, 2.0f);
    const std::array<float, 7> notes{72.0f, 76.0f, 79.0f, 84.0f, 88.0f, 91.0f, 96.0f};  // C5 .. C7
    for (std::size_t i = 0; i < notes.size(); ++i)
        AddRing(b, 0.07f * static_cast<float>(i), Midi(notes[i]), kChime, 0.2f);
    // A trembling high chord swells under the arpeggio.
    for (float n : {84.0f, 88.0f, 91.0f})
        AddTone(
            b, 0.1f, 1.4f, Wave::Sine, [n](float) { return Midi(n); },
            [](float t) { return Bump(t, 1.4f, 0.6f) * (0.7f + 0.3f * SineAt(12.0f * t)); }, 0.06f);
    // A band of noise sweeps upwards with the arpeggio. The glide is exponential, so it passes
    // about 4240 Hz at its midpoint and rises by equal musical steps. Its 1.2 s appears three
    // times and has to stay the same in all of them.
    AddFilteredNoise(
        b, 0.0f, 1.2f, Biquad::Type::BandPass, [](float t) { return ExpSweep(2000.0f, 9000.0f, t, 1.2f); },
        3.0f, [](float t) { return Bump(t, 1.2f, 0.7f); }, 0.15f, 0x09a1u);
    AddGrains(b, 0.3f, 1.0f, 30, 0.012f, 5000.0f, 10000.0f, 8.0f, 0.12f, 0x09a2u);
    b.AddReverb(0.5f, 0.7f, 0.3f);
    FinishEffect(b, 0.8f);
    return b;
}

MixBuffer MakeBadUpgrade(int variant) {
    MixBuffer b(kEffectRate, 1.0f);
    // Any variant other than 0 takes the falling rattle.
    if (variant == 0) {
        // Two buzzes a semitone-ish apart beat against each other: unmistakably "no".
        const std::array<float, 2> at{0.0f, 0.24f};
        const std::array<float, 2> hz{110.0f, 98.0f};
        for (std::size_t i = 0; i < at.size(); ++i) {
            // Rises over 5 ms to avoid a click, holds until 0.15 s, then decays. When the tone is
            // cut at 0.25 s the level is exp(-5), under 1 percent.
            auto env = [](float t) {
                return std::min(1.0f, t / 0.005f) * (t < 0.15f ? 1.0f : ExpDecay(t - 0.15f, 0.02f));
            };
            const float f = hz[i];
            AddTone(
                b, at[i], 0.25f, Wave::Square, [f](float) { return f; }, env, 0.3f);
            // The saw is 6 percent above the square, so 110 Hz meets 116.6 Hz and they beat about
            // 6.6 times a second.
            AddTone(
                b, at[i], 0.25f, Wave::Saw, [f](float) { return f * 1.06f; }, env, 0.3f);
        }
        // Runs on the mixed buzzes and before the low pass below, which then also softens the
        // overtones this adds.
        b.Saturate(1.5f);
    } else {
        // A falling, rattling tone that gives up, then a dull clunk.
        AddTone(
            b, 0.0f, 0.5f, Wave::Saw, [](float t) { return ExpSweep(420.0f, 140.0f, t, 0.45f); },
            [](float t) { return Bump(t, 0.5f, 0.1f) * (0.6f + 0.4f * SineAt(25.0f * t)); }, 0.4f);
        // Both waves fall to a third of their starting pitch in the same time, so the saw stays
        // 1.4 times above the square all the way down. The pitch holds after 0.45 s while the bump
        // closes.
        AddTone(
            b, 0.0f, 0.5f, Wave::Square, [](float t) { return ExpSweep(300.0f, 100.0f, t, 0.45f); },
            [](float t) { return Bump(t, 0.5f, 0.1f); }, 0.15f);
        AddThump(b, 0.5f, 120.0f, 70.0f, 0.04f, 0.8f, 0.6f, 0xbadu);
    }
    // Soften the buzz so it is unpleasant in meaning, not in the ear.
    {
        OnePole soft(OnePole::Mode::LowPass, 2500.0f, kEffectRate);
        // One filter object runs over the samples in order, because its state has to carry on from
        // one to the next.
        for (float& s : b.Samples()) s = soft.Process(s);
    }
    FinishEffect(b, 0.7f);
    return b;
}

MixBuffer MakeDissSound() {
    MixBuffer b(kEffectRate, 1.2f);
    constexpr std::array<Partial, 5> kPlate{{{1.0f, 1.0f, 0.12f},
                                             {1.47f, 0.7f, 0.09f},
                                             {2.09f, 0.5f, 0.07f},
                                             {2.83f, 0.4f, 0.05f},
                                             {3.7f, 0.25f, 0.04f}}};
    // These partials die within a few milliseconds, so the ratchet clicks, 30 ms apart, stay
    // separate.
    constexpr std::array<Partial, 2> kClick{{{1.0f, 1.0f, 0.006f}, {1.8f, 0.5f, 0.004f}}};
    constexpr std::array<Partial, 3> kScrew{{{1.0f, 1.0f, 0.04f}, {2.4f, 0.5f, 0.03f}, {3.9f, 0.3f, 0.02f}}};
    // First crunch: the casing gives way.
    AddThump(b, 0.0f, 140.0f, 70.0f, 0.05f, 1.0f, 0.7f, 0xd155u);
    AddGrains(b, 0.0f, 0.12f, 60, 0.004f, 800.0f, 4000.0f, 3.0f, 0.5f, 0xd156u, 0.5f);
    AddRing(b, 0.0f, 620.0f, kPlate, 0.25f);
    // A ratchet turns the fastenings loose.
    for (int k = 0; k < 8; ++k) AddRing(b, 0.18f + 0.03f * static_cast<float>(k), 2600.0f, kClick, 0.2f);
    // Second crunch, then the small parts tinkle down.
    AddGrains(b, 0.45f, 0.1f, 40, 0.004f, 900.0f, 4500.0f, 3.0f, 0.45f, 0xd157u, 0.5f);
    AddThump(b, 0.45f, 120.0f, 60.0f, 0.04f, 0.8f, 0.5f, 0xd158u);
    AddRing(b, 0.45f, 820.0f, kPlate, 0.2f);
    // The gaps shrink from 0.09 to 0.08 to 0.07 s, so the parts seem to settle faster as they
    // fall.
    const std::array<float, 4> tinkle{0.62f, 0.71f, 0.79f, 0.86f};
    for (std::size_t k = 0; k < tinkle.size(); ++k)
        AddRing(b, tinkle[k], 3000.0f + 450.0f * HashUnit(0xd159u, static_cast<std::uint32_t>(k)), kScrew,
                0.15f * std::pow(0.75f, static_cast<float>(k)));
    b.AddReverb(0.15f, 0.4f, 0.5f);
    FinishEffect(b, 0.8f);
    return b;
}

MixBuffer MakeBreakItem(int variant) {
    // The layers add up to 8 to this seed, and variants are 97 apart, so no two of them share a
    // seed.
    const auto seed = 0xb4ea0u + static_cast<std::uint32_t>(variant) * 97u;
    MixBuffer b(kEffectRate, 1.4f);
    constexpr std::array<Partial, 3> kPlank{
        {{1.0f, 1.0f, 0.05f}, {2.3f, 0.6f, 0.035f}, {3.9f, 0.4f, 0.025f}}};
    // Variant 2 is lower, longer and thicker in debris, variant 1 adds pottery, and any other
    // value is the plain barrel.
    const bool heavy = variant == 2;
    AddThump(b, 0.0f, heavy ? 90.0f : 110.0f, heavy ? 40.0f : 55.0f, heavy ? 0.1f : 0.08f, 1.0f, 0.8f, seed);
    if (heavy) AddThump(b, 0.05f, 80.0f, 40.0f, 0.09f, 0.8f, 0.6f, seed + 1);
    // The crack of wood splitting.
    AddFilteredNoise(
        b, 0.0f, 0.15f, Biquad::Type::BandPass, [](float) { return 900.0f; }, 1.0f,
        [](float t) { return Percussive(t, 0.001f, 0.03f); }, 0.9f, seed + 2);
    AddRing(b, 0.0f, 320.0f, kPlank, 0.25f);
    AddRing(b, 0.02f, 470.0f, kPlank, 0.18f);
    AddGrains(b, 0.0f, heavy ? 0.5f : 0.35f, heavy ? 120 : 80, 0.006f, 500.0f, 2500.0f, 4.0f, 0.6f, seed + 3,
              0.6f);
    if (variant == 1) {
        // Pottery inside the crate: bright shards, each a tiny ringing piece.
        for (int k = 0; k < 12; ++k) {
            // Time, pitch and decay use the same index but different seeds, so an early shard is
            // not bound to be a low or a short one.
            const auto kk = static_cast<std::uint32_t>(k);
            // The power crowds the shards towards the impact: a hash of 0.5 gives 0.16 s, where an
            // even spread would give 0.22 s.
            const float at = 0.02f + 0.4f * std::pow(HashUnit(seed, kk), 1.5f);
            const float base = HashRange(seed + 5, kk, 2000.0f, 5000.0f);
            const float tau = HashRange(seed + 6, kk, 0.03f, 0.08f);
            // Higher partials fade sooner, as in real ceramics: a tau of 0.06 gives 0.042 and 0.03
            // for the other two.
            const std::array<Partial, 3> shard{
                {{1.0f, 1.0f, tau}, {2.7f, 0.6f, tau * 0.7f}, {4.3f, 0.3f, tau * 0.5f}}};
            AddRing(b, at, base, shard, 0.12f);
        }
        AddGrains(b, 0.0f, 0.3f, 50, 0.003f, 4000.0f, 10000.0f, 3.0f, 0.3f, seed + 7, 0.5f);
    }
    // Debris settling.
    AddGrains(b, heavy ? 0.35f : 0.3f, heavy ? 0.6f : 0.4f, heavy ? 30 : 20, 0.005f, 700.0f, 3000.0f, 3.0f,
              0.25f, seed + 8, 0.4f);
    b.AddReverb(0.15f, 0.45f, 0.5f);
    FinishEffect(b, 0.85f);
    return b;
}

}  // namespace audio
