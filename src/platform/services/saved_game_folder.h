#pragma once
/// The saved games of a local account folder, on disk.
///
/// Layout: "<account>/saved-games/<name>/<modified>-<random>.save", one file
/// per committed version. A commit writes a new version and removes the
/// versions its open had seen. Why versions and not one file per name: the
/// account folder may be synced between machines, and two machines that both
/// saved while apart then leave two versions side by side instead of one
/// silently replacing the other. The next open sees both and resolves the
/// conflict as the game asks (longest played time); the version it commits
/// over them supersedes both.
///
/// A version whose content the game cannot read (another build's cipher
/// settings, a damaged record) is set aside when the game says so: renamed to
/// "<name>.unreadable", which no open lists and no commit removes.
///
/// A version file is a header line "DELVE-SAVED-GAME 1", one line of JSON
/// metadata ({"playedTimeSeconds", "description", "modifiedUnixSeconds",
/// "sequence", "length"}) and exactly `length` bytes of content. A file that
/// does not match (torn by a sync, edited by hand) is skipped with a warning
/// and never removed, so nothing a player had is thrown away by the game.
///
/// Why a commit number: the game saves several times in one frame (a run's
/// pay-out stores the gold, the spare parts and the rune stones one after
/// another), and every one of those saves opens before any commits. Their
/// versions then carry the same played time in the same second, and only
/// the order of the commits says which holds the last change. So each commit
/// is numbered one past every version on disk, and the number decides a tie
/// before the clock does. Versions of older builds have no number (0).
///
/// Every write goes through WriteFileAtomically (account_files.h), so a crash
/// leaves the old versions or the new one, and only regular files are read.
/// Only the services' worker thread uses this class.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games_services.h"

namespace services {

/// One readable version of a saved game.
struct SavedGameVersion {
    std::filesystem::path path;            ///< the version file
    double playedTimeSeconds = 0.0;        ///< played time committed with it, seconds
    std::string description;               ///< description committed with it
    std::int64_t modifiedUnixSeconds = 0;  ///< when it was committed
    std::uint64_t sequence = 0;            ///< commit number within its saved game; 0 from older builds
    Bytes bytes;                           ///< its content
};

class SavedGameFolder {
public:
    static constexpr std::uintmax_t kMaxVersionBytes =
        64u << 20;  ///< larger files are neither read nor written (64 MiB)

    /// The saved games under `accountDir`; nothing is touched on disk.
    explicit SavedGameFolder(std::filesystem::path accountDir);

    /// Creates the account folder when missing and removes the temporaries
    /// of version writes that never finished; false (and `error`) when it cannot be used.
    bool EnsureAccountFolder(std::string& error) const;

    /// Every readable version of `name`, in no particular order. False (and
    /// `error`) when the folder exists but cannot be listed.
    bool ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions,
                      std::string& error) const;
    /// The same, leaving out (unread) the files `skip` names.
    bool ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions, std::string& error,
                      const std::function<bool(const std::filesystem::path&)>& skip) const;

    /// The position of the version that wins under `strategy`; ties go to the
    /// larger commit number, then to the later commit time, then to the larger
    /// file name. `versions` must not be empty.
    static std::size_t PickWinner(const std::vector<SavedGameVersion>& versions,
                                  ConflictResolutionStrategy strategy);

    /// Writes a new version of `name`, numbered one past every version on disk,
    /// and returns it; nothing is changed on failure.
    std::optional<SavedGameVersion> WriteVersion(const std::string& name, double playedTimeSeconds,
                                                 const std::string& description,
                                                 std::int64_t modifiedUnixSeconds, const Bytes& bytes,
                                                 std::string& error) const;

    /// Makes the file of a new version of `name` numbered `sequence` without
    /// writing it: checks its size, creates the saved game's folder and picks
    /// the version's path. `content` receives the file's bytes. Nullopt and
    /// `error` when it cannot be written.
    std::optional<SavedGameVersion> PrepareVersion(const std::string& name, double playedTimeSeconds,
                                                   const std::string& description,
                                                   std::int64_t modifiedUnixSeconds, std::uint64_t sequence,
                                                   const Bytes& bytes, std::string& content,
                                                   std::string& error) const;
    /// One past the largest commit number among the versions of `name` on disk.
    std::uint64_t NextSequence(const std::string& name) const;

    /// Renames a version whose content the game cannot read to
    /// "<its name>.unreadable" beside it, never over another file: no open
    /// lists it and no commit removes it. Returns the new path, or an empty
    /// path and `error`.
    std::filesystem::path KeepAside(const std::filesystem::path& version, std::string& error) const;
    /// Where KeepAside puts `version`.
    static std::filesystem::path AsidePath(const std::filesystem::path& version);

    /// Removes the version files (the ones a commit superseded); missing ones
    /// are fine. The folder is not flushed for it: a removal lost to a power
    /// cut leaves an older version beside the newer one that superseded it,
    /// and the next open picks the newer (more played time or a larger commit
    /// number) and its commit removes the older again.
    void RemoveVersions(const std::vector<std::filesystem::path>& paths) const;

    /// Reads one version file; nullopt (and `error`) when it is not a version.
    static std::optional<SavedGameVersion> ReadVersion(const std::filesystem::path& path, std::string& error);

    /// The folder holding the versions of `name`.
    std::filesystem::path GameFolder(const std::string& name) const;

private:
    std::filesystem::path m_accountDir;
};

}  // namespace services
