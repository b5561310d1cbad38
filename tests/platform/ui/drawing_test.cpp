// What images, texts and overlay labels hand to the renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/ui/label.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;

// Checks what the UI hands to the renderer, not the pixels that come out. A test sets up images or
// texts on a canvas, steps a frame and reads the quads and text runs recorded for it, in draw
// order. Geometry is expected in screen pixels, so canvas sizes are multiplied by the canvas scale
// and y is turned over. Loops that reuse the screen destroy their canvas and step once more, so
// that nothing from one case is counted in the next.
class DrawingTest : public UiTest {};

// The picture is fully clear, since these tests look only at its size and its 4-pixel borders.
// Images keep a pointer to the sprite, so the caller has to hold the result in a variable that
// outlives the drawing.
art::Sprite PanelSprite(int w, int h) {
    return art::UiSprite("ui/test/panel", art::Pixmap(w, h, art::kClear), art::NineSlice{4, 4, 4, 4});
}

TEST_F(DrawingTest, ImagesPassTheirFillSliceAndShape) {
    screen.Resize(1280, 720);  // two thirds of a pixel per canvas unit
    ui::Canvas& canvas = MakeCanvas();
    art::Sprite panel = PanelSprite(20, 10);

    ui::Image& clock = MakeImage("Clock", canvas, {300, 300}, {120, 120});
    // The fill method is left at its default, which the check below expects to be the radial
    // sweep.
    clock.type = ui::Image::Type::Filled;
    clock.fillAmount = 0.25f;
    ui::Image& sliced = MakeImage("Panel", canvas, {600, 300}, {300, 150});
    sliced.sprite = &panel;
    sliced.type = ui::Image::Type::Sliced;
    ui::Image& icon = MakeImage("Icon", canvas, {900, 300}, {300, 60});
    icon.sprite = &panel;  // 2:1 in a 5:1 box
    icon.preserveAspect = true;
    MakeImage("Empty", canvas, {300, 300}, {120, 120}).type = ui::Image::Type::Filled;
    // The empty image is looked up again by name because the reference from MakeImage was used up
    // on setting its type.
    canvas.transform().Find("Empty")->object().GetComponent<ui::Image>()->fillAmount = 0;
    harness.StepFrames(1);

    auto quads = DrawnQuads();
    // Four images are made, and the quads left keep sibling order: clock, panel, icon.
    ASSERT_EQ(quads.size(), 3u);  // a fill of nothing draws nothing
    EXPECT_EQ(quads[0].fill, render::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(quads[0].fillAmount, 0.25f);
    EXPECT_TRUE(quads[1].nineSlice);
    // The borders shrink with the canvas, so a 4-pixel border is drawn 2.7 pixels wide at this
    // scale.
    EXPECT_FLOAT_EQ(quads[1].borderScale, 2.0f / 3.0f);
    EXPECT_EQ(quads[1].sprite, &panel);
    EXPECT_FALSE(quads[2].nineSlice);
    // A 2:1 picture in a 300 x 60 box is limited by the height and becomes 120 x 60 units around
    // (900, 300). Its left edge is 840 and its top edge 330, which gives 560 and 500 in pixels, 80
    // x 40 large.
    ExpectRectNear(quads[2].rect, {(900 - 60) * 2 / 3.0f, 720 - 330 * 2 / 3.0f, 80, 40}, 1.01f);
}

TEST_F(DrawingTest, ABarFilledFromASideKeepsTheEndsOfItsPicture) {
    ui::Canvas& canvas = MakeCanvas();
    art::Sprite bar = PanelSprite(24, 8);
    struct Case {
        ui::Image::FillMethod method;
        bool sliced;  // a clock sweeps the whole picture; a bar reveals its sliced picture
    };
    const Case cases[] = {{ui::Image::FillMethod::Horizontal, true},
                          {ui::Image::FillMethod::Vertical, true},
                          {ui::Image::FillMethod::Radial360, false}};
    for (const Case& c : cases) {
        // The three images share one name and place; they are told apart by sibling order, which
        // is why quads[i] can be matched with cases[i].
        ui::Image& fill = MakeImage("Fill", canvas, {960, 540}, {720, 36});
        fill.sprite = &bar;
        fill.type = ui::Image::Type::Filled;
        fill.fillMethod = c.method;
        fill.fillAmount = 0.05f;  // the first moment of a loading bar
    }
    harness.StepFrames(1);

    auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), std::size(cases));
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].nineSlice, cases[i].sliced) << i;
        EXPECT_FLOAT_EQ(quads[i].fillAmount, 0.05f) << i;
        // Centred on (960, 540), the bar starts at 960 - 360 = 600 and 540 - 18 = 522. The rect
        // must not shrink with the fill amount, or the fill would be applied twice.
        ExpectRectNear(quads[i].rect, {600, 522, 720, 36});  // the whole bar; the fill cuts it
    }
}

TEST_F(DrawingTest, ACoveringPictureKeepsItsShapeAndShowsOnlyItsRect) {
    art::Sprite picture = art::UiSprite("ui/test/picture", art::Pixmap(16, 9, art::kClear));
    struct Case {
        int width, height;  // the screen, pixels
        Rect drawn;         // the whole picture
    };
    // 4:3 crops the sides, 21:9 the top and the bottom, 16:9 nothing.
    const Case cases[] = {{800, 600, {-133.5f, 0, 1067, 600}},
                          {2560, 1080, {0, -180, 2560, 1440}},
                          {1280, 720, {0, 0, 1280, 720}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        screen.Resize(c.width, c.height);
        ui::Canvas& canvas = MakeCanvas();
        ui::RectTransform& box = MakeBox("Background", canvas, {}, {});
        box.Stretch();
        ui::Image& image = box.object().AddComponent<ui::Image>();
        image.sprite = &picture;
        image.cover = true;
        harness.StepFrames(1);

        auto quads = DrawnQuads();
        ASSERT_EQ(quads.size(), 1u);
        ExpectRectNear(quads[0].rect, c.drawn, 1.01f);
        // The clip is expected even at 16:9, where nothing sticks out.
        EXPECT_TRUE(quads[0].clip);
        ExpectRectNear(quads[0].clipRect, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        // Without this, the next case would find two quads instead of one.
        engine::Destroy(&canvas.object());
        harness.StepFrames(1);
    }
}

TEST_F(DrawingTest, TextIsMeasuredAndPlacedAtTheSizeItIsDrawn) {
    for (int height : {1080, 540}) {
        // Gives 1920 x 1080 and 960 x 540, so the canvas scale is 1 and then 0.5.
        screen.Resize(height * 16 / 9, height);
        ui::Canvas& canvas = MakeCanvas("Canvas" + std::to_string(height));
        auto& label = MakeBox("Gold", canvas, {960, 540}, {400, 100}).object().AddComponent<ui::Text>();
        label.text = "<color=#FFA00D>1.5K</color> gold";
        label.fontSize = 40;
        label.alignment = ui::TextAlign::MiddleCenter;
        harness.StepFrames(1);

        float s = height / 1080.0f;
        auto texts = DrawnTexts();
        // The colour tag splits the line into two runs, each with its own colour and position; the
        // second keeps its leading space.
        ASSERT_EQ(texts.size(), 2u) << height;
        EXPECT_FLOAT_EQ(texts[0].size, 40 * s);
        EXPECT_EQ(texts[0].text, "1.5K");
        EXPECT_EQ(texts[0].color, Color::FromRgb(0xFFA00D));
        EXPECT_EQ(texts[1].text, " gold");
        // Centred on the screen's middle, both at the same height.
        float lineHeight = screen.fonts().LineHeight(40 * s);
        // A run's position is its top-left corner, so half a line height is taken off the middle
        // of the screen.
        EXPECT_NEAR(texts[0].position.y, height / 2.0f - lineHeight / 2, 1.0f);
        // Measured at the pixel size, as glyph widths need not scale evenly from 40 to 20.
        float width = screen.fonts().MeasureWidth("1.5K gold", 40 * s, false);
        // Half the screen's width is height * 8 / 9, or 960 for a height of 1080. The whole line
        // is centred, not its first run.
        EXPECT_NEAR(texts[0].position.x, height * 8 / 9.0f - width / 2, 1.5f);
        EXPECT_GT(texts[1].position.x, texts[0].position.x);
        // Layout works in canvas units, so the pixel width is divided by the scale again.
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
    // The label has to come after the panel even though the canvas has a draw order of 1000.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<render::ScreenQuad>(items[0]));
    const auto& text = std::get<render::ScreenText>(items[1]);
    EXPECT_EQ(text.text, "FPS: 60");
    EXPECT_EQ(text.position, Vector2(10, 10));
    EXPECT_FLOAT_EQ(text.size, 80);

    // A label lives for the frame in which Draw was called, so a single frame without the call is
    // enough to clear it.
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
