#pragma once
/// Writing `delve save export FILE`, whatever FILE is.
///
/// - A new file or an existing regular one is replaced crash-safely: the text
///   goes to a new temporary beside it, is flushed, and is renamed over it, so
///   FILE is the old export or the new one, never half of one. An existing
///   file keeps its permissions.
/// - A link is followed. To a regular file, that file is replaced as above,
///   beside itself, and the link stays a link. To nothing, it is refused: a
///   link is only followed to what exists.
/// - Anything else that exists (a terminal, a pipe, /dev/stdout into a pipe,
///   a device) is written into, never replaced, and every write is checked.
///   A folder is refused.
///
/// Every failure names FILE and the system's reason.

#include <filesystem>
#include <string>
#include <string_view>

/// What writing an export came to.
struct ExportWrite {
    bool ok = false;          ///< the whole text was written
    bool intoStream = false;  ///< written into something that is not a file (a pipe, a device)
    std::string error;        ///< one line when not ok: the target and the system's reason
};

/// Writes `text` to `file` in the way its kind asks (see above).
ExportWrite WriteExportTarget(const std::filesystem::path& file, std::string_view text);
