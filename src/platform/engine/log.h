#pragma once
/// The engine's log: four levels, one line per message, a replaceable sink.
///
/// Messages below the current level are dropped before formatting. Writing is
/// safe from any thread (the preference store reports from its writer thread).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    /// Receives every message at or above the level; the default prints to stderr.
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    /// Replaces the sink; an empty function restores the default stderr sink.
    static void SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view message);
    /// The message as the stderr sink prints it: on one line, each line break
    /// (\n, \r or \r\n) written as " / ", the breaks at its end left out.
    static std::string OneLine(std::string_view message);
    /// The last lines written (at most kRecentLines, oldest first, "[level] text"),
    /// whatever the sink: what a bug report carries.
    static std::vector<std::string> RecentLines();
    static constexpr std::size_t kRecentLines = 300;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Debug, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Info, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Warning, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Emit(LogLevel::Error, f, std::forward<Args>(args)...);
    }

private:
    template <class... Args>
    static void Emit(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
        if (level < Level()) return;
        Write(level, fmt::format(f, std::forward<Args>(args)...));
    }
};

/// Called when a DELVE_ASSERT fails: a programmer error, not bad data.
/// The default handler logs the place and aborts; tests may install one that throws.
using AssertHandler = std::function<void(const char* expression, const char* file, int line)>;
void SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(const char* expression, const char* file, int line);

}  // namespace engine

#define DELVE_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::engine::AssertFailed(#cond, __FILE__, __LINE__))
