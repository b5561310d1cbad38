#pragma once
/// The saved-game commits of the local account, held in memory until a
/// thread of their own has put them on disk.
///
/// Why: a commit's durable write costs two flushes (the new version, then the
/// folder), milliseconds on a busy disk, and the game commits after most
/// saves. Answering a commit only once it is on disk made every request
/// behind it wait as long, and a headless run, which waits for every answer
/// before each frame, played at the disk's pace. A games-services client
/// keeps commits in its own cache and sends them later anyway; here the cache
/// is this class. A commit is numbered, checked and answered at once; opens
/// see the account as if every held commit were written (its version listed,
/// the versions it supersedes left out). When commits come faster than the
/// disk, one whose version a later commit supersedes before it is written is
/// never written at all: the later one takes over what it superseded.
///
/// What a crash costs: the local store keeps every save on its own, so a
/// process killed with commits held loses only the cloud's copy of the saves
/// since the last written version; the account keeps that version whole (the
/// writes are the crash-safe ones of account_files.h). A write that fails
/// (a full disk) is logged once, as every account write is, and removes
/// nothing: the versions it would have superseded are what the account holds.
///
/// Each written version is flushed, renamed into place and its folder
/// flushed, and only then are the versions it supersedes removed, without a
/// flush of their own (see SavedGameFolder::RemoveVersions).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/account_files.h"
#include "platform/services/saved_game_folder.h"

namespace services {

class CommitWriter {
public:
    CommitWriter(SavedGameFolder folder, std::shared_ptr<AccountWriteNote> note);
    /// Writes every commit still held, then stops.
    ~CommitWriter();
    CommitWriter(const CommitWriter&) = delete;
    CommitWriter& operator=(const CommitWriter&) = delete;

    /// Every readable version of `name` as the account holds it: the ones on
    /// disk that no held commit supersedes, and the held ones no later commit
    /// supersedes. False (and `error`) when its folder cannot be listed.
    bool ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions, std::string& error);

    /// Takes a new version of `name` over the versions an open saw (`seen`),
    /// numbered one past every version the account holds, and returns it; it
    /// reaches the disk later. Nullopt and `error` when it cannot be written
    /// at all (too large, its folder cannot be made).
    std::optional<SavedGameVersion> Commit(const std::string& name, double playedTimeSeconds,
                                           const std::string& description, std::int64_t modifiedUnixSeconds,
                                           const Bytes& bytes, const std::vector<std::filesystem::path>& seen,
                                           std::string& error);

    /// Waits until every commit taken so far is on disk (or failed).
    void WaitWritten();

    /// Commits taken but not yet written or failed (tests).
    std::size_t HeldCount();

private:
    struct Held {
        std::string name;
        SavedGameVersion version;                       ///< its path is where it will be written
        std::string content;                            ///< the version file's bytes
        std::vector<std::filesystem::path> supersedes;  ///< removed once it is written
    };

    void Run();
    /// Writes the oldest held commit; called with `lock` held, which it lets go while it flushes.
    void WriteOldest(std::unique_lock<std::mutex>& lock);

    SavedGameFolder m_folder;
    std::shared_ptr<AccountWriteNote> m_note;
    std::mutex m_mutex;              // guards what follows, and every change to the saved games' folders
    std::condition_variable m_wake;  // a commit arrived or the writer is stopping
    std::condition_variable m_idle;  // everything held is written
    std::deque<Held> m_held;         // oldest first; the front is being written while m_writing
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;  // last, so it starts after the rest exists
};

}  // namespace services
