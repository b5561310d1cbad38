// Line breaking, wrapping and alignment, measured with fonts whose sums are easy:
// every character is half the size wide, lines are 1.25 sizes apart.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/ui/text_layout.h"
#include "ui_test_kit.h"

namespace {

using engine::Color;
using engine::Rect;
using ui::TextAlign;
using ui::TextLayoutSettings;
using uitest::FixedFontMetrics;

// Sends short strings through the rich-text parser and the layout code, then compares the
// resulting runs with positions worked out by hand. Cases that need only text and position go
// through Layout, which fixes the font size; the colour and measuring cases call the ui functions
// directly. The metrics depend on character count alone, so no real font can shift a result.
// Alignment is a table of cases fed to one parameterised test.
constexpr float kSize = 20.0f;  // 10 px per character
constexpr float kLine = 25.0f;  // line height

struct LaidRun {
    std::string text;
    float x, y;
    // Compares the floats exactly, which works because the expected positions are whole numbers
    // that a float holds without rounding.
    bool operator==(const LaidRun&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of LaidRun
// for failures to print readable runs.
void PrintTo(const LaidRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\", " << r.x << ", " << r.y << "}";
}

std::vector<LaidRun> Layout(const std::string& source, Rect box, TextAlign alignment = TextAlign::UpperLeft,
                            bool wrap = true) {
    FixedFontMetrics fonts;
    TextLayoutSettings settings;
    settings.size = kSize;
    settings.wrap = wrap;
    settings.alignment = alignment;
    std::vector<LaidRun> out;
    for (const auto& run : ui::LayoutText(ui::ParseRichText(source, Color{}), box, settings, fonts)) {
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns a vector.
        EXPECT_FLOAT_EQ(run.size, kSize);
        out.push_back({run.text, run.position.x, run.position.y});
    }
    return out;
}

// "aaa bbb" is 70 px and fits in 75; adding " ccc" makes 110, so "ccc" moves down. The space
// between them belongs to neither run.
TEST(TextLayout, WrapsAtSpacesAndDropsTheSpaceAtTheWrap) {
    EXPECT_EQ(Layout("aaa bbb ccc", {0, 0, 75, 100}),
              (std::vector<LaidRun>{{"aaa bbb", 0, 0}, {"ccc", 0, kLine}}));
    // Without wrapping the line runs past the box.
    EXPECT_EQ(Layout("aaa bbb ccc", {0, 0, 75, 100}, TextAlign::UpperLeft, false),
              (std::vector<LaidRun>{{"aaa bbb ccc", 0, 0}}));
}

// The empty middle line yields no run but still takes its height, so "b" lands at y 5 + 50 = 55.
// The indent stays in the run's text, which is why its x is still 10.
TEST(TextLayout, LineBreaksKeepIndentsAndEmptyLines) {
    EXPECT_EQ(Layout("a\n\n  b", {10, 5, 500, 100}),
              (std::vector<LaidRun>{{"a", 10, 5}, {"  b", 10, 5 + 2 * kLine}}));
}

// Three letters take 30 px and a fourth would need 40, over the 35 available. A break counted in
// bytes could cut a letter in half and leave invalid UTF-8.
TEST(TextLayout, AWordWiderThanTheBoxBreaksBetweenCharactersNotInsideThem) {
    // Six two-byte letters in a box three letters wide.
    EXPECT_EQ(Layout("ДДДДДД", {0, 0, 35, 100}), (std::vector<LaidRun>{{"ДДД", 0, 0}, {"ДДД", 0, kLine}}));
}

TEST(TextLayout, AColourChangeInsideAWordDoesNotSplitIt) {
    FixedFontMetrics fonts;
    TextLayoutSettings settings;
    settings.size = kSize;
    // "Hello" is 50 px and fits in 60, while "Hello world" needs 110, so only "world" wraps. The
    // colour change still starts a new run within the word.
    auto runs = ui::LayoutText(ui::ParseRichText("<color=red>Hel</color>lo world", Color::white()),
                               {0, 0, 60, 100}, settings, fonts);
    // Fatal, because the lines below index three runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Hel");
    EXPECT_EQ(runs[0].color, Color::red());
    EXPECT_EQ(runs[1].text, "lo");
    EXPECT_EQ(runs[1].color, Color::white());
    EXPECT_FLOAT_EQ(runs[1].position.x, 30.0f);  // right after "Hel"
    EXPECT_EQ(runs[2].text, "world");
    EXPECT_FLOAT_EQ(runs[2].position.y, kLine);
}

struct AlignCase {
    TextAlign alignment;
    float x, y;  // of the first line, "abcd" (40 px) and "ab" below it
    // The second line needs its own x because centring and right alignment depend on each line's
    // width; its y is just one line height below the first.
    float secondX;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "alignment " << static_cast<int>(c.alignment);
}

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesLinesInTheBox) {
    const AlignCase& c = GetParam();
    // Box 100 x 100 at (0, 0); two lines are 50 px tall.
    auto runs = Layout("abcd\nab", {0, 0, 100, 100}, c.alignment);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].x, c.x);
    EXPECT_FLOAT_EQ(runs[0].y, c.y);
    EXPECT_FLOAT_EQ(runs[1].x, c.secondX);
    EXPECT_FLOAT_EQ(runs[1].y, c.y + kLine);
}

INSTANTIATE_TEST_SUITE_P(TextLayout, Alignment,
                         ::testing::Values(AlignCase{TextAlign::UpperLeft, 0, 0, 0},
                                           AlignCase{TextAlign::UpperCenter, 30, 0, 40},
                                           AlignCase{TextAlign::MiddleCenter, 30, 25, 40},
                                           AlignCase{TextAlign::MiddleRight, 60, 25, 80},
                                           AlignCase{TextAlign::LowerLeft, 0, 50, 0},
                                           AlignCase{TextAlign::LowerRight, 60, 50, 80}));

TEST(TextLayout, MeasureGivesWidestLineAndAllLines) {
    FixedFontMetrics fonts;
    TextLayoutSettings settings;
    settings.size = kSize;
    auto spans = ui::ParseRichText("<b>abc</b>\nabcdef", Color{});
    // A width of 0 means no wrapping here: "abcdef" stays whole at 60 px. The bold line adds
    // nothing extra, since these metrics ignore bold.
    engine::Vector2 size = ui::MeasureText(spans, 0.0f, settings, fonts);
    EXPECT_FLOAT_EQ(size.x, 60.0f);
    EXPECT_FLOAT_EQ(size.y, 2 * kLine);
    // Wrapped at 35 px the six letters take two lines.
    EXPECT_FLOAT_EQ(ui::MeasureText(spans, 35.0f, settings, fonts).y, 3 * kLine);
}

}  // namespace
