/*
 * Does the disk work of a preference store with POSIX calls and turns errno into a message for the
 * caller. A write runs from CreateTemporary through KeepBackup to the rename, and a failure up to
 * the rename returns early with the store file still in place. KeepBackup is the exception: its
 * failures are only logged, so a save goes on without a backup. ReadWhole and KeepAside are
 * independent steps; a failed read does not move the file by itself.
 */
#include "platform/prefs/prefs_files.h"

#include "platform/engine/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

#include "platform/engine/log.h"

using engine::FileDescriptor;
using engine::WriteAll;

namespace prefs {
namespace {

namespace fs = std::filesystem;

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

IoStatus Failure(int error, const std::string& what) {
    return IoStatus{false, what + ": " + SystemReason(error)};
}

// lstat looks at the name itself, so a dangling link counts as existing and KeepAside will not
// rename over it.
bool Exists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

constexpr std::string_view kTemporaryMark = ".tmp";

/// A new temporary beside `store` for this write alone ("prefs.dat.tmp-…").
int CreateTemporary(const fs::path& store, fs::path& path) {
    fs::path stem = store;
    // `+=` extends the file name, where `/` would add a folder level: prefs.dat becomes
    // prefs.dat.tmp.
    stem += kTemporaryMark;
    return engine::CreateTemporary(stem, path);
}

}  // namespace

// Members are initialised in declaration order, so m_folder must stay declared first: dataDir has
// been moved from by the time the other two paths are built.
PrefsFiles::PrefsFiles(fs::path dataDir, std::string fileName)
    : m_folder(std::move(dataDir)), m_store(m_folder / fileName), m_backup(m_folder / (fileName + ".bak")) {}

IoStatus PrefsFiles::CreateFolder() const {
    std::error_code error;
    fs::create_directories(m_folder, error);
    if (error)
        return IoStatus{false, "cannot create the data folder " + m_folder.string() + ": " + error.message()};
    // is_directory follows links, so a data folder reached through a link is accepted.
    if (!fs::is_directory(m_folder, error)) {
        return IoStatus{false, "the data folder " + m_folder.string() + " is not a folder"};
    }
    return {};
}

std::string_view PrefsFiles::TemporaryOwner(std::string_view file) {
    return engine::TemporaryOwner(file, kTemporaryMark);
}

void PrefsFiles::RemoveStaleTemporary() const {
    const std::string owner = m_store.filename().string();
    std::error_code error;
    // Cleaning is best effort: a folder that cannot be opened or read ends the loop without an
    // error to the caller.
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        // The whole owner name must match, so temporaries of another store in the same folder
        // stay.
        if (TemporaryOwner(path.filename().string()) != owner) continue;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) {
            engine::Log::Debug("prefs: removed {} left by an unfinished write", path.string());
        }
    }
}

FileRead PrefsFiles::ReadWhole(const fs::path& path) {
    FileRead result;
    // Not waiting: a FIFO opened for reading would wait for a writer for ever.
    // Not following: a link is not the store, whatever it points at.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!fd.Valid()) {
        const int error = errno;
        // The result starts as Missing, so an absent file returns it unchanged.
        if (error == ENOENT) return result;
        result.outcome = FileRead::Outcome::Failed;
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
        result.error = error == ELOOP ? "a symbolic link, not a regular file" : SystemReason(error);
        return result;
    }
    struct stat info {};
    // Set once here so that each early return below reports a failure; only the end of the
    // function changes it to Read.
    result.outcome = FileRead::Outcome::Failed;
    // Asking the open descriptor, not the path, means the file checked is the file read, even if
    // the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = SystemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    // Not waiting was needed only for the open. Now that the file is known to be regular, reads go
    // back to blocking mode.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        result.error = SystemReason(errno);
        return result;
    }
    // Checked before the buffer is allocated, so the limit also bounds the memory used. A file of
    // exactly kMaxFileBytes still passes.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        result.error = "larger than any store file";
        return result;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    // A read may return fewer bytes than asked, so the loop goes on from `done`. Bytes added to
    // the file after fstat are not read.
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = SystemReason(errno);
            return result;
        }
        if (got == 0) break;  // shrank while we read: decoding will see it short
        done += static_cast<std::size_t>(got);
    }
    // Drops the zero filling left by a short read: 60 bytes read of an expected 100 leave a
    // 60-byte result.
    bytes.resize(done);
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

IoStatus PrefsFiles::WriteGeneration(std::string_view bytes) {
    // The messages name the temporaries as a kind ("prefs.dat.tmp-*"), so the
    // same failure reads the same every time and is logged once.
    const std::string shown = m_store.string() + std::string(kTemporaryMark) + "-*";
    fs::path temporary;
    {
        FileDescriptor fd(CreateTemporary(m_store, temporary));
        if (!fd.Valid()) {
            const int error = errno;  // read before building the message, which may allocate
            return Failure(error, "cannot create " + shown);
        }
        IoStatus status;
        // The steps stop at the first failure. The flush has to succeed before the rename, or a
        // power cut could leave the store's name on incomplete data. Closing is checked as well
        // because some file systems report a write error only then.
        if (!WriteAll(fd.Get(), bytes)) {
            const int error = errno;
            status = Failure(error, "cannot write " + shown);
        } else if (::fsync(fd.Get()) != 0) {
            const int error = errno;
            status = Failure(error, "cannot flush " + shown);
        } else if (fd.Close() != 0) {
            const int error = errno;
            status = Failure(error, "cannot close " + shown);
        }
        if (!status.ok) {
            ::unlink(temporary.c_str());
            return status;
        }
    }

    // This must come before the rename: afterwards the store's name stands for the new generation,
    // and the link would back up the new data instead of the old.
    KeepBackup();

    if (::rename(temporary.c_str(), m_store.c_str()) != 0) {
        const int error = errno;
        IoStatus status = Failure(error, "cannot rename " + shown + " to " + m_store.string());
        ::unlink(temporary.c_str());
        return status;
    }

    FileDescriptor folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) {
        const int error = errno;
        return Failure(error, "cannot open the data folder " + m_folder.string());
    }
    // Some file systems cannot flush a folder (EINVAL); the rename is then as
    // durable as that file system makes it, and that is not our failure.
    if (::fsync(folder.Get()) != 0 && errno != EINVAL) {
        const int error = errno;
        return Failure(error, "cannot flush the data folder " + m_folder.string());
    }
    return {};
}

void PrefsFiles::KeepBackup() {
    // With no current file there is nothing to keep, and the backup on disk
    // (perhaps the only good generation left) must stay as it is.
    if (!Exists(m_store)) return;
    // link does not replace an existing name, so the old backup has to go first. ENOENT only means
    // that there was none yet.
    if (::unlink(m_backup.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        if (!m_warnedNoBackup) {
            engine::Log::Warning("prefs: cannot replace the backup {}: {}", m_backup.string(),
                                 SystemReason(error));
        }
        m_warnedNoBackup = true;
        return;
    }
    // A hard link is a second name for the same data, so nothing is copied. When the rename then
    // gives the store's name to the new file, the old data stays under the backup name.
    if (::link(m_store.c_str(), m_backup.c_str()) != 0) {
        const int error = errno;
        if (!m_warnedNoBackup) {
            engine::Log::Warning(
                "prefs: cannot keep the previous generation as {}: {}; saving without a backup",
                m_backup.string(), SystemReason(error));
        }
        m_warnedNoBackup = true;
    }
}

std::string PrefsFiles::AsideName(const std::string& file, std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    // The stamp takes 15 characters, as in 20261223-140509, plus the terminating zero.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file + ".corrupt-" + stamp;
}

fs::path PrefsFiles::KeepAside(const fs::path& damaged, IoStatus& status) const {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const std::string base = AsideName(damaged.filename().string(), seconds);

    // The first try uses the plain dated name; a second file damaged within the same second gets
    // "-2", the next "-3".
    for (int counter = 1; counter <= kMaxAsideCounter; ++counter) {
        const fs::path target =
            damaged.parent_path() / (counter == 1 ? base : base + "-" + std::to_string(counter));
        // rename replaces an existing file silently, so taken names are skipped beforehand.
        if (Exists(target)) continue;
        if (::rename(damaged.c_str(), target.c_str()) != 0) {
            const int error = errno;
            status = Failure(error, "cannot rename " + damaged.string() + " to " + target.string());
            return {};
        }
        // Clears any earlier failure the caller's status may still hold.
        status = {};
        return target;
    }
    status = IoStatus{false, "no free name to keep " + damaged.string() + " aside"};
    return {};
}

}  // namespace prefs
