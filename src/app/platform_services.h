#pragma once
/// The outside services of a run: the preference store in the data folder,
/// the device (clock, network), and the games-services client whose account
/// is a folder. Started before the first scene, stopped after the last frame.

#include <filesystem>
#include <optional>

#include "app/app_options.h"
#include "persistence/cipher_settings.h"

/// The save cipher's settings of this run (CipherSettings::FromEnvironment),
/// made the ones every record uses. The game and the save tool both start
/// here, so they always agree. Empty, with one line on stderr, when a value
/// the environment sets is unusable.
std::optional<CipherSettings> ConfigureCipherFromEnvironment();

class PlatformServices {
public:
    /// False with one line on stderr when the save folder cannot be used.
    bool Start(const AppOptions& options, const std::filesystem::path& dataFolder);
    /// Lets the cloud's last commits and the store's last write finish.
    void Stop();
    ~PlatformServices() { Stop(); }

private:
    bool m_started = false;
};
