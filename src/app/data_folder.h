#pragma once
/// Where the game keeps its save files.

#include <filesystem>
#include <string>

/// The folder named on the command line, else $DELVE_DATA_DIR, else
/// $XDG_DATA_HOME/delve, else ~/.local/share/delve; "" when none can be found
/// (no HOME). The folder is not created.
std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine);

/// Creates the folder if needed; false with a reason when it cannot be used.
bool EnsureFolder(const std::filesystem::path& folder, std::string* reason);
