#pragma once
/// Copies of a save record kept as files beside the preference store: the
/// record found unreadable at start-up, and the record an import replaced.
///
/// Each copy gets a new dated name ("profile.unreadable-20261223-140509",
/// "-2" and on when taken) and is written crash-safely through the
/// preference store's own file writer. Nothing in the game ever overwrites
/// or deletes one; they are there for the player (or support) to bring back.
/// Only the temporaries of copies a killed run never finished are removed,
/// when the next copy is made.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// The dated name for a copy of `base` of kind `tag` at `unixSeconds`, local time.
std::string RecordCopyName(std::string_view base, std::string_view tag, std::int64_t unixSeconds);

/// Writes `text` to a new file in `folder` named by RecordCopyName (never over
/// an existing file, nor over a link). Returns its path, or an empty path and `error`.
std::filesystem::path KeepRecordCopy(const std::filesystem::path& folder, std::string_view base,
                                     std::string_view tag, std::string_view text, std::int64_t unixSeconds,
                                     std::string& error);
