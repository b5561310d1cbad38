// The game's clips: every family is there with its count, every clip is
// audible, clean and the length its use allows, and everything is repeatable.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "platform/audio/clip_analysis.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_names.h"

namespace audio {
namespace {

constexpr float kMaxEffectSeconds = 3.0f;
constexpr float kMinMusicSeconds = 30.0f;
constexpr float kMaxMusicSeconds = 90.0f;

bool IsMusic(const Clip& clip) {
    return clip.name.rfind(clips::kMusic, 0) == 0;  // "music_n" and "musicBattle_n"
}

TEST(ClipLibrary, HoldsEveryFamilyWithItsCount) {
    const ClipLibrary& library = ClipLibrary::Get();
    std::size_t total = 0;
    for (const clips::FamilyInfo& f : clips::kFamilies) {
        const std::vector<ClipPtr>& members = library.Family(f.name);
        ASSERT_EQ(static_cast<int>(members.size()), f.count) << f.name;
        total += members.size();
        for (int i = 0; i < f.count; ++i) {
            const ClipPtr& clip = members[static_cast<std::size_t>(i)];
            const std::string expected =
                f.count == 1 ? std::string(f.name) : std::string(f.name) + "_" + std::to_string(i);
            EXPECT_EQ(clip->name, expected);
            EXPECT_EQ(library.Find(expected), clip);
        }
        EXPECT_EQ(library.Single(f.name), members.front());
    }
    EXPECT_EQ(library.All().size(), total);
    // The skills and enemies play "Spells" entries 0 to 12; the sound manager picks
    // from at least three hub tracks and two battle tracks.
    EXPECT_GE(library.Family(clips::kSpells).size(), 13u);
    EXPECT_GE(library.Family(clips::kMusic).size(), 3u);
    EXPECT_GE(library.Family(clips::kMusicBattle).size(), 2u);
    EXPECT_EQ(&ClipLibrary::Get(), &library);
}

TEST(ClipLibrary, UnknownNamesGiveNothing) {
    const ClipLibrary& library = ClipLibrary::Get();
    EXPECT_EQ(library.Find("noSuchClip"), nullptr);
    EXPECT_EQ(library.Find("BowShot_99"), nullptr);
    EXPECT_TRUE(library.Family("noSuchFamily").empty());
    EXPECT_EQ(library.Single("noSuchFamily"), nullptr);
}

TEST(ClipLibrary, EffectsAreReadyAudibleCleanAndShort) {
    for (const ClipPtr& clip : ClipLibrary::Get().All()) {
        if (IsMusic(*clip)) continue;
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(clip->IsRendered());  // effects never wait for a render when first played
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), kMaxEffectSeconds);
        const std::vector<float>& s = clip->Samples();
        bool finite = true;
        for (float x : s) finite = finite && std::isfinite(x) && x >= -1.0f && x <= 1.0f;
        EXPECT_TRUE(finite);
        const ClipStats st = Analyze(*clip);
        EXPECT_GT(st.peak, 0.3f);
        EXPECT_GT(st.activeRms, 0.02f);
        EXPECT_LE(st.longestClipRun, 2);
        EXPECT_LT(std::fabs(st.dcOffset), 0.02f);
        // No click where the sound starts: the first samples rise from silence.
        EXPECT_LT(std::fabs(s.front()), 0.01f);
    }
}

TEST(ClipLibrary, EveryClipIsItsOwnSound) {
    // A family whose variants are copies, or two skills sharing a sound, is a wiring mistake.
    std::set<std::vector<float>> seen;
    for (const ClipPtr& clip : ClipLibrary::Get().All()) {
        if (IsMusic(*clip)) continue;
        EXPECT_TRUE(seen.insert(clip->Samples()).second) << clip->name << " duplicates another clip";
    }
}

TEST(ClipLibrary, FootstepsLoopWithoutAClick) {
    const ClipPtr move = ClipLibrary::Get().Single(clips::kMove);
    const ClipStats st = Analyze(*move);
    EXPECT_NEAR(st.seconds, 1.2f, 1e-3f);
    EXPECT_LT(st.loopSeamJump, 0.01f);
}

TEST(ClipLibrary, SoundsHaveTheCharacterOfWhatTheyAre) {
    // Cheap ears: brightness (spectral centroid) and noisiness separate the
    // clinks, clicks and whooshes from the thuds, roars and booms.
    const ClipLibrary& library = ClipLibrary::Get();
    auto centroid = [&](std::string_view name) { return Analyze(*library.Find(name)).centroidHz; };
    struct Pair {
        const char* bright;
        const char* dark;
    };
    for (const Pair p : {Pair{"coinDrop_0", "monstrHit_0"}, Pair{"selectMenu", "Boss_1"},
                         Pair{"SwordShot_0", "monstrSwoosh_0"}, Pair{"OpenMap_0", "breakItem_0"},
                         Pair{"Spells_5", "Spells_0"}, Pair{"BowMiss_1", "BowMiss_0"}})
        EXPECT_GT(centroid(p.bright), 1.5f * centroid(p.dark)) << p.bright << " vs " << p.dark;
    EXPECT_GT(centroid("coinDrop_1"), 2000.0f);  // metal rings high
    EXPECT_LT(centroid("Boss_0"), 800.0f);       // a big throat is low
    EXPECT_LT(centroid("move"), 600.0f);         // footfalls are thuds
}

TEST(ClipLibrary, MusicIsDeferredUntilHeard) {
    const ClipLibrary library;  // a fresh one: nothing has asked for the music yet
    int tracks = 0;
    for (const ClipPtr& clip : library.All()) {
        if (!IsMusic(*clip)) continue;
        ++tracks;
        EXPECT_FALSE(clip->IsRendered()) << clip->name;
        EXPECT_GE(clip->Length(), kMinMusicSeconds) << clip->name;
        EXPECT_LE(clip->Length(), kMaxMusicSeconds) << clip->name;
        EXPECT_EQ(clip->sampleRate, 22050);
    }
    EXPECT_EQ(tracks, 5);
}

TEST(ClipLibrary, EffectsAreTheSameEveryTime) {
    const ClipLibrary a;
    const ClipLibrary b;
    ASSERT_EQ(a.All().size(), b.All().size());
    for (std::size_t i = 0; i < a.All().size(); ++i) {
        const Clip& x = *a.All()[i];
        const Clip& y = *b.All()[i];
        EXPECT_EQ(x.name, y.name);
        ASSERT_EQ(x.FrameCount(), y.FrameCount()) << x.name;
        if (IsMusic(x)) continue;  // rendered and compared one by one below
        EXPECT_EQ(std::memcmp(x.Samples().data(), y.Samples().data(), x.FrameCount() * sizeof(float)), 0)
            << x.name;
    }
}

// Each track renders in its own test process: they are the slow part of the suite.
class MusicTrack : public testing::TestWithParam<const char*> {};

TEST_P(MusicTrack, IsPleasantlyLevelledContinuousAndLoops) {
    const ClipPtr track = ClipLibrary::Get().Find(GetParam());
    ASSERT_NE(track, nullptr);
    const std::vector<float>& s = track->Samples();
    ASSERT_EQ(s.size(), track->FrameCount());
    const ClipStats st = Analyze(*track);
    EXPECT_GT(st.peak, 0.5f);
    EXPECT_LE(st.peak, 1.0f);
    EXPECT_GT(st.rms, 0.05f);
    EXPECT_EQ(st.longestClipRun, 0);
    EXPECT_LT(std::fabs(st.dcOffset), 0.01f);
    EXPECT_GT(st.centroidHz, 100.0f);
    EXPECT_LT(st.centroidHz, 3000.0f);
    // Music never drops out: no half second anywhere is near-silent...
    const std::size_t window = static_cast<std::size_t>(track->sampleRate) / 2;
    for (std::size_t start = 0; start + window <= s.size(); start += window) {
        const ClipStats w = Analyze(std::span(s).subspan(start, window), track->sampleRate);
        EXPECT_GT(w.rms, 0.01f) << "quiet at " << static_cast<float>(start) / track->sampleRate << " s";
    }
    // ...and the end runs into the start the way one sample runs into the next.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(st.loopSeamJump, largestStep);
    EXPECT_LT(st.loopSeamJump, 0.1f);
}

TEST_P(MusicTrack, RendersTheSameEveryTime) {
    const ClipLibrary other;
    const ClipPtr a = ClipLibrary::Get().Find(GetParam());
    const ClipPtr b = other.Find(GetParam());
    ASSERT_EQ(a->FrameCount(), b->FrameCount());
    EXPECT_EQ(std::memcmp(a->Samples().data(), b->Samples().data(), a->FrameCount() * sizeof(float)), 0);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, MusicTrack,
                         testing::Values("music_0", "music_1", "music_2", "musicBattle_0", "musicBattle_1"));

}  // namespace
}  // namespace audio
