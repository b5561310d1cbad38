// Anchors, pivots and the canvas's scaling to the window; what is drawn in which order.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/ui/canvas_layout.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;

// Checks the arithmetic of UI layout: where anchors, pivots and size deltas put a rectangle, how
// canvas units turn into pixels, and which things are drawn in what order. A test builds a canvas,
// sets fields on rect transforms, then steps the harness or calls Apply() so that the layout runs,
// and reads back positions or drawn quads. The numbers rest on a canvas designed at 1920 x 1080
// units with y growing up from the bottom-left corner, while screen pixels have y growing down
// from the top-left.
class CanvasLayoutTest : public UiTest {};

struct ScreenCase {
    int width, height;
    // Weight between the two window ratios: 0 follows width / 1920 alone, 1 follows height / 1080
    // alone.
    float match;
    float scale;  // expected screen pixels per canvas unit
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing case with it
// instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " match " << c.match;
}

class WindowSizes : public CanvasLayoutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WindowSizes, CornerAndEdgePanelsHugTheirEdgesAtTheCanvasScale) {
    const ScreenCase& c = GetParam();
    screen.Resize(c.width, c.height);
    ui::Canvas& canvas = MakeCanvas();
    canvas.matchWidthOrHeight = c.match;

    // 200 x 100, 20 units in from the top-right corner.
    ui::RectTransform& corner = MakeImage("Corner", canvas, {}, {200, 100}).rectTransform();
    // With both anchors and the pivot on (1, 1), the anchored position is the distance between the
    // two top-right corners, so negative values move the box inwards.
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.anchoredPosition = {-20, -20};
    // A bar along the bottom: 20 units of margin left and right, 80 tall, 10 up.
    ui::RectTransform& bar = MakeImage("Bar", canvas, {}, {}).rectTransform();
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // The size delta is added to the span between the anchors. Across, the span is the canvas
    // width, so -40 leaves 20 units on either side; upwards the span is zero, so 80 is the full
    // height.
    bar.sizeDelta = {-40, 80};
    bar.anchoredPosition = {0, 10};
    harness.StepFrames(1);

    float s = canvas.scaleFactor();
    EXPECT_NEAR(s, c.scale, 1e-3f);
    engine::Vector2 size = canvas.size();
    // The canvas is resized in units to fill the window at its scale: 1024 x 768 at match 0 gives
    // 1920 x 1440 units.
    EXPECT_NEAR(size.x, c.width / c.scale, 0.5f);
    EXPECT_NEAR(size.y, c.height / c.scale, 0.5f);

    // The corner box's pivot is its top-right corner, in canvas units.
    engine::Vector3 pivot = corner.transform().position();
    EXPECT_NEAR(pivot.x, size.x - 20, 1e-2f);
    EXPECT_NEAR(pivot.y, size.y - 20, 1e-2f);

    auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 2u);
    float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // Canvas y is turned over for the screen. At 1280 x 720 the scale is 2/3, so the box starts at
    // x = 1280 - 146.7 = 1133.3 and y = 13.3. The tolerance leaves room for an edge that is a
    // whole pixel off.
    ExpectRectNear(quads[0].rect, {w - 220 * s, 20 * s, 200 * s, 100 * s}, 1.01f);
    ExpectRectNear(quads[1].rect, {20 * s, h - 90 * s, w - 40 * s, 80 * s}, 1.01f);
}

INSTANTIATE_TEST_SUITE_P(CanvasLayout, WindowSizes,
                         ::testing::Values(ScreenCase{1920, 1080, 0.5f, 1.0f},
                                           ScreenCase{1280, 720, 0.5f, 2.0f / 3.0f},
                                           ScreenCase{2400, 1080, 0.5f, 1.118034f},  // a wide phone
                                           ScreenCase{1024, 768, 0.5f, 0.615840f},   // 4:3
                                           ScreenCase{1024, 768, 0.0f, 1024.0f / 1920.0f},
                                           ScreenCase{1024, 768, 1.0f, 768.0f / 1080.0f}));

TEST_F(CanvasLayoutTest, TransformPositionIsThePivotInCanvasUnitsThroughParentsAndScale) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& panel = MakeBox("Panel", canvas, {500, 300}, {400, 200});
    // Moves the panel's bottom-left corner to (500, 300). The panel itself is not applied here, so
    // the badge's Apply() below has to take its parent's new pivot into account.
    panel.pivot = {0, 0};
    ui::RectTransform& badge = MakeBox("Badge", panel, {}, {20, 20});
    badge.anchorMin = badge.anchorMax = {1, 1};
    badge.anchoredPosition = {-10, -10};
    badge.Apply();
    // The panel's top-right corner is (500 + 400, 300 + 200), and the badge's pivot sits 10 units
    // in from it on both axes.
    EXPECT_EQ(badge.transform().position(), engine::Vector3(890, 490, 0));

    // A field written directly reaches the Transform with the next layout.
    panel.anchoredPosition = {100, 100};
    harness.StepFrames(1);
    EXPECT_EQ(badge.transform().position(), engine::Vector3(490, 290, 0));

    // Scale grows the panel about its pivot, children and drawn size with it.
    panel.transform().localScale = {2, 2, 1};
    harness.StepFrames(1);
    // The badge's pivot is 400 - 10 = 390 and 200 - 10 = 190 units from the panel's pivot, and
    // both distances double.
    EXPECT_EQ(badge.transform().position(), engine::Vector3(100 + 2 * 390, 100 + 2 * 190, 0));
    engine::Rect drawn = badge.screenRect();
    EXPECT_NEAR(drawn.width, 40, 1e-3f);

    // The Set helpers move the Transform at once.
    badge.SetAnchoredPosition({-30, -10});
    EXPECT_NEAR(badge.transform().position().x, 100 + 2 * 370, 1e-3f);
}

TEST_F(CanvasLayoutTest, StretchedRectsReadTheirMarginsAsOffsets) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& panel = MakeBox("Panel", canvas, {}, {});
    // The margins are left, right, bottom, top, as the sizes and offsets below show.
    panel.Stretch(10, 20, 30, 40);
    EXPECT_EQ(panel.size(), engine::Vector2(1920 - 30, 1080 - 70));
    EXPECT_EQ(panel.offsetMin(), engine::Vector2(10, 30));
    // Offsets are measured from the anchored corner towards positive x and y, so right and top
    // margins read as negative numbers.
    EXPECT_EQ(panel.offsetMax(), engine::Vector2(-20, -40));
    // Moves the right edge alone: the width shrinks by another 30 units while the bottom-left
    // corner has to stay put.
    panel.SetOffsetMax({-50, -40});
    EXPECT_EQ(panel.size(), engine::Vector2(1920 - 60, 1080 - 70));
    EXPECT_EQ(panel.offsetMin(), engine::Vector2(10, 30));
}

TEST_F(CanvasLayoutTest, PointsMoveBetweenScreenCanvasAndWorld) {
    screen.Resize(1280, 720);
    ui::Canvas& canvas = MakeCanvas();
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.transform().localPosition = {10, 5, -10};
    cameraObject.AddComponent<render::Camera>().orthographicSize = 5;
    harness.StepFrames(1);

    // The top-left pixel is the top-left of the canvas, which is y = 1080 there because the two y
    // axes run opposite ways.
    EXPECT_EQ(canvas.ScreenToCanvasPoint({0, 0}), engine::Vector2(0, 1080));
    EXPECT_EQ(canvas.CanvasToScreenPoint({960, 540}), engine::Vector2(640, 360));
    engine::Vector2 centre = canvas.WorldToCanvasPoint({10, 5, 0});
    EXPECT_NEAR(centre.x, 960, 1e-3f);
    EXPECT_NEAR(centre.y, 540, 1e-3f);
    // Five world units above the camera is the top edge of the canvas.
    EXPECT_NEAR(canvas.WorldToCanvasPoint({10, 10, 0}).y, 1080, 1e-2f);
    engine::Vector3 back = canvas.CanvasToWorldPoint({1920, 0});
    // The orthographic size is half the view's height, so half its width is 5 * 16 / 9 = 8.889
    // world units to the right of the camera's x of 10.
    EXPECT_NEAR(back.x, 10 + 5 * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);

    ui::RectTransform& box = MakeBox("Box", canvas, {960, 540}, {100, 100});
    box.Apply();
    EXPECT_EQ(box.ScreenToLocalPoint({640, 360}), engine::Vector2(0, 0));
    // The 100-unit box is 66.7 pixels wide at a scale of 2/3, so it ends 33.3 pixels from its
    // centre: 33 is inside and 34 outside.
    EXPECT_TRUE(box.ContainsScreenPoint({640 + 33, 360 - 33}));
    EXPECT_FALSE(box.ContainsScreenPoint({640 + 34, 360}));
}

TEST_F(CanvasLayoutTest, SiblingOrderIsDrawOrderAndHiddenThingsAreSkipped) {
    ui::Canvas& front = MakeCanvas("Front", 1);  // made first, drawn last
    ui::Canvas& back = MakeCanvas("Back", 0);
    MakeImage("OnTop", front, {50, 50}, {10, 10}).color = Color::white();
    MakeImage("A", back, {50, 50}, {10, 10}).color = Color::red();
    ui::Image& b = MakeImage("B", back, {50, 50}, {10, 10});
    b.color = Color::green();
    MakeImage("B1", b, {5, 5}, {10, 10}).color = Color::blue();
    // Three separate ways to leave the picture: an inactive object, a disabled component and a
    // fully transparent colour.
    MakeImage("Hidden", back, {50, 50}, {10, 10}).object().SetActive(false);
    MakeImage("Switched", back, {50, 50}, {10, 10}).SetEnabled(false);
    MakeImage("Clear", back, {50, 50}, {10, 10}).color = Color::clear();

    // A frame is stepped before reading, because a change of sibling or canvas order shows only in
    // a newly drawn frame.
    auto colours = [this] {
        harness.StepFrames(1);
        std::vector<Color> out;
        for (const auto& quad : DrawnQuads()) out.push_back(quad.color);
        return out;
    };
    EXPECT_EQ(colours(), (std::vector<Color>{Color::red(), Color::green(), Color::blue(), Color::white()}));
    // B1 is a child of B, so it moves along and is still drawn straight after its parent.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(colours(), (std::vector<Color>{Color::green(), Color::blue(), Color::red(), Color::white()}));
    front.drawOrder = -1;
    EXPECT_EQ(colours(), (std::vector<Color>{Color::white(), Color::green(), Color::blue(), Color::red()}));
}

}  // namespace
