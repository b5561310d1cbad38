#include "platform/services/commit_writer.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace services {
namespace {

namespace fs = std::filesystem;

}  // namespace

CommitWriter::CommitWriter(SavedGameFolder folder, std::shared_ptr<AccountWriteNote> note)
    : m_folder(std::move(folder)), m_note(std::move(note)), m_thread([this] { Run(); }) {}

CommitWriter::~CommitWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool CommitWriter::ListVersions(const std::string& name, std::vector<SavedGameVersion>& versions,
                                std::string& error) {
    std::lock_guard lock(m_mutex);
    std::set<fs::path> superseded;
    std::set<fs::path> held;
    for (const Held& commit : m_held) {
        if (commit.name != name) continue;
        superseded.insert(commit.supersedes.begin(), commit.supersedes.end());
        held.insert(commit.version.path);
    }
    // A held version already renamed into place is listed from memory, once.
    if (!m_folder.ListVersions(name, versions, error, [&](const fs::path& path) {
            return superseded.count(path) || held.count(path);
        }))
        return false;
    for (const Held& commit : m_held) {
        if (commit.name == name && !superseded.count(commit.version.path)) versions.push_back(commit.version);
    }
    return true;
}

std::optional<SavedGameVersion> CommitWriter::Commit(const std::string& name, double playedTimeSeconds,
                                                     const std::string& description,
                                                     std::int64_t modifiedUnixSeconds, const Bytes& bytes,
                                                     const std::vector<fs::path>& seen, std::string& error) {
    std::unique_lock lock(m_mutex);
    // Under the lock: a held version renamed into place and let go in between
    // would be missed by both counts.
    std::uint64_t sequence = m_folder.NextSequence(name);
    for (const Held& commit : m_held) {
        if (commit.name == name) sequence = std::max(sequence, commit.version.sequence + 1);
    }
    Held commit;
    commit.name = name;
    auto version = m_folder.PrepareVersion(name, playedTimeSeconds, description, modifiedUnixSeconds,
                                           sequence, bytes, commit.content, error);
    if (!version) return std::nullopt;
    commit.version = *version;
    commit.supersedes = seen;

    // A held commit this one supersedes and that is not being written yet is
    // never written: this one removes what it would have removed.
    const std::set<fs::path> seenSet(seen.begin(), seen.end());
    for (auto it = m_held.begin() + (m_writing ? 1 : 0); it != m_held.end();) {
        if (it->name == name && seenSet.count(it->version.path)) {
            commit.supersedes.insert(commit.supersedes.end(), it->supersedes.begin(), it->supersedes.end());
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
    m_held.push_back(std::move(commit));
    lock.unlock();
    m_wake.notify_one();
    return version;
}

void CommitWriter::WaitWritten() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_held.empty() && !m_writing; });
}

std::size_t CommitWriter::HeldCount() {
    std::lock_guard lock(m_mutex);
    return m_held.size();
}

void CommitWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Held commits go first, so stopping never drops one.
        m_wake.wait(lock, [this] { return m_stopping || !m_held.empty(); });
        if (m_held.empty()) return;
        WriteOldest(lock);
        if (m_held.empty()) m_idle.notify_all();
    }
}

void CommitWriter::WriteOldest(std::unique_lock<std::mutex>& lock) {
    m_writing = true;
    // Later commits only ever erase entries behind the front, but a deque
    // erase moves them all: keep copies, never a reference across the unlock.
    const std::string name = m_held.front().name;
    const fs::path path = m_held.front().version.path;
    const std::string content = std::move(m_held.front().content);
    lock.unlock();

    std::string why;
    StagedFile file;
    bool ok = file.Write(path, content, why);
    lock.lock();
    // The rename is what opens could see half-done, so it runs under the lock.
    if (ok) ok = file.Place(why);
    if (!ok) {
        m_held.pop_front();
        m_writing = false;
        lock.unlock();
        m_note->Note(false,
                     fmt::format("cannot write a new version of '{}' in {}: {}; the saved game keeps what "
                                 "it had",
                                 name, path.parent_path().string(), why));
        lock.lock();
        return;
    }
    lock.unlock();
    // The new version must be there to stay before the ones it supersedes go.
    FlushFolder(path.parent_path());
    m_note->Note(true, {});
    lock.lock();
    m_folder.RemoveVersions(m_held.front().supersedes);
    m_held.pop_front();
    m_writing = false;
}

}  // namespace services
