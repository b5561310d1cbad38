// What images, texts and overlay labels hand to the renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/ui/label.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;

class DrawingTest : public UiTest {};

art::Sprite PanelSprite(int w, int h) {
    return art::UiSprite("ui/test/panel", art::Pixmap(w, h, art::kClear), art::NineSlice{4, 4, 4, 4});
}

TEST_F(DrawingTest, ImagesPassTheirFillSliceAndShape) {
    screen.Resize(1280, 720);  // two thirds of a pixel per canvas unit
    ui::Canvas& canvas = MakeCanvas();
    art::Sprite panel = PanelSprite(20, 10);

    ui::Image& clock = MakeImage("Clock", canvas, {300, 300}, {120, 120});
    clock.type = ui::Image::Type::Filled;
    clock.fillAmount = 0.25f;
    ui::Image& sliced = MakeImage("Panel", canvas, {600, 300}, {300, 150});
    sliced.sprite = &panel;
    sliced.type = ui::Image::Type::Sliced;
    ui::Image& icon = MakeImage("Icon", canvas, {900, 300}, {300, 60});
    icon.sprite = &panel;  // 2:1 in a 5:1 box
    icon.preserveAspect = true;
    MakeImage("Empty", canvas, {300, 300}, {120, 120}).type = ui::Image::Type::Filled;
    canvas.transform().Find("Empty")->object().GetComponent<ui::Image>()->fillAmount = 0;
    harness.StepFrames(1);

    auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 3u);  // a fill of nothing draws nothing
    EXPECT_EQ(quads[0].fill, render::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(quads[0].fillAmount, 0.25f);
    EXPECT_TRUE(quads[1].nineSlice);
    EXPECT_FLOAT_EQ(quads[1].borderScale, 2.0f / 3.0f);
    EXPECT_EQ(quads[1].sprite, &panel);
    EXPECT_FALSE(quads[2].nineSlice);
    ExpectRectNear(quads[2].rect, {(900 - 60) * 2 / 3.0f, 720 - 330 * 2 / 3.0f, 80, 40}, 1.01f);
}

TEST_F(DrawingTest, TextIsMeasuredAndPlacedAtTheSizeItIsDrawn) {
    for (int height : {1080, 540}) {
        screen.Resize(height * 16 / 9, height);
        ui::Canvas& canvas = MakeCanvas("Canvas" + std::to_string(height));
        auto& label = MakeBox("Gold", canvas, {960, 540}, {400, 100}).object().AddComponent<ui::Text>();
        label.text = "<color=#FFA00D>1.5K</color> gold";
        label.fontSize = 40;
        label.alignment = ui::TextAnchor::MiddleCenter;
        harness.StepFrames(1);

        float s = height / 1080.0f;
        auto texts = DrawnTexts();
        ASSERT_EQ(texts.size(), 2u) << height;
        EXPECT_FLOAT_EQ(texts[0].size, 40 * s);
        EXPECT_EQ(texts[0].text, "1.5K");
        EXPECT_EQ(texts[0].color, Color::FromRgb(0xFFA00D));
        EXPECT_EQ(texts[1].text, " gold");
        // Centred on the screen's middle, both at the same height.
        float lineHeight = screen.fonts().LineHeight(40 * s);
        EXPECT_NEAR(texts[0].position.y, height / 2.0f - lineHeight / 2, 1.0f);
        float width = screen.fonts().MeasureWidth("1.5K gold", 40 * s, false);
        EXPECT_NEAR(texts[0].position.x, height * 8 / 9.0f - width / 2, 1.5f);
        EXPECT_GT(texts[1].position.x, texts[0].position.x);
        EXPECT_NEAR(label.preferredWidth(), width / s, 1.0f);
        engine::Destroy(&canvas.object());
        harness.StepFrames(1);
    }
}

TEST_F(DrawingTest, AnOverlayLabelDrawsOnTopForOneFrame) {
    ui::Canvas& canvas = MakeCanvas("Canvas", 1000);
    MakeImage("Panel", canvas, {960, 540}, {1920, 1080});

    /// Draws the frame counter from its Update, as the HUD does.
    struct Counter : engine::Component {
        bool show = true;
        void Tick() override {
            if (show) ui::Label::Draw("FPS: 60", {10, 10}, 80, Color::white());
        }
    };
    auto& counter = SceneObject::Create("Fps").AddComponent<Counter>();
    harness.StepFrames(1);
    const auto& items = render::RenderSystem::lastFrame().screen;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<render::ScreenQuad>(items[0]));
    const auto& text = std::get<render::ScreenText>(items[1]);
    EXPECT_EQ(text.text, "FPS: 60");
    EXPECT_EQ(text.position, Vector2(10, 10));
    EXPECT_FLOAT_EQ(text.size, 80);

    counter.show = false;
    harness.StepFrames(1);
    EXPECT_EQ(DrawnTexts().size(), 0u);

    // Without a renderer nothing takes the labels away, yet they never pile up.
    render::RenderSystem::SetRenderer(nullptr);
    counter.show = true;
    harness.StepFrames(50);
    EXPECT_EQ(ui::Label::pendingCount(), 1u);  // only the frame just ended
}

}  // namespace
