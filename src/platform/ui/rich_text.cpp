/*
 * Turns marked-up strings into a flat list of styled spans and line breaks, and keeps the colour
 * swaps applied to tag colours on the way. ParseRichText looks for '<', asks ReadTag what stands
 * there, and passes the text between tags through AppendWithBreaks to a SpanBuilder. Open tags
 * live in a colour stack and a bold counter; pending text has to be flushed before either changes,
 * because a flush reads the style of that moment. The swaps are static and are looked up when a
 * colour tag opens, so spans already returned keep their colours after SetSwaps.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ui {
namespace {

using engine::Color;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The usual rich-text palette, so colours read as players of other games expect
// ("green" is the darker web green, "lime" the bright one).
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative char values, which the bytes of
        // non-ASCII UTF-8 text can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Builds spans: consecutive characters of one style share a span.
class SpanBuilder {
public:
    explicit SpanBuilder(std::vector<RichSpan>& out) : m_out(out) {}

    void Append(std::string_view text, Color color, bool bold) {
        if (text.empty()) return;
        // A line break ends a span even if the style stays the same, so text never lands in a
        // break span. An empty bold pair between two letters leaves both in one span, since its
        // empty text is ignored above.
        if (m_out.empty() || m_out.back().lineBreak || m_out.back().color != color ||
            m_out.back().bold != bold) {
            m_out.push_back({std::string(), color, bold, false});
        }
        m_out.back().text.append(text);
    }
    void Break() { m_out.push_back({std::string(), Color{}, false, true}); }

private:
    std::vector<RichSpan>& m_out;
};

/// Appends text with its line breaks; carriage returns are dropped.
void AppendWithBreaks(SpanBuilder& builder, std::string_view text, Color color, bool bold) {
    std::size_t start = 0;
    // Runs one step past the end so the last piece is appended too. "a\r\nb" gives "a", an empty
    // piece that Append ignores, a break, then "b".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        builder.Append(text.substr(start, i - start), color, bold);
        if (i < text.size() && text[i] == '\n') builder.Break();
        start = i + 1;
    }
}

enum class TagKind { None, Bold, EndBold, Color, EndColor };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

/// Reads a known, well-formed tag starting at source[at] == '<'; kind None otherwise.
Tag ReadTag(std::string_view source, std::size_t at) {
    std::size_t close = source.find('>', at + 1);
    if (close == std::string_view::npos) return {};
    std::string_view body = source.substr(at + 1, close - at - 1);
    // In "a < b" followed by a bold tag, the first '<' would otherwise swallow everything up to
    // that tag's '>'. Rejecting it here lets the scan go on and find the real tag.
    if (body.find('<') != std::string_view::npos) return {};
    Tag tag;
    // Set for unknown tag names too, so kind has to be checked before length is used.
    tag.length = close - at + 1;
    if (body == "b") {
        tag.kind = TagKind::Bold;
    } else if (body == "/b") {
        tag.kind = TagKind::EndBold;
    } else if (body == "/color") {
        tag.kind = TagKind::EndColor;
    } else if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::optional<Color> color = ColorFromName(value);
        // An unknown colour turns the whole tag into text, and its closing tag as well unless
        // another colour is open.
        if (!color) return {};
        tag.kind = TagKind::Color;
        tag.color = *color;
    }
    return tag;
}

}  // namespace

std::optional<Color> ColorFromName(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: #4796FF fills in 71, 150 and
        // 255. Both accepted lengths are even, which keeps hex[i + 1] inside the string.
        std::uint32_t bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<std::uint32_t>(hi * 16 + lo);
        }
        return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(named.name, value)) return Color::FromRgb(named.rgb);
    }
    return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view source, Color baseColor, bool baseBold) {
    std::vector<RichSpan> out;
    SpanBuilder builder(out);
    std::vector<Color> colors;  // open colour tags, innermost last
    int boldDepth = 0;
    auto currentColor = [&] {
        if (colors.empty()) return baseColor;
        // The innermost tag replaces the outer ones, alpha included; only the base alpha is
        // multiplied in. #FF000080 on a base alpha of 0.5 gives 128 / 255 * 0.5, about 0.25.
        Color c = colors.back();
        return Color{c.r, c.g, c.b, c.a * baseColor.a};
    };
    auto currentBold = [&] { return baseBold || boldDepth > 0; };

    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        AppendWithBreaks(builder, source.substr(literalStart, end - literalStart), currentColor(),
                         currentBold());
    };
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        Tag tag = ReadTag(source, i);
        // A closing tag applies only while one of its kind is open, which keeps boldDepth from
        // going negative and pop_back off an empty vector. The two kinds are tracked apart, so
        // bold and colour tags may overlap. Base bold is not counted, so no tag can end it.
        bool applies = tag.kind == TagKind::Bold || tag.kind == TagKind::Color ||
                       (tag.kind == TagKind::EndBold && boldDepth > 0) ||
                       (tag.kind == TagKind::EndColor && !colors.empty());
        if (!applies) {
            ++i;  // the '<' stays in the literal text
            continue;
        }
        flushLiteral(i);
        switch (tag.kind) {
            case TagKind::Bold:
                ++boldDepth;
                break;
            case TagKind::EndBold:
                --boldDepth;
                break;
            case TagKind::Color:
                colors.push_back(RichTextPalette::Apply(tag.color));
                break;
            case TagKind::EndColor:
                colors.pop_back();
                break;
            case TagKind::None:
                break;
        }
        i += tag.length;
        literalStart = i;
    }
    flushLiteral(source.size());
    return out;
}

std::vector<RichSpan> ParsePlainText(std::string_view source, Color baseColor, bool baseBold) {
    std::vector<RichSpan> out;
    SpanBuilder builder(out);
    AppendWithBreaks(builder, source, baseColor, baseBold);
    return out;
}

std::string StripRichText(std::string_view source) {
    std::string out;
    // Uses the full parser so that what counts as a tag is decided in one place. The base colour
    // has no effect, as only text and breaks are read.
    for (const RichSpan& span : ParseRichText(source, Color{})) {
        if (span.lineBreak) {
            out.push_back('\n');
        } else {
            out += span.text;
        }
    }
    return out;
}

namespace {
// One step of give per channel: a colour written as fractions ({0.97, 0.28, 1})
// is the same rarity colour as its #F848FF.
bool SameOnScreen(Color a, Color b) {
    // 0.97 becomes 247 and 0.28 becomes 71, against 248 and 72 in #F848FF, hence the tolerance of
    // 1 below. Alpha is not compared.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    auto near = [&](float x, float y) { return std::abs(byte(x) - byte(y)) <= 1; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}
}  // namespace

void RichTextPalette::SetSwaps(std::vector<Swap> swaps) {
    s_swaps = std::move(swaps);
    ++s_generation;
}

Color RichTextPalette::Apply(Color color) {
    if (s_swaps.empty()) return color;
    // The first match wins and its result is not looked up again, so a pair of swaps can exchange
    // two colours. The alpha of `to` is ignored.
    for (const Swap& swap : s_swaps)
        if (SameOnScreen(swap.from, color)) return Color{swap.to.r, swap.to.g, swap.to.b, color.a};
    return color;
}

void RichTextPalette::ResetClassState() {
    s_swaps.clear();
    s_generation = 0;
}

}  // namespace ui
