#pragma once
/// The outside services of a run: the preference store in the data folder,
/// the device (clock, network), and the games-services client whose account
/// is a folder. Started before the first scene, stopped after the last frame.

#include <filesystem>

#include "app/app_options.h"

/// Takes the save cipher's settings from $DELVE_SAVE_PASSWORD, $DELVE_SAVE_SALT
/// and $DELVE_SAVE_IV where set (the shipped defaults otherwise); false with
/// one line on stderr when a value is unusable.
bool ConfigureCipherFromEnvironment();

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
