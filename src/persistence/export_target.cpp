#include "persistence/export_target.h"

#include "platform/engine/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

using engine::WriteAll;

namespace {

namespace fs = std::filesystem;

constexpr int kMaxTemporaries = 100;  ///< ".tmp", ".tmp-2" … beside the file before giving up

std::string Reason(int error) {
    return std::generic_category().message(error);
}

ExportWrite Failure(const fs::path& file, const std::string& why) {
    ExportWrite result;
    result.error = fmt::format("cannot write {}: {}", file.string(), why);
    return result;
}

/// Writes into what `file` is (a pipe, a device), checking every step.
ExportWrite WriteInto(const fs::path& file, std::string_view text) {
    engine::FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid() || !WriteAll(fd.Get(), text) || fd.Close() != 0) return Failure(file, Reason(errno));
    ExportWrite done;
    done.ok = true;
    done.intoStream = true;
    return done;
}

/// Replaces the regular file `file` (or makes it) through a temporary beside it.
/// `shown` is the name the player gave, for the messages; `existing` its status when it exists.
ExportWrite ReplaceFile(const fs::path& file, const fs::path& shown, std::string_view text,
                        const struct stat* existing) {
    // O_EXCL makes a new file or fails: a temporary name that is taken (by a
    // crashed export, or a link someone left there) is never written through.
    fs::path temporary;
    engine::FileDescriptor fd(-1);
    for (int counter = 1; counter <= kMaxTemporaries && !fd.Valid(); ++counter) {
        temporary = file.string() + (counter == 1 ? ".tmp" : ".tmp-" + std::to_string(counter));
        fd.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.Valid() && errno != EEXIST) return Failure(shown, Reason(errno));
    }
    if (!fd.Valid()) return Failure(shown, "every temporary name beside it is taken");
    if (existing) (void)::fchmod(fd.Get(), existing->st_mode & 07777);  // the player's choice stays
    if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0 || fd.Close() != 0 ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(shown, Reason(error));
    }
    // The rename survives a power cut once the folder is flushed; a file system
    // that cannot flush a folder (EINVAL) makes it as durable as it can.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    engine::FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Valid()) (void)::fsync(folderFd.Get());
    ExportWrite done;
    done.ok = true;
    return done;
}

}  // namespace

ExportWrite WriteExportTarget(const fs::path& file, std::string_view text) {
    struct stat own {};
    if (::lstat(file.c_str(), &own) != 0) {
        if (errno == ENOENT) return ReplaceFile(file, file, text, nullptr);
        return Failure(file, Reason(errno));
    }
    struct stat named = own;
    fs::path replaced = file;
    if (S_ISLNK(own.st_mode)) {
        if (::stat(file.c_str(), &named) != 0) {
            if (errno != ENOENT) return Failure(file, Reason(errno));
            std::error_code ignored;
            return Failure(file, fmt::format("it is a link to {}, which does not exist",
                                             fs::read_symlink(file, ignored).string()));
        }
        if (S_ISREG(named.st_mode)) {
            std::error_code ec;
            replaced = fs::canonical(file, ec);
            if (ec) return Failure(file, ec.message());
        }
    }
    if (S_ISREG(named.st_mode)) return ReplaceFile(replaced, file, text, &named);
    if (S_ISDIR(named.st_mode)) return Failure(file, "it is a folder");
    return WriteInto(file, text);
}
