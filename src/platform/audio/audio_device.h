#pragma once
/// The sound output: it makes channels and moves them on every frame. One
/// back end plays through SDL2_mixer; the null back end plays nowhere but
/// keeps every channel's state exactly, for tests, headless runs and the bot.

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/channel.h"

namespace audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// "sdl" or "null".
    virtual std::string_view Name() const = 0;
    /// True when sound reaches a speaker.
    virtual bool IsAudible() const = 0;
    /// A new channel. It keeps working (silently, if need be) even when the device is gone first.
    virtual std::shared_ptr<Channel> CreateChannel(std::string name) = 0;
    /// Moves every channel on by `dt` seconds of game time; call once a frame.
    virtual void Update(float dt) = 0;
};

}  // namespace audio
