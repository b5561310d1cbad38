/*
 * Turns the run's options into settings for the local back ends and installs those as the
 * process-wide services. Start sets up the cipher, then the save store, then the device, games
 * services, purchases and ads; only the first two steps can make it fail. Stop resets the services
 * in the reverse order, ends the save history and closes the store last. The save command uses the
 * cipher step alone.
 */
#include "app/platform_services.h"

#include <cstdio>
#include <string>

#include "persistence/aes.h"
#include "persistence/cipher_settings.h"
#include "persistence/save_history.h"
#include "platform/device/device.h"
#include "platform/device/device_factory.h"
#include "platform/prefs/store.h"
#include "platform/services/games_services.h"
#include "platform/services/games_services_factory.h"
#include "platform/services/local_games_services.h"
#include "platform/services/money_services_factory.h"

namespace {

services::LocalPurchaseSettings PurchaseSettings(const AppOptions& options,
                                                 const std::filesystem::path& dataFolder, bool headless) {
    services::LocalPurchaseSettings settings;
    settings.dataDir = dataFolder;
    // The bot plays in the window to be watched, not to answer dialogs.
    settings.ask = !headless && !options.autoplay;
    switch (options.purchases) {
        case PurchasesSetting::Fail:
            settings.outcome = services::PurchaseOutcome::Fail;
            break;
        case PurchasesSetting::Pending:
            settings.outcome = services::PurchaseOutcome::Pending;
            break;
        // Default and Succeed give the same outcome. Unlike with ads, neither the window nor the
        // bot changes it: they only decide `ask`.
        case PurchasesSetting::Default:
        case PurchasesSetting::Succeed:
            settings.outcome = services::PurchaseOutcome::Succeed;
            break;
    }
    return settings;
}

services::LocalAdSettings AdSettings(const AppOptions& options, bool headless) {
    services::LocalAdSettings settings;
    switch (options.ads) {
        case AdsSetting::Fail:
            settings.playback = services::AdPlayback::Fail;
            break;
        case AdsSetting::Instant:
            settings.playback = services::AdPlayback::Instant;
            break;
        // Video chosen outright outranks autoplay, unlike Default below: the bot in a window then
        // sits through the video.
        case AdsSetting::Video:
            // Headless nobody could close the overlay, so the video is watched at once.
            settings.playback = headless ? services::AdPlayback::Instant : services::AdPlayback::Video;
            break;
        case AdsSetting::Default:
            // `||` binds tighter than `?:`, so either flag alone gives Instant; only a windowed
            // run without autoplay gets Video.
            settings.playback =
                headless || options.autoplay ? services::AdPlayback::Instant : services::AdPlayback::Video;
            break;
    }
    return settings;
}

}  // namespace

std::optional<CipherSettings> ConfigureCipherFromEnvironment() {
    std::string problem;
    auto settings = CipherSettings::FromEnvironment(&problem);
    // Configure runs only when there are settings to dereference. Both calls report into
    // `problem`, so the one message below serves either failure.
    if (!settings || !AES::Configure(*settings, &problem)) {
        std::fprintf(stderr,
                     "delve: cannot use the save cipher settings: %s (unset it for the shipped value)\n",
                     problem.c_str());
        return std::nullopt;
    }
    return settings;
}

bool PlatformServices::Start(const AppOptions& options, const std::filesystem::path& dataFolder,
                             bool headless) {
    // Must come before the store is opened, so that no record is handled under other cipher
    // settings.
    if (!ConfigureCipherFromEnvironment()) return false;
    if (!prefs::Store::Open(dataFolder)) {
        std::fprintf(stderr, "delve: cannot open the save store in %s\n", dataFolder.string().c_str());
        return false;
    }
    device::Device::Install(device::CreateDevice(device::DeviceKind::System, {.offline = options.offline}));
    services::LocalGamesServicesSettings cloud;
    cloud.cloudDir = options.cloudDir.empty() ? services::DefaultCloudDir(dataFolder)
                                              : std::filesystem::path(options.cloudDir);
    // The device got the same flag above, so the device and the cloud agree on being offline.
    cloud.offline = options.offline;
    cloud.refuseSignIn = options.refuseSignIn;
    services::GamesServices::Install(
        services::CreateGamesServices(services::GamesServicesKind::Local, cloud));
    services::PurchaseService::Install(services::CreatePurchaseService(
        services::MoneyServicesKind::Local, PurchaseSettings(options, dataFolder, headless)));
    services::AdService::Install(
        services::CreateAdService(services::MoneyServicesKind::Local, AdSettings(options, headless)));
    // Set last: after a failed start it is still false, and Stop, also when the destructor calls
    // it, does nothing.
    m_started = true;
    return true;
}

void PlatformServices::Stop() {
    if (!m_started) return;
    // Cleared before the teardown, so that the destructor's call after an explicit Stop returns at
    // the check above.
    m_started = false;
    services::AdService::ResetClassState();
    services::PurchaseService::ResetClassState();
    services::GamesServices::ResetClassState();
    // The save history's keeper copies the last saves and stops while the
    // process still stands (its thread must not outlive main).
    SaveHistory::ResetClassState();
    // Opened first and closed last, once the services and the history's keeper that might still
    // need it are gone.
    prefs::Store::Close();
}
