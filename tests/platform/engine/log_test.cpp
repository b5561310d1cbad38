// The stderr log: one line per message, each starting with its level, even
// when the message quotes a label of several lines.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"

namespace {

TEST(Log, EveryMessageIsOneLineOnStderr) {
    struct Case {
        const char* message;
        const char* printed;
    };
    const Case cases[] = {
        {"plain", "[info] plain\n"},
        {"bot: crafted <color=#3BFFE4>Rare Chain Mail</color>\n<color=#4796FF>Rare</color> Armor\nLevel 7",
         "[info] bot: crafted <color=#3BFFE4>Rare Chain Mail</color> / <color=#4796FF>Rare</color> Armor / "
         "Level 7\n"},
        {"a\r\nb\rc", "[info] a / b / c\n"},
        {"ends with breaks\n\r\n", "[info] ends with breaks\n"},
        {"a\n\nb", "[info] a /  / b\n"},
        {"\n", "[info] \n"},
    };
    const engine::LogLevel before = engine::Log::Level();
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::Log::SetSink({});
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        engine::Log::Write(engine::LogLevel::Info, c.message);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << c.message;
    }
    engine::Log::SetLevel(before);
}

}  // namespace
