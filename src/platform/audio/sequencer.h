#pragma once
/// A tiny sequencer: songs are written as text (notes, chord symbols, drum
/// grids) on a beat grid, then rendered note by note into one buffer.
///
/// Why text: the tracks are composed by hand, and "Am:4 F:4 C:4 G:4" reads
/// like a lead sheet, where a table of numbers would hide the music.
///
/// Notation, all durations in beats:
///  - melody: "E5:1 D5:0.5 C5:0.5 r:2" (note name, sharp '#' or flat 'b', octave; 'r' rests)
///  - chords: "Am:4 F:2 G7:2"; qualities: major, m, 7, m7, maj7, sus2, sus4, dim, add9
///  - drums: one character per step, 'x' hit, 'X' accent, '.' rest (steps of a given length)
///
/// A song loops: what still rings after its last bar is folded back over its
/// first bar, so the end flows into the start without a gap.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/drum_kit.h"
#include "platform/audio/instrument.h"

namespace audio {

struct NoteEvent {
    float beat = 0.0f;      ///< start, in beats from the song's start
    float beats = 1.0f;     ///< length held, in beats
    float midi = 60.0f;     ///< MIDI note number
    float velocity = 0.8f;  ///< 0..1
};

/// One instrument's line of a song.
struct Track {
    Instrument instrument = Instrument::Pluck;
    float gain = 1.0f;        ///< level in the mix
    float reverbSend = 0.2f;  ///< share sent to the song's reverb, 0..1
    std::vector<NoteEvent> notes;
};

struct DrumEvent {
    float beat = 0.0f;  ///< start, in beats
    Drum drum = Drum::Kick;
    float velocity = 0.8f;  ///< 0..1
};

struct Song {
    std::string name;    ///< clip name
    float bpm = 100.0f;  ///< beats per minute
    int beatsPerBar = 4;
    int bars = 16;  ///< the song's length; the loop point is the end of the last bar
    std::vector<Track> tracks;
    std::vector<DrumEvent> drums;
    float drumGain = 1.0f;  ///< level of the drums in the mix
    float drumReverbSend = 0.1f;
    float reverbSize = 0.7f;  ///< 0..1, as for Reverb
    float reverbDamping = 0.45f;
    float reverbWet = 0.35f;  ///< level of the reverb return
    float peak = 0.8f;        ///< the rendered song is levelled to this peak (0: left at its raw level)

    float BeatSeconds() const { return 60.0f / bpm; }
    float LengthSeconds() const { return static_cast<float>(bars * beatsPerBar) * BeatSeconds(); }
    /// Samples the rendered song will have at `sampleRate`.
    std::size_t FrameCount(int sampleRate) const;
};

/// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 when it cannot be read.
int ParseNote(std::string_view name);
/// Notes of a chord symbol with its root in `octave` (e.g. "Am", octave 3 -> A3 C4 E4); empty when
/// unreadable.
std::vector<int> ChordNotes(std::string_view symbol, int octave);

/// Appends a melody written as "E5:1 D5:0.5 r:1"; returns the beat after its last note.
float AddMelody(Track& track, float startBeat, std::string_view text, float velocity = 0.8f);
/// Appends held chords "Am:4 F:4"; returns the beat after the last chord.
float AddChords(Track& track, float startBeat, std::string_view chords, int octave, float velocity = 0.6f);
/// Appends an arpeggio over the chords: `pattern` indexes the chord's notes
/// (indices past the top climb by octaves), one index per step of `stepBeats`.
float AddArpeggio(Track& track, float startBeat, std::string_view chords, int octave,
                  const std::vector<int>& pattern, float stepBeats, float velocity = 0.6f);
/// Appends a bass line over the chords: per step 'R' root, '5' fifth, 'O' octave up, '3' third, '.' rest.
float AddBassLine(Track& track, float startBeat, std::string_view chords, int octave,
                  std::string_view pattern, float stepBeats, float velocity = 0.8f);
/// Appends a drum grid (see the notation above), repeated `times` from `startBeat`.
void AddDrumGrid(Song& song, float startBeat, Drum drum, std::string_view grid, float stepBeats, int times,
                 float velocity = 0.8f);

/// Renders the whole song, loop-folded, levelled to `song.peak`: FrameCount(sampleRate) samples.
std::vector<float> RenderSong(const Song& song, int sampleRate, std::uint32_t seed);

}  // namespace audio
