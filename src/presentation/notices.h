#pragma once
/// `Notices`: short messages for the message line ("Game saved", "Item
/// received: ..."). Any part of the game posts one; the battle's and the
/// hub's message line shows the newest for a few seconds and lets it fade.
/// Posting needs no scene and no window: with no message line on screen a
/// notice simply waits to be read or is replaced by the next.

#include <cstdint>
#include <string>
#include <string_view>

class Notices {
public:
    static constexpr std::size_t kMaxLength = 120;  ///< characters kept of one notice

    /// Posts `text` (trimmed to kMaxLength; empty text is ignored).
    static void Post(std::string_view text);
    /// The newest notice, empty before the first.
    static const std::string& Latest();
    /// Counts the notices posted, so a reader notices a new one (even with the same text).
    static std::uint32_t Count();

    static void ResetClassState();

private:
    static inline std::string s_latest;
    static inline std::uint32_t s_count = 0;
};
