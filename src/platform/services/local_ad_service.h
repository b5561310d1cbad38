#pragma once
/// The rewarded-video service of a desktop build: no network, no real
/// videos. In the window a "video" is an overlay that counts down its few
/// seconds (the overlay runs the countdown through `Advance` with real
/// seconds) and can be skipped while it runs or closed, with its reward,
/// once it has run. A headless run has nobody to watch: its videos complete
/// at once, on the next frame. A setting makes every show fail.

#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace services {

/// How shown videos play.
enum class AdPlayback {
    Video,    ///< the window's overlay: a countdown, "Skip", then "Close"
    Instant,  ///< watched to the end at once (headless)
    Fail,     ///< every show fails: nothing to watch, nothing paid
};

struct LocalAdSettings {
    AdPlayback playback = AdPlayback::Instant;
    float videoSeconds = 5.0f;  ///< real seconds a video runs before it can be closed with its reward
};

class LocalAdService final : public AdService {
public:
    explicit LocalAdService(LocalAdSettings settings = {}) : m_settings(settings) {}

    void Initialize(const std::string& gameId, bool testMode, AdListener& listener) override;
    void Load(const std::string& placementId, AdListener& listener) override;
    void Show(const std::string& placementId, AdListener& listener) override;
    void Detach(AdListener& listener) override;

    const VideoInProgress* Playing() const override { return m_viewer ? &m_video : nullptr; }
    void Skip() override;
    void Close() override;
    void Advance(float seconds) override;

private:
    /// Runs `call` on the next frame for `listener` if it is still attached then.
    template <typename F>
    void Post(AdListener& listener, F call);
    /// Ends the playing video; its viewer hears `state` on the next frame.
    void End(ShowCompletionState state);

    LocalAdSettings m_settings;
    std::vector<AdListener*> m_listeners;  ///< attached and not detached
    AdListener* m_viewer = nullptr;        ///< whom the playing video plays for; null when none plays
    VideoInProgress m_video;
};

}  // namespace services
