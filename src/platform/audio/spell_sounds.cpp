/*
 * Synthesises the skill effects from code alone. Each recipe makes a buffer of fixed length, mixes
 * its layers into it at set start times and then, where it wants them, runs saturation, echo or
 * reverb over the sum. MakeSpellSound chooses the recipe by index and passes the result to
 * FinishEffect, which sets the final level, so a recipe only has to balance its own layers. The
 * recipes share no changing state, and each random layer has its own fixed seed, so two noise
 * layers of one effect do not repeat the same pattern.
 */
#include "platform/audio/spell_sounds.h"

#include <array>
#include <cmath>

#include "platform/audio/instrument.h"
#include "platform/audio/oscillator.h"
#include "platform/audio/sound_kit.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

constexpr std::array<Partial, 4> kChime{
    {{1.0f, 1.0f, 0.5f}, {2.0f, 0.35f, 0.25f}, {3.01f, 0.15f, 0.15f}, {4.2f, 0.08f, 0.08f}}};
// Upper partials are stronger than in kChime and ring longer, for a harder, glassier sound. At the
// 660 Hz base that Protection uses they fall at 660, 1320, 1973, 2706 and 3584 Hz.
constexpr std::array<Partial, 5> kShield{
    {{1.0f, 1.0f, 0.6f}, {2.0f, 0.5f, 0.4f}, {2.99f, 0.3f, 0.3f}, {4.1f, 0.2f, 0.2f}, {5.43f, 0.1f, 0.15f}}};

float Hz(float midi) {
    return MidiToHz(midi);
}

// The blast ends at 1.6 s in a 1.9 s buffer, so 0.3 s is left for the sound to die away.
MixBuffer Explosion() {
    MixBuffer b(kEffectRate, 1.9f);
    // A broadband blast whose top closes as the fireball rolls out, over a sub-bass boom.
    AddFilteredNoise(
        b, 0.0f, 1.6f, Biquad::Type::LowPass, [](float t) { return ExpSweep(9000.0f, 300.0f, t, 0.8f); },
        0.7f, [](float t) { return Percussive(t, 0.001f, 0.25f); }, 1.0f, 0x5e00u);
    // Starts together with the noise, so both attacks merge into one hit.
    AddThump(b, 0.0f, 90.0f, 32.0f, 0.25f, 0.5f, 1.0f, 0x5e01u);
    AddGrains(b, 0.05f, 0.9f, 70, 0.008f, 600.0f, 4000.0f, 2.0f, 0.35f, 0x5e02u, 0.5f);  // burning debris
    // Saturation comes before the reverb so that it thickens the dry layers only; the other way
    // round it would distort the tail as well.
    b.Saturate(1.5f);
    b.AddReverb(0.35f, 0.8f, 0.5f);
    return b;
}

// The two tones start and end a fifth apart (300 and 450 Hz, then 1200 and 1800 Hz). Their wobbles
// run at different rates, 14 and 11, so they drift against each other. The depth is 3 percent:
// around 1200 Hz the pitch swings between 1164 and 1236 Hz.
MixBuffer EnergyBundle() {
    MixBuffer b(kEffectRate, 1.2f);
    // The orb charges with a rising, wobbling tone and leaves with a crackling whoosh.
    AddTone(
        b, 0.0f, 0.8f, Wave::Sine,
        [](float t) { return ExpSweep(300.0f, 1200.0f, t, 0.25f) * (1.0f + 0.03f * SineAt(14.0f * t)); },
        [](float t) { return Percussive(t, 0.02f, 0.2f); }, 0.45f);
    AddTone(
        b, 0.0f, 0.8f, Wave::Triangle,
        [](float t) { return ExpSweep(450.0f, 1800.0f, t, 0.25f) * (1.0f + 0.03f * SineAt(11.0f * t)); },
        [](float t) { return Percussive(t, 0.02f, 0.15f); }, 0.2f);
    AddFilteredNoise(
        b, 0.05f, 0.6f, Biquad::Type::BandPass, [](float t) { return ExpSweep(1200.0f, 4000.0f, t, 0.3f); },
        2.0f, [](float t) { return Bump(t, 0.6f, 0.3f); }, 0.3f, 0x5e10u);
    AddGrains(b, 0.0f, 0.6f, 35, 0.002f, 4000.0f, 10000.0f, 6.0f, 0.35f, 0x5e11u, 0.3f);  // sparks
    // Runs over the finished sum, so the echo repeats the sparks and the whoosh along with the
    // tones.
    b.AddEcho(0.35f, 0.09f, 0.3f, 4000.0f);
    return b;
}

MixBuffer Stun() {
    MixBuffer b(kEffectRate, 1.5f);
    // A hard bonk, then the ringing in the ears: two warbling high tones and twinkles.
    constexpr std::array<Partial, 3> kBonk{{{1.0f, 1.0f, 0.2f}, {2.76f, 0.5f, 0.1f}, {5.4f, 0.25f, 0.05f}}};
    AddThump(b, 0.0f, 520.0f, 300.0f, 0.03f, 0.8f, 0.6f, 0x5e20u);
    // The ratios 2.76 and 5.4 are far from whole numbers, which gives a knock on something solid
    // instead of a clear note: 880, 2429 and 4752 Hz.
    AddRing(b, 0.0f, 880.0f, kBonk, 0.35f);
    // The ringing enters 0.12 s after the hit so that it does not blur the bonk. A warble of 4
    // percent moves the tones within 2016 to 2184 Hz and 2256 to 2444 Hz, so they never cross. The
    // loudness factor stays between 0.2 and 1.0, a pulse that does not cut out.
    for (const float f : {2100.0f, 2350.0f})
        AddTone(
            b, 0.12f, 1.1f, Wave::Sine, [f](float t) { return f * (1.0f + 0.04f * SineAt(7.0f * t + f)); },
            [](float t) { return Bump(t, 1.1f, 0.2f) * (0.6f + 0.4f * SineAt(5.0f * t)); }, 0.1f);
    AddGrains(b, 0.15f, 0.9f, 14, 0.02f, 4000.0f, 8000.0f, 20.0f, 0.15f, 0x5e21u);
    b.AddReverb(0.25f, 0.5f, 0.4f);
    return b;
}

MixBuffer WitchcraftFlow() {
    MixBuffer b(kEffectRate, 2.0f);
    // A mysterious minor chord with an added ninth, each voice trembling at its own rate, in a stream of air.
    const std::array<float, 4> chord{74.0f, 77.0f, 81.0f, 88.0f};  // D5 F5 A5 E6
    // The tremolo rates come out as 4.0, 5.3, 6.6 and 7.9, so the voices keep falling in and out
    // of step. The tremolo factor runs from 0.4 to 1.0, which keeps each note of the chord
    // present.
    for (std::size_t i = 0; i < chord.size(); ++i) {
        const float f = Hz(chord[i]);
        const float trem = 4.0f + 1.3f * static_cast<float>(i);
        AddTone(
            b, 0.0f, 1.6f, Wave::Sine, [f](float) { return f; },
            [trem](float t) { return Bump(t, 1.6f, 0.35f) * (0.7f + 0.3f * SineAt(trem * t)); }, 0.12f);
    }
    // The filter centre rests at 800 Hz where the bump is zero and reaches 3000 Hz where it is
    // one, so the air brightens and darkens again.
    AddFilteredNoise(
        b, 0.0f, 1.6f, Biquad::Type::BandPass,
        [](float t) { return 800.0f + 2200.0f * Bump(t, 1.6f, 0.45f); }, 2.0f,
        [](float t) { return Bump(t, 1.6f, 0.4f); }, 0.3f, 0x5e30u);
    AddGrains(b, 0.1f, 1.3f, 40, 0.015f, 3000.0f, 8000.0f, 12.0f, 0.1f, 0x5e31u);
    b.AddReverb(0.45f, 0.75f, 0.4f);
    return b;
}

MixBuffer PoisonousAura() {
    MixBuffer b(kEffectRate, 2.1f);
    // Bubbling: each bubble is a short rising chirp.
    for (int k = 0; k < 28; ++k) {
        // The bubble number is hashed with three different seeds, so start, pitch and loudness
        // vary independently yet come out the same on each render. A start hash of 0.5 gives 0.05
        // + 1.6 * 0.5 = 0.85 s; a bubble that begins at 400 Hz sweeps towards 1000 Hz.
        const auto kk = static_cast<std::uint32_t>(k);
        const float at = 0.05f + 1.6f * HashUnit(0x5e40u, kk);
        const float f0 = HashRange(0x5e41u, kk, 250.0f, 700.0f);
        AddTone(
            b, at, 0.06f, Wave::Sine, [f0](float t) { return ExpSweep(f0, f0 * 2.5f, t, 0.035f); },
            [](float t) { return Percussive(t, 0.002f, 0.02f); }, 0.25f * HashRange(0x5e42u, kk, 0.5f, 1.0f));
    }
    // A venomous hiss over a sickly, beating drone.
    AddFilteredNoise(
        b, 0.0f, 1.8f, Biquad::Type::BandPass, [](float) { return 5000.0f; }, 0.8f,
        [](float t) { return Bump(t, 1.8f, 0.3f); }, 0.25f, 0x5e43u);
    // The two notes are about a semitone apart; their 5.8 Hz difference is heard as the uneasy
    // beating.
    for (const float f : {98.0f, 103.8f})
        AddTone(
            b, 0.0f, 1.8f, Wave::Triangle, [f](float) { return f; },
            [](float t) { return Bump(t, 1.8f, 0.4f); }, 0.2f);
    b.AddReverb(0.25f, 0.6f, 0.5f);
    return b;
}

// A rush of air past the ear: band-passed noise and a faint sine climb together while low-passed
// noise with a fixed 500 Hz cutoff gives them body. This is the one recipe without echo or reverb,
// which keeps it short and close.
MixBuffer Sprint() {
    MixBuffer b(kEffectRate, 0.9f);
    AddFilteredNoise(
        b, 0.0f, 0.7f, Biquad::Type::BandPass, [](float t) { return ExpSweep(400.0f, 3500.0f, t, 0.5f); },
        1.5f, [](float t) { return Bump(t, 0.7f, 0.45f); }, 0.9f, 0x5e50u);
    AddTone(
        b, 0.0f, 0.6f, Wave::Sine, [](float t) { return ExpSweep(300.0f, 900.0f, t, 0.5f); },
        [](float t) { return Bump(t, 0.6f, 0.6f); }, 0.15f);
    AddFilteredNoise(
        b, 0.0f, 0.7f, Biquad::Type::LowPass, [](float) { return 500.0f; }, 0.7f,
        [](float t) { return Bump(t, 0.7f, 0.5f); }, 0.2f, 0x5e51u);
    return b;
}

// The sweeps run a fifth apart and each climbs one octave, 220 to 440 Hz and 330 to 660 Hz. The
// upper one heads for the base pitch of the ring, so the ring seems to grow out of it.
MixBuffer Protection() {
    MixBuffer b(kEffectRate, 1.8f);
    // A rising "vwoom" as the shield forms, then it rings like struck glass and shimmers.
    AddTone(
        b, 0.0f, 0.5f, Wave::Sine, [](float t) { return ExpSweep(220.0f, 440.0f, t, 0.3f); },
        [](float t) { return Bump(t, 0.5f, 0.6f); }, 0.35f);
    AddTone(
        b, 0.0f, 0.5f, Wave::Triangle, [](float t) { return ExpSweep(330.0f, 660.0f, t, 0.3f); },
        [](float t) { return Bump(t, 0.5f, 0.6f); }, 0.12f);
    // Begins while the 0.5 s sweeps are still sounding, which hides the join between them.
    AddRing(b, 0.18f, 660.0f, kShield, 0.3f);
    // A pair 6 Hz apart beats six times a second, which makes the shimmer. 1320 Hz is the octave
    // of the 660 Hz ring, so it blends with it.
    for (const float f : {1320.0f, 1326.0f})
        AddTone(
            b, 0.2f, 1.2f, Wave::Sine, [f](float) { return f; }, [](float t) { return Bump(t, 1.2f, 0.15f); },
            0.06f);
    b.AddReverb(0.4f, 0.7f, 0.35f);
    return b;
}

MixBuffer Bleeding() {
    MixBuffer b(kEffectRate, 1.1f);
    // A quick, sharp slash...
    AddFilteredNoise(
        b, 0.0f, 0.15f, Biquad::Type::BandPass,
        [](float t) { return 1500.0f + 2500.0f * Bump(t, 0.15f, 0.6f); }, 1.4f,
        [](float t) { return Bump(t, 0.15f, 0.6f); }, 0.8f, 0x5e70u);
    constexpr std::array<Partial, 2> kEdge{{{1.0f, 1.0f, 0.04f}, {1.5f, 0.5f, 0.03f}}};
    // Rings at 4200 and 6300 Hz for a few hundredths of a second, a glint of metal just before the
    // cut lands at 0.12 s.
    AddRing(b, 0.09f, 4200.0f, kEdge, 0.08f);
    // ...that cuts: a wet squelch...
    AddFilteredNoise(
        b, 0.12f, 0.3f, Biquad::Type::LowPass, [](float t) { return ExpSweep(2500.0f, 300.0f, t, 0.12f); },
        2.0f, [](float t) { return Percussive(t, 0.002f, 0.05f); }, 0.6f, 0x5e71u);
    // Shares its start time with the squelch to give the cut some weight; move the two together.
    AddThump(b, 0.12f, 150.0f, 70.0f, 0.03f, 0.3f, 0.4f, 0x5e72u);
    // ...and drops falling.
    for (const float at : {0.38f, 0.57f, 0.73f})
        AddTone(
            b, at, 0.12f, Wave::Sine, [](float t) { return ExpSweep(600.0f, 1400.0f, t, 0.02f); },
            [](float t) { return Percussive(t, 0.001f, 0.025f); }, 0.25f);
    b.AddReverb(0.15f, 0.4f, 0.5f);
    return b;
}

// The blow comes first: a thump and a 0.1 s noise crack, both at time zero. The chimes wait until
// 0.12 s so the hit stays distinct.
MixBuffer HealingStrike() {
    MixBuffer b(kEffectRate, 1.9f);
    AddThump(b, 0.0f, 200.0f, 90.0f, 0.04f, 0.7f, 0.6f, 0x5e80u);
    AddFilteredNoise(
        b, 0.0f, 0.1f, Biquad::Type::BandPass, [](float) { return 2000.0f; }, 1.0f,
        [](float t) { return Percussive(t, 0.0005f, 0.03f); }, 0.6f, 0x5e81u);
    // Life flows back: an ascending major chime over a warm swell.
    const std::array<float, 4> notes{84.0f, 88.0f, 91.0f, 96.0f};  // C6 E6 G6 C7
    // The notes enter at 0.12, 0.21, 0.30 and 0.39 s. The base partial of kChime decays over 0.5
    // s, so earlier notes still sound and build up into a chord.
    for (std::size_t i = 0; i < notes.size(); ++i)
        AddRing(b, 0.12f + 0.09f * static_cast<float>(i), Hz(notes[i]), kChime, 0.2f);
    // C5, G5 and E6 belong to the same major chord as the chimes, so the swell supports them
    // without a clash.
    for (const float n : {72.0f, 79.0f, 88.0f})
        AddTone(
            b, 0.1f, 1.2f, Wave::Sine, [n](float) { return Hz(n); },
            [](float t) { return Bump(t, 1.2f, 0.4f); }, 0.1f);
    b.AddReverb(0.45f, 0.7f, 0.35f);
    return b;
}

MixBuffer DirectedAnger() {
    MixBuffer b(kEffectRate, 1.5f);
    // The hero's blood rises: two heartbeats under a growl that climbs, ending in a hard accent.
    AddThump(b, 0.0f, 60.0f, 40.0f, 0.08f, 0.3f, 0.8f, 0x5e90u);
    AddThump(b, 0.28f, 60.0f, 40.0f, 0.08f, 0.3f, 0.7f, 0x5e91u);
    // A size of 0.8 lowers the formants for a big chest: the first one glides from 320 to 600 Hz
    // as the vowel opens. The growl lasts until 1.15 s, so the accent at 0.95 s strikes while it
    // is still sounding.
    AddVoice(
        b, 0.05f, 1.1f, [](float t) { return ExpSweep(90.0f, 140.0f, t, 1.0f); },
        [](float t) { return Bump(t, 1.1f, 0.6f); }, VoiceShape{kVowelU, kVowelA, 0.8f, 0.4f, 0.8f, 3.0f},
        0.8f, 0x5e92u);
    AddFilteredNoise(
        b, 0.1f, 0.9f, Biquad::Type::BandPass, [](float t) { return ExpSweep(300.0f, 2000.0f, t, 0.9f); },
        1.5f, [](float t) { return Bump(t, 0.9f, 0.8f); }, 0.35f, 0x5e93u);
    // Full knock, against 0.3 for the heartbeats, makes this a blow instead of another beat.
    AddThump(b, 0.95f, 110.0f, 45.0f, 0.08f, 1.0f, 0.9f, 0x5e94u);
    b.Saturate(1.4f);
    b.AddReverb(0.25f, 0.6f, 0.5f);
    return b;
}

MixBuffer ArcaneCast() {
    MixBuffer b(kEffectRate, 1.1f);
    AddFilteredNoise(
        b, 0.0f, 0.7f, Biquad::Type::BandPass,
        [](float t) { return 1000.0f + 3000.0f * Bump(t, 0.7f, 0.4f); }, 4.0f,
        [](float t) { return Bump(t, 0.7f, 0.35f); }, 0.5f, 0x5ea0u);
    // The two tones form a fifth and share one tremolo, so they flutter together as a single
    // voice.
    for (const float f : {880.0f, 1320.0f})
        AddTone(
            b, 0.0f, 0.7f, Wave::Sine, [f](float) { return f; },
            [](float t) { return Bump(t, 0.7f, 0.4f) * (0.6f + 0.4f * SineAt(16.0f * t)); }, 0.12f);
    AddGrains(b, 0.1f, 0.6f, 20, 0.01f, 5000.0f, 10000.0f, 10.0f, 0.15f, 0x5ea1u);
    b.AddReverb(0.35f, 0.6f, 0.4f);
    return b;
}

MixBuffer ProtectionEnds() {
    MixBuffer b(kEffectRate, 1.5f);
    // The shield fades: a last short ring, then a glassy tone sinking, its beating slowing down.
    constexpr std::array<Partial, 3> kGlass{{{1.0f, 1.0f, 0.15f}, {2.0f, 0.4f, 0.1f}, {3.0f, 0.2f, 0.07f}}};
    AddRing(b, 0.0f, 1320.0f, kGlass, 0.3f);
    AddTone(
        b, 0.02f, 1.0f, Wave::Sine, [](float t) { return ExpSweep(880.0f, 330.0f, t, 0.9f); },
        [](float t) { return Bump(t, 1.0f, 0.1f); }, 0.3f);
    // Starts 6 Hz above its partner and ends 1 Hz above it, so the beating slows from about six a
    // second to one. The gains differ (0.3 and 0.25), so the beats dip without reaching silence.
    AddTone(
        b, 0.02f, 1.0f, Wave::Sine, [](float t) { return ExpSweep(886.0f, 331.0f, t, 0.9f); },
        [](float t) { return Bump(t, 1.0f, 0.1f); }, 0.25f);
    b.AddReverb(0.4f, 0.7f, 0.35f);
    return b;
}

MixBuffer RareEnemyAttack() {
    MixBuffer b(kEffectRate, 1.9f);
    // A war horn blast a semitone against itself, over a low drum: a threat.
    RenderNote(Instrument::Brass, Note{0.03f, 0.95f, 50.0f, 0.95f}, b, 0x5eb0u, 0.8f);  // D3
    RenderNote(Instrument::Brass, Note{0.06f, 0.9f, 51.0f, 0.8f}, b, 0x5eb1u, 0.6f);    // E-flat 3
    RenderNote(Instrument::Brass, Note{0.03f, 0.95f, 38.0f, 0.9f}, b, 0x5eb2u, 0.7f);   // D2
    AddThump(b, 0.0f, 100.0f, 50.0f, 0.15f, 0.8f, 0.8f, 0x5eb3u);
    b.Saturate(1.5f);
    b.AddReverb(0.3f, 0.75f, 0.45f);
    return b;
}

}  // namespace

// Renders the effect anew on each call. An index outside 0 to 12 logs a warning and returns a
// zero-length buffer that skips FinishEffect. A new entry needs a case here and a higher
// kSpellSoundCount.
MixBuffer MakeSpellSound(int index) {
    MixBuffer b(kEffectRate, 0.0f);
    switch (index) {
        case 0:
            b = Explosion();
            break;
        case 1:
            b = EnergyBundle();
            break;
        case 2:
            b = Stun();
            break;
        case 3:
            b = WitchcraftFlow();
            break;
        case 4:
            b = PoisonousAura();
            break;
        case 5:
            b = Sprint();
            break;
        case 6:
            b = Protection();
            break;
        case 7:
            b = Bleeding();
            break;
        case 8:
            b = HealingStrike();
            break;
        case 9:
            b = DirectedAnger();
            break;
        case 10:
            b = ArcaneCast();
            break;
        case 11:
            b = ProtectionEnds();
            break;
        case 12:
            b = RareEnemyAttack();
            break;
        default:
            engine::Log::Warning("audio: no skill effect {}", index);
            return b;
    }
    // Brings each effect to the same peak, so changing all gains of a recipe alters how hard
    // Saturate bites, not how loud the result is.
    FinishEffect(b, 0.85f);
    return b;
}

}  // namespace audio
