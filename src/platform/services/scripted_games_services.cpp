/*
 * Answers games-service calls from settings a test fills in, and logs each request for the test to
 * check. A call works out its answer straight away and hands the callback to `Answer`, which
 * delivers it on a later frame. Commits and set-aside games change `savedGames` at the call
 * itself, while the signed-in flag changes when the sign-in answer arrives. Reading, committing
 * and setting aside need metadata from a successful open, and a successful commit hands back
 * closed metadata, so the game must be opened again before further work with it.
 */
#include "platform/services/scripted_games_services.h"

#include <functional>

#include "platform/engine/main_thread.h"

namespace services {
namespace {

/// Queues `fn` for the next frame, or `extraFrames` frames after it: what a
/// queued call posts waits another frame.
void Answer(int extraFrames, std::function<void()> fn) {
    // Each pass through the queue uses up one frame: with `extraFrames` 2 the posts carry 2, 1 and
    // 0, and `fn` runs in the third. Zero or less runs it in the first. The lambda is mutable so
    // that `fn` can be moved on to the next post.
    engine::MainThread::Post([extraFrames, fn = std::move(fn)]() mutable {
        if (extraFrames <= 0) {
            fn();
        } else {
            Answer(extraFrames - 1, std::move(fn));
        }
    });
}

}  // namespace

void ScriptedGamesServices::Activate(const GamesServicesConfig& given) {
    activated = true;
    config = given;
}

void ScriptedGamesServices::Authenticate(bool silent, SignInCallback callback) {
    ++signInRequests;
    lastSignInSilent = silent;
    // Fixed at the call, so changing `signInSucceeds` while the answer waits affects later
    // requests alone.
    const bool result = signInSucceeds;
    Answer(answerDelayFrames, [this, callback, result] {
        // Set before the callback, which may ask `IsAuthenticated` and must see the new state. A
        // failed answer also signs the player out, and overrides a `SetSignedIn` made while it was
        // waiting.
        m_signedIn = result;
        if (callback) callback(result);
    });
}

void ScriptedGamesServices::OpenWithAutomaticConflictResolution(const std::string& filename,
                                                                DataSource source,
                                                                ConflictResolutionStrategy strategy,
                                                                OpenCallback callback) {
    opens.push_back({filename, source, strategy});
    SavedGameMetadata metadata;
    const SavedGameRequestStatus status = openStatus;
    if (status == SavedGameRequestStatus::Success) {
        metadata.filename = filename;
        metadata.isOpen = true;
        // Ids start at 1, since a closed game carries 0, and a failed open uses none up.
        metadata.openId = m_nextOpenId++;
        // An unknown name still opens, with the default played time and description. No entry is
        // made for it here; the first successful commit creates one.
        if (auto it = savedGames.find(filename); it != savedGames.end()) {
            metadata.totalTimePlayedSeconds = it->second.playedTimeSeconds;
            metadata.description = it->second.description;
        }
    }
    Answer(answerDelayFrames, [callback, status, metadata] {
        if (callback) callback(status, metadata);
    });
}

void ScriptedGamesServices::ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) {
    ++reads;
    // The scripted status applies to open metadata; closed metadata gets BadInputError even when
    // `readStatus` says Success.
    const SavedGameRequestStatus status =
        metadata.isOpen ? readStatus : SavedGameRequestStatus::BadInputError;
    Bytes bytes;
    if (status == SavedGameRequestStatus::Success) {
        // A game opened but never committed has no entry, so its read succeeds with
        // default-constructed `Bytes`.
        if (auto it = savedGames.find(metadata.filename); it != savedGames.end()) bytes = it->second.bytes;
    }
    Answer(answerDelayFrames, [callback, status, bytes = std::move(bytes)] {
        if (callback) callback(status, bytes);
    });
}

void ScriptedGamesServices::CommitUpdate(const SavedGameMetadata& metadata,
                                         const SavedGameMetadataUpdate& update, Bytes bytes,
                                         CommitCallback callback) {
    // Logged before the status is known, so refused commits appear too. The log must copy `bytes`
    // here, because a successful commit moves them away below.
    commits.push_back({metadata.filename, update, bytes});
    SavedGameRequestStatus status = metadata.isOpen ? commitStatus : SavedGameRequestStatus::BadInputError;
    SavedGameMetadata result = metadata;
    if (status == SavedGameRequestStatus::Success) {
        StoredGame& game = savedGames[metadata.filename];
        game.bytes = std::move(bytes);
        // A field without its flag keeps the stored value: with 120 seconds stored, an update
        // carrying just a description still answers 120.
        if (update.hasPlayedTime) game.playedTimeSeconds = update.playedTimeSeconds;
        if (update.hasDescription) game.description = update.description;
        result.totalTimePlayedSeconds = game.playedTimeSeconds;
        result.description = game.description;
        result.isOpen = false;
        result.openId = 0;
    }
    Answer(answerDelayFrames, [callback, status, result] {
        if (callback) callback(status, result);
    });
}

void ScriptedGamesServices::KeepOpenedVersionAside(const SavedGameMetadata& metadata,
                                                   ResultCallback callback) {
    // Closed metadata and unknown names both end up at `end()`, and the callback then gets false.
    auto it = metadata.isOpen ? savedGames.find(metadata.filename) : savedGames.end();
    const bool kept = it != savedGames.end();
    if (kept) {
        // Moved out before the erase, which destroys the entry.
        keptAside.push_back(std::move(it->second));
        savedGames.erase(it);
    }
    Answer(answerDelayFrames, [callback, kept] {
        if (callback) callback(kept);
    });
}

void ScriptedGamesServices::LoadAchievements(AchievementsCallback callback) {
    ++achievementLoads;
    // The list is copied now, so edits made during the delay do not reach this answer.
    Answer(answerDelayFrames, [callback, list = achievementList] {
        if (callback) callback(list);
    });
}

void ScriptedGamesServices::ReportProgress(const std::string& id, double progress, ResultCallback callback) {
    // Reports are logged whether or not they succeed, and `achievementList` stays as the test set
    // it.
    progressReports.emplace_back(id, progress);
    Answer(answerDelayFrames, [callback, ok = reportsSucceed] {
        if (callback) callback(ok);
    });
}

void ScriptedGamesServices::IncrementAchievement(const std::string& id, int steps, ResultCallback callback) {
    increments.emplace_back(id, steps);
    Answer(answerDelayFrames, [callback, ok = reportsSucceed] {
        if (callback) callback(ok);
    });
}

void ScriptedGamesServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                        ResultCallback callback) {
    // The pair holds the leaderboard first, the reverse of the parameter order.
    scores.emplace_back(leaderboardId, score);
    Answer(answerDelayFrames, [callback, ok = reportsSucceed] {
        if (callback) callback(ok);
    });
}

void ScriptedGamesServices::ShowSelectSavedGameUI(const SelectSavedGameRequest& request,
                                                  SelectCallback callback) {
    pickers.push_back(request);
    // Answers as if the player closed the picker, so no saved game is ever chosen here.
    Answer(answerDelayFrames, [callback] {
        if (callback) callback(SelectUIStatus::UserClosedUI, SavedGameMetadata{});
    });
}

}  // namespace services
