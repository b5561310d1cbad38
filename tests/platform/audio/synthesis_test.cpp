// The building blocks of synthesis: the shapes and filters every clip is made of.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/clip_analysis.h"
#include "platform/audio/envelope.h"
#include "platform/audio/filter.h"
#include "platform/audio/mix_buffer.h"
#include "platform/audio/noise.h"
#include "platform/audio/oscillator.h"

namespace audio {
namespace {

// Checks the sound-making parts alone, from oscillators, filters, envelopes and noise to the
// buffer that mixes samples and the clip that carries them. Signals are made at this rate, passed
// through the part under test and then measured as a whole with Analyze, because levels and
// crossing counts tolerate small numeric changes that a sample-by-sample comparison would not. The
// buffer and clip tests use tiny rates of their own, so that sample indexes can be worked out by
// hand.
constexpr float kRate = 44100.0f;

// One oscillator makes the whole run, so its phase carries on from sample to sample without jumps.
// The length is cut to whole samples: half a second gives 22050.
std::vector<float> Render(Wave wave, float hz, float seconds) {
    Oscillator osc(wave, kRate);
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (float& s : out) s = osc.Next(hz);
    return out;
}

TEST(Synthesis, FastSineMatchesTheLibrarySine) {
    // The phase is counted in cycles, not radians, hence the factor of two pi on the library side.
    // Starting at -3 covers negative phases and several wraps.
    for (float p = -3.0f; p < 3.0f; p += 0.0013f) EXPECT_NEAR(SineAt(p), std::sin(kTwoPi * p), 1e-5f) << p;
}

TEST(Synthesis, OscillatorsHaveTheirPitchAndStayInRange) {
    struct Case {
        Wave wave;
        float hz;
    };
    for (const Case c : {Case{Wave::Sine, 440.0f}, Case{Wave::Triangle, 220.0f}, Case{Wave::Saw, 330.0f},
                         Case{Wave::Square, 110.0f}}) {
        const std::vector<float> s = Render(c.wave, c.hz, 1.0f);
        const ClipStats st = Analyze(s, static_cast<int>(kRate));
        // A periodic wave crosses zero twice per cycle.
        EXPECT_NEAR(st.zeroCrossingRate, 2.0f * c.hz, 0.02f * c.hz) << static_cast<int>(c.wave);
        EXPECT_LE(st.peak, 1.15f);  // band limiting overshoots a little at the edges, never more
        EXPECT_NEAR(st.dcOffset, 0.0f, 0.02f);
    }
}

TEST(Synthesis, FiltersPassTheirBandAndStopTheOther) {
    struct Case {
        Biquad::Type type;
        float cutoff;
        float toneHz;
        bool passes;
    };
    // Each filter type gets one tone it should pass and one it should stop, with the stopped tone
    // several times away from the cutoff.
    const Case cases[] = {
        {Biquad::Type::LowPass, 500.0f, 100.0f, true},    {Biquad::Type::LowPass, 500.0f, 8000.0f, false},
        {Biquad::Type::HighPass, 2000.0f, 100.0f, false}, {Biquad::Type::HighPass, 2000.0f, 9000.0f, true},
        {Biquad::Type::BandPass, 1000.0f, 1000.0f, true}, {Biquad::Type::BandPass, 1000.0f, 9000.0f, false},
    };
    for (const Case& c : cases) {
        // A filter remembers past samples, so each case needs a new one; otherwise the last tone
        // would ring into the next.
        Biquad filter(c.type, c.cutoff, 2.0f, kRate);
        std::vector<float> s = Render(Wave::Sine, c.toneHz, 0.5f);
        for (float& x : s) x = filter.Process(x);
        const float rms =
            Analyze(std::span(s).subspan(4410), static_cast<int>(kRate)).rms;  // skip the settling
        // A full-scale sine has an RMS of 0.707. Passing therefore means keeping at least about 71
        // percent of the level, and stopping means keeping less than about 9 percent.
        if (c.passes)
            EXPECT_GT(rms, 0.5f) << c.cutoff << " " << c.toneHz;
        else
            EXPECT_LT(rms, 0.06f) << c.cutoff << " " << c.toneHz;
    }
    OnePole low(OnePole::Mode::LowPass, 200.0f, kRate);
    // 8000 Hz is 40 times the cutoff, where a one-pole filter leaves roughly a fortieth of the
    // level, near 0.02. That leaves room for the start, which is not skipped here.
    std::vector<float> s = Render(Wave::Sine, 8000.0f, 0.2f);
    for (float& x : s) x = low.Process(x);
    EXPECT_LT(Analyze(s, static_cast<int>(kRate)).rms, 0.05f);
}

TEST(Synthesis, AdsrFollowsItsStages) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. The second argument of At is
    // how long the note is held: with 1 s, time 0.2 is halfway down the decay (0.75), and the
    // release runs from 1.0 to 1.4.
    const Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
    EXPECT_FLOAT_EQ(env.At(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(env.At(0.05f, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(env.At(0.1f, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(env.At(0.2f, 1.0f), 0.75f, 1e-5f);
    EXPECT_NEAR(env.At(0.6f, 1.0f), 0.5f, 1e-5f);
    EXPECT_LT(env.At(1.2f, 1.0f), 0.5f);
    EXPECT_NEAR(env.At(1.4f, 1.0f), 0.0f, 1e-6f);
    // Released during the attack, it falls from where it got to, not from full level.
    EXPECT_LE(env.At(0.051f, 0.05f), 0.5f);
    EXPECT_FLOAT_EQ(env.At(-1.0f, 1.0f), 0.0f);
}

TEST(Synthesis, SweepsAndBumpsReachTheirEnds) {
    EXPECT_FLOAT_EQ(ExpSweep(100.0f, 400.0f, 0.0f, 1.0f), 100.0f);
    EXPECT_NEAR(ExpSweep(100.0f, 400.0f, 0.5f, 1.0f), 200.0f,
                1e-3f);  // halfway in pitch is the geometric mean
    // Past its duration a sweep holds the end value instead of running on.
    EXPECT_FLOAT_EQ(ExpSweep(100.0f, 400.0f, 2.0f, 1.0f), 400.0f);
    EXPECT_FLOAT_EQ(LinSweep(0.0f, 10.0f, 0.25f, 1.0f), 2.5f);
    EXPECT_FLOAT_EQ(Bump(0.0f, 1.0f, 0.3f), 0.0f);
    // The third argument places the peak, so the rise is shorter than the fall here.
    EXPECT_FLOAT_EQ(Bump(0.3f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Bump(1.0f, 1.0f, 0.3f), 0.0f);
}

TEST(Synthesis, HashNoiseIsRepeatableAndUniform) {
    WhiteNoise a(7), b(7), c(8);
    double sum = 0.0, sumSq = 0.0;
    int differs = 0;
    constexpr int kN = 100000;
    for (int i = 0; i < kN; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Chance matches between two seeds are possible, so the check below asks for 99 percent
        // and not for all.
        differs += x != c.Next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
        sumSq += static_cast<double>(x) * x;
    }
    EXPECT_GT(differs, kN * 0.99);
    // The mean of this many uniform values strays by about 0.002, so 0.01 is a wide margin.
    EXPECT_NEAR(sum / kN, 0.0, 0.01);
    EXPECT_NEAR(sumSq / kN, 1.0 / 3.0, 0.01);  // the variance of a uniform value on [-1, 1]
}

TEST(Synthesis, MixBufferAddsLevelsAndTrims) {
    MixBuffer b(100, 1.0f);
    ASSERT_EQ(b.Size(), 100u);
    const std::vector<float> src(50, 0.5f);
    // 0.8 s at 100 samples a second is index 80, so only 20 of the 50 samples fit, at 0.5 * 2 = 1.
    b.Add(src, 0.8f, 2.0f);  // runs past the end: the rest is dropped
    EXPECT_FLOAT_EQ(b[79], 0.0f);
    EXPECT_FLOAT_EQ(b[80], 1.0f);
    EXPECT_FLOAT_EQ(b[99], 1.0f);
    b.Add(src, 5.0f);  // wholly past the end: nothing happens
    b.Normalize(0.5f);
    EXPECT_FLOAT_EQ(b[90], 0.5f);
    // The last sample is 0.5, above the 0.1 threshold, so there is no quiet tail to cut.
    b.TrimTail(0.1f, 0.0f);
    EXPECT_EQ(b.Size(), 100u);
    MixBuffer quiet(100, 1.0f);
    quiet[10] = 0.3f;
    // Sample 10 is the last above the threshold; 0.05 s more keeps 5 samples after it, so 0 to 15
    // remain.
    quiet.TrimTail(0.1f, 0.05f);
    EXPECT_EQ(quiet.Size(), 16u);
    MixBuffer silent(100, 0.5f);
    silent.Normalize(1.0f);  // stays silent rather than dividing by zero
    EXPECT_FLOAT_EQ(silent[0], 0.0f);
}

TEST(Synthesis, MixBufferClampsWhatItHandsOver) {
    MixBuffer b(100, 0.05f);
    b[0] = 3.0f;
    b[1] = -3.0f;
    const ClipPtr clip = b.ToClip("loud");
    EXPECT_FLOAT_EQ(clip->Samples()[0], 1.0f);
    EXPECT_FLOAT_EQ(clip->Samples()[1], -1.0f);
    EXPECT_FLOAT_EQ(clip->Length(), 0.05f);
}

TEST(Synthesis, DeferredClipRendersOnceForManyThreads) {
    std::atomic<int> renders{0};
    const Clip clip("deferred", 1000, 500, [&] {
        ++renders;
        return std::vector<float>(500, 0.25f);
    });
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);  // known before rendering
    EXPECT_FALSE(clip.IsRendered());
    std::vector<std::thread> threads;
    // All eight threads may ask before the first render is done; the late ones must wait for it,
    // not start their own or see a half-filled clip.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { EXPECT_EQ(clip.Samples().size(), 500u); });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(renders.load(), 1);
    EXPECT_TRUE(clip.IsRendered());
}

TEST(Synthesis, DeferredClipKeepsItsPromisedLength) {
    // Length is announced before rendering, so the samples have to fit it: a render of 100 is
    // padded with silence to 300, and one of 900 is cut.
    const Clip shortRender("short", 1000, 300, [] { return std::vector<float>(100, 0.5f); });
    EXPECT_EQ(shortRender.Samples().size(), 300u);
    EXPECT_FLOAT_EQ(shortRender.Samples()[299], 0.0f);
    const Clip longRender("long", 1000, 300, [] { return std::vector<float>(900, 0.5f); });
    EXPECT_EQ(longRender.Samples().size(), 300u);
}

}  // namespace
}  // namespace audio
