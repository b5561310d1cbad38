// The cloud saved game, sign-in, achievements and leaderboards.
//
// Why every step checks the sign-in again: saves hand their record over at any
// time, and the player may not be signed in (no network, refused sign-in);
// then the mirror simply does nothing. Every cloud failure leaves the local
// store and the stored record as they are.
//
// Why every exchange looks at what it read, even a save's: its commit
// supersedes the version it opened. A cloud record this build cannot read
// (written with other cipher settings, or damaged) would so be gone with no
// copy, however long it was played. It is set aside in the account first,
// where no commit removes it, as the local store keeps an unreadable record.
#include <memory>

#include "persistence/aes.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_record.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"

namespace {

using services::GamesServices;
using services::SavedGameMetadata;
using services::SavedGameRequestStatus;

constexpr const char* kSignInFailed = "Ошибка авторизации / запуск без него.";
constexpr const char* kReadFailed = "Ошибка чтения файла сохранения!";
constexpr const char* kStartedFine = "Успешный запуск!";
constexpr const char* kConversionFailed = "Ошибка конвертации файла сохренения: ";
constexpr const char* kSavedAt = "Saved at: ";
constexpr const char* kPickerTitle = "Select saved game";
constexpr int kPickerEntries = 5;
constexpr double kUnlockedProgress = 100.0;

/// The state of one cloud exchange, shared by its callbacks.
struct CloudExchange {
    bool isLoad = false;
    std::optional<std::vector<std::uint8_t>> binary;  ///< what to commit, if anything
    SavedGameMetadata currentGame;                    ///< set when the open succeeds
};

/// The record inside the cloud saved game's bytes, values plain, or why it cannot be read.
crypto::Result<DataState> ReadCloudRecord(const std::vector<std::uint8_t>& bytes) {
    auto text = GameGPS::ToSource(bytes);
    if (!text) return crypto::Result<DataState>::Failure(text.Error());
    return DecodeRecord(text.Value(), AES::Settings());
}

/// Adopts the cloud record when it has more play time than the live store.
void AdoptCloudRecord(crypto::Result<DataState> cloud) {
    if (!cloud) {
        GameGPS::Report(kConversionFailed + cloud.Error());
        return;
    }
    DataState fresh = std::move(cloud).Value();
    MaskValues(fresh);
    if (GameGPS::resetSaveGame) {
        // The developer switch asks for an empty store: the cloud copy is kept, not adopted.
        engine::Log::Info("save store: a reset run leaves the cloud record ({} s) as it is",
                          fresh.realtimeSinceStartup);
    } else if (fresh.realtimeSinceStartup > GameGPS::data.realtimeSinceStartup) {
        engine::Log::Info("save store: the cloud record is newer ({} s against {} s); using it",
                          fresh.realtimeSinceStartup, GameGPS::data.realtimeSinceStartup);
        GameGPS::data = std::move(fresh);
        GameOptions::Reload();  // the cloud record's options, too
    }
    GameGPS::Report(kStartedFine);
}

/// Sets the opened version aside in the account, so the commit after it
/// cannot take away a record the game could not read.
void KeepUnreadableAside(const SavedGameMetadata& game, const std::string& why) {
    engine::Log::Warning("save store: the cloud saved game cannot be read ({}); keeping it aside", why);
    GamesServices::Current().KeepOpenedVersionAside(game, [](bool kept) {
        if (!kept)
            engine::Log::Warning("save store: the unreadable cloud saved game could not be kept aside");
    });
}

}  // namespace

void GameGPS::SignInCallback(bool success) {
    if (!success) {
        Report(kSignInFailed);
        return;
    }
    if (enableSavedGames) {
        ReadWriteUpdated(profile1, std::nullopt, true);
    } else {
        // Nothing else will report, and start-up waits for a report: say it went well.
        Report(kStartedFine);
    }
    GamesServices::Current().LoadAchievements(
        [](const std::vector<services::Achievement>& list) { LoadAchievements(list); });
}

void GameGPS::ReadWriteUpdated(const std::string& filename, std::optional<std::vector<std::uint8_t>> binary,
                               bool isLoad) {
    auto exchange = std::make_shared<CloudExchange>();
    exchange->isLoad = isLoad;
    exchange->binary = std::move(binary);
    if (!GamesServices::Current().IsAuthenticated()) return;

    ReadSavedGame(filename, [exchange](SavedGameRequestStatus status, const SavedGameMetadata& game) {
        if (status != SavedGameRequestStatus::Success) {
            engine::Log::Warning("save store: opening the cloud saved game failed ({})",
                                 services::ToString(status));
            Report(kReadFailed);
            return;
        }
        exchange->currentGame = game;
        GamesServices::Current().ReadBinaryData(
            game, [exchange](SavedGameRequestStatus readStatus, const std::vector<std::uint8_t>& bytes) {
                if (readStatus != SavedGameRequestStatus::Success) {
                    engine::Log::Warning("save store: reading the cloud saved game failed ({})",
                                         services::ToString(readStatus));
                    Report(kReadFailed);
                    return;
                }
                // A saved game never written is empty: nothing there to keep.
                auto record = ReadCloudRecord(bytes);
                if (!bytes.empty() && !record) KeepUnreadableAside(exchange->currentGame, record.Error());
                if (exchange->isLoad) AdoptCloudRecord(std::move(record));
                if (exchange->binary && !exchange->binary->empty()) {
                    WriteSavedGame(exchange->currentGame, std::move(*exchange->binary),
                                   [](SavedGameRequestStatus, const SavedGameMetadata&) {});
                }
            });
    });
}

void GameGPS::ReadSavedGame(const std::string& filename, GamesServices::OpenCallback callback) {
    GamesServices::Current().OpenWithAutomaticConflictResolution(
        filename, services::DataSource::ReadCacheOrNetwork,
        services::ConflictResolutionStrategy::UseLongestPlaytime, std::move(callback));
}

void GameGPS::WriteSavedGame(const SavedGameMetadata& game, std::vector<std::uint8_t> bytes,
                             GamesServices::CommitCallback callback) {
    services::SavedGameMetadataUpdate update;
    update.hasPlayedTime = true;
    update.playedTimeSeconds = data.realtimeSinceStartup;
    update.hasDescription = true;
    update.description = kSavedAt + device::Device::Current().LocalDateTimeText();
    GamesServices::Current().CommitUpdate(game, update, std::move(bytes), std::move(callback));
}

// ---- achievements and leaderboards ---------------------------------------------------

void GameGPS::LoadAchievements(const std::vector<services::Achievement>& list) {
    achievements = list;
    if (iAchievement) iAchievement(achievements);
}

bool GameGPS::IsAchievementsUnlocked(const std::string& id) {
    for (const auto& a : achievements) {
        if (a.id == id) return a.completed;
    }
    return true;
}

void GameGPS::UnlockAchievement(const std::string& id) {
    auto& client = GamesServices::Current();
    if (!client.IsAuthenticated()) return;
    client.ReportProgress(id, kUnlockedProgress,
                          [id](bool) { engine::Log::Info("(GPS) --> Unlock Achievement: {}", id); });
}

void GameGPS::IncrementAchievement(const std::string& id, int stepCount) {
    auto& client = GamesServices::Current();
    if (!client.IsAuthenticated()) return;
    client.IncrementAchievement(id, stepCount,
                                [id](bool) { engine::Log::Info("(GPS) --> Increment Achievement: {}", id); });
}

void GameGPS::AddScoreToLeaderboard(const std::string& id, std::int64_t score) {
    auto& client = GamesServices::Current();
    if (!client.IsAuthenticated()) return;
    client.ReportScore(score, id,
                       [id](bool) { engine::Log::Info("(GPS) --> Leaderboard update success: {}", id); });
}

void GameGPS::ShowAchievementsUI() {
    auto& client = GamesServices::Current();
    if (client.IsAuthenticated()) client.ShowAchievementsUI();
}

void GameGPS::ShowLeaderboardsUI(const std::string& id) {
    auto& client = GamesServices::Current();
    if (client.IsAuthenticated()) client.ShowLeaderboardUI(id);
}

void GameGPS::ShowSelectSavedGameUI() {
    auto& client = GamesServices::Current();
    if (!client.IsAuthenticated()) return;
    services::SelectSavedGameRequest request;
    request.title = kPickerTitle;
    request.maxDisplayedSavedGames = kPickerEntries;
    request.showCreateSaveUI = false;
    request.showDeleteSaveUI = true;
    client.ShowSelectSavedGameUI(request, [](services::SelectUIStatus status, const SavedGameMetadata& game) {
        OnSavedGameSelected(status, game);
    });
}

void GameGPS::OnSavedGameSelected(services::SelectUIStatus status, const SavedGameMetadata& game) {
    (void)status;
    (void)game;
}
