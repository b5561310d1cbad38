/*
 * Renders the two battle jingles from note tables written out in the code. Play turns the rows of
 * a table into notes for one instrument, and since notes are added to the buffer, lead, harmony,
 * bass and drums can be laid down one after another. Reverb, fade and FinishEffect then work on
 * the complete mix, in that order. Times are in seconds from the start of the clip, so parts stay
 * together only because their tables use matching times.
 */
#include "platform/audio/jingles.h"

#include <array>

#include "platform/audio/drum_kit.h"
#include "platform/audio/instrument.h"
#include "platform/audio/music_tracks.h"
#include "platform/audio/sound_kit.h"

namespace audio {
namespace {

constexpr float kJingleSeconds = 2.95f;  // the buffer, and so the clip, can never be longer
// The jingles are little pieces of music: they render at the music's rate, which halves
// the two longest jobs of the library's start-up.
constexpr int kJingleRate = kMusicRate;

// The fields have the same order as those of Note, and the tables fill them by position, so
// reordering them would silently change the music.
struct Line {
    float at;
    float held;
    float midi;
    float velocity;
};

// Each row gets its own seed, counted up from the one given. The calls below start 16 apart and
// the longest table has 12 rows, so parts do not share seeds; a table of more than 16 rows would
// run into the next.
void Play(MixBuffer& b, Instrument instrument, std::span<const Line> lines, float gain, std::uint32_t seed) {
    std::uint32_t k = 0;
    for (const Line& l : lines)
        RenderNote(instrument, Note{l.at, l.held, l.midi, l.velocity}, b, seed + k++, gain);
}

}  // namespace

MixBuffer MakeWinBattle() {
    MixBuffer b(kJingleRate, kJingleSeconds);
    // "Ta-ta-ta TAAA, ta-ta TAAAA": the triplet call, the answer, the held tonic chord.
    constexpr std::array<Line, 7> kLead{{{0.0f, 0.09f, 67, 0.8f},
                                         {0.12f, 0.09f, 67, 0.8f},
                                         {0.24f, 0.09f, 67, 0.85f},
                                         {0.36f, 0.38f, 72, 0.95f},
                                         {0.8f, 0.11f, 67, 0.8f},
                                         {0.95f, 0.11f, 72, 0.85f},
                                         {1.1f, 1.15f, 76, 1.0f}}};
    constexpr std::array<Line, 7> kHarmony{{{0.0f, 0.09f, 64, 0.6f},
                                            {0.12f, 0.09f, 64, 0.6f},
                                            {0.24f, 0.09f, 64, 0.65f},
                                            {0.36f, 0.38f, 67, 0.75f},
                                            {0.8f, 0.11f, 64, 0.6f},
                                            {0.95f, 0.11f, 67, 0.65f},
                                            {1.1f, 1.15f, 72, 0.8f}}};
    // The last three rows start together at 1.1 s and hold C, G and C under the lead's E, which
    // completes the major chord.
    constexpr std::array<Line, 4> kLow{{{0.36f, 0.38f, 48, 0.7f},
                                        {1.1f, 1.15f, 48, 0.8f},
                                        {1.1f, 1.15f, 55, 0.7f},
                                        {1.1f, 1.15f, 60, 0.6f}}};
    Play(b, Instrument::Brass, kLead, 0.9f, 0x1f00u);
    Play(b, Instrument::Brass, kHarmony, 0.6f, 0x1f10u);
    Play(b, Instrument::Brass, kLow, 0.5f, 0x1f20u);
    RenderDrum(Drum::Timpani, 0.36f, 0.8f, b, 0x1f30u);
    // A quiet roll of five strokes from 0.86 to 1.04 s leads into the loud stroke at 1.1 s, where
    // the final chord and the crash come in.
    for (int k = 0; k < 5; ++k)
        RenderDrum(Drum::Timpani, 0.86f + 0.045f * static_cast<float>(k), 0.35f, b, 0x1f31u + k);
    RenderDrum(Drum::Timpani, 1.1f, 1.0f, b, 0x1f38u);
    RenderDrum(Drum::Crash, 1.1f, 0.5f, b, 0x1f39u);
    // The bells climb through C, E, G and C just after the final chord lands, so they are heard
    // over it and do not blur its attack.
    constexpr std::array<Line, 4> kSparkle{
        {{1.15f, 0.3f, 84, 0.5f}, {1.22f, 0.3f, 88, 0.5f}, {1.29f, 0.3f, 91, 0.5f}, {1.36f, 0.6f, 96, 0.5f}}};
    Play(b, Instrument::Bell, kSparkle, 0.5f, 0x1f40u);
    b.AddReverb(0.35f, 0.75f, 0.4f);
    // Comes after the reverb so that the echoes fade as well. The last bell is released at 1.96 s
    // with a 2.5 s tail, so it is still sounding when the buffer ends at 2.95 s and would
    // otherwise be cut off.
    b.Fade(0.001f, 0.25f);
    FinishEffect(b, 0.85f);
    return b;
}

MixBuffer MakeLoseBattle() {
    MixBuffer b(kJingleRate, kJingleSeconds);
    // E D C B ... A: a line that keeps falling and comes to rest low, darkened by the harmony underneath.
    constexpr std::array<Line, 5> kLead{{{0.0f, 0.42f, 76, 0.8f},
                                         {0.48f, 0.42f, 74, 0.75f},
                                         {0.96f, 0.42f, 72, 0.72f},
                                         {1.44f, 0.36f, 71, 0.7f},
                                         {1.86f, 0.75f, 69, 0.7f}}};
    Play(b, Instrument::Flute, kLead, 0.9f, 0x1e00u);
    // Am | F | E | Am, on strings, with the bass below.
    constexpr std::array<Line, 12> kStrings{{{0.0f, 0.94f, 57, 0.5f},
                                             {0.0f, 0.94f, 60, 0.5f},
                                             {0.0f, 0.94f, 64, 0.5f},
                                             {0.96f, 0.46f, 57, 0.5f},
                                             {0.96f, 0.46f, 60, 0.5f},
                                             {0.96f, 0.46f, 65, 0.5f},
                                             {1.44f, 0.4f, 56, 0.5f},
                                             {1.44f, 0.4f, 59, 0.5f},
                                             {1.44f, 0.4f, 64, 0.5f},
                                             {1.86f, 0.8f, 57, 0.45f},
                                             {1.86f, 0.8f, 60, 0.45f},
                                             {1.86f, 0.8f, 64, 0.45f}}};
    // Chords are released 0.02 to 0.04 s before the next one starts, and the strings' 0.3 s
    // release covers the gap, so the harmony sounds joined up.
    Play(b, Instrument::Strings, kStrings, 0.45f, 0x1e10u);
    // The bass plays the root of each chord with the same start and length as the strings, so a
    // change of harmony has to be made in both tables. The last note drops to a low A for the
    // close.
    constexpr std::array<Line, 4> kBass{{{0.0f, 0.94f, 45, 0.6f},
                                         {0.96f, 0.46f, 41, 0.6f},
                                         {1.44f, 0.4f, 40, 0.6f},
                                         {1.86f, 0.8f, 33, 0.6f}}};
    Play(b, Instrument::Bass, kBass, 0.6f, 0x1e20u);
    // The drum falls together with the final chord at 1.86 s and gives the ending its weight.
    RenderDrum(Drum::LowTom, 1.86f, 0.5f, b, 0x1e30u);
    b.AddReverb(0.4f, 0.8f, 0.45f);
    b.Fade(0.001f, 0.3f);
    FinishEffect(b, 0.8f);
    return b;
}

}  // namespace audio
