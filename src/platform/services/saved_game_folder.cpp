/*
 * Turns commits of a saved game into self-describing files and reads them back. On the way out,
 * WriteVersion takes a number from NextSequence, lets PrepareVersion build the path and bytes, and
 * stores them atomically. On the way in, ListVersions passes each candidate to ReadVersion, which
 * relies on ParseHeader, and PickWinner chooses among the results. The object holds nothing but
 * the account path, so the disk is the shared state and every call looks at it afresh.
 */
#include "platform/services/saved_game_folder.h"

#include <algorithm>
#include <random>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/account_files.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// The newline belongs to the constant, so a first line that merely starts the same way, such as
// one ending in "12", does not match.
constexpr std::string_view kMagicLine = "DELVE-SAVED-GAME 1\n";
constexpr std::string_view kVersionExtension = ".save";
constexpr std::string_view kAsideExtension = ".unreadable";  ///< added to a version set aside

// Two 32-bit draws fill 64 bits, always printed as 16 hex digits. This keeps apart the file names
// of versions committed in the same second, also on different machines.
std::string RandomSuffix() {
    std::random_device device;
    std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return fmt::format("{:016x}", value);
}

constexpr std::size_t kHeaderReadBytes = 64u << 10;  ///< what holds any header the game writes (64 KiB)

// Tests the end of the name, so "x.save.unreadable" is not a version.
bool IsVersionName(std::string_view file) {
    return file.ends_with(kVersionExtension);
}

/// The metadata line of a version, read.
struct VersionHeader {
    double playedTimeSeconds = 0.0;
    std::string description;
    std::int64_t modifiedUnixSeconds = 0;
    std::uint64_t sequence = 0;
    std::uint64_t length = 0;
    std::size_t bodyStart = 0;  ///< where the content begins in the file
};

/// Reads the magic line and the metadata at the start of `content`; false
/// and `error` when they are not a version's. `cutOff` tells that the
/// metadata line did not end inside `content`.
bool ParseHeader(std::string_view content, VersionHeader& header, bool& cutOff, std::string& error) {
    cutOff = false;
    // A file shorter than the magic line is compared by what it has and simply fails to match, so
    // an empty file ends here too.
    if (content.compare(0, kMagicLine.size(), kMagicLine) != 0) {
        error = "not a saved-game version";
        return false;
    }
    // The search starts behind the magic line, whose own newline would otherwise be found. The
    // first newline after it ends the metadata, because JSON writes a line break inside the
    // description as an escape.
    const std::size_t headerEnd = content.find('\n', kMagicLine.size());
    if (headerEnd == std::string_view::npos) {
        cutOff = true;
        error = "its metadata line is cut off";
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value, which fails the is_object test
    // below. A missing key falls back to null there and fails its type test, so the typed reads
    // further down cannot throw. The contains test has to come before the indexing, since a const
    // object must not be indexed with an absent key.
    const nlohmann::json json = nlohmann::json::parse(content.begin() + kMagicLine.size(),
                                                      content.begin() + headerEnd, nullptr, false);
    // Older builds wrote no commit number; one that is there must be a count.
    if (!json.is_object() || !json.contains("length") || !json["length"].is_number_unsigned() ||
        !json.value("playedTimeSeconds", nlohmann::json()).is_number() ||
        !json.value("description", nlohmann::json()).is_string() ||
        !json.value("modifiedUnixSeconds", nlohmann::json()).is_number_integer() ||
        (json.contains("sequence") && !json["sequence"].is_number_unsigned())) {
        error = "its metadata is damaged";
        return false;
    }
    header.playedTimeSeconds = json["playedTimeSeconds"].get<double>();
    header.description = json["description"].get<std::string>();
    header.modifiedUnixSeconds = json["modifiedUnixSeconds"].get<std::int64_t>();
    // A missing number becomes 0, below anything NextSequence hands out, as that starts at 1.
    header.sequence = json.value("sequence", std::uint64_t{0});
    header.length = json["length"].get<std::uint64_t>();
    // The magic line takes 19 bytes; with 100 bytes of metadata the newline sits at offset 119 and
    // the content starts at 120.
    header.bodyStart = headerEnd + 1;
    return true;
}

}  // namespace

SavedGameFolder::SavedGameFolder(fs::path accountDir) : m_accountDir(std::move(accountDir)) {}

fs::path SavedGameFolder::GameFolder(const std::string& name) const {
    return m_accountDir / "saved-games" / name;
}

bool SavedGameFolder::EnsureAccountFolder(std::string& error) const {
    std::error_code ec;
    fs::create_directories(m_accountDir, ec);
    // The result of the creation is not consulted: what counts is that a folder stands there
    // afterwards, whoever made it.
    if (!fs::is_directory(m_accountDir, ec)) {
        error = fmt::format("the account folder {} cannot be used", m_accountDir.string());
        return false;
    }
    // A run killed while it committed leaves its temporary behind; without
    // this a game killed again and again would fill its folders with them.
    for (fs::directory_iterator it(m_accountDir / "saved-games", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) RemoveStaleTemporaries(it->path(), IsVersionName);
    }
    // Before the first save there is no "saved-games" folder. The iterator then reports an error,
    // the loop does not run, and the account folder still counts as usable.
    return true;
}

std::optional<SavedGameVersion> SavedGameFolder::ReadVersion(const fs::path& path, std::string& error) {
    std::string content;
    if (ReadAccountFile(path, kMaxVersionBytes, content, error) != AccountFileRead::Read) {
        if (error.empty()) error = "it is gone";
        return std::nullopt;
    }
    VersionHeader header;
    bool cutOff = false;
    if (!ParseHeader(content, header, cutOff, error)) return std::nullopt;
    // The match must be exact, so both a truncated file and one with extra bytes are refused. With
    // the content starting at 120 and a length of 50, only a file of 170 bytes passes. The
    // subtraction cannot wrap, because the newline before bodyStart was found inside content.
    if (content.size() - header.bodyStart != header.length) {
        error = fmt::format("holds {} bytes where its metadata says {}", content.size() - header.bodyStart,
                            header.length);
        return std::nullopt;
    }
    SavedGameVersion version;
    version.path = path;
    version.playedTimeSeconds = header.playedTimeSeconds;
    version.description = std::move(header.description);
    version.modifiedUnixSeconds = header.modifiedUnixSeconds;
    version.sequence = header.sequence;
    version.bytes.assign(content.begin() + static_cast<std::ptrdiff_t>(header.bodyStart), content.end());
    return version;
}

// Scans the headers on disk instead of keeping a counter. Versions numbered 3 and 7 beside one
// without a number give 8; a missing or empty folder gives 1. A version with torn content still
// counts while its header parses, but a file whose header cannot be read does not.
std::uint64_t SavedGameFolder::NextSequence(const std::string& name) const {
    std::uint64_t largest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(GameFolder(name), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.front() == '.' || !IsVersionName(file)) continue;
        // The header is enough; only a header too long for that needs the whole file.
        std::string start;
        std::string error;
        if (ReadAccountFileStart(it->path(), kHeaderReadBytes, start, error) != AccountFileRead::Read)
            continue;
        VersionHeader header;
        bool cutOff = false;
        if (ParseHeader(start, header, cutOff, error)) {
            largest = std::max(largest, header.sequence);
        } else if (cutOff && start.size() == kHeaderReadBytes) {
            // Reached only when the start filled the whole 64 KiB without a line end. A shorter
            // start means the file itself ends there, so reading it in full would find nothing
            // more.
            if (auto version = ReadVersion(it->path(), error)) largest = std::max(largest, version->sequence);
        }
    }
    return largest + 1;
}

bool SavedGameFolder::ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions,
                                   std::string& error) const {
    return ListVersions(name, versions, error, [](const fs::path&) { return false; });
}

bool SavedGameFolder::ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions,
                                   std::string& error,
                                   const std::function<bool(const fs::path&)>& skip) const {
    versions.clear();
    const fs::path folder = GameFolder(name);
    std::error_code ec;
    if (!fs::exists(folder, ec)) return true;  // never written: an empty saved game
    fs::directory_iterator it(folder, ec);
    if (ec) {
        error = fmt::format("cannot list {}: {}", folder.string(), ec.message());
        return false;
    }
    for (const auto& entry : it) {
        const std::string file = entry.path().filename().string();
        if (file.empty() || file.front() == '.') continue;  // temporaries of a write in progress
        // The extension is the last one, so "x.save.unreadable" has ".unreadable" and stays out of
        // the list.
        if (entry.path().extension() != kVersionExtension) continue;
        // Asked before the read, which may otherwise load up to 64 MiB for a version the caller
        // does not want.
        if (skip(entry.path())) continue;
        std::string why;
        if (auto version = ReadVersion(entry.path(), why)) {
            versions.push_back(std::move(*version));
        } else {
            // One bad file costs only itself: the listing goes on and still succeeds, and the file
            // stays on disk.
            engine::Log::Warning("games services: skipping {}: {}", entry.path().string(), why);
        }
    }
    return true;
}

std::size_t SavedGameFolder::PickWinner(const std::vector<SavedGameVersion>& versions,
                                        ConflictResolutionStrategy strategy) {
    // Says whether a strictly beats b. With 120 s played and number 4 against 90 s and number 9,
    // the first wins under UseLongestPlaytime and the second under any other strategy. With equal
    // played times the number decides in both cases.
    auto better = [strategy](const SavedGameVersion& a, const SavedGameVersion& b) {
        if (strategy == ConflictResolutionStrategy::UseLongestPlaytime &&
            a.playedTimeSeconds != b.playedTimeSeconds) {
            return a.playedTimeSeconds > b.playedTimeSeconds;
        }
        // The commit number first: the clock cannot order commits of one
        // second, and may even step back between two.
        if (a.sequence != b.sequence) return a.sequence > b.sequence;
        if (a.modifiedUnixSeconds != b.modifiedUnixSeconds)
            return a.modifiedUnixSeconds > b.modifiedUnixSeconds;
        // The last resort makes the choice independent of the order in which the folder was
        // listed.
        return a.path.filename().string() > b.path.filename().string();
    };
    // An empty list would also return 0, which is no valid position; hence the caller's duty to
    // pass at least one version.
    std::size_t best = 0;
    for (std::size_t i = 1; i < versions.size(); ++i) {
        if (better(versions[i], versions[best])) best = i;
    }
    return best;
}

std::optional<SavedGameVersion> SavedGameFolder::PrepareVersion(
    const std::string& name, double playedTimeSeconds, const std::string& description,
    std::int64_t modifiedUnixSeconds, std::uint64_t sequence, const Bytes& bytes, std::string& content,
    std::string& error) const {
    // The keys and types must stay in step with what ParseHeader demands, or versions written here
    // would be skipped as damaged.
    const nlohmann::json header = {{"playedTimeSeconds", playedTimeSeconds},
                                   {"description", description},
                                   {"modifiedUnixSeconds", modifiedUnixSeconds},
                                   {"sequence", sequence},
                                   {"length", bytes.size()}};
    // The indent of -1 keeps the JSON on one line, as ParseHeader needs. The replace handler
    // substitutes invalid UTF-8 in the description, where the default handler would throw.
    const std::string headerLine = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // What an open would refuse to read must not be written: it would stand
    // as the newest version while no open can see it.
    if (kMagicLine.size() + headerLine.size() + 1 + bytes.size() > kMaxVersionBytes) {
        error = fmt::format("cannot write a new version of '{}': it is larger than the {} MiB an open reads",
                            name, kMaxVersionBytes >> 20);
        return std::nullopt;
    }
    const fs::path folder = GameFolder(name);
    // Kept apart from the check's error code, so that the message can still name why the creation
    // failed.
    std::error_code created;
    fs::create_directories(folder, created);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = fmt::format("cannot create {}: {}", folder.string(),
                            created ? created.message() : "something else is in its place");
        return std::nullopt;
    }
    content.assign(kMagicLine);
    content += headerLine;
    content += '\n';
    content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    SavedGameVersion version;
    // The padding gives the time at least 12 digits, so names sort by time: 1700000000 becomes
    // "001700000000-", followed by the suffix and ".save". A negative time is clamped to 0 in the
    // name only; the metadata keeps the real value.
    version.path = folder / fmt::format("{:012}-{}{}", std::max<std::int64_t>(0, modifiedUnixSeconds),
                                        RandomSuffix(), kVersionExtension);
    version.playedTimeSeconds = playedTimeSeconds;
    version.description = description;
    version.modifiedUnixSeconds = modifiedUnixSeconds;
    version.sequence = sequence;
    version.bytes = bytes;
    return version;
}

// Leaves the earlier versions alone. They should go through RemoveVersions only after this has
// succeeded, so that a failure in between leaves too many versions and not too few.
std::optional<SavedGameVersion> SavedGameFolder::WriteVersion(const std::string& name,
                                                              double playedTimeSeconds,
                                                              const std::string& description,
                                                              std::int64_t modifiedUnixSeconds,
                                                              const Bytes& bytes, std::string& error) const {
    std::string content;
    auto version = PrepareVersion(name, playedTimeSeconds, description, modifiedUnixSeconds,
                                  NextSequence(name), bytes, content, error);
    if (!version) return std::nullopt;
    std::string why;
    if (!WriteFileAtomically(version->path, content, why)) {
        error = fmt::format("cannot write a new version of '{}' in {}: {}", name,
                            version->path.parent_path().string(), why);
        return std::nullopt;
    }
    return version;
}

fs::path SavedGameFolder::AsidePath(const fs::path& version) {
    // Appends to the name itself, where the / operator would add a path component: "x.save"
    // becomes "x.save.unreadable".
    return fs::path(version) += kAsideExtension;
}

fs::path SavedGameFolder::KeepAside(const fs::path& version, std::string& error) const {
    const fs::path kept = AsidePath(version);
    std::error_code ec;
    // A rename can replace an existing file, hence the check first. Looking at the link itself
    // makes even a dangling symlink count as taken.
    if (fs::exists(fs::symlink_status(kept, ec))) {
        error = fmt::format("{} is taken", kept.string());
        return {};
    }
    fs::rename(version, kept, ec);
    if (ec) {
        error = fmt::format("cannot rename {}: {}", version.string(), ec.message());
        return {};
    }
    // Makes the new name last through a power cut; otherwise the version could be back under its
    // old name and be listed again.
    FlushFolder(version.parent_path());
    return kept;
}

void SavedGameFolder::RemoveVersions(const std::vector<fs::path>& paths) const {
    for (const auto& path : paths) {
        std::error_code ec;
        // A file that is already missing sets no error, so only real failures are logged, and none
        // of them stops the remaining removals.
        fs::remove(path, ec);
        if (ec) engine::Log::Warning("games services: cannot remove {}: {}", path.string(), ec.message());
    }
}

}  // namespace services
