// Rich text: the tags the game writes, and everything else shown as it stands.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/ui/rich_text.h"

namespace {

using engine::Color;
using ui::ParseRichText;
using ui::RichSpan;

const Color kBase{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
// The name "green" means the web colour with half-strength green, while full 0x00FF00 goes by
// "lime", as a later test checks.
const Color kWebGreen = Color::FromRgb(0x008000);
const Color kRare = Color::FromRgb(0x4796FF);

// Builds an expected text span; the defaults describe text outside any tag, in the base colour and
// not bold.
RichSpan S(std::string text, Color color = kBase, bool bold = false) {
    return {std::move(text), color, bold, false};
}
// A break carries no text and the default Color, not the colour in force around it.
// ColourRunsOverBreak expects this same span between two red ones.
RichSpan Break() {
    return {std::string(), Color{}, false, true};
}

// The name becomes the suffix of the generated test's name, so gtest needs it to be unique and
// made of letters, digits or underscores.
struct Case {
    const char* name;
    std::string source;
    std::vector<RichSpan> expected;
};

class ParseCases : public ::testing::TestWithParam<Case> {};

TEST_P(ParseCases, SpansMatch) {
    const Case& c = GetParam();
    EXPECT_EQ(ParseRichText(c.source, kBase), c.expected) << c.source;
}

// A tag that is not understood stays in the text and does not split it: "a</color>b</b>" comes
// back as one span. Closing a colour returns to the one outside it, so c is red again in
// NestedRestoresOuter. A carriage return is dropped and each newline gives its own break, so
// "\r\n\n" yields two. In an eight-digit colour the last pair is alpha: 80 is 128 of 255.
INSTANTIATE_TEST_SUITE_P(
    RichText, ParseCases,
    ::testing::Values(
        Case{"Plain", "Level clear!", {S("Level clear!")}},
        Case{"Named", "<color=green>Common</color> helmet", {S("Common", kWebGreen), S(" helmet")}},
        Case{"Hex", "<color=#4796FF>Rare</color>", {S("Rare", kRare)}},
        Case{"HexLowerCaseWithAlpha", "<color=#ff000080>x</color>", {S("x", Color{1, 0, 0, 128 / 255.0f})}},
        Case{"NestedRestoresOuter",
             "<color=red>a<color=#4796FF>b</color>c</color>d",
             {S("a", kRed), S("b", kRare), S("c", kRed), S("d")}},
        Case{"BoldInsideColour", "<color=red>a<b>b</b></color>", {S("a", kRed), S("b", kRed, true)}},
        Case{"LineBreaksSplitSpans",
             "one\ntwo\r\n\nthree",
             {S("one"), Break(), S("two"), Break(), Break(), S("three")}},
        Case{"ColourRunsOverBreak", "<color=red>a\nb</color>", {S("a", kRed), Break(), S("b", kRed)}},
        Case{"OpenTagRunsToTheEnd", "<color=red>left open", {S("left open", kRed)}},
        Case{"CloseWithNothingOpenIsText", "a</color>b</b>", {S("a</color>b</b>")}},
        Case{"UnknownTagIsText", "<i>x</i>", {S("<i>x</i>")}},
        Case{"UnknownColourIsText", "<color=nope>x</color>", {S("<color=nope>x</color>")}},
        Case{"ShortHexIsText", "<color=#FFF>x", {S("<color=#FFF>x")}},
        Case{"BadHexDigitIsText", "<color=#GG0000>x", {S("<color=#GG0000>x")}},
        Case{"LoneBracketsAreText", "5 < 6 > 4 <", {S("5 < 6 > 4 <")}},
        Case{"BracketBeforeRealTag", "<<b>x</b>", {S("<"), S("x", kBase, true)}},
        Case{"EmptyTagIsText", "<>", {S("<>")}},
        Case{"QuotedColour", "<color=\"red\">x</color>", {S("x", kRed)}}, Case{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag's alpha is multiplied by the base alpha rather than replacing it: 0.5 x 128 / 255 is
// about 0.25 for x, while y keeps 0.5. The table above uses an opaque base, where this would not
// show.
TEST(RichText, TagColourKeepsTheTextsFade) {
    auto spans = ParseRichText("<color=#FF000080>x</color>y", Color{1, 1, 1, 0.5f});
    // ASSERT ends the test here if the count is wrong, so the indexing below stays in range.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_FLOAT_EQ(spans[0].color.a, 0.5f * 128 / 255.0f);
    EXPECT_FLOAT_EQ(spans[1].color.a, 0.5f);
}

TEST(RichText, ColourNamesIgnoreCaseAndGreyHasTwoSpellings) {
    EXPECT_EQ(ui::ColorFromName("RED"), kRed);
    EXPECT_EQ(ui::ColorFromName("grey"), ui::ColorFromName("gray"));
    EXPECT_EQ(ui::ColorFromName("lime"), Color::FromRgb(0x00FF00));
    EXPECT_EQ(ui::ColorFromName("#FFA00D"), Color::FromRgb(0xFFA00D));
    // Five digits are refused outright, not padded or cut to a shorter form.
    EXPECT_FALSE(ui::ColorFromName("#FFA00"));
    EXPECT_FALSE(ui::ColorFromName(""));
}

// Each break turns back into a newline, and the unknown tag stays because the player would see it
// too.
TEST(RichText, StripKeepsWhatThePlayerReads) {
    EXPECT_EQ(ui::StripRichText("<color=green>Common</color>\n<b>Helmet</b> <i>"), "Common\nHelmet <i>");
}

// Random soups of tag fragments: the parser never fails, spans never hold a
// line break or come out empty, and text without '<' passes through untouched.
TEST(RichText, FuzzedMarkupNeverBreaksTheParser) {
    // Whole tags are mixed with pieces that can join into a tag or leave one unfinished, along
    // with multi-byte characters and a lone UTF-8 lead byte.
    const std::vector<std::string> fragments = {
        "<",        ">",      "/",       "color", "=",        "#",           "FF",
        "00",       "4796FF", "red",     "b",     "</color>", "<color=red>", "<b>",
        "</b>",     "\n",     "\r",      " ",     "x",        "Ж",           "\xE2\x82\xAC",
        "<color=#", "\"",     "<color=", "\xC3"};
    // The fixed seed makes every run build the same strings, so a failure can be repeated.
    std::mt19937 rng(20240611u);
    for (int round = 0; round < 3000; ++round) {
        std::string source;
        // 0 to 23 pieces, so empty input comes up as well.
        int pieces = static_cast<int>(rng() % 24);
        for (int i = 0; i < pieces; ++i) source += fragments[rng() % fragments.size()];
        std::vector<RichSpan> spans = ParseRichText(source, kBase);
        for (const RichSpan& span : spans) {
            if (span.lineBreak) {
                EXPECT_TRUE(span.text.empty());
            } else {
                EXPECT_FALSE(span.text.empty()) << source;
                EXPECT_EQ(span.text.find('\n'), std::string::npos) << source;
            }
        }
        // Without '<' no tag can start, so stripping may only remove carriage returns: "x\r\nred"
        // must give "x\nred".
        if (source.find('<') == std::string::npos) {
            std::string plain = source;
            std::erase(plain, '\r');
            EXPECT_EQ(ui::StripRichText(source), plain);
        }
    }
}

}  // namespace
