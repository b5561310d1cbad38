#pragma once
// A silent audio device for tests: its channels note every clip they start,
// as "<channel>:<clip>", so a test can ask what the game played.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/tracked_channel.h"

namespace delvetest {

/// A channel that notes every clip it starts, as "<channel>:<clip>".
class RecordingChannel final : public audio::TrackedChannel {
public:
    RecordingChannel(std::string name, std::vector<std::string>* log)
        : TrackedChannel(std::move(name)), m_log(log) {}

protected:
    void OnClipStart(const audio::Clip& clip, bool /*loop*/) override {
        m_log->push_back(Name() + ":" + clip.name);
    }
    int OnOneShotStart(const audio::ClipPtr& clip, float /*gain*/) override {
        m_log->push_back(Name() + ":" + clip->name);
        return -1;
    }

private:
    std::vector<std::string>* m_log;
};

/// A silent device whose channels note what they play.
class RecordingAudioDevice final : public audio::AudioDevice {
public:
    std::vector<std::string> played;  ///< "<channel>:<clip>" in order

    std::string_view Name() const override { return "recording"; }
    bool IsAudible() const override { return false; }
    std::shared_ptr<audio::Channel> CreateChannel(std::string name) override {
        auto channel = std::make_shared<RecordingChannel>(std::move(name), &played);
        m_channels.push_back(channel);
        return channel;
    }
    void Update(float dt) override {
        for (auto& weak : m_channels) {
            if (auto channel = weak.lock()) channel->Advance(dt);
        }
    }

    /// How many clips whose note starts with `prefix` were started.
    int Count(std::string_view prefix) const {
        int n = 0;
        for (const auto& note : played) n += note.starts_with(prefix);
        return n;
    }

private:
    std::vector<std::weak_ptr<RecordingChannel>> m_channels;
};

}  // namespace delvetest
