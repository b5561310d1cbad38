#pragma once
/// Picks the sound back end by name, the one place that knows them all.

#include <memory>
#include <string_view>

#include "platform/audio/audio_device.h"

namespace audio {

struct AudioDeviceOptions {
    /// With a real device, start rendering the music on a worker thread at once:
    /// the hub's first track is then ready when it is needed.
    bool renderMusicInBackground = true;
};

/// "sdl": the SDL2_mixer back end; when no sound device opens (no sound card,
/// a CI machine) or the build has no SDL, the null back end, said in one log line.
/// "null": the silent back end. Any other name: a warning and the null back end.
std::unique_ptr<AudioDevice> CreateAudioDevice(std::string_view name, const AudioDeviceOptions& options = {});

}  // namespace audio
