#pragma once
/// The pitched instruments of the game's music and jingles. Each renders one
/// note straight into a MixBuffer, so a song is simply the sum of its notes.

#include <cstdint>

#include "platform/audio/mix_buffer.h"

namespace audio {

enum class Instrument {
    Pluck,     ///< plucked string (Karplus-Strong): harp, lute
    Bell,      ///< FM bell: bright, long, slightly inharmonic
    MusicBox,  ///< small tine: short, glassy
    EPiano,    ///< soft FM electric piano
    Flute,     ///< breathy sine lead with delayed vibrato
    Pad,       ///< slow, warm detuned saws behind a low pass
    Strings,   ///< bowed ensemble: quicker than the pad, for ostinatos
    Brass,     ///< horn section: the filter opens as the note speaks
    Bass,      ///< round picked bass
};

/// One note: times in seconds, pitch as a (possibly fractional) MIDI number.
struct Note {
    float start = 0.0f;     ///< seconds from the buffer's start
    float held = 0.25f;     ///< seconds the note is held before it releases
    float midi = 60.0f;     ///< MIDI note number (60 = middle C)
    float velocity = 0.8f;  ///< 0..1 loudness (also brightness for some instruments)
};

/// Adds one note of `instrument` to `out`, times `gain`. `seed` varies the
/// noise of plucks and breaths so repeated notes are not identical copies.
void RenderNote(Instrument instrument, const Note& note, MixBuffer& out, std::uint32_t seed,
                float gain = 1.0f);

/// Seconds a note of `instrument` keeps sounding after it is released.
float ReleaseTail(Instrument instrument);

}  // namespace audio
