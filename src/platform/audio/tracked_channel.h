#pragma once
/// The state machine every back end shares: what is playing, since when, at
/// which volume. A channel's time advances only through Advance(dt), which
/// the device calls once a frame, so its state is exact and deterministic in
/// tests. A back end derives from it and turns the hooks into real sound.

#include <string>
#include <vector>

#include "platform/audio/channel.h"

namespace audio {

class TrackedChannel : public Channel {
public:
    explicit TrackedChannel(std::string name);

    const std::string& Name() const override { return m_name; }
    void SetClip(ClipPtr clip) override;
    const ClipPtr& CurrentClip() const override { return m_clip; }
    void Play() override;
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f) override;
    void Stop() override;
    void SetLoop(bool loop) override;
    bool Loop() const override { return m_loop; }
    void SetVolume(float volume) override;
    float Volume() const override { return m_volume; }
    void SetMute(bool mute) override;
    bool Mute() const override { return m_mute; }
    bool IsPlaying() const override { return m_clipPlaying || !m_oneShots.empty(); }
    float Time() const override { return m_clipPlaying ? m_clipTime : 0.0f; }

    /// Moves time on by `dt` seconds: clips and one-shots that reach their end stop, loops wrap.
    void Advance(float dt);
    /// Number of one-shots still sounding.
    std::size_t OneShotCount() const { return m_oneShots.size(); }

protected:
    /// A one-shot in flight; `voice` is the back end's handle for it (-1: none).
    struct OneShot {
        ClipPtr clip;
        float remaining = 0.0f;
        float volumeScale = 1.0f;
        int voice = -1;
    };

    /// The loudness the back end should use now: 0 when muted.
    float EffectiveVolume() const { return m_mute ? 0.0f : m_volume; }
    const std::vector<OneShot>& OneShots() const { return m_oneShots; }

    // Hooks for a back end; the null channel leaves them empty.
    /// The current clip starts from its beginning; `loop` says whether the output should repeat it.
    virtual void OnClipStart(const Clip& /*clip*/, bool /*loop*/) {}
    /// The current clip stops (ended, stopped or replaced).
    virtual void OnClipStop() {}
    /// A one-shot starts at `gain` (volume x scale, 0 when muted); returns the back end's voice handle.
    virtual int OnOneShotStart(const ClipPtr& /*clip*/, float /*gain*/) { return -1; }
    /// A one-shot ends or is stopped.
    virtual void OnOneShotStop(int /*voice*/) {}
    /// Volume or mute changed: every sound should take EffectiveVolume() (times its scale).
    virtual void OnGainChange() {}

private:
    std::string m_name;
    ClipPtr m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_mute = false;
    bool m_clipPlaying = false;
    bool m_outputLooping = false;  // whether the back end was told to repeat the running clip
    float m_clipTime = 0.0f;
    std::vector<OneShot> m_oneShots;
};

}  // namespace audio
