/*
 * Keeps a text as a new dated file, trying the plain name first and then numbered ones until one
 * is free. Before choosing a name it clears unfinished temporaries, recognising them by the exact
 * shape that RecordCopyName and the counter produce. The name builder and the name check therefore
 * have to change together.
 */
#include "persistence/record_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/prefs/prefs_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxCounter = 9999;  ///< "-2" … before giving up on a name

/// Skips `count` decimal digits at the front of `text`; false when they are not there.
bool SkipDigits(std::string_view& text, std::size_t count) {
    if (text.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    text.remove_prefix(count);
    return true;
}

/// Whether `file` is named as a copy of `base`: "<base>.<tag>-YYYYMMDD-HHMMSS[-N]".
bool IsCopyName(std::string_view file, std::string_view base) {
    // For base "profile", the name "profile.unreadable-20261223-140509-2" loses "profile.", then
    // the tag and its dash, then 8 digits, a dash and 6 digits; the "-2" left over passes as a
    // counter.
    if (!file.starts_with(base) || file.size() == base.size() || file[base.size()] != '.') return false;
    file.remove_prefix(base.size() + 1);
    const std::size_t dash = file.find('-');
    if (dash == 0 || dash == std::string_view::npos) return false;
    for (std::size_t i = 0; i < dash; ++i) {
        // A tag may hold lower-case letters only; with a digit or a dash in it, temporaries of
        // such copies would not be recognised and would stay behind.
        if (!std::islower(static_cast<unsigned char>(file[i]))) return false;
    }
    file.remove_prefix(dash + 1);
    if (!SkipDigits(file, 8) || !file.starts_with('-')) return false;
    file.remove_prefix(1);
    if (!SkipDigits(file, 6)) return false;
    if (file.empty()) return true;
    if (!file.starts_with('-') || file.size() == 1) return false;
    file.remove_prefix(1);
    return SkipDigits(file, file.size());
}

/// Removes the temporaries of copies of `base` that a killed run left unfinished.
void RemoveStaleCopyTemporaries(const fs::path& folder, std::string_view base) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        // An empty owner fails the name test, so a file without one is left alone.
        if (!IsCopyName(prefs::PrefsFiles::TemporaryOwner(path.filename().string()), base)) continue;
        struct stat info {};
        // lstat looks at the entry itself, so a symbolic link is not a regular file here and
        // stays.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
}

}  // namespace

std::string RecordCopyName(std::string_view base, std::string_view tag, std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name(base);
    name += '.';
    name += tag;
    name += '-';
    name += stamp;
    return name;
}

std::filesystem::path KeepRecordCopy(const std::filesystem::path& folder, std::string_view base,
                                     std::string_view tag, std::string_view text, std::int64_t unixSeconds,
                                     std::string& error) {
    RemoveStaleCopyTemporaries(folder, base);
    const std::string name = RecordCopyName(base, tag, unixSeconds);
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const std::string file = counter == 1 ? name : name + "-" + std::to_string(counter);
        // A link counts as taken too, even one that leads nowhere.
        struct stat info {};
        // Only "no such file" means the name is free. Another failure, such as a folder that may
        // not be searched, counts as taken, so the loop runs out and reports an error instead of
        // writing blindly.
        if (::lstat((folder / file).c_str(), &info) == 0 || errno != ENOENT) continue;
        prefs::PrefsFiles files(folder, file);
        // A failed write ends the attempt at once; a higher number is tried only for a taken name.
        prefs::IoStatus status = files.WriteGeneration(text);
        if (!status.ok) {
            error = status.error;
            return {};
        }
        return files.Store();
    }
    error = "no free name to keep a copy of the record in " + folder.string();
    return {};
}
