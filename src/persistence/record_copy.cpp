#include "persistence/record_copy.h"

#include <ctime>
#include <system_error>

#include "platform/prefs/prefs_files.h"

namespace {

constexpr int kMaxCounter = 9999;  ///< "-2" … before giving up on a name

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
    const std::string name = RecordCopyName(base, tag, unixSeconds);
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const std::string file = counter == 1 ? name : name + "-" + std::to_string(counter);
        std::error_code ec;
        if (std::filesystem::exists(folder / file, ec) || ec) continue;
        prefs::PrefsFiles files(folder, file);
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
