/*
 * Keeps just the newest message and a running count in class-wide state.
 */
#include "presentation/notices.h"

#include "platform/engine/log.h"

void Notices::Post(std::string_view text) {
    // Returning before the count moves means readers see no new notice.
    if (text.empty()) return;
    s_latest.assign(text.substr(0, kMaxLength));
    ++s_count;
    engine::Log::Info("Notice: {}", s_latest);
}

const std::string& Notices::Latest() {
    return s_latest;
}

std::uint32_t Notices::Count() {
    return s_count;
}

void Notices::ResetClassState() {
    s_latest.clear();
    s_count = 0;
}
