#pragma once
/// The silent back end: it accepts everything and keeps each channel's state
/// (what plays, for how long) by the game's clock, at no cost. Used by tests,
/// headless runs, the bot, and whenever no sound device can be opened.

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/tracked_channel.h"

namespace audio {

class NullAudioDevice : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    bool IsAudible() const override { return false; }
    std::shared_ptr<Channel> CreateChannel(std::string name) override;
    void Update(float dt) override;

private:
    std::vector<std::weak_ptr<TrackedChannel>> m_channels;
};

}  // namespace audio
