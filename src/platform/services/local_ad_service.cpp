/*
 * Plays one pretend video at a time and reports its course to listeners. Show fails, completes at
 * once or starts a countdown, depending on the playback setting; Advance runs the countdown down,
 * and then Skip or Close ends it through End. Listener calls all go through Post, which queues
 * them for the main thread, so Detach also silences calls that are already queued.
 */
#include "platform/services/local_ad_service.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace services {

template <typename F>
void LocalAdService::Post(AdListener& listener, F call) {
    // Any request attaches its listener. Listeners are compared by address and kept once.
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
    // Only the address is captured, and it is looked up again before use, so a listener destroyed
    // after Detach is never touched.
    engine::MainThread::Post([this, who = &listener, call = std::move(call)] {
        if (std::find(m_listeners.begin(), m_listeners.end(), who) != m_listeners.end()) call(*who);
    });
}

void LocalAdService::Initialize(const std::string& gameId, bool testMode, AdListener& listener) {
    engine::Log::Debug("ads: local videos for game {}{}", gameId, testMode ? " (test mode)" : "");
    Post(listener, [](AdListener& who) { who.OnInitializationComplete(); });
}

void LocalAdService::Load(const std::string& placementId, AdListener& listener) {
    Post(listener, [placementId](AdListener& who) { who.OnAdLoaded(placementId); });
}

void LocalAdService::Show(const std::string& placementId, AdListener& listener) {
    if (m_settings.playback == AdPlayback::Fail) {
        Post(listener, [placementId](AdListener& who) {
            who.OnShowFailure(placementId, ShowError::NotReady, "videos are switched off");
        });
        return;
    }
    if (m_viewer) {
        Post(listener, [placementId](AdListener& who) {
            who.OnShowFailure(placementId, ShowError::AlreadyShowing, "a video is already playing");
        });
        return;
    }
    Post(listener, [placementId](AdListener& who) { who.OnShowStart(placementId); });
    if (m_settings.playback == AdPlayback::Instant) {
        Post(listener, [placementId](AdListener& who) {
            who.OnShowComplete(placementId, ShowCompletionState::Completed);
        });
        return;
    }
    m_viewer = &listener;
    // With 5 seconds the video starts at 5 left and cannot be closed yet; with 0 or less it starts
    // at 0 and Close works at once.
    m_video = {placementId, std::max(0.0f, m_settings.videoSeconds), m_settings.videoSeconds <= 0.0f};
}

void LocalAdService::Advance(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps. From 5 seconds, two steps of 3 leave 2, then 0, and the second one allows closing.
    if (!m_viewer || m_video.canClose || !(seconds > 0.0f)) return;
    m_video.secondsLeft = std::max(0.0f, m_video.secondsLeft - seconds);
    if (m_video.secondsLeft <= 0.0f) m_video.canClose = true;
}

void LocalAdService::Skip() {
    // Skipping is leaving early; once the video has run, only Close ends it.
    if (m_viewer && !m_video.canClose) End(ShowCompletionState::Skipped);
}

void LocalAdService::Close() {
    if (m_viewer && m_video.canClose) End(ShowCompletionState::Completed);
}

void LocalAdService::End(ShowCompletionState state) {
    // The viewer is cleared before the outcome is queued, so a new Show is accepted before the old
    // one's answer lands. The placement is copied because that Show would overwrite m_video.
    AdListener* viewer = m_viewer;
    m_viewer = nullptr;
    const std::string placementId = m_video.placementId;
    Post(*viewer, [placementId, state](AdListener& who) { who.OnShowComplete(placementId, state); });
}

void LocalAdService::Detach(AdListener& listener) {
    std::erase(m_listeners, &listener);
    // Its viewer is gone: the video stops, and nobody is told or paid.
    if (m_viewer == &listener) m_viewer = nullptr;
}

}  // namespace services
