#pragma once
// A small kit for UI tests: the headless engine with a null renderer whose
// screen size the test picks, the input and render hooks installed, and
// builders for the few widgets the tests arrange on a canvas.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_reset.h"
#include "testing/harness.h"

namespace uitest {

using engine::Color;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;

/// Every code point is half the em size wide; lines are 1.25 em apart. Easy sums.
class FixedFontMetrics final : public render::FontMetrics {
public:
    float MeasureWidth(std::string_view text, float size, bool bold) const override {
        (void)bold;
        float points = 0;
        for (unsigned char c : text) {
            if ((c & 0xC0) != 0x80) ++points;  // count lead bytes only
        }
        return points * size * 0.5f;
    }
    float LineHeight(float size) const override { return size * 1.25f; }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // Each case runs in a process of its own; this keeps them apart when run together too.
        input::Input::ResetClassState();
        ui::ResetClassState();
        render::RenderSystem::SetRenderer(&screen);
        render::RenderSystem::Install();
        input::Input::Install();
    }
    ~UiTest() override { render::RenderSystem::SetRenderer(nullptr); }

    // ---- building
    ui::Canvas& MakeCanvas(const std::string& name = "Canvas", int drawOrder = 0) {
        SceneObject& object = SceneObject::Create(name);
        auto& canvas = object.AddComponent<ui::Canvas>();
        canvas.drawOrder = drawOrder;
        return canvas;
    }
    /// A box anchored at the parent's lower-left corner: `at` is its centre, canvas units.
    static ui::RectTransform& MakeBox(const std::string& name, engine::Component& parent, Vector2 at,
                                      Vector2 size) {
        SceneObject& object = SceneObject::Create(name, &parent.transform());
        auto& rt = ui::RectTransform::Of(object);
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        return rt;
    }
    static ui::Image& MakeImage(const std::string& name, engine::Component& parent, Vector2 at,
                                Vector2 size) {
        return MakeBox(name, parent, at, size).object().AddComponent<ui::Image>();
    }
    /// An image with a button, counting what it reports into `log` as "<name>.<report>".
    static ui::Button& MakeButton(const std::string& name, engine::Component& parent, Vector2 at,
                                  Vector2 size, std::vector<std::string>* log = nullptr) {
        ui::Image& image = MakeImage(name, parent, at, size);
        auto& button = image.object().AddComponent<ui::Button>();
        if (log) {
            button.onPress.Bind([log, name] { log->push_back(name + ".press"); });
            button.onRelease.Bind([log, name] { log->push_back(name + ".release"); });
            button.onClick.Bind([log, name] { log->push_back(name + ".click"); });
        }
        return button;
    }

    // ---- the pointer (screen pixels), each followed by one frame
    void Press(Vector2 at) {
        input::Input::PressPointer(at);
        harness.StepFrames(1);
    }
    void MoveTo(Vector2 at) {
        input::Input::MovePointer(at);
        harness.StepFrames(1);
    }
    void Release(Vector2 at) {
        input::Input::ReleasePointer(at);
        harness.StepFrames(1);
    }
    /// Press and release between two frames, as a quick tap arrives.
    void Tap(Vector2 at) {
        input::Input::PressPointer(at);
        input::Input::ReleasePointer(at);
        harness.StepFrames(1);
    }

    // ---- what was drawn
    static std::vector<render::ScreenQuad> DrawnQuads() {
        std::vector<render::ScreenQuad> quads;
        for (const auto& item : render::RenderSystem::lastFrame().screen) {
            if (auto* quad = std::get_if<render::ScreenQuad>(&item)) quads.push_back(*quad);
        }
        return quads;
    }
    static std::vector<render::ScreenText> DrawnTexts() {
        std::vector<render::ScreenText> texts;
        for (const auto& item : render::RenderSystem::lastFrame().screen) {
            if (auto* text = std::get_if<render::ScreenText>(&item)) texts.push_back(*text);
        }
        return texts;
    }

    render::NullRenderer screen{1920, 1080};  // outlives the harness: objects ask it for sizes as they go
    delvetest::Harness harness;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.51f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace uitest
