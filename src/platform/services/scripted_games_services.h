#pragma once
/// Games services that answer as a test tells them and remember what they
/// were asked. Answers still come on a later frame through the main-thread
/// queue, as the real client's do, so a test steps a frame to see them.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/games_services.h"

namespace services {

class ScriptedGamesServices final : public GamesServices {
public:
    /// One saved game the account holds.
    struct StoredGame {
        Bytes bytes;                     ///< its content
        double playedTimeSeconds = 0.0;  ///< played time of the last commit, seconds
        std::string description;         ///< description of the last commit
    };
    struct OpenRequest {
        std::string filename;                                ///< the name asked for
        DataSource source = DataSource::ReadCacheOrNetwork;  ///< where it may come from
        ConflictResolutionStrategy strategy =
            ConflictResolutionStrategy::UseLongestPlaytime;  ///< how conflicts go
    };
    struct CommitRequest {
        std::string filename;            ///< the saved game committed
        SavedGameMetadataUpdate update;  ///< played time and description sent
        Bytes bytes;                     ///< content sent
    };

    // ---- what it answers ----
    bool signInSucceeds = true;                                             ///< the answer to Authenticate
    SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;    ///< the answer to opens
    SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;    ///< the answer to reads
    SavedGameRequestStatus commitStatus = SavedGameRequestStatus::Success;  ///< the answer to commits
    bool reportsSucceed = true;                    ///< the answer to progress, increments and scores
    std::map<std::string, StoredGame> savedGames;  ///< the account's saved games; commits write here
    std::vector<Achievement> achievementList;      ///< what LoadAchievements answers
    int answerDelayFrames = 0;  ///< every answer waits this many frames more, as a slow network's would

    // ---- what it was asked ----
    bool activated = false;                                       ///< Activate was called
    GamesServicesConfig config;                                   ///< the configuration given to Activate
    int signInRequests = 0;                                       ///< Authenticate calls
    bool lastSignInSilent = false;                                ///< whether the last one was silent
    std::vector<OpenRequest> opens;                               ///< every open, in order
    int reads = 0;                                                ///< ReadBinaryData calls
    std::vector<CommitRequest> commits;                           ///< every commit, in order
    std::vector<StoredGame> keptAside;                            ///< saved games set aside, in order
    int achievementLoads = 0;                                     ///< LoadAchievements calls
    std::vector<std::pair<std::string, double>> progressReports;  ///< ReportProgress calls
    std::vector<std::pair<std::string, int>> increments;          ///< IncrementAchievement calls
    std::vector<std::pair<std::string, std::int64_t>> scores;     ///< ReportScore calls (leaderboard, score)
    int achievementScreens = 0;                                   ///< ShowAchievementsUI calls
    std::vector<std::string> leaderboardScreens;                  ///< ShowLeaderboardUI calls
    std::vector<SelectSavedGameRequest> pickers;                  ///< ShowSelectSavedGameUI calls

    /// Signs the player in or out at once, as if a sign-in had already happened.
    void SetSignedIn(bool signedIn) { m_signedIn = signedIn; }

    void Activate(const GamesServicesConfig& config) override;
    void Authenticate(bool silent, SignInCallback callback) override;
    bool IsAuthenticated() const override { return m_signedIn; }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update, Bytes bytes,
                      CommitCallback callback) override;
    /// Moves the saved game from `savedGames` to `keptAside`.
    void KeepOpenedVersionAside(const SavedGameMetadata& metadata, ResultCallback callback) override;

    void LoadAchievements(AchievementsCallback callback) override;
    void ReportProgress(const std::string& id, double progress, ResultCallback callback) override;
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback) override;

    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI(const std::string& leaderboardId) override {
        leaderboardScreens.push_back(leaderboardId);
    }
    void ShowSelectSavedGameUI(const SelectSavedGameRequest& request, SelectCallback callback) override;

private:
    bool m_signedIn = false;
    std::uint64_t m_nextOpenId = 1;
};

}  // namespace services
