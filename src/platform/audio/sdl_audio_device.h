#pragma once
/// The SDL2_mixer back end. The mixer is opened once; each channel the game
/// creates gets a mixer channel of its own for its clip (the looping effect,
/// the music), and one-shots go to a shared pool of free mixer channels.
/// Clips are converted to the device's format on first use and kept; the
/// music is converted ahead, on worker threads, when the device opens.
///
/// No SDL type appears here, so the rest of the game never includes SDL.

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip.h"

namespace audio {

class MixerSession;
class SdlChannel;

class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the sound device; empty (with the reason in the log) when there is none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    std::string_view Name() const override { return "sdl"; }
    bool IsAudible() const override { return true; }
    std::shared_ptr<Channel> CreateChannel(std::string name) override;
    void Update(float dt) override;
    /// Renders and converts these clips to the device's format on worker threads
    /// (the music), so their first play does not hold the main thread.
    void PrepareInBackground(const std::vector<ClipPtr>& clips);

private:
    explicit SdlAudioDevice(std::shared_ptr<MixerSession> session);

    std::shared_ptr<MixerSession> m_session;  // shared with the channels: the mixer closes after the last one
    std::vector<std::weak_ptr<SdlChannel>> m_channels;
    std::vector<std::weak_ptr<class TrackedChannel>> m_silent;  // channels beyond the mixer's dedicated ones
};

}  // namespace audio
