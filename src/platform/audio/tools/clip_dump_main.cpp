// delve_audio_clips: writes every synthesised clip as a WAV file and prints
// the measurements of each, so the sounds can be heard and checked by eye.
//
//   delve_audio_clips [OUTPUT_DIR]      (default: ./clips)
//   delve_audio_clips --stats-only

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/audio/clip_analysis.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/tools/wav_writer.h"

// Exits with 0 on success, and with 1 when the output directory cannot be made or at least one
// clip fails to write.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    bool writeFiles = true;
    fs::path dir = "clips";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--stats-only")
            writeFiles = false;
        else if (arg == "--help" || arg == "-h") {
            // Leaves before the library is touched, so help appears without waiting for synthesis.
            std::printf("usage: %s [OUTPUT_DIR | --stats-only]\n", argv[0]);
            return 0;
        } else
            dir = arg;
    }
    const auto t0 = std::chrono::steady_clock::now();
    // The clock readings on both sides must stay around this first Get() for the printed build
    // time to mean anything.
    const audio::ClipLibrary& library = audio::ClipLibrary::Get();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("library built in %.1f ms (effects; music deferred)\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (writeFiles) {
        std::error_code ec;
        // The error_code form reports failure here instead of throwing; a directory that already
        // exists is no error.
        fs::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
            return 1;
        }
    }
    // The column widths match those of the row format below; change both together.
    std::printf("%-22s %7s %6s %6s %6s %8s %8s %6s %5s\n", "clip", "seconds", "peak", "rms", "actRms",
                "zcr/s", "centroid", "seam", "clip");
    int failures = 0;
    for (const audio::ClipPtr& clip : library.All()) {
        const auto r0 = std::chrono::steady_clock::now();
        const audio::ClipStats s = audio::Analyze(*clip);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r0).count();
        // The time is cut to whole milliseconds, so 12.9 prints as 12. The temporary string lives
        // until printf returns, which keeps its c_str() valid.
        std::printf("%-22s %7.2f %6.3f %6.3f %6.3f %8.0f %8.0f %6.3f %5d%s\n", clip->name.c_str(), s.seconds,
                    s.peak, s.rms, s.activeRms, s.zeroCrossingRate, s.centroidHz, s.loopSeamJump,
                    s.longestClipRun,
                    clip->sampleRate == 22050
                        ? (" (rendered+measured in " + std::to_string(static_cast<int>(ms)) + " ms)").c_str()
                        : "");
        // With --stats-only the first test fails and nothing is written. A failed write is counted
        // and the loop goes on to the next clip.
        if (writeFiles && !audio::WriteWav(*clip, dir / (clip->name + ".wav"))) ++failures;
    }
    if (writeFiles) std::printf("wrote %zu files to %s\n", library.All().size(), dir.string().c_str());
    return failures == 0 ? 0 : 1;
}
