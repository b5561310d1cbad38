/*
 * Assembles a framed window from the plain widget builders: a dim sheet over the canvas, a frame,
 * a ribbon and its title label, returned hidden as a struct of pointers to its parts. CloseCross
 * and WordButton then hang buttons in the window's body, and Ticked wraps a handler before it is
 * given to one of them. No state is kept here between calls.
 */
#include "scenes/hud_window.h"

#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"

namespace hud {

namespace {

namespace k = art::keys;

constexpr engine::Color kShade{0.02f, 0.02f, 0.05f, 0.62f};
constexpr float kCloseInset = -22.0f;  // the cross overhangs the window's corner
constexpr float kRibbonDrop = -24.0f;  // the title ribbon below the window's top edge

}  // namespace

Window MakeWindow(engine::Transform& canvas, const std::string& name, const std::string& title,
                  engine::Vector2 size, const WindowStyle& style) {
    Window window;
    ui::RectTransform& backdrop = Fill(canvas, style.inside ? name : name + "Backdrop");
    auto& dim = backdrop.object().AddComponent<ui::Image>();
    dim.SetSprite(k::kWhite);
    dim.color = kShade;
    dim.catchesPointer = true;  // a tap beside the window does not reach the hub
    window.root = &backdrop.object();

    // Outside the backdrop the frame hangs from the canvas itself and is made second, so it draws
    // over the dim sheet. Hiding the root then leaves the frame as it was, so such a caller must
    // hide the frame too.
    engine::Transform& holder = style.inside ? backdrop.transform() : canvas;
    ui::Image& frame =
        Picture(holder, style.inside ? name + "Frame" : name, k::Panel("frame"), {kCenter, {}, size}, true);
    frame.catchesPointer = true;
    window.body = &frame.transform();
    // Room for a cross is kept on both sides so that the title stays centred: a window 1240 wide
    // gets a plate of 1240 - 120 - 168 = 952.
    const engine::Vector2 plate{size.x - 2.0f * kWindowMargin - 2.0f * kCloseCross.x, kWindowTitleHeight};
    ui::Image& ribbon =
        Picture(frame.transform(), "TitlePlate", k::Panel("title"), {kTop, {0.0f, kRibbonDrop}, plate}, true);
    ui::Text& caption = Label(ribbon.transform(), style.titleName, title, style.titleSize,
                              {kCenter, {0.0f, 2.0f}, plate}, ui::TextAlign::MiddleCenter, kTextGold);
    caption.bold = true;
    caption.wrapping = false;
    window.title = &caption;
    backdrop.object().SetActive(false);
    return window;
}

ui::Button& CloseCross(engine::Transform& body, const std::string& name, std::function<void()> onClick) {
    return PlainButton(body, name, k::kClose, {kTopRight, {kCloseInset, kCloseInset}, kCloseCross},
                       std::move(onClick), false);
}

ui::Button& WordButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                       std::string_view face, const Pin& pin, std::function<void()> onClick,
                       float captionSize, const std::string& captionName, ui::Text** label) {
    ui::Button& button = PlainButton(parent, name, k::Button(face), pin, std::move(onClick));
    ui::Text& text = Label(button.transform(), captionName, caption, captionSize,
                           {kCenter, {0.0f, 2.0f}, {pin.size.x - 20.0f, pin.size.y - 16.0f}});
    text.bold = true;
    text.wrapping = false;
    if (label) *label = &text;
    return button;
}

// The tick comes first, so it sounds even when the action finds its panel gone and does nothing.
// The action must not be empty, as calling an empty std::function throws.
std::function<void()> Ticked(std::function<void()> action) {
    return [action = std::move(action)] {
        SoundManager::_PlaySound(Sound::selectMenu);
        action();
    };
}

}  // namespace hud
