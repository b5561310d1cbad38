#pragma once
// Collects the log's lines while it lives, for tests of what the game says.
// Safe against worker threads (the store's writer, the cloud client's worker).

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace delvetest {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines logged at `level`, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> lines;
        for (const auto& [l, text] : m_lines) {
            if (l == level) lines.push_back(text);
        }
        return lines;
    }
    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_lines;
};

}  // namespace delvetest
