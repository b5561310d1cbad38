/*
 * Wraps the POSIX calls behind file writing: closing a descriptor, writing a whole buffer, and
 * making and recognising temporaries. Failures come back as return values, with errno for the
 * cause. CreateTemporary() and TemporaryOwner() rely on one name form, so a change to the digits
 * must reach both.
 */
#include "platform/engine/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kTemporaryDigits = 8;  ///< hex digits that make each temporary's name its own
constexpr int kTemporaryTries = 16;          ///< names tried before a taken name counts as a failure

bool IsLowerHex(std::string_view text) {
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int FileDescriptor::Close() {
    const int result = ::close(m_fd);
    // Forgotten even when close fails, so the destructor does not close the same number twice.
    m_fd = -1;
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int CreateTemporary(const std::filesystem::path& stem, std::filesystem::path& path) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        char digits[kTemporaryDigits + 1];
        std::snprintf(digits, sizeof digits, "%0*x", static_cast<int>(kTemporaryDigits),
                      static_cast<unsigned>(random()));
        path = stem;
        path += std::string("-") + digits;
        // Private data of one player: readable by the owner only.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name earns another try; other errors return at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string_view TemporaryOwner(std::string_view file, std::string_view mark) {
    if (file.size() > mark.size() && file.ends_with(mark)) return file.substr(0, file.size() - mark.size());
    // With the mark ".tmp" this is 4 + 1 + 8 = 13, so "save.tmp-0012abcd" gives "save".
    const std::size_t suffix = mark.size() + 1 + kTemporaryDigits;
    // An equal length would leave no owner name.
    if (file.size() <= suffix) return {};
    const std::string_view tail = file.substr(file.size() - suffix);
    if (!tail.starts_with(mark) || tail[mark.size()] != '-' || !IsLowerHex(tail.substr(mark.size() + 1)))
        return {};
    return file.substr(0, file.size() - suffix);
}

}  // namespace engine
