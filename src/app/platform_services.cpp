#include "app/platform_services.h"

#include <cstdio>
#include <string>

#include "persistence/aes.h"
#include "persistence/cipher_settings.h"
#include "platform/device/device.h"
#include "platform/device/device_factory.h"
#include "platform/prefs/store.h"
#include "platform/services/games_services.h"
#include "platform/services/games_services_factory.h"
#include "platform/services/local_games_services.h"

std::optional<CipherSettings> ConfigureCipherFromEnvironment() {
    std::string problem;
    auto settings = CipherSettings::FromEnvironment(&problem);
    if (!settings || !AES::Configure(*settings, &problem)) {
        std::fprintf(stderr,
                     "delve: cannot use the save cipher settings: %s (unset it for the shipped value)\n",
                     problem.c_str());
        return std::nullopt;
    }
    return settings;
}

bool PlatformServices::Start(const AppOptions& options, const std::filesystem::path& dataFolder) {
    if (!ConfigureCipherFromEnvironment()) return false;
    if (!prefs::Store::Open(dataFolder)) {
        std::fprintf(stderr, "delve: cannot open the save store in %s\n", dataFolder.string().c_str());
        return false;
    }
    device::Device::Install(device::CreateDevice(device::DeviceKind::System, {.offline = options.offline}));
    services::LocalGamesServicesSettings cloud;
    cloud.cloudDir = options.cloudDir.empty() ? services::DefaultCloudDir(dataFolder)
                                              : std::filesystem::path(options.cloudDir);
    cloud.offline = options.offline;
    cloud.refuseSignIn = options.refuseSignIn;
    services::GamesServices::Install(
        services::CreateGamesServices(services::GamesServicesKind::Local, cloud));
    m_started = true;
    return true;
}

void PlatformServices::Stop() {
    if (!m_started) return;
    m_started = false;
    services::GamesServices::ResetClassState();
    prefs::Store::Close();
}
