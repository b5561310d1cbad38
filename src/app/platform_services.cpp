#include "app/platform_services.h"

#include <cstdio>

#include "platform/device/device.h"
#include "platform/device/device_factory.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/games_services.h"
#include "platform/services/games_services_factory.h"
#include "platform/services/local_games_services.h"

bool PlatformServices::Start(const AppOptions& options, const std::filesystem::path& dataFolder) {
    if (!prefs::PlayerPrefs::Open(dataFolder)) {
        std::fprintf(stderr, "delve: cannot open the save store in %s\n", dataFolder.string().c_str());
        return false;
    }
    device::Device::Install(device::CreateDevice(device::DeviceKind::System, {.offline = options.offline}));
    services::LocalGamesServicesSettings cloud;
    cloud.cloudDir = options.cloudDir.empty() ? services::DefaultCloudDir(dataFolder)
                                              : std::filesystem::path(options.cloudDir);
    cloud.offline = options.offline;
    cloud.refuseSignIn = options.refuseSignIn;
    services::GamesServices::Install(services::CreateGamesServices(services::GamesServicesKind::Local, cloud));
    m_started = true;
    return true;
}

void PlatformServices::Stop() {
    if (!m_started) return;
    m_started = false;
    services::GamesServices::ResetClassState();
    prefs::PlayerPrefs::Close();
}
