// Start-up of the save store: the local load, then sign-in and the cloud
// saved game when the network is there. Exactly one report reaches
// `complete` on every path; the table is in the folder's README.
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"

namespace {

constexpr const char* kOffline = "Запуск без подключения к сети.";

}  // namespace

void GameGPS::Initialize(bool cloudSaves, CompleteCallback completeCallback,
                         AchievementsCallback achievementsCallback) {
    if (isInit) return;
    complete = std::move(completeCallback);
    iAchievement = std::move(achievementsCallback);
    enableSavedGames = cloudSaves;
    Authenticated();
    if (!device::Device::Current().IsNetworkReachable()) Report(kOffline);
    isInit = true;
}

void GameGPS::Authenticated() {
    LoadLocal();
    GameOptions::Reload();  // the player's options as the record has them, whatever read them before
    if (!device::Device::Current().IsNetworkReachable()) return;

    auto& client = services::GamesServices::Current();
    services::GamesServicesConfig config;
    config.enableSavedGames = enableSavedGames;
    config.debugLogging = false;
    client.Activate(config);
    client.Authenticate(false, [](bool success) { SignInCallback(success); });
}
