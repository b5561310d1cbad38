#include "app/platform_services.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "persistence/aes.h"
#include "persistence/cipher_settings.h"
#include "platform/device/device.h"
#include "platform/device/device_factory.h"
#include "platform/prefs/store.h"
#include "platform/services/games_services.h"
#include "platform/services/games_services_factory.h"
#include "platform/services/local_games_services.h"

// The record cipher's settings: the shipped defaults unless the environment
// names others, e.g. to read saves of a build that shipped different values.
bool ConfigureCipherFromEnvironment() {
    CipherSettings settings;
    struct {
        const char* name;
        std::string* value;
    } overrides[] = {{"DELVE_SAVE_PASSWORD", &settings.password},
                     {"DELVE_SAVE_SALT", &settings.saltKey},
                     {"DELVE_SAVE_IV", &settings.viKey}};
    bool changed = false;
    for (auto& entry : overrides) {
        if (const char* text = std::getenv(entry.name)) {
            *entry.value = text;
            changed = true;
        }
    }
    if (!changed) return true;
    std::string problem;
    if (!AES::Configure(settings, &problem)) {
        std::fprintf(stderr, "delve: the save cipher settings from the environment are unusable: %s\n",
                     problem.c_str());
        return false;
    }
    return true;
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
