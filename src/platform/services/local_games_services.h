#pragma once
/// Games services whose account is a folder on this machine.
///
/// The folder (`--cloud-dir`, by default "cloud" inside the data folder) holds
/// the saved games (see saved_game_folder.h), "achievements.json" and
/// "leaderboards.json". Point several machines at one synced folder and it
/// behaves as a cloud account: saved games travel, and versions saved apart
/// are resolved at the next open as the game asks.
///
/// Settings make every start-up path playable: `offline` answers as a
/// device without network would (sign-in fails), `refuseSignIn` as a player
/// who turns the sign-in down. Without a folder nobody can sign in.
///
/// Disk work runs on a worker thread in request order; answers come back on
/// the main thread on a later frame. Commits are answered once taken and
/// written behind by a thread of their own (see commit_writer.h).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/account_files.h"
#include "platform/services/background_queue.h"
#include "platform/services/commit_writer.h"
#include "platform/services/games_services.h"
#include "platform/services/saved_game_folder.h"

namespace services {

/// What the program's settings say about the local account.
struct LocalGamesServicesSettings {
    std::filesystem::path cloudDir;  ///< the folder playing the account; empty: no account, sign-in fails
    bool offline = false;            ///< no network: sign-in fails
    bool refuseSignIn = false;       ///< the player refuses to sign in
};

class LocalGamesServices final : public GamesServices {
public:
    explicit LocalGamesServices(LocalGamesServicesSettings settings);
    /// Finishes the disk work in flight; answers not yet delivered are dropped with it.
    ~LocalGamesServices() override;

    void Activate(const GamesServicesConfig& config) override;
    void Authenticate(bool silent, SignInCallback callback) override;
    bool IsAuthenticated() const override { return m_main->signedIn; }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update, Bytes bytes,
                      CommitCallback callback) override;
    void KeepOpenedVersionAside(const SavedGameMetadata& metadata, ResultCallback callback) override;

    void LoadAchievements(AchievementsCallback callback) override;
    void ReportProgress(const std::string& id, double progress, ResultCallback callback) override;
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback) override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ShowSelectSavedGameUI(const SelectSavedGameRequest& request, SelectCallback callback) override;

    /// Waits until the disk work asked for so far is done, held commits
    /// written too; its answers are then queued for the next frame (tests, shutdown).
    void WaitIdle() override;
    /// Waits until every request asked so far has its answer queued for the
    /// next frame; commits may still be on their way to disk.
    void WaitAnswers() override { m_queue->WaitIdle(); }

    const LocalGamesServicesSettings& settings() const { return m_settings; }

private:
    struct MainState {
        bool signedIn = false;  // main thread only
    };
    struct OpenState {
        std::string name;
        std::vector<std::filesystem::path> seen;  // the versions a commit supersedes
        std::filesystem::path chosen;             // the version whose bytes the open read; empty for none
        SavedGameMetadata metadata;
        Bytes bytes;
    };
    struct WorkerState {
        std::map<std::uint64_t, OpenState> opens;  // worker thread only
        std::shared_ptr<AccountWriteNote> note =
            std::make_shared<AccountWriteNote>();  // shared with the writer
    };

    /// Why a saved-game request cannot be served now; Success when it can.
    SavedGameRequestStatus SavedGamesReady(const char* request) const;
    bool Signed(const char* request) const;
    void Debug(const std::string& line) const;

    LocalGamesServicesSettings m_settings;
    SavedGameFolder m_folder;
    GamesServicesConfig m_config;
    bool m_activated = false;
    std::uint64_t m_nextOpenId = 1;
    std::shared_ptr<MainState> m_main = std::make_shared<MainState>();
    std::shared_ptr<WorkerState> m_worker = std::make_shared<WorkerState>();
    std::shared_ptr<CommitWriter> m_writer;    // the commits held until they are on disk
    std::unique_ptr<BackgroundQueue> m_queue;  // last: stopped first, before what its jobs use
};

/// The folder the local account uses when none is given: "cloud" inside the data folder.
std::filesystem::path DefaultCloudDir(const std::filesystem::path& dataDir);

}  // namespace services
