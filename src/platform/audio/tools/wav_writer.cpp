/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples, and writes it in one
 * go. The Put helpers append the low byte first, as the format requires, whatever the byte order
 * of the machine.
 */
#include "platform/audio/tools/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Copies exactly four characters without the terminator, so a tag must not be shorter.
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const Clip& clip, const std::filesystem::path& path) {
    const std::vector<float>& samples = clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes plus the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, -1.0 becomes
        // -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also ends up here, because writing to a failed stream does nothing and keeps
    // the error state.
    if (!file) {
        engine::Log::Error("audio: cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace audio
