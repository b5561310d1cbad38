/*
 * Callers own the channels; the device keeps only weak references, so it ages those still alive
 * and drops the entries of released ones at the next Update.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>

namespace audio {

std::shared_ptr<Channel> NullAudioDevice::CreateChannel(std::string name) {
    auto channel = std::make_shared<TrackedChannel>(std::move(name));
    m_channels.push_back(channel);
    return channel;
}

void NullAudioDevice::Update(float dt) {
    std::erase_if(m_channels, [](const std::weak_ptr<TrackedChannel>& c) { return c.expired(); });
    for (const std::weak_ptr<TrackedChannel>& weak : m_channels)
        if (auto channel = weak.lock()) channel->Advance(dt);
}

}  // namespace audio
