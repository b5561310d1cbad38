/*
 * Writes five songs as data: chord texts, melody texts and drum grids, all placed by beat from the
 * start of the song. Each song function first walks its sections in order to lay down the
 * accompaniment, then pins melodies to fixed bars, moves the finished tracks into the song and
 * adds drums to the song itself. The section lengths, the melody starts and the bar count are
 * written separately and must agree. Each progression ends on the dominant of its key, so the jump
 * from the last bar to the first sounds like a resolution.
 */
#include "platform/audio/music_tracks.h"

namespace audio {
namespace {

constexpr float kBar = 4.0f;  // beats in a bar: every track is in 4/4

// Sets only the instrument, level and reverb share; everything else in the track keeps its default
// until notes are added.
Track MakeTrack(Instrument instrument, float gain, float reverbSend) {
    Track t;
    t.instrument = instrument;
    t.gain = gain;
    t.reverbSend = reverbSend;
    return t;
}

// A calm, warm C major: harp arpeggios, a flute tune, soft pad and bass, a shaker in the body of the song.
Song Hearth() {
    Song s;
    s.name = "music_0";
    s.bpm = 84.0f;
    // Must match the sections below: 4 + 8 + 8 + 4 bars. At 84 beats a minute these 96 beats last
    // about 68.6 seconds.
    s.bars = 24;
    s.reverbSize = 0.8f;
    s.reverbWet = 0.45f;
    const char* intro = "C:4 Am:4 F:4 G:4";
    const char* partA = "C:4 Am:4 F:4 G:4 C:4 Am:4 F:4 G:4";
    const char* partB = "F:4 G:4 Em:4 Am:4 F:4 G:4 C:4 C:4";
    const char* outro = "C:4 Am:4 F:4 G:4";
    Track harp = MakeTrack(Instrument::Pluck, 0.9f, 0.35f);
    Track pad = MakeTrack(Instrument::Pad, 0.35f, 0.5f);
    Track bass = MakeTrack(Instrument::Bass, 0.45f, 0.1f);
    // Indices into the chord's notes, one for each half beat, so eight of them fill a bar. A plain
    // triad has only indices 0 to 2, so 3 and 4 rely on AddArpeggio accepting indices past the
    // chord's size.
    const std::vector<int> rolling{0, 1, 2, 3, 4, 3, 2, 1};
    float beat = 0.0f;
    for (const char* section : {intro, partA, partB, outro}) {
        AddArpeggio(harp, beat, section, 3, rolling, 0.5f, 0.55f);
        AddChords(pad, beat, section, 4, 0.5f);
        // The bass comes last because its return value moves beat on to the next section. The harp
        // and pad must read the old value first, or they would start a section late. After the
        // four-bar intro beat is 16, which is where the flute enters.
        beat = AddBassLine(bass, beat, section, 2, "R.5.", 1.0f, 0.6f);
    }
    Track flute = MakeTrack(Instrument::Flute, 0.7f, 0.3f);
    const float a = 4 * kBar;
    AddMelody(flute, a,
              "E5:1.5 D5:0.5 C5:1 G4:1 | A4:1 C5:1 E5:1.5 D5:0.5 | C5:1.5 A4:0.5 F4:1 A4:1 | G4:2 B4:1 D5:1 |"
              "E5:1.5 F5:0.5 G5:1 E5:1 | A5:1.5 G5:0.5 E5:1 C5:1 | D5:1 C5:1 A4:1 C5:1 | D5:3 r:1",
              0.75f);
    const float b = 12 * kBar;
    AddMelody(flute, b,
              "A5:1 G5:1 F5:1 E5:1 | D5:1.5 E5:0.5 F5:1 D5:1 | G5:1 E5:1 B4:1 E5:1 | E5:1.5 D5:0.5 C5:2 |"
              "A4:1 C5:1 F5:1.5 E5:0.5 | D5:1 B4:1 G4:1 D5:1 | C5:4 | r:4",
              0.75f);
    // Bells answer the flute in the second half of each phrase.
    Track bells = MakeTrack(Instrument::Bell, 0.35f, 0.5f);
    AddMelody(bells, a + 4 * kBar, "r:2 G5:1 E5:1 | r:2 C6:1 A5:1 | r:2 F5:1 A5:1 | B5:2 r:2", 0.55f);
    // The flute holds C5 through bar 18, counting from 0, and rests in bar 19. The bells therefore
    // wait four beats and then fill the gap.
    AddMelody(bells, b + 6 * kBar, "r:4 | G5:1 E5:1 C5:1 G4:1", 0.55f);
    // The flute has ended by bar 20, so the bells carry the outro alone.
    AddMelody(bells, 20 * kBar, "E6:2 D6:2 | C6:2 A5:2 | A5:2 F5:2 | G5:2 B5:2", 0.45f);
    // Moving empties the local tracks, so every note must be in place before this loop. The drums
    // can follow because they are written to the song, not to a track.
    for (Track* t : {&harp, &pad, &bass, &flute, &bells}) s.tracks.push_back(std::move(*t));
    // Eight half-beat steps make one bar, so 16 rounds run from bar 4 to bar 20 and leave the
    // intro and outro without the shaker.
    AddDrumGrid(s, a, Drum::Shaker, ".x.x.x.x", 0.5f, 16, 0.3f);
    s.drumGain = 1.0f;
    return s;
}

// Bright, bouncy G major: an oom-pah pluck, a music box tune, a flute bridge, hand percussion.
Song LanternMarket() {
    Song s;
    s.name = "music_1";
    s.bpm = 104.0f;
    s.bars = 28;
    s.reverbSize = 0.6f;
    s.reverbWet = 0.35f;
    const char* intro = "G:4 C:4 G:4 D:4";
    const char* partA = "G:4 Em:4 C:4 D:4 G:4 Em:4 C:4 D:4";
    const char* partB = "Am:4 D:4 G:4 Em:4 C:4 D:4 G:4 G:4";
    Track oom = MakeTrack(Instrument::Pluck, 0.9f, 0.2f);
    Track pah = MakeTrack(Instrument::Pluck, 0.9f, 0.25f);
    Track bass = MakeTrack(Instrument::Bass, 0.5f, 0.05f);
    // The -1 slots fall on the beats and the chord indices halfway between them, at 0.5, 1.5, 2.5
    // and 3.5. They interlock with the oom track, which plays on beats 0 and 2.
    const std::vector<int> offbeats{-1, 1, -1, 2, -1, 1, -1, 2};
    float beat = 0.0f;
    for (const char* section : {intro, partA, partB, partA}) {
        // The returned beat is ignored here because the two calls below still need this section's
        // start.
        AddBassLine(oom, beat, section, 3, "R.5.", 1.0f, 0.7f);
        AddArpeggio(pah, beat, section, 4, offbeats, 0.5f, 0.55f);
        beat = AddBassLine(bass, beat, section, 2, "R..5R.5.", 0.5f, 0.55f);
    }
    Track box = MakeTrack(Instrument::MusicBox, 0.55f, 0.35f);
    const char* tune =
        "B5:0.5 D6:0.5 B5:0.5 G5:0.5 A5:1 B5:1 | G5:0.5 A5:0.5 G5:0.5 E5:0.5 G5:2 |"
        "E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 | F#5:1 A5:1 D5:2 |"
        "B5:0.5 D6:0.5 B5:0.5 G5:0.5 A5:1 B5:1 | C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:2 |"
        "E5:0.5 F#5:0.5 G5:1 A5:1 C6:1 | B5:1 A5:1 G5:2";
    AddMelody(box, 4 * kBar, tune, 0.75f);
    // The tune returns at bar 20, where the loop above plays partA a second time, so the same
    // notes meet the same chords.
    AddMelody(box, 20 * kBar, tune, 0.75f);
    Track flute = MakeTrack(Instrument::Flute, 0.65f, 0.3f);
    AddMelody(flute, 12 * kBar,
              "E5:1 C5:1 A4:1 C5:1 | D5:1.5 E5:0.5 F#5:2 | G5:1 F#5:0.5 E5:0.5 D5:1 B4:1 | E5:3 r:1 |"
              "E5:1 G5:1 C5:1 E5:1 | F#5:1 A5:1 D5:1 F#5:1 | G5:2 D5:1 B4:1 | G4:2 r:2",
              0.7f);
    // The flute returns a third below the music box in the last section.
    AddMelody(flute, 20 * kBar,
              "G5:2 F#5:2 | E5:2 B4:2 | C5:2 E5:2 | D5:4 | G5:2 F#5:2 | E5:2 G5:2 | C5:2 E5:2 | D5:2 B4:2",
              0.5f);
    for (Track* t : {&oom, &pah, &bass, &box, &flute}) s.tracks.push_back(std::move(*t));
    // All three grids enter after the intro and last 24 bars, up to the song's end at bar 28. The
    // tom takes beats 0 and 3, the low tom beat 2.
    AddDrumGrid(s, 4 * kBar, Drum::Shaker, "xXxXxXxX", 0.5f, 24, 0.3f);
    AddDrumGrid(s, 4 * kBar, Drum::Tom, "x.....x.", 0.5f, 24, 0.25f);
    AddDrumGrid(s, 4 * kBar, Drum::LowTom, "....x...", 0.5f, 24, 0.22f);
    s.drumGain = 0.6f;
    return s;
}

// A quiet, mysterious D minor: electric piano and bells over a deep pad, no drums.
Song OldLibrary() {
    Song s;
    s.name = "music_2";
    s.bpm = 72.0f;
    s.bars = 20;
    s.reverbSize = 0.9f;
    s.reverbWet = 0.5f;
    s.reverbDamping = 0.5f;
    const char* intro = "Dm7:4 Bbmaj7:4 Gm7:4 Asus4:4";
    // The last bar is split so that the suspended D of Asus4 falls to the C sharp of A. The bell
    // holds A5 there, a note both chords share.
    const char* partA = "Dm7:4 Gm7:4 Bbmaj7:4 A:4 Dm7:4 Gm7:4 Bbmaj7:4 Asus4:2 A:2";
    const char* partB = "Bbmaj7:4 C:4 Am7:4 Dm7:4 Gm7:4 C:4 Fmaj7:4 A:4";
    Track keys = MakeTrack(Instrument::EPiano, 0.55f, 0.4f);
    Track pad = MakeTrack(Instrument::Pad, 0.4f, 0.6f);
    Track bass = MakeTrack(Instrument::Bass, 0.4f, 0.15f);
    Track harp = MakeTrack(Instrument::Pluck, 0.7f, 0.5f);
    const std::vector<int> broken{0, 2, 1, 3};
    const std::vector<int> ripple{0, 1, 2, 3, 4, 5, 4, 3};
    float beat = 0.0f;
    // Three sections of 4, 8 and 8 bars make up the 20 bars, and there is no outro. The closing A
    // of partB leads straight back to the opening Dm7.
    for (const char* section : {intro, partA, partB}) {
        AddArpeggio(keys, beat, section, 4, broken, 1.0f, 0.5f);
        AddChords(pad, beat, section, 3, 0.45f);
        AddArpeggio(harp, beat, section, 4, ripple, 0.5f, 0.3f);
        beat = AddBassLine(bass, beat, section, 2, "R..R", 1.0f, 0.55f);
    }
    Track bell = MakeTrack(Instrument::Bell, 0.55f, 0.55f);
    AddMelody(bell, 4 * kBar,
              "A5:2 F5:1 E5:1 | D5:2 Bb4:1 D5:1 | F5:1.5 E5:0.5 D5:1 F5:1 | E5:3 C#5:1 |"
              "A5:1 C6:1 A5:1 F5:1 | G5:2 F5:1 D5:1 | D5:1 F5:1 A5:1 G5:1 | A5:3 r:1",
              0.7f);
    Track flute = MakeTrack(Instrument::Flute, 0.6f, 0.4f);
    AddMelody(flute, 12 * kBar,
              "D5:2 F5:2 | E5:2 G5:1 E5:1 | C5:2 E5:1 G5:1 | F5:3 r:1 |"
              "Bb5:2 A5:1 G5:1 | G5:2 E5:1 C5:1 | A5:1.5 G5:0.5 F5:1 E5:1 | E5:2 C#5:2",
              0.65f);
    for (Track* t : {&keys, &pad, &bass, &harp, &bell, &flute}) s.tracks.push_back(std::move(*t));
    return s;
}

// Driving A minor at 140: string ostinato, pulsing bass, a horn tune, kit drums.
Song IntoTheDeep() {
    Song s;
    s.name = "musicBattle_0";
    s.bpm = 140.0f;
    s.bars = 32;
    s.reverbSize = 0.6f;
    s.reverbWet = 0.25f;
    s.drumGain = 0.45f;
    s.drumReverbSend = 0.08f;
    const char* intro = "Am:4 Am:4 F:4 G:4";
    const char* partA = "Am:4 F:4 G:4 Em:4 Am:4 F:4 G:4 E:4";
    const char* partB = "F:4 G:4 Am:4 Am:4 F:4 G:4 E:4 E:4";
    const char* outro = "Am:4 F:4 G:4 E:4";
    Track ostinato = MakeTrack(Instrument::Strings, 0.5f, 0.2f);
    Track bass = MakeTrack(Instrument::Bass, 0.45f, 0.0f);
    Track pad = MakeTrack(Instrument::Pad, 0.25f, 0.3f);
    const std::vector<int> drive{0, 2, 1, 2, 0, 2, 1, 2};
    float beat = 0.0f;
    // The form fixes every bar number below: intro at 0, partA at 4, partB at 12, partA again at
    // 20 and outro at 28. Changing a section's length means moving the melodies and drums after it
    // too.
    for (const char* section : {intro, partA, partB, partA, outro}) {
        AddArpeggio(ostinato, beat, section, 4, drive, 0.5f, 0.6f);
        AddChords(pad, beat, section, 3, 0.45f);
        beat = AddBassLine(bass, beat, section, 2, "RRRRRR5O", 0.5f, 0.75f);
    }
    Track horn = MakeTrack(Instrument::Brass, 0.8f, 0.25f);
    // Written over partA's chords and so used only at bars 4 and 20. A change here also alters the
    // string doubling in the last part.
    const char* tune =
        "A4:1.5 C5:0.5 E5:1 A5:1 | G5:1 F5:1 E5:1 C5:1 | D5:1.5 E5:0.5 D5:1 B4:1 | E5:4 |"
        "A4:1.5 C5:0.5 E5:1 A5:1 | C6:1 B5:1 A5:1 F5:1 | G5:1.5 F5:0.5 E5:1 D5:1 | E5:2 G#5:2";
    AddMelody(horn, 4 * kBar, tune, 0.8f);
    AddMelody(horn, 20 * kBar, tune, 0.85f);
    Track high = MakeTrack(Instrument::Strings, 0.6f, 0.3f);
    AddMelody(
        high, 12 * kBar,
        "C6:2 A5:2 | B5:2 G5:2 | A5:1 G5:1 E5:1 C5:1 | E5:4 | F5:1 A5:1 C6:1 A5:1 | G5:1 B5:1 D6:1 B5:1 |"
        "G#5:2 B5:2 | E5:2 r:2",
        0.7f);
    AddMelody(high, 20 * kBar, tune, 0.45f);  // strings double the horn in the last part: a fuller return
    for (Track* t : {&ostinato, &bass, &pad, &horn, &high}) s.tracks.push_back(std::move(*t));
    // Drums on a sixteenth grid.
    const float q = 0.25f;
    AddDrumGrid(s, 0.0f, Drum::Kick, "x.......x.......", q, 4, 0.8f);
    AddDrumGrid(s, 0.0f, Drum::HatClosed, "x.x.x.x.x.x.x.x.", q, 4, 0.4f);
    // Both partA sections share one beat: kick on 0, 2 and 2.5, snare on 1 and 3. Eight rounds of
    // 16 quarter-beat steps fill exactly eight bars.
    for (float start : {4 * kBar, 20 * kBar}) {
        AddDrumGrid(s, start, Drum::Kick, "x.......x.x.....", q, 8, 0.85f);
        AddDrumGrid(s, start, Drum::Snare, "....x.......x...", q, 8, 0.7f);
        AddDrumGrid(s, start, Drum::HatClosed, "x.x.x.x.x.x.x.xx", q, 8, 0.4f);
        AddDrumGrid(s, start, Drum::Crash, "x", q, 1, 0.6f);
    }
    // In partB the toms replace the snare, with the high tom on beats 1, 3 and 3.5 and the low tom
    // on 0.5 and 2.5.
    AddDrumGrid(s, 12 * kBar, Drum::Kick, "x.....x...x.....", q, 8, 0.85f);
    AddDrumGrid(s, 12 * kBar, Drum::Tom, "....x.......x.x.", q, 8, 0.6f);
    AddDrumGrid(s, 12 * kBar, Drum::LowTom, "..x.......x.....", q, 8, 0.6f);
    AddDrumGrid(s, 12 * kBar, Drum::HatOpen, "x.......x.......", q, 8, 0.3f);
    AddDrumGrid(s, 12 * kBar, Drum::Crash, "x", q, 1, 0.6f);
    AddDrumGrid(s, 28 * kBar, Drum::Kick, "x.......x.x.....", q, 4, 0.8f);
    // Three rounds, not four, because the fill below takes over the snare in bar 31. A fourth
    // would double its hits on beats 1 and 3.
    AddDrumGrid(s, 28 * kBar, Drum::Snare, "....x.......x...", q, 3, 0.65f);
    AddDrumGrid(s, 31 * kBar, Drum::Snare, "....x...x.x.xxxx", q, 1,
                0.6f);  // the fill that throws back to the top
    AddDrumGrid(s, 28 * kBar, Drum::HatClosed, "x.x.x.x.x.x.x.x.", q, 4, 0.4f);
    return s;
}

// E minor at 150 with a tribal beat: taiko and toms, a plucked riff, horn and string tunes.
Song GoblinWarband() {
    Song s;
    s.name = "musicBattle_1";
    s.bpm = 150.0f;
    s.bars = 32;
    s.reverbSize = 0.55f;
    s.reverbWet = 0.25f;
    s.drumGain = 0.32f;
    s.drumReverbSend = 0.12f;
    const char* intro = "Em:4 Em:4 Em:4 B:4";
    const char* partA = "Em:4 C:4 D:4 B:4 Em:4 G:4 Am:4 B:4";
    const char* partB = "C:4 D:4 Em:4 Em:4 C:4 D:4 B:4 B:4";
    const char* outro = "Em:4 C:4 D:4 B:4";
    Track riff = MakeTrack(Instrument::Pluck, 0.75f, 0.15f);
    Track bass = MakeTrack(Instrument::Bass, 0.45f, 0.0f);
    Track low = MakeTrack(Instrument::Strings, 0.35f, 0.2f);
    const std::vector<int> gallop{0, 0, 1, 0, 2, 0, 1, 3};
    float beat = 0.0f;
    for (const char* section : {intro, partA, partB, partA, outro}) {
        AddArpeggio(riff, beat, section, 3, gallop, 0.5f, 0.7f);
        AddChords(low, beat, section, 3, 0.4f);
        // The pattern is silent at beats 0.5 and 2. The taiko strikes on beat 2, so the drum fills
        // the hole the bass leaves.
        beat = AddBassLine(bass, beat, section, 2, "R.RR.RR5", 0.5f, 0.8f);
    }
    Track horn = MakeTrack(Instrument::Brass, 0.8f, 0.25f);
    const char* tune =
        "E5:0.5 E5:0.5 G5:1 F#5:0.5 E5:0.5 B4:1 | C5:1 E5:1 G5:1.5 E5:0.5 | F#5:1 A5:1 F#5:0.5 E5:0.5 D5:1 |"
        "D#5:2 B4:2 | E5:0.5 E5:0.5 G5:1 B5:1 A5:0.5 G5:0.5 | B5:1 D6:1 B5:1 G5:1 |"
        "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | F#5:2 D#5:2";
    AddMelody(horn, 4 * kBar, tune, 0.8f);
    AddMelody(horn, 20 * kBar, tune, 0.85f);
    Track strings = MakeTrack(Instrument::Strings, 0.65f, 0.3f);
    AddMelody(strings, 12 * kBar,
              "G5:2 E5:2 | F#5:2 A5:2 | B5:3 A5:0.5 G5:0.5 | E5:4 | C6:2 B5:1 A5:1 | A5:2 F#5:1 D5:1 |"
              "D#5:2 F#5:2 | B5:4",
              0.75f);
    for (Track* t : {&riff, &bass, &low, &horn, &strings}) s.tracks.push_back(std::move(*t));
    const float q = 0.25f;
    // The taiko is the one drum that runs through all 32 bars, striking on beats 0, 1.5 and 2.
    AddDrumGrid(s, 0.0f, Drum::Taiko, "x.....x.x.......", q, 32, 0.85f);
    // The toms and hats play 24 bars, from bar 4 up to bar 28, so the first three outro bars fall
    // back to the taiko alone.
    AddDrumGrid(s, 4 * kBar, Drum::Tom, "....x.......x.x.", q, 24, 0.55f);
    AddDrumGrid(s, 4 * kBar, Drum::LowTom, "..x.......x.....", q, 24, 0.55f);
    AddDrumGrid(s, 4 * kBar, Drum::HatClosed, "x.x.x.x.x.x.x.x.", q, 24, 0.35f);
    AddDrumGrid(s, 12 * kBar, Drum::Snare, "....x.......x...", q, 8, 0.6f);
    for (float start : {4 * kBar, 12 * kBar, 20 * kBar}) AddDrumGrid(s, start, Drum::Crash, "x", q, 1, 0.55f);
    // The same fill leads out of the intro and back to the top of the loop. It uses only the
    // second half of the bar, and the regular tom grid is silent in both bars, so no hits are
    // doubled.
    AddDrumGrid(s, 3 * kBar, Drum::Tom, "........x.x.xxxx", q, 1, 0.6f);
    AddDrumGrid(s, 31 * kBar, Drum::Tom, "........x.x.xxxx", q, 1, 0.6f);
    return s;
}

}  // namespace

// The songs are built anew on each call, in the order of their numbered names.
std::vector<Song> GeneralSongs() {
    return {Hearth(), LanternMarket(), OldLibrary()};
}

std::vector<Song> BattleSongs() {
    return {IntoTheDeep(), GoblinWarband()};
}

}  // namespace audio
