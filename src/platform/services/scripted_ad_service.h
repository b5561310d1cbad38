#pragma once
/// An ad service that answers as a test tells it and remembers what it was
/// asked. Answers come on a later frame through the main-thread queue.

#include <functional>
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace services {

class ScriptedAdService final : public AdService {
public:
    // ---- what it answers ----
    bool initializeSucceeds = true;
    /// How every shown video ends, unless `holdVideos` keeps it playing until `Finish`.
    ShowCompletionState showResult = ShowCompletionState::Completed;
    bool holdVideos = false;
    bool showFails = false;  ///< every Show answers OnShowFailure instead

    // ---- what it was asked ----
    std::string gameId;
    bool testMode = false;
    int initializations = 0;
    std::vector<std::string> loads;  ///< Load calls, in order
    std::vector<std::string> shows;  ///< Show calls, in order

    /// Ends the held video with `state` on the next frame.
    void Finish(ShowCompletionState state);

    void Initialize(const std::string& id, bool test, AdListener& listener) override;
    void Load(const std::string& placementId, AdListener& listener) override;
    void Show(const std::string& placementId, AdListener& listener) override;
    void Detach(AdListener& listener) override;
    const VideoInProgress* Playing() const override { return m_playing ? &m_video : nullptr; }

private:
    void Post(AdListener& listener, std::function<void(AdListener&)> call);
    std::vector<AdListener*> m_listeners;  ///< attached, not detached
    AdListener* m_viewer = nullptr;        ///< whom the held video plays for
    bool m_playing = false;
    VideoInProgress m_video;
};

}  // namespace services
