#pragma once
/// The files of a preference store in its data folder, and the crash-safe way
/// of replacing them.
///
/// Why it works: a new generation is written whole to a temporary
/// ("<name>.tmp-" and eight hex digits, a new file made for this write alone)
/// and flushed before anything else changes. Only then is the current file
/// hard-linked as "<name>.bak" (the previous generation) and the temporary
/// renamed over "<name>"; rename is atomic, so the store file is always either the old
/// generation or the new one, never a mix, and it never goes missing. The
/// folder is flushed last so the rename itself survives a power cut. A crash
/// before the rename leaves only a stale temporary, which the next start
/// removes. A file that fails to read is never replaced: it is renamed aside
/// under a dated name ("<name>.corrupt-20261223-140509", "-2" and on when taken).
///
/// Files are not always what their names say: a FIFO would hold the game on
/// its open for ever, and a link planted at a temporary's name would have the
/// store written wherever it points. So only regular files are read (opened
/// without waiting and without following a link, then checked), and a
/// temporary is always created new, never opened over something already there.
///
/// Where hard links are not available the new file still replaces the old one
/// atomically; only the backup generation is skipped (and a warning logged once).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace prefs {

/// Success or a one-line description of what failed (with the system's reason).
struct IoStatus {
    bool ok = true;     ///< false when the operation failed
    std::string error;  ///< what failed, for the log; empty on success
};

/// The outcome of reading one file whole.
struct FileRead {
    enum class Outcome {
        Missing,  ///< no such file: not an error, the store is just new
        Read,     ///< `bytes` holds the file
        Failed,   ///< it exists but cannot be read (a directory, no permission, too large, I/O error)
    };
    Outcome outcome = Outcome::Missing;  ///< what happened
    std::string bytes;                   ///< the content when Read
    std::string error;                   ///< why when Failed
};

class PrefsFiles {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 256u << 20;  ///< larger files are not ours (256 MiB)
    static constexpr int kMaxAsideCounter = 9999;                ///< "-2" … before giving up on a name

    /// The store file `fileName` in `dataDir`; nothing is touched on disk.
    PrefsFiles(std::filesystem::path dataDir, std::string fileName);

    const std::filesystem::path& Folder() const { return m_folder; }
    const std::filesystem::path& Store() const { return m_store; }    ///< the newest generation
    const std::filesystem::path& Backup() const { return m_backup; }  ///< the generation before it

    /// Creates the data folder (and its parents) when missing.
    IoStatus CreateFolder() const;

    /// Deletes the temporaries of this store left by writes that never
    /// finished. Only regular files are removed; a write in flight is never
    /// ours to race (one writer per store).
    void RemoveStaleTemporary() const;

    /// The name of the file whose temporary `file` is ("prefs.dat" for
    /// "prefs.dat.tmp-0a1b2c3d", and for the "prefs.dat.tmp" of older builds);
    /// empty when `file` is not named as a temporary.
    static std::string_view TemporaryOwner(std::string_view file);

    /// Reads a whole file; anything but a regular file (a FIFO, a device, a
    /// folder, a link) fails without being waited on or followed.
    static FileRead ReadWhole(const std::filesystem::path& path);

    /// Makes `bytes` the newest generation, keeping the current one as the backup.
    /// On failure the store file is what it was and the temporary is gone.
    IoStatus WriteGeneration(std::string_view bytes);

    /// Renames an unreadable file to "<its name>.corrupt-<local date-time>[-N]"
    /// beside it, never over an existing file. Returns the new path, or an
    /// empty path and the reason in `status`.
    std::filesystem::path KeepAside(const std::filesystem::path& damaged, IoStatus& status) const;

    /// The dated name KeepAside would use first for `file` at `unixSeconds`
    /// in local time (exposed so the naming can be tested without a clock).
    static std::string AsideName(const std::string& file, std::int64_t unixSeconds);

private:
    void KeepBackup();

    std::filesystem::path m_folder;
    std::filesystem::path m_store;
    std::filesystem::path m_backup;
    bool m_warnedNoBackup = false;  // the "no hard links here" warning is given once
};

}  // namespace prefs
