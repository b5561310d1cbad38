#pragma once
/// The files of the local account folder, read and written so that a file
/// which is not what its name says can neither hold the game nor redirect it.
///
/// Why: the folder may be synced, shared or edited by hand. A FIFO where a
/// record should be would hold the worker on its open for ever (and the game
/// with it when it quits), and a link planted where a temporary goes would
/// have the account written wherever it points. So only regular files are
/// read (opened without waiting and without following a link, then checked),
/// and every write goes to a temporary created new for it alone
/// (".<name>.tmp-XXXXXXXX"), flushed, renamed into place, and the folder
/// flushed, so a crash leaves the old file or the new one.
///
/// A write holds a lock on its temporary until it is renamed. A temporary
/// nobody holds is a leftover of a write that was killed; sign-in removes
/// those (and the fixed ".<name>.tmp" of older builds), so a run killed again
/// and again does not fill the folder with them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace services {

/// How reading a whole file went.
enum class AccountFileRead {
    Missing,  ///< no such file
    Read,     ///< the bytes are there
    Failed,   ///< something is there that cannot be read (a FIFO, a link, too large, an I/O error)
};

/// Reads `path` whole when it is a regular file of at most `maxBytes`; `error`
/// says why when it fails.
AccountFileRead ReadAccountFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                std::string& bytes, std::string& error);

/// Reads at most `count` bytes from the start of `path`, a regular file of any size.
AccountFileRead ReadAccountFileStart(const std::filesystem::path& path, std::size_t count, std::string& bytes,
                                     std::string& error);

/// A new version of a file, written and flushed to a temporary beside it and
/// waiting to be renamed into place. The temporary stays locked while it waits
/// (so sign-in never takes it for a killed write's leftover) and is removed
/// when it is never placed. Splitting the write lets the slow flush run
/// without holding up readers of the folder; only the rename needs them to wait.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    /// Writes `bytes` to a new temporary beside `path` and flushes it. False
    /// and `error` on failure, with nothing left behind.
    bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    /// Renames the temporary over the file (the folder itself is not flushed:
    /// see FlushFolder). False and `error` on failure, the temporary removed.
    bool Place(std::string& error);

private:
    void Discard();

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;  ///< empty when nothing waits
    int m_fd = -1;
};

/// Writes `bytes` to `path` crash-safely. False and `error` on failure,
/// leaving `path` as it was; `error` names the step and the system's reason,
/// not the temporary, so the same failure reads the same every time.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

/// Flushes `folder` itself, so renames and removals in it survive a power cut.
void FlushFolder(const std::filesystem::path& folder);

/// How writes to the account go, told in the log: one line when writes start
/// to fail or fail differently, one when they work again. A full disk must not
/// flood the log with a line per save, yet the failure is never silent. Safe
/// from any thread (the request worker and the commit writer share one).
class AccountWriteNote {
public:
    /// Notes one write: `ok`, or failed for `error`.
    void Note(bool ok, const std::string& error);

private:
    std::mutex m_mutex;
    std::string m_failing;  ///< why writes fail now; empty while they work
};

/// The name of the file whose temporary `file` is (".a.save.tmp-0a1b2c3d"
/// and ".a.save.tmp" are a.save's); empty when `file` is not named as one.
std::string_view TemporaryOwner(std::string_view file);

/// Removes from `folder` the temporaries of killed writes whose owner
/// `isOurs` accepts: regular files that no write holds. Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           const std::function<bool(std::string_view owner)>& isOurs);

}  // namespace services
