#pragma once
/// Small pieces of careful file writing that the preference store, the cloud
/// folder and the save tool share: a descriptor closed on every path out, a
/// write that finishes or fails, and a temporary that is new for one write.

#include <filesystem>
#include <string_view>

namespace engine {

/// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    /// Takes `fd` in place of the one held (which must not be open).
    void Reset(int fd) { m_fd = fd; }
    /// Closes now and reports the result: a failed close can mean lost data.
    int Close();

private:
    int m_fd;
};

/// Writes all of `bytes`, going on after interrupted writes; false (errno set) on failure.
bool WriteAll(int fd, std::string_view bytes);

/// Creates `stem` + "-" + eight random hex digits for one write alone: never a
/// file that is already there, never through a link, readable by the owner
/// only. Returns the descriptor and sets `path`, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& stem, std::filesystem::path& path);

/// The owner's name of a temporary named `owner` + `mark` + "-" + the digits
/// `CreateTemporary` adds, or `owner` + `mark` (the one fixed name older builds
/// used); empty for any other name.
std::string_view TemporaryOwner(std::string_view file, std::string_view mark);

}  // namespace engine
