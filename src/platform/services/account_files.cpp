/*
 * Reads and replaces account files through POSIX descriptors, reporting failures as text instead
 * of throwing them. Both readers go through OpenRegular, which vets the opened descriptor, then
 * ReadUpTo, which fills the buffer. A write goes through StagedFile: Write creates, locks and
 * flushes a temporary, Place renames it over the target, and WriteFileAtomically adds the folder
 * flush. The lock taken in Write is what RemoveStaleTemporaries tests before it deletes anything,
 * so the two must keep using the same kind of lock.
 */
#include "platform/services/account_files.h"

#include "platform/engine/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/log.h"

using engine::WriteAll;

namespace services {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

std::string SystemReason(int error) {
    return std::strerror(error);
}

/// A new hidden temporary beside `path` for this write alone, created
/// exclusively and never through a link; -1 with errno set on failure.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    // For "acct/a.save" the base handed on is "acct/.a.save.tmp". Staying in the target's own
    // folder keeps the later rename within one filesystem, and the leading dot and mark are what
    // TemporaryOwner looks for.
    return engine::CreateTemporary(
        path.parent_path() / ("." + path.filename().string() + std::string(kTemporaryMark)), temporary);
}

/// Opens `path` for reading when it is a regular file, without waiting on a
/// FIFO or following a link; `size` is its length in bytes.
AccountFileRead OpenRegular(const fs::path& path, int& fd, std::uintmax_t& size, std::string& error) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before fstat could
    // reject it. O_NOFOLLOW makes a link in the last path component fail with ELOOP. The checks
    // below can fail with `fd` still open, so the caller must take it over whatever the result.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        const int reason = errno;
        if (reason == ENOENT) return AccountFileRead::Missing;
        error = reason == ELOOP ? "a symbolic link, not a regular file" : SystemReason(reason);
        return AccountFileRead::Failed;
    }
    // Asks the descriptor, not the path, so the answer is about the file actually opened even if
    // the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = SystemReason(errno);
        return AccountFileRead::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return AccountFileRead::Failed;
    }
    // Non-blocking mode was needed only for the open; the other status flags are kept.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = SystemReason(errno);
        return AccountFileRead::Failed;
    }
    size = static_cast<std::uintmax_t>(info.st_size);
    return AccountFileRead::Read;
}

/// Reads up to `count` bytes from the start of `fd`.
AccountFileRead ReadUpTo(int fd, std::size_t count, std::string& bytes, std::string& error) {
    // The buffer is sized once, so a file that grows during the read still yields at most `count`
    // bytes. A read may return less than asked, hence the loop: for 10 bytes arriving as 6 and 4,
    // `done` goes 0, 6, 10.
    bytes.resize(count);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = SystemReason(errno);
            bytes.clear();
            return AccountFileRead::Failed;
        }
        if (got == 0) break;  // shrank while we read: the format check will see it short
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return AccountFileRead::Read;
}

}  // namespace

AccountFileRead ReadAccountFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes,
                                std::string& error) {
    bytes.clear();
    int raw = -1;
    std::uintmax_t size = 0;
    const AccountFileRead opened = OpenRegular(path, raw, size, error);
    // Takes the descriptor before the result is looked at, because OpenRegular can fail after
    // opening it.
    engine::FileDescriptor fd(raw);
    if (opened != AccountFileRead::Read) return opened;
    // Checked before ReadUpTo allocates `size` bytes. A file of exactly `maxBytes` is accepted.
    if (size > maxBytes) {
        error = fmt::format("larger than {} bytes", maxBytes);
        return AccountFileRead::Failed;
    }
    return ReadUpTo(fd.Get(), static_cast<std::size_t>(size), bytes, error);
}

AccountFileRead ReadAccountFileStart(const fs::path& path, std::size_t count, std::string& bytes,
                                     std::string& error) {
    bytes.clear();
    int raw = -1;
    std::uintmax_t size = 0;
    const AccountFileRead opened = OpenRegular(path, raw, size, error);
    engine::FileDescriptor fd(raw);
    if (opened != AccountFileRead::Read) return opened;
    // Compared as uintmax_t so a huge size is not cut down first; the smaller value never exceeds
    // `count` and so fits size_t.
    return ReadUpTo(fd.Get(), static_cast<std::size_t>(std::min<std::uintmax_t>(size, count)), bytes, error);
}

StagedFile::~StagedFile() {
    Discard();
}

void StagedFile::Discard() {
    // The name goes before the descriptor is closed, so the lock covers the temporary for as long
    // as it can be found in the folder. Both members are reset, which makes a repeated call do
    // nothing.
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool StagedFile::Write(const fs::path& path, std::string_view bytes, std::string& error) {
    // Reusing the object drops a version still waiting to be placed.
    Discard();
    m_path = path;
    m_fd = CreateTemporary(path, m_temporary);
    if (m_fd < 0) {
        error = "cannot create a temporary: " + SystemReason(errno);
        m_temporary.clear();
        return false;
    }
    // Held until the rename: a temporary nobody holds is a killed write's leftover.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    const char* step = nullptr;
    if (!WriteAll(m_fd, bytes)) {
        step = "cannot write the temporary";
    } else if (::fsync(m_fd) != 0) {
        step = "cannot flush the temporary";
    }
    if (step != nullptr) {
        // Saved before Discard, whose unlink and close can overwrite errno.
        const int reason = errno;
        error = std::string(step) + ": " + SystemReason(reason);
        Discard();
        return false;
    }
    return true;
}

bool StagedFile::Place(std::string& error) {
    // Reached when Write was not called or failed, and on a second Place after a successful one.
    if (m_temporary.empty()) {
        error = "nothing was written to place";
        return false;
    }
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        const int reason = errno;
        error = "cannot rename the temporary into place: " + SystemReason(reason);
        Discard();
        return false;
    }
    // The flush has put the bytes on disk, so what closing says after the
    // rename changes nothing.
    m_temporary.clear();
    // With the temporary's name already cleared, this only closes the descriptor, which releases
    // the lock.
    Discard();
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
    StagedFile file;
    // If either step fails, the folder flush is skipped, as no rename happened.
    if (!file.Write(path, bytes, error) || !file.Place(error)) return false;
    FlushFolder(path.parent_path());
    return true;
}

void AccountWriteNote::Note(bool ok, const std::string& error) {
    std::lock_guard lock(m_mutex);
    if (ok) {
        if (!m_failing.empty()) engine::Log::Info("games services: writing to the account works again");
        m_failing.clear();
        return;
    }
    // Compares with the last failure: "disk full" twice and then a success logs one error and one
    // recovery line.
    if (error != m_failing) engine::Log::Error("games services: {}", error);
    m_failing = error;
}

void FlushFolder(const fs::path& folder) {
    engine::FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

std::string_view TemporaryOwner(std::string_view file) {
    if (file.size() < 2 || file.front() != '.') return {};
    file.remove_prefix(1);
    return engine::TemporaryOwner(file, kTemporaryMark);
}

int RemoveStaleTemporaries(const fs::path& folder,
                           const std::function<bool(std::string_view owner)>& isOurs) {
    int removed = 0;
    std::error_code ec;
    // The error_code forms end the loop on a listing error instead of throwing, so a missing
    // folder gives 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        const std::string_view owner = TemporaryOwner(name);
        if (owner.empty() || !isOurs(owner)) continue;
        engine::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
        struct stat info {};
        if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // An flock lock belongs to the open file, not the process, so a StagedFile held elsewhere
        // in this same program also makes this fail. LOCK_NB skips such a file instead of waiting
        // for its write.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a write in flight holds it
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0) {
        engine::Log::Debug("games services: removed {} temporaries left by unfinished writes in {}", removed,
                           folder.string());
    }
    return removed;
}

}  // namespace services
