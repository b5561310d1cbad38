// Slider values: range, whole-number steps, change reports and dragging along the track.
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "platform/ui/slider.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;

class SliderTest : public UiTest {
protected:
    /// A 400 x 40 slider centred on canvas (600, 300), track x 400..800, with a fill and a handle.
    ui::Slider& MakeSlider(ui::Canvas& canvas) {
        ui::Image& track = MakeImage("Volume", canvas, {600, 300}, {400, 40});
        auto& slider = track.object().AddComponent<ui::Slider>();
        ui::RectTransform& fillArea = MakeBox("FillArea", track, {}, {});
        fillArea.Stretch();
        ui::Image& fill = MakeImage("Fill", fillArea, {}, {});
        fill.rectTransform().sizeDelta = {0, 0};
        slider.fillRect = &fill.rectTransform();
        ui::Image& handle = MakeImage("Handle", fillArea, {}, {20, 40});
        handle.rectTransform().sizeDelta = {20, 0};
        slider.handleRect = &handle.rectTransform();
        slider.onValueChanged.Bind([this](float v) { changes.push_back(v); });
        return slider;
    }
    static Vector2 TrackPoint(float fraction) { return {400 + 400 * fraction, 1080 - 300}; }
    std::vector<float> changes;
};

struct StepCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.set << " in " << c.min << ".." << c.max << (c.whole ? " whole" : "");
}

class SliderSteps : public SliderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SliderSteps, ValueIsClampedAndStepped) {
    const StepCase& c = GetParam();
    ui::Slider& slider = MakeSlider(MakeCanvas());
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Slider, SliderSteps,
    ::testing::Values(StepCase{0, 1, false, 0.25f, 0.25f}, StepCase{0, 1, false, 1.5f, 1.0f},
                      StepCase{0, 1, false, -3.0f, 0.0f}, StepCase{0, 10, true, 3.4f, 3.0f},
                      StepCase{0, 10, true, 3.6f, 4.0f}, StepCase{0, 10, true, 11.0f, 10.0f},
                      StepCase{2, 8, true, 0.0f, 2.0f},
                      StepCase{0.2f, 0.8f, true, 0.5f, 0.5f}));  // no whole number inside

TEST_F(SliderTest, ChangesAreReportedOnceAndBoundsApplyToReads) {
    ui::Slider& slider = MakeSlider(MakeCanvas());
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValueWithoutNotify(0.7f);
    EXPECT_EQ(changes, std::vector<float>{0.5f});
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.7f);

    // A quest bar: the goal grows, the progress stays.
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);
    slider.maxValue = 2;  // a lower bound applies to reads at once
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
}

TEST_F(SliderTest, DraggingAlongTheTrackSetsTheValueAndMovesFillAndHandle) {
    ui::Slider& slider = MakeSlider(MakeCanvas());
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    harness.StepFrames(1);

    Press(TrackPoint(0.3f));  // nearest whole step: 1
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    MoveTo(TrackPoint(0.55f));  // a small move already drags: no threshold on a slider
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    MoveTo({TrackPoint(1.5f).x, 200});  // past the end and off the slider: held at the top
    Release({TrackPoint(1.5f).x, 200});
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_EQ(changes, (std::vector<float>{1, 2, 4}));

    slider.SetValue(1);  // a quarter of the way
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
    EXPECT_NEAR(slider.handleRect->transform().position().x, 500, 1e-3f);

    // Grabbing the handle off-centre keeps the grip: no jump under the finger.
    Press({505, 1080 - 300});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    MoveTo({605, 1080 - 300});  // a quarter of the track further
    Release({605, 1080 - 300});
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);

    // Not interactable: the pointer changes nothing.
    slider.interactable = false;
    Press(TrackPoint(1.0f));
    Release(TrackPoint(1.0f));
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
}

}  // namespace
