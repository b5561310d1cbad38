// The small HUD pieces: the colour pulses over their cycles and the buff row
// that follows its timers.
#include <gtest/gtest.h>

#include <string>

#include "hud_fixture.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/color_pulse.h"
#include "presentation/icons_buff.h"
#include "scenes/hud_widgets.h"

namespace {

using namespace hudtest;
using engine::Color;

// Runs two small HUD components on the harness clock and compares what they write into their
// widgets. The pulse test steps to chosen moments and checks both the component's own lerpedColor
// and the widget's color, so a value that is computed but not passed on fails. The buff test sets
// the static timers that IconsBuff counts down, then reads the icons, texts and row back. Colours
// are compared within 0.01 a channel, since the frame reached may lie slightly off the moment
// asked for.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
    EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

TEST_F(HudTest, ColourPulsesFollowTheClock) {
    ui::Canvas& canvas = hud::MakeCanvas("Screen", 0);
    ui::Text& label = hud::Label(canvas.transform(), "New", "New!", 30.0f, {});
    auto& text = label.object().AddComponent<ColorText>();
    ui::Image& image = hud::Picture(canvas.transform(), "Warn", "", {});
    auto& glow = image.object().AddComponent<ImageColorLerp>();
    const Color yellow = ColorText::kYellow;
    const Color halfYellow = Color::Lerp(Color::white(), yellow, 0.5f);
    // (seconds since the start, the label, the image)
    const struct {
        // Moments must rise, since the clock only moves forward. The image repeats every 2 s, so
        // 3.5 is 1.5 s into its second cycle, half way from red back to white; the label takes 4
        // s.
        double at;
        Color text, image;
    } timeline[] = {
        {0.5, halfYellow, {1.0f, 0.5f, 0.5f, 1.0f}},  // on the way up
        {1.0, yellow, {1.0f, 0.0f, 0.0f, 1.0f}},      // the label is yellow, the image red
        {2.0, yellow, {1.0f, 1.0f, 1.0f, 1.0f}},      // the label stays yellow; the image is white again
        {3.5, halfYellow, {1.0f, 0.5f, 0.5f, 1.0f}},  // the label returns in the last second
        {4.0, Color::white(), {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const auto& point : timeline) {
        SCOPED_TRACE(point.at);
        // The small slack keeps rounding in the summed frame times from costing one more frame.
        harness.StepUntil([&] { return engine::Time::now() >= point.at - 1e-4; });
        ExpectColor(text.lerpedColor, point.text);
        ExpectColor(label.color, point.text);
        ExpectColor(glow.lerpedColor, point.image);
        ExpectColor(image.color, point.image);
    }
}

TEST_F(HudTest, TheBuffRowShowsTheRunningTimers) {
    ui::Canvas& canvas = hud::MakeCanvas("Screen", 0);
    auto& buffs = canvas.object().AddComponent<IconsBuff>();
    ui::RectTransform& row = hud::Box(canvas.transform(), "Buffs", {});
    // The component sits on the canvas, not on the row it hides, so hiding the row does not switch
    // the component off too.
    buffs.Buff = &row.object();
    for (int i = 0; i < IconsBuff::kBuffs; ++i) {
        buffs.icon.emplace_back(&hud::Picture(row.transform(), "Icon" + std::to_string(i), "", {}));
        buffs.textTimer.emplace_back(
            &hud::Label(row.transform(), "Timer" + std::to_string(i), "", 24.0f, {}));
    }
    harness.StepFrames(2);
    EXPECT_FALSE(row.object().isActive());

    // Seconds are shown rounded up: just under 2.5 reads 3, and a second later just under 1.5
    // reads 2. The last 1.6 s overshoots the end, and the timer must stop at exactly 0.
    IconsBuff::timer[1] = 2.5f;
    harness.StepFrames(1);
    EXPECT_TRUE(row.object().isActive());
    EXPECT_TRUE(buffs.icon[1]->object().isActive());
    EXPECT_FALSE(buffs.icon[0]->object().isActive());
    EXPECT_EQ(buffs.textTimer[1]->text, "3");
    harness.StepSeconds(1.0);
    EXPECT_EQ(buffs.textTimer[1]->text, "2");
    harness.StepSeconds(1.6);
    EXPECT_FLOAT_EQ(IconsBuff::timer[1], 0.0f);
    EXPECT_FALSE(buffs.icon[1]->object().isActive());
    EXPECT_EQ(buffs.textTimer[1]->text, "");
    EXPECT_FALSE(row.object().isActive());
}

}  // namespace
