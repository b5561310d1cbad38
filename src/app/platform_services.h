#pragma once
/// The outside services of a run: the preference store in the data folder,
/// the device (clock, network), the games-services client whose account is a
/// folder, and our own store and rewarded videos (purchases owed in the data
/// folder; in the window the player answers their dialogs, headless the
/// settings do). Started before the first scene, stopped after the last frame.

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
    /// `headless`: the run has no window (asked for, or none could open), so
    /// nobody answers a dialog: purchases follow `--purchases` at once and
    /// videos are instant unless `--ads fail`. The bot in the window
    /// (`--autoplay`) is not asked either, and its videos are instant unless
    /// `--ads video` says otherwise.
    bool Start(const AppOptions& options, const std::filesystem::path& dataFolder, bool headless);
    /// Lets the cloud's last commits and the store's last write finish.
    void Stop();
    ~PlatformServices() { Stop(); }

private:
    bool m_started = false;
};
