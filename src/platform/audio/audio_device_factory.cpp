/*
 * Turns a back end name into a working device. Each path that can't give real sound ends in the
 * null device, so the caller gets a device and never a null pointer.
 */
#include "platform/audio/audio_device_factory.h"

#include "platform/audio/clip_library.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/log.h"

#ifndef DELVE_AUDIO_WITHOUT_SDL
#include "platform/audio/sdl_audio_device.h"
#endif

namespace audio {

std::unique_ptr<AudioDevice> CreateAudioDevice(std::string_view name, const AudioDeviceOptions& options) {
    if (name == "null") return std::make_unique<NullAudioDevice>();
    if (name == "sdl") {
#ifndef DELVE_AUDIO_WITHOUT_SDL
        if (auto device = SdlAudioDevice::Open()) {
            if (options.renderMusicInBackground) {
                // The first Get() builds the whole library, so the effects are rendered here,
                // before the function returns. The songs are only started on worker threads.
                const ClipLibrary& library = ClipLibrary::Get();
                library.RenderMusicInBackground();
                // A copy, because the battle songs are appended to it; the library's own list must
                // stay as it is.
                std::vector<ClipPtr> music = library.Family(clips::kMusic);
                const std::vector<ClipPtr>& battle = library.Family(clips::kMusicBattle);
                music.insert(music.end(), battle.begin(), battle.end());
                device->PrepareInBackground(music);
            }
            return device;
        }
        // SdlAudioDevice::Open has said why in the log.
#else
        (void)options;
        engine::Log::Info("audio: this build has no SDL sound; playing silently");
#endif
        return std::make_unique<NullAudioDevice>();
    }
    engine::Log::Warning("audio: unknown sound back end '{}' (use sdl or null); playing silently", name);
    return std::make_unique<NullAudioDevice>();
}

}  // namespace audio
