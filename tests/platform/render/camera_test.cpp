// The camera's view: world and screen conversions at different screen sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "render_test_support.h"

namespace {

using engine::Vector2;

class CameraTest : public rendertest::RenderFixture {};

TEST_F(CameraTest, WorldAndScreenPointsConvertAtTwoScreenSizes) {
    camera->transform().SetPosition({3, -2, -10});
    camera->orthographicSize = 5.0f;
    struct Case {
        int width, height;
        Vector2 world, screen;
    };
    // 720 px tall: 72 px per unit; 1080 px tall: 108 px per unit. y grows down on screen.
    const Case cases[] = {
        {1280, 720, {3, -2}, {640, 360}},     // the camera's position is the middle
        {1280, 720, {3, 3}, {640, 0}},        // the top edge is orthographicSize above
        {1280, 720, {4, -2.5f}, {712, 396}},  // right and down
        {1920, 1080, {3, -2}, {960, 540}},   {1920, 1080, {3, -7}, {960, 1080}},  // the bottom edge
        {1920, 1080, {-1, 0}, {528, 324}},                                        // left and up
        {1080, 1920, {4, -2}, {732, 960}},  // a phone held upright: 192 px per unit
    };
    for (const Case& c : cases) {
        renderer.Resize(c.width, c.height);
        Vector2 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << c.width << "x" << c.height;
        Vector2 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        // The view a frame is drawn with agrees with the camera's own conversion.
        render::View view = camera->MakeView(c.width, c.height);
        EXPECT_NEAR(view.WorldToScreen(c.world).x, screen.x, 1e-4f);
        EXPECT_NEAR(view.WorldToScreen(c.world).y, screen.y, 1e-4f);
    }
}

TEST_F(CameraTest, VisibilityFollowsTheScreenShapeAndTheMargin) {
    renderer.Resize(1280, 720);  // 16:9: 8.89 units to each side
    EXPECT_TRUE(camera->IsVisible({8.8f, 4.9f}));
    EXPECT_FALSE(camera->IsVisible({9.0f, 0.0f}));
    EXPECT_TRUE(camera->IsVisible({9.0f, 0.0f}, 0.5f));
    EXPECT_FALSE(camera->IsVisible({0.0f, -5.2f}));
    renderer.Resize(720, 1280);  // upright: only 2.81 units to each side
    EXPECT_FALSE(camera->IsVisible({3.0f, 0.0f}));
    EXPECT_TRUE(camera->IsVisible({2.8f, 4.9f}));
}

TEST_F(CameraTest, ADegenerateCameraStillMakesAUsableView) {
    camera->orthographicSize = 0.0f;
    render::View view = camera->MakeView(0, 0);
    EXPECT_GT(view.orthographicSize, 0.0f);
    EXPECT_GE(view.screenWidth, 1);
    EXPECT_TRUE(std::isfinite(view.pixelsPerUnit()));
    EXPECT_TRUE(std::isfinite(view.WorldToScreen({1, 1}).x));
}

}  // namespace
