/*
 * Small builders from which the screens put together their canvases, boxes, pictures, texts and
 * buttons. They stack up: `Box` places an object by its `Pin`, `Picture` and `Label` add a graphic
 * to a box, `PlainButton` makes a picture clickable, and `IconButton` joins these into a menu
 * button with its dot. The results are references to parts owned by the scene's objects, for the
 * caller to adjust further.
 */
#include "scenes/hud_widgets.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hud {

namespace {

constexpr float kDotSize = 44.0f;         // canvas units
constexpr float kDotInset = 10.0f;        // how far the dot reaches past the corner
constexpr float kIconShare = 0.58f;       // of a menu button's height
constexpr float kCaptionBottom = 0.075f;  // of a menu button's height, under the caption

// One point serves as both anchors and as pivot, so a box pinned to a corner lies with its own
// corner there and the offset moves it from that spot. As the anchors coincide, `sizeDelta` is the
// plain size.
void Place(ui::RectTransform& rt, const Pin& pin) {
    rt.anchorMin = pin.at;
    rt.anchorMax = pin.at;
    rt.pivot = pin.at;
    rt.anchoredPosition = pin.offset;
    rt.sizeDelta = pin.size;
}

}  // namespace

ui::Canvas& MakeCanvas(const std::string& name, int drawOrder, bool receivesPointer) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    auto& canvas = object.AddComponent<ui::Canvas>();
    canvas.drawOrder = drawOrder;
    canvas.receivesPointer = receivesPointer;
    return canvas;
}

ui::RectTransform& Box(engine::Transform& parent, const std::string& name, const Pin& pin) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    ui::RectTransform& rt = ui::RectTransform::Of(object);
    Place(rt, pin);
    return rt;
}

// Stretches with the parent, keeping `margin` free on each side: a margin of 10 in a 400 by 300
// parent leaves 380 by 280.
ui::RectTransform& Fill(engine::Transform& parent, const std::string& name, float margin) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    ui::RectTransform& rt = ui::RectTransform::Of(object);
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = kCenter;
    rt.anchoredPosition = {};
    rt.sizeDelta = {-2.0f * margin, -2.0f * margin};
    return rt;
}

// An empty key sets no sprite, leaving the caller to colour the image. Pictures let the pointer
// through, so decoration laid over a button doesn't swallow its taps; whatever should be tapped
// must switch `catchesPointer` on.
ui::Image& Picture(engine::Transform& parent, const std::string& name, std::string_view key, const Pin& pin,
                   bool sliced) {
    ui::RectTransform& rt = Box(parent, name, pin);
    auto& image = rt.object().AddComponent<ui::Image>();
    if (!key.empty()) image.SetSprite(key);
    if (sliced) image.type = ui::Image::Type::Sliced;
    image.catchesPointer = false;
    return image;
}

ui::Text& Label(engine::Transform& parent, const std::string& name, std::string_view text, float fontSize,
                const Pin& pin, ui::TextAlign alignment, engine::Color color) {
    ui::RectTransform& rt = Box(parent, name, pin);
    auto& label = rt.object().AddComponent<ui::Text>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.outline = true;
    return label;
}

// Adds the text to an existing object instead of a child, so it fills that object's own box and is
// hidden along with it.
ui::Text& Caption(engine::SceneObject& object, float fontSize) {
    auto& caption = object.AddComponent<ui::Text>();
    caption.fontSize = fontSize;
    caption.bold = true;
    caption.outline = true;
    caption.alignment = ui::TextAlign::MiddleCenter;
    return caption;
}

ui::Button& PlainButton(engine::Transform& parent, const std::string& name, std::string_view faceKey,
                        const Pin& pin, std::function<void()> onClick, bool sliced) {
    ui::Image& face = Picture(parent, name, faceKey, pin, sliced);
    // `Picture` turned this off; without it the button would get no taps.
    face.catchesPointer = true;
    auto& button = face.object().AddComponent<ui::Button>();
    if (onClick) button.onClick.Bind(std::move(onClick));
    return button;
}

// Pinned by its upper-right corner and pushed out by 10, so 34 of its 44 units overlap the owner.
// It starts hidden, and the caller switches on the returned object when there is something to
// tell.
engine::SceneObject& NotificationDot(engine::Transform& owner) {
    ui::Image& dot =
        Picture(owner, "Notif", "ui/notif", {kTopRight, {kDotInset, kDotInset}, {kDotSize, kDotSize}});
    dot.object().SetActive(false);
    return dot.object();
}

MenuButton IconButton(engine::Transform& parent, const std::string& name, std::string_view iconKey,
                      std::string_view caption, const Pin& pin, std::function<void()> onClick,
                      std::string_view faceKey, float captionSize) {
    MenuButton parts;
    parts.button = &PlainButton(parent, name, faceKey, pin, std::move(onClick));
    parts.face = parts.button->GetComponent<ui::Image>();
    engine::Transform& t = parts.button->transform();
    // Sizes follow the button's height: at 200 the icon is 116, hung 12 below the top, so it ends
    // 72 above the bottom. A caption of size 30 starts 15 up and is 39 high, ending at 54, clear
    // of the icon.
    const float iconSize = pin.size.y * kIconShare;
    const bool withCaption = !caption.empty();
    parts.icon = &Picture(t, "Icon", iconKey,
                          {withCaption ? kTop : kCenter,
                           {0.0f, withCaption ? -pin.size.y * 0.06f : 0.0f},
                           {iconSize, iconSize}});
    parts.icon->preserveAspect = true;
    // Without a caption the icon sits in the middle and `parts.caption` isn't assigned, so check
    // it before use.
    if (withCaption) {
        parts.caption =
            &Label(t, "Caption", caption, captionSize,
                   {kBottom, {0.0f, pin.size.y * kCaptionBottom}, {pin.size.x - 8.0f, captionSize * 1.3f}});
        parts.caption->wrapping = false;
    }
    parts.notif = &NotificationDot(t);
    return parts;
}

}  // namespace hud

// Sends the key through the button's own `Click()`, so key and tap share one handler. It must sit
// on the button's object; with no button there the key does nothing.
void KeyShortcut::Tick() {
    if (!input::Actions::Pressed(action)) return;
    if (auto* button = GetComponent<ui::Button>()) button->Click();
}
