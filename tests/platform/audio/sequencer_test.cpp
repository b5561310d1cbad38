// The sequencer reads the songs as they are written and renders them loopable.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/clip_analysis.h"
#include "platform/audio/sequencer.h"

namespace audio {
namespace {

TEST(Sequencer, ReadsNoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    for (const Case c :
         {Case{"A4", 69}, Case{"C4", 60}, Case{"C#4", 61}, Case{"Bb3", 58}, Case{"E2", 40}, Case{"C-1", 0},
          Case{"H4", -1}, Case{"C", -1}, Case{"C4x", -1}, Case{"", -1}, Case{"#4", -1}})
        EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
}

TEST(Sequencer, ReadsChordSymbols) {
    EXPECT_EQ(ChordNotes("Am", 3), (std::vector<int>{57, 60, 64}));
    EXPECT_EQ(ChordNotes("C", 4), (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(ChordNotes("G7", 3), (std::vector<int>{55, 59, 62, 65}));
    EXPECT_EQ(ChordNotes("Bbmaj7", 3), (std::vector<int>{58, 62, 65, 69}));
    EXPECT_EQ(ChordNotes("F#m", 3), (std::vector<int>{54, 57, 61}));
    EXPECT_EQ(ChordNotes("Asus4", 3), (std::vector<int>{57, 62, 64}));
    EXPECT_TRUE(ChordNotes("Xm", 3).empty());
    EXPECT_TRUE(ChordNotes("Cwhatever", 3).empty());
}

TEST(Sequencer, MelodiesAdvanceByTheirDurationsAndSkipBadTokens) {
    Track t;
    const float end = AddMelody(t, 2.0f, "E5:1 r:0.5 D5:0.5 | X9:1 C5:2 D5:oops G4", 0.7f);
    // An unreadable note keeps its beat, so the rest of the tune stays in time; a token
    // without a readable length is dropped whole. G4 has the default length of one beat.
    EXPECT_FLOAT_EQ(end, 2.0f + 1.0f + 0.5f + 0.5f + 1.0f + 2.0f + 1.0f);
    ASSERT_EQ(t.notes.size(), 4u);
    EXPECT_FLOAT_EQ(t.notes[0].beat, 2.0f);
    EXPECT_FLOAT_EQ(t.notes[0].midi, 76.0f);
    EXPECT_FLOAT_EQ(t.notes[1].beat, 3.5f);
    EXPECT_FLOAT_EQ(t.notes[2].midi, 72.0f);
    EXPECT_FLOAT_EQ(t.notes[2].beat, 5.0f);
    EXPECT_FLOAT_EQ(t.notes[3].beat, 7.0f);
    EXPECT_FLOAT_EQ(t.notes[3].midi, 67.0f);
}

TEST(Sequencer, ArpeggiosAndBassFollowTheChords) {
    Track arp;
    const float end = AddArpeggio(arp, 0.0f, "C:2 Am:2", 4, {0, 1, 2, 3}, 0.5f);
    EXPECT_FLOAT_EQ(end, 4.0f);
    ASSERT_EQ(arp.notes.size(), 8u);
    EXPECT_FLOAT_EQ(arp.notes[3].midi, 72.0f);  // index 3 of a triad climbs to the octave
    EXPECT_FLOAT_EQ(arp.notes[4].midi, 69.0f);  // the pattern carries on over the next chord
    Track bass;
    AddBassLine(bass, 0.0f, "G:4", 2, "R.5O", 1.0f);
    ASSERT_EQ(bass.notes.size(), 3u);
    EXPECT_FLOAT_EQ(bass.notes[0].midi, 43.0f);
    EXPECT_FLOAT_EQ(bass.notes[1].midi, 50.0f);
    EXPECT_FLOAT_EQ(bass.notes[2].midi, 55.0f);
}

TEST(Sequencer, DrumGridsRepeat) {
    Song s;
    AddDrumGrid(s, 4.0f, Drum::Kick, "x..X", 0.25f, 3, 0.6f);
    ASSERT_EQ(s.drums.size(), 6u);
    EXPECT_FLOAT_EQ(s.drums[1].beat, 4.75f);
    EXPECT_GT(s.drums[1].velocity, s.drums[0].velocity);  // an accent
    EXPECT_FLOAT_EQ(s.drums[5].beat, 6.75f);
}

TEST(Sequencer, SongIsExactlyItsBarsLongAndItsTailWrapsToTheStart) {
    Song s;
    s.bpm = 120.0f;
    s.bars = 2;  // 4 seconds
    Track bell;
    bell.instrument = Instrument::Bell;
    bell.reverbSend = 0.0f;
    bell.notes.push_back({7.5f, 0.5f, 72.0f, 0.9f});  // struck on the last half beat: it rings past the end
    s.tracks.push_back(bell);
    s.reverbWet = 0.0f;
    const int rate = 8000;
    const std::vector<float> out = RenderSong(s, rate, 1);
    ASSERT_EQ(out.size(), s.FrameCount(rate));
    EXPECT_EQ(out.size(), 32000u);
    // The first half second holds nothing but the bell's ringing tail: the loop does not drop it.
    const ClipStats head = Analyze(std::span(out).first(rate / 2), rate);
    EXPECT_GT(head.rms, 0.01f);
    // Once the bell has died away (its note ends 2.75 s after the strike) the loop is silent.
    const ClipStats later = Analyze(std::span(out).subspan(rate * 11 / 4, rate / 2), rate);
    EXPECT_LT(later.rms, 1e-4f);
    EXPECT_LE(Analyze(out, rate).peak, s.peak + 1e-6f);
}

}  // namespace
}  // namespace audio
