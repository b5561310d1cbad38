#include "platform/engine/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_sinkMutex;
Log::Sink g_sink;
std::deque<std::string> g_recent;  // guarded by g_sinkMutex
AssertHandler g_assertHandler;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::Level() {
    return g_level;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < g_level.load() || level == LogLevel::Off) return;
    std::lock_guard lock(g_sinkMutex);
    g_recent.push_back(std::string("[") + LevelName(level) + "] " + std::string(message));
    if (g_recent.size() > kRecentLines) g_recent.pop_front();
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    const std::string line = OneLine(message);
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

std::string Log::OneLine(std::string_view message) {
    // A message may quote a label of several lines (an item's name over its
    // rarity and level): on stderr its breaks become " / ", so every line
    // there starts with a level and a reader or a grep sees whole messages.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.remove_suffix(1);
    std::string line;
    line.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;  // one break, not two
        line += " / ";
    }
    return line;
}

std::vector<std::string> Log::RecentLines() {
    std::lock_guard lock(g_sinkMutex);
    return {g_recent.begin(), g_recent.end()};
}

void SetAssertHandler(AssertHandler handler) {
    g_assertHandler = std::move(handler);
}

void AssertFailed(const char* expression, const char* file, int line) {
    if (g_assertHandler) g_assertHandler(expression, file, line);
    std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", expression, file, line);
    std::abort();
}

}  // namespace engine
