#pragma once
/// A scratch folder for the fuzz programs whose readers take a file on disk.
///
/// Made once per process under a memory-backed folder when the system has
/// one (/dev/shm), so the crash-safe writes' flushes cost nothing, and
/// emptied before every input so no input sees what the last one left.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

/// The process's scratch folder, made on first use.
inline const std::filesystem::path& TempFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "delve-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

/// Empties the scratch folder; returns it.
inline const std::filesystem::path& FreshTempFolder() {
    const std::filesystem::path& folder = TempFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    return folder;
}

/// Removes the scratch folder at exit.
inline void RemoveTempFolderAtExit() {
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(TempFolder(), ec);
    });
}

}  // namespace fuzz
