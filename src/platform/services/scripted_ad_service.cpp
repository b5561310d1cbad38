/*
 * Answers ad requests from preset switches and records what was asked, so a test can steer and
 * inspect them. Answers travel through Post, which queues them on the main thread for listeners
 * still registered. With holdVideos set, Show leaves the video open until Finish ends it.
 */
#include "platform/services/scripted_ad_service.h"

#include <algorithm>
#include <functional>

#include "platform/engine/main_thread.h"

namespace services {

// Registers the listener on first use and looks it up again on delivery, so a Detach in between
// drops answers already queued.
void ScriptedAdService::Post(AdListener& listener, std::function<void(AdListener&)> call) {
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
    engine::MainThread::Post([this, who = &listener, call = std::move(call)] {
        if (std::find(m_listeners.begin(), m_listeners.end(), who) == m_listeners.end()) return;
        call(*who);
    });
}

void ScriptedAdService::Initialize(const std::string& id, bool test, AdListener& listener) {
    gameId = id;
    testMode = test;
    ++initializations;
    // Copied now, so changing the switch later does not alter an answer already queued.
    const bool ok = initializeSucceeds;
    Post(listener, [ok](AdListener& who) {
        if (ok)
            who.OnInitializationComplete();
        else
            who.OnInitializationFailed(InitializationError::InternalError, "scripted failure");
    });
}

void ScriptedAdService::Load(const std::string& placementId, AdListener& listener) {
    loads.push_back(placementId);
    Post(listener, [placementId](AdListener& who) { who.OnAdLoaded(placementId); });
}

void ScriptedAdService::Show(const std::string& placementId, AdListener& listener) {
    shows.push_back(placementId);
    // A failed show reports no start.
    if (showFails) {
        Post(listener, [placementId](AdListener& who) {
            who.OnShowFailure(placementId, ShowError::NotReady, "scripted failure");
        });
        return;
    }
    Post(listener, [placementId](AdListener& who) { who.OnShowStart(placementId); });
    if (holdVideos) {
        m_playing = true;
        m_viewer = &listener;
        m_video = {placementId, 0.0f, true};
        return;
    }
    const ShowCompletionState state = showResult;
    Post(listener, [placementId, state](AdListener& who) { who.OnShowComplete(placementId, state); });
}

void ScriptedAdService::Finish(ShowCompletionState state) {
    // Without a held video, or after a first Finish, nothing is sent.
    if (!m_playing || !m_viewer) return;
    m_playing = false;
    const std::string placementId = m_video.placementId;
    Post(*m_viewer, [placementId, state](AdListener& who) { who.OnShowComplete(placementId, state); });
    m_viewer = nullptr;
}

void ScriptedAdService::Detach(AdListener& listener) {
    std::erase(m_listeners, &listener);
    // Ends the held video too, so a later Finish cannot reach the departed viewer.
    if (m_viewer == &listener) {
        m_viewer = nullptr;
        m_playing = false;
    }
}

}  // namespace services
