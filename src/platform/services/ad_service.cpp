/*
 * Holds the one installed ad service and supplies a fallback that answers requests with a posted
 * callback, so callers of Current need no null check.
 */
#include "platform/services/ad_service.h"

#include "platform/engine/main_thread.h"

namespace services {
namespace {

/// What the game talks to before a service is installed: it starts, but no
/// placement ever fills, so a video never shows and nothing is paid.
class NoAds final : public AdService {
public:
    void Initialize(const std::string&, bool, AdListener& listener) override {
        Post(listener, [](AdListener& who) { who.OnInitializationComplete(); });
    }
    void Load(const std::string& placementId, AdListener& listener) override {
        Post(listener, [placementId](AdListener& who) {
            who.OnAdFailedToLoad(placementId, LoadError::NoFill, "no ad service");
        });
    }
    void Show(const std::string& placementId, AdListener& listener) override {
        Post(listener, [placementId](AdListener& who) {
            who.OnShowFailure(placementId, ShowError::NotReady, "no ad service");
        });
    }
    void Detach(AdListener& listener) override {
        // Clearing the pointer is what cancels answers already queued, since each one compares it
        // with its own listener when it runs.
        if (m_listener == &listener) m_listener = nullptr;
    }

private:
    template <typename F>
    void Post(AdListener& listener, F call) {
        m_listener = &listener;
        // `call` is copied into the task, along with any placement id it captured, because the
        // caller's string may be gone by the time it runs.
        engine::MainThread::Post([this, who = &listener, call] {
            if (m_listener == who) call(*who);
        });
    }
    AdListener* m_listener = nullptr;
};

}  // namespace

AdService& AdService::Current() {
    // Created on first use, and again after ResetClassState or after installing a null pointer.
    if (!m_current) m_current = std::make_unique<NoAds>();
    return *m_current;
}

void AdService::Install(std::unique_ptr<AdService> service) {
    // Replacing the pointer destroys the previous service, so references obtained earlier from
    // Current must not be kept across this call.
    m_current = std::move(service);
}

void AdService::ResetClassState() {
    m_current.reset();
}

}  // namespace services
