#pragma once
/// Writes a clip as a 16-bit mono PCM WAV file, so a person can listen to
/// what the game synthesises.

#include <filesystem>

namespace audio {

class Clip;

/// Writes `clip` to `path`; false (and a log line) when the file cannot be written.
bool WriteWav(const Clip& clip, const std::filesystem::path& path);

}  // namespace audio
