/*
 * Turns written notation into timed events and renders them into one loopable buffer. The melody,
 * chord, arpeggio and bass writers share a scheme: cut the text into tokens, split off each
 * length, append notes at a running beat and return that beat so the next section can start there.
 * Events stay in beats until RenderSong multiplies them by the song's beat length. It then mixes
 * tracks and drums into a dry buffer and a reverb send, adds the reverb return, folds the tail and
 * sets the level, in that order.
 */
#include "platform/audio/sequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/audio/mix_buffer.h"
#include "platform/audio/noise.h"
#include "platform/audio/reverb.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

constexpr float kLoopTailSeconds = 4.0f;  // long enough for the reverb and the bells to die away

// The tokens are views into `text`, so they are good only while the caller's text lives. A '|'
// separates like a space, so bar lines can be drawn without affecting the timing.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Splits "name:beats"; beats default to 1 when absent.
bool SplitToken(std::string_view token, std::string_view& name, float& beats) {
    const std::size_t colon = token.find(':');
    name = token.substr(0, colon);
    beats = 1.0f;
    if (colon == std::string_view::npos) return !name.empty();
    const std::string_view num = token.substr(colon + 1);
    const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), beats);
    // The number has to use up the whole suffix and be above zero, so "E5:", "E5:1x" and "E5:0"
    // are all refused.
    return ec == std::errc() && ptr == num.data() + num.size() && beats > 0.0f && !name.empty();
}

int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// A root of -1 marks a symbol that could not be read. Intervals are semitones above the root and
// may pass an octave, as 14 does for a ninth.
struct ParsedChord {
    int root = -1;  // pitch class
    std::vector<int> intervals;
};

ParsedChord ParseChord(std::string_view symbol) {
    ParsedChord c;
    if (symbol.empty()) return c;
    int pc = PitchClass(symbol[0]);
    if (pc < 0) return c;
    std::size_t i = 1;
    if (i < symbol.size() && symbol[i] == '#') {
        ++pc;
        ++i;
    } else if (i < symbol.size() && symbol[i] == 'b') {
        --pc;
        ++i;
    }
    const std::string_view q = symbol.substr(i);
    if (q.empty())
        c.intervals = {0, 4, 7};
    else if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "sus2")
        c.intervals = {0, 2, 7};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else if (q == "dim")
        c.intervals = {0, 3, 6};
    else if (q == "add9")
        c.intervals = {0, 4, 7, 14};
    else if (q == "madd9")
        c.intervals = {0, 3, 7, 14};
    else
        return c;
    // Set last, so an unknown quality returns with the root still -1. The wrap keeps accidentals
    // in range: Cb gives -1 + 12 = 11, B# gives 24 % 12 = 0.
    c.root = (pc + 12) % 12;
    return c;
}

// For the notes 57 60 64, index 4 is 60 raised by one octave, 72. It needs a non-empty chord and
// an index of zero or more; AddArpeggio checks both first.
int NoteOfChord(const std::vector<int>& notes, int index) {
    const int n = static_cast<int>(notes.size());
    return notes[static_cast<std::size_t>(index % n)] + 12 * (index / n);
}

}  // namespace

std::size_t Song::FrameCount(int sampleRate) const {
    return static_cast<std::size_t>(std::llround(static_cast<double>(LengthSeconds()) * sampleRate));
}

int ParseNote(std::string_view name) {
    if (name.size() < 2) return -1;
    int pc = PitchClass(name[0]);
    if (pc < 0) return -1;
    std::size_t i = 1;
    if (name[i] == '#') {
        ++pc;
        ++i;
    } else if (name[i] == 'b') {
        --pc;
        ++i;
    }
    int octave = 0;
    const auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || ptr != name.data() + name.size() || i == name.size()) return -1;
    // Octave -1 starts at 0, so "F#3" gives (3 + 1) * 12 + 6 = 54.
    return (octave + 1) * 12 + pc;
}

std::vector<int> ChordNotes(std::string_view symbol, int octave) {
    const ParsedChord c = ParseChord(symbol);
    std::vector<int> notes;
    if (c.root < 0) return notes;
    for (int iv : c.intervals) notes.push_back((octave + 1) * 12 + c.root + iv);
    return notes;
}

float AddMelody(Track& track, float startBeat, std::string_view text, float velocity) {
    float beat = startBeat;
    for (std::string_view token : Tokens(text)) {
        std::string_view name;
        float beats = 0.0f;
        if (!SplitToken(token, name, beats)) {
            engine::Log::Warning("audio: unreadable melody token '{}'", token);
            continue;
        }
        if (name != "r") {
            const int midi = ParseNote(name);
            if (midi < 0)
                engine::Log::Warning("audio: unreadable note '{}'", name);
            else
                track.notes.push_back({beat, beats * 0.95f, static_cast<float>(midi), velocity});
        }
        // Rests and unreadable notes still take their beats, so what follows stays in time.
        beat += beats;
    }
    return beat;
}

float AddChords(Track& track, float startBeat, std::string_view chords, int octave, float velocity) {
    float beat = startBeat;
    for (std::string_view token : Tokens(chords)) {
        std::string_view name;
        float beats = 0.0f;
        if (!SplitToken(token, name, beats)) continue;
        for (int midi : ChordNotes(name, octave))
            track.notes.push_back({beat, beats * 0.98f, static_cast<float>(midi), velocity});
        beat += beats;
    }
    return beat;
}

float AddArpeggio(Track& track, float startBeat, std::string_view chords, int octave,
                  const std::vector<int>& pattern, float stepBeats, float velocity) {
    float beat = startBeat;
    // Not reset per chord: with a three-entry pattern and four steps per chord, the second chord
    // begins at step 4, which is pattern entry 1.
    std::size_t step = 0;
    for (std::string_view token : Tokens(chords)) {
        std::string_view name;
        float beats = 0.0f;
        if (!SplitToken(token, name, beats) || pattern.empty()) continue;
        const std::vector<int> notes = ChordNotes(name, octave);
        if (notes.empty()) continue;
        // The small margin stops float error in `b` from adding a step at the chord's very end.
        // `stepBeats` must be above zero or the loop would not finish.
        for (float b = 0.0f; b < beats - 1e-4f; b += stepBeats, ++step) {
            const int index = pattern[step % pattern.size()];
            if (index < 0) continue;  // a rest in the pattern
            // Lean on the first step of each beat a little: the pattern then swings instead of ticking.
            const float accent = std::fmod(b, 1.0f) < 1e-3f ? 1.0f : 0.82f;
            track.notes.push_back({beat + b, stepBeats * 1.6f, static_cast<float>(NoteOfChord(notes, index)),
                                   velocity * accent});
        }
        beat += beats;
    }
    return beat;
}

float AddBassLine(Track& track, float startBeat, std::string_view chords, int octave,
                  std::string_view pattern, float stepBeats, float velocity) {
    float beat = startBeat;
    std::size_t step = 0;
    for (std::string_view token : Tokens(chords)) {
        std::string_view name;
        float beats = 0.0f;
        if (!SplitToken(token, name, beats) || pattern.empty()) continue;
        const std::vector<int> notes = ChordNotes(name, octave);
        if (notes.empty()) continue;
        for (float b = 0.0f; b < beats - 1e-4f; b += stepBeats, ++step) {
            int midi = -1;
            switch (pattern[step % pattern.size()]) {
                case 'R':
                    midi = notes[0];
                    break;
                case '5':
                    midi = notes[0] + 7;
                    break;
                case 'O':
                    midi = notes[0] + 12;
                    break;
                case '3':
                    // Reads the chord's own second note, so it is a minor or major third as the
                    // chord is, and the second or fourth in a sus chord.
                    midi = notes[1];
                    break;
                default:
                    break;
            }
            if (midi >= 0)
                track.notes.push_back({beat + b, stepBeats * 0.9f, static_cast<float>(midi), velocity});
        }
        beat += beats;
    }
    return beat;
}

void AddDrumGrid(Song& song, float startBeat, Drum drum, std::string_view grid, float stepBeats, int times,
                 float velocity) {
    const float gridBeats = stepBeats * static_cast<float>(grid.size());
    for (int k = 0; k < times; ++k) {
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (grid[i] != 'x' && grid[i] != 'X') continue;
            const float v = grid[i] == 'X' ? std::min(1.0f, velocity * 1.25f) : velocity;
            song.drums.push_back(
                {startBeat + gridBeats * static_cast<float>(k) + stepBeats * static_cast<float>(i), drum, v});
        }
    }
}

std::vector<float> RenderSong(const Song& song, int sampleRate, std::uint32_t seed) {
    const float beat = song.BeatSeconds();
    const float length = song.LengthSeconds();
    MixBuffer dry(sampleRate, length + kLoopTailSeconds);
    MixBuffer send(sampleRate, length + kLoopTailSeconds);
    // Runs on across the tracks, so a note added to one track changes the drift of the notes after
    // it, later tracks included.
    std::uint32_t noteIndex = 0;
    for (const Track& track : song.tracks) {
        MixBuffer bus(sampleRate, length + kLoopTailSeconds);
        for (const NoteEvent& e : track.notes) {
            // A hair of timing and loudness drift keeps repeated figures from sounding mechanical.
            const std::uint32_t id = noteIndex++;
            // Each note has three hash inputs of its own (note 4 has 12, 13 and 14), so timing,
            // loudness and the seed for RenderNote do not share one.
            const float humanTime = HashSigned(seed, id * 3 + 0) * 0.006f;
            const float humanVel = 1.0f + HashSigned(seed, id * 3 + 1) * 0.06f;
            const Note note{std::max(0.0f, e.beat * beat + humanTime), e.beats * beat, e.midi,
                            std::clamp(e.velocity * humanVel, 0.0f, 1.0f)};
            RenderNote(track.instrument, note, bus, Hash2(seed, id * 3 + 2), track.gain);
        }
        // More send also means less direct sound: a send of 0.4 leaves 0.8 in the dry mix, and a
        // full send leaves half.
        dry.Add(bus, 0.0f, 1.0f - track.reverbSend * 0.5f);
        send.Add(bus, 0.0f, track.reverbSend);
    }
    {
        MixBuffer drums(sampleRate, length + kLoopTailSeconds);
        std::uint32_t hitIndex = 0;
        for (const DrumEvent& d : song.drums) {
            const std::uint32_t id = hitIndex++;
            // The altered seed keeps hits from reusing the notes' draws, since both counters start
            // at zero.
            const float at = std::max(0.0f, d.beat * beat + HashSigned(seed ^ 0xd5u, id) * 0.003f);
            RenderDrum(d.drum, at, d.velocity, drums, Hash2(seed ^ 0xd7u, id), song.drumGain);
        }
        dry.Add(drums, 0.0f);
        send.Add(drums, 0.0f, song.drumReverbSend);
    }
    // The reverb hears only the send bus; its return is added to the dry mix.
    Reverb reverb(static_cast<float>(sampleRate), song.reverbSize, song.reverbDamping);
    // Samples go in once each and in order because the reverb carries state. The loop covers the
    // tail too, so the reverb's own ringing is there to be folded.
    for (std::size_t i = 0; i < send.Size(); ++i) dry[i] += song.reverbWet * reverb.Process(send[i]);
    // Fold the ringing tail over the start so the track loops seamlessly.
    const std::size_t frames = song.FrameCount(sampleRate);
    // Has to follow the reverb and precede the levelling, because the overlap can raise the peak.
    // Frame `frames` + 100 lands on frame 100.
    for (std::size_t i = frames; i < dry.Size(); ++i) dry[i - frames] += dry[i];
    std::vector<float> out(dry.Samples().begin(),
                           dry.Samples().begin() + static_cast<std::ptrdiff_t>(frames));
    float top = 0.0f;
    for (float s : out) top = std::max(top, std::fabs(s));
    // A peak of 0.8 over a measured top of 1.6 gives a gain of 0.5. Near-silent songs keep a gain
    // of 1, which avoids dividing by almost nothing.
    const float k = song.peak > 0.0f && top > 1e-9f ? song.peak / top : 1.0f;
    for (float& s : out) s = std::clamp(s * k, -1.0f, 1.0f);
    return out;
}

}  // namespace audio
