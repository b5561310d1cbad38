/*
 * Picks the save folder from the first source that is not empty and, as a separate step, creates
 * it; an empty path carries "none found" from one to the other.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace {
// Unset and set to nothing both give "", so either one falls through to the next source.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (auto dir = Env("DELVE_DATA_DIR"); !dir.empty()) return dir;
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "delve";
    if (auto home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "delve";
    return {};
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* reason) {
    if (folder.empty()) {
        if (reason) *reason = "no data folder: set --data-dir or $DELVE_DATA_DIR";
        return false;
    }
    // With an error_code, create_directories reports failure here instead of throwing; an existing
    // folder is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        if (reason)
            *reason = "cannot use data folder " + folder.string() + ": " +
                      (error ? error.message() : "not a folder");
        return false;
    }
    return true;
}
