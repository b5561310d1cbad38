#pragma once
/// The rewarded-video ad service: the game asks it to initialise, to load a
/// placement and to show it; it answers on the main thread on a later frame
/// (through engine::MainThread), never during the call that asked.
///
/// Two implementations: LocalAdService plays a stand-in "video" in the window
/// (an overlay that counts down and can be skipped, or closed once it has
/// run; a headless run completes it at once), and ScriptedAdService answers
/// as a test tells it. The program installs one as `AdService::Current()`.

#include <memory>
#include <string>

namespace services {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, Initializing, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};

/// How a shown video ended.
enum class ShowCompletionState {
    Completed,  ///< watched to the end: the reward is earned
    Skipped,    ///< left early: no reward
    Unknown,    ///< anything else: no reward
};

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placementId) { (void)placementId; }
    virtual void OnAdFailedToLoad(const std::string& placementId, LoadError error,
                                  const std::string& message) {
        (void)placementId, (void)error, (void)message;
    }
    virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) {
        (void)placementId, (void)error, (void)message;
    }
    virtual void OnShowStart(const std::string& placementId) { (void)placementId; }
    virtual void OnShowClick(const std::string& placementId) { (void)placementId; }
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

/// The video playing in the window, for its overlay.
struct VideoInProgress {
    std::string placementId;
    float secondsLeft = 0.0f;  ///< until it can be closed with its reward
    bool canClose = false;     ///< it has run to its end
};

class AdService {
public:
    virtual ~AdService() = default;

    /// Starts the service for `gameId` (`testMode`: the service's test videos).
    virtual void Initialize(const std::string& gameId, bool testMode, AdListener& listener) = 0;
    virtual void Load(const std::string& placementId, AdListener& listener) = 0;
    virtual void Show(const std::string& placementId, AdListener& listener) = 0;
    /// Forgets `listener`: nothing more is delivered to it (a video playing for it ends unrewarded).
    virtual void Detach(AdListener& listener) = 0;

    /// The video playing now, or nullptr.
    virtual const VideoInProgress* Playing() const { return nullptr; }
    /// The overlay's buttons: leave early (skipped), or close after the end (completed).
    virtual void Skip() {}
    virtual void Close() {}
    /// Runs a playing video's countdown; the overlay calls it every frame with the frame's real seconds.
    virtual void Advance(float seconds) { (void)seconds; }

    /// The installed service; one that never fills a placement until one is installed.
    static AdService& Current();
    static void Install(std::unique_ptr<AdService> service);
    static void ResetClassState();

private:
    static inline std::unique_ptr<AdService> m_current;
};

}  // namespace services
