// The rich-text markup of every label: item names, quest texts and log lines
// that may carry a player's or a save's text.
//
// No span holds a line break, every colour stays a colour the renderer takes
// (each channel in 0..1, never more opaque than the label), and the plain
// reading keeps every byte but the carriage returns.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/ui/rich_text.h"

namespace {

bool InUnitRange(float value) {
    return value >= 0.0f && value <= 1.0f;
}

std::string Shown(const std::vector<ui::RichSpan>& spans, const engine::Color& base) {
    std::string text;
    for (const ui::RichSpan& span : spans) {
        if (!span.lineBreak) {
            const engine::Color& c = span.color;
            fuzz::Check(InUnitRange(c.r) && InUnitRange(c.g) && InUnitRange(c.b) && InUnitRange(c.a),
                        "a span's colour leaves 0..1");
            fuzz::Check(c.a <= base.a, "a span is more opaque than its label");
        }
        fuzz::Check(span.text.find('\n') == std::string::npos, "a span holds a line break");
        fuzz::Check(!span.lineBreak || span.text.empty(), "a line break carries text");
        text += span.lineBreak ? std::string("\n") : span.text;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const engine::Color base{0.5f, 0.25f, 1.0f, 0.75f};
    (void)Shown(ui::ParseRichText(text, base), base);
    (void)Shown(ui::ParseRichText(text, base, true), base);
    (void)ui::StripRichText(text);
    if (auto color = ui::ColorFromName(text)) {
        fuzz::Check(
            InUnitRange(color->r) && InUnitRange(color->g) && InUnitRange(color->b) && InUnitRange(color->a),
            "a named colour leaves 0..1");
    }

    std::string plain = Shown(ui::ParsePlainText(text, base), base);
    std::string expected(text);
    std::erase(expected, '\r');
    std::erase(plain, '\r');
    fuzz::Check(plain == expected, "plain text loses or adds bytes");
    return 0;
}
