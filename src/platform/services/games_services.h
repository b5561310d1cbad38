#pragma once
/// The games-services client: sign-in, cloud saved games, achievements and
/// leaderboards, behind one interface the game talks to.
///
/// Every request answers through its callback on the main thread, on a later
/// frame (through engine::MainThread), never during the call that asked, so a
/// caller can rely on its own state being settled when the answer arrives.
/// Two implementations: LocalGamesServices plays the account with a folder
/// (any folder synced between machines makes it a real cloud) and
/// ScriptedGamesServices answers as a test tells it. The program picks one in
/// games_services_factory.h and installs it as `GamesServices::Current()`.
///
/// Main thread only, like the rest of the game; the local client does its disk
/// work on a thread of its own and posts the answers back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// An owned run of bytes: the content of a saved game.
using Bytes = std::vector<std::uint8_t>;

/// How a saved-game request ended.
enum class SavedGameRequestStatus {
    Success,              ///< done
    TimeoutError,         ///< the service did not answer in time
    AuthenticationError,  ///< nobody is signed in
    BadInputError,        ///< a bad name, or metadata that is not open
    InternalError,        ///< the service failed (disk, network, unreadable data)
};

/// How the saved-game picker was left.
enum class SelectUIStatus {
    SavedGameSelected,    ///< the player chose one
    UserClosedUI,         ///< closed without a choice
    InternalError,        ///< the picker failed
    TimeoutError,         ///< no answer in time
    AuthenticationError,  ///< nobody is signed in
    BadInputError,        ///< a bad request
};

/// Where an open may take the saved game from.
enum class DataSource {
    ReadCacheOrNetwork,  ///< the device's copy when there is one, else the service's
    ReadNetworkOnly,     ///< always ask the service
};

/// Which version wins when the service holds several (two devices saved
/// while apart).
enum class ConflictResolutionStrategy {
    UseLongestPlaytime,    ///< the one with the most played time
    UseMostRecentlySaved,  ///< the one saved last
};

/// What the service knows about one saved game.
struct SavedGameMetadata {
    std::string filename;                      ///< the saved game's name
    std::string description;                   ///< shown in the picker, e.g. "Saved at: ..."
    double totalTimePlayedSeconds = 0.0;       ///< played time written with the last commit, seconds
    std::int64_t lastModifiedUnixSeconds = 0;  ///< when it was last committed (0: never)
    bool isOpen = false;                       ///< came from an open that has not been committed yet
    std::uint64_t openId = 0;                  ///< the client's handle of that open; 0 when not open
};

/// What a commit changes besides the bytes.
struct SavedGameMetadataUpdate {
    bool hasPlayedTime = false;      ///< change the played time
    double playedTimeSeconds = 0.0;  ///< the new played time, seconds
    bool hasDescription = false;     ///< change the description
    std::string description;         ///< the new description
};

/// One achievement as the service reports it.
struct Achievement {
    std::string id;          ///< the achievement's id
    bool completed = false;  ///< unlocked
    int currentSteps = 0;    ///< steps reached by increments
};

/// How the client is set up before it is used.
struct GamesServicesConfig {
    bool enableSavedGames = false;  ///< saved-game requests work only when set
    bool debugLogging = false;      ///< the client's own chatter in the log
};

/// What the saved-game picker shows.
struct SelectSavedGameRequest {
    std::string title;               ///< the picker's title
    int maxDisplayedSavedGames = 5;  ///< at most this many entries
    bool showCreateSaveUI = false;   ///< offer a "create" entry
    bool showDeleteSaveUI = true;    ///< allow deleting
};

class GamesServices {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const Bytes&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using AchievementsCallback = std::function<void(const std::vector<Achievement>&)>;
    using ResultCallback = std::function<void(bool success)>;
    using SelectCallback = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;

    virtual ~GamesServices() = default;

    /// Sets the client up and makes it the game's social interface. Requests
    /// made before this fail.
    virtual void Activate(const GamesServicesConfig& config) = 0;
    /// Signs the player in; `silent` false may ask the player. Answers whether
    /// someone is signed in afterwards.
    virtual void Authenticate(bool silent, SignInCallback callback) = 0;
    /// Whether the local player is signed in now (answered at once).
    virtual bool IsAuthenticated() const = 0;

    /// Opens the saved game `filename`, resolving conflicts by `strategy`. A name
    /// never written gives an empty saved game (played time 0, no bytes).
    /// Names are 1 to 100 characters of "A-Z a-z 0-9 - . _ ~"; others are refused.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     OpenCallback callback) = 0;
    /// The bytes of an opened saved game (empty for a new one).
    virtual void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) = 0;
    /// Writes `bytes` as the new content of an opened saved game and closes it.
    virtual void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                              Bytes bytes, CommitCallback callback) = 0;
    /// Sets aside the version an open chose, for bytes the game cannot read
    /// (another build's cipher settings, a damaged record): no later open sees
    /// it and no commit removes it, so it stays in the account for the player
    /// to bring back. The open stays open and its commit still writes. Answers
    /// whether there was a version to set aside and it was.
    virtual void KeepOpenedVersionAside(const SavedGameMetadata& metadata, ResultCallback callback) = 0;

    /// Every achievement the account knows.
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
    /// Reports progress on an achievement; 100.0 unlocks it.
    virtual void ReportProgress(const std::string& id, double progress, ResultCallback callback) = 0;
    /// Adds steps to an incremental achievement.
    virtual void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) = 0;
    /// Reports a score to a leaderboard.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             ResultCallback callback) = 0;

    /// Opens the service's achievements screen.
    virtual void ShowAchievementsUI() = 0;
    /// Opens one leaderboard's screen.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    /// Opens the saved-game picker.
    virtual void ShowSelectSavedGameUI(const SelectSavedGameRequest& request, SelectCallback callback) = 0;

    /// Waits until the work asked for so far is done, on disk too, so that its
    /// answers are queued for the next frame (tests, and what a test's saves
    /// need before it looks at the account). A client that queues its answers
    /// at once has nothing to wait for.
    virtual void WaitIdle() {}
    /// Waits only until every answer asked for so far is queued for the next
    /// frame; work that answers nothing (a commit on its way to disk) may go
    /// on. A run on the scripted clock calls it before every frame: an answer
    /// then lands on the same frame however fast the machine (or its disk) is.
    virtual void WaitAnswers() { WaitIdle(); }

    /// The process-wide client; an unconfigured local one (sign-in refused)
    /// until another is installed.
    static GamesServices& Current();
    /// Makes `client` the process-wide one (null puts back the unconfigured one).
    /// References from an earlier Current() dangle after this.
    static void Install(std::unique_ptr<GamesServices> client);
    /// Back to the start of the process: no client installed.
    static void ResetClassState();

private:
    static inline std::unique_ptr<GamesServices> m_current;  ///< created on first use
};

/// Whether `filename` is a saved-game name the services accept.
bool IsValidSavedGameName(std::string_view filename);

/// "Success", "InternalError", ...: for log lines.
std::string_view ToString(SavedGameRequestStatus status);

}  // namespace services
