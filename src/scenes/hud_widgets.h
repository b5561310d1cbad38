#pragma once
/// Small builders for the screens of the hub and the battle: canvases,
/// boxes placed by a corner of their parent, images, labels, buttons with an
/// icon and a caption, and the key that stands in for a tap.
///
/// Placement: a widget is pinned to a point of its parent (`Pin`: the
/// anchor, which is also the widget's own pivot), then moved by an offset in
/// canvas units. Pinned to (1, 0) with offset (-40, 40), a button sits 40
/// units in from the lower-right corner, whatever the window's shape.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/input/actions.h"
#include "platform/ui/text_layout.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace hud {

/// Where a widget sits in its parent: `at` is both the anchor point of the
/// parent and the pivot of the widget (0..1 each axis).
struct Pin {
    engine::Vector2 at{0.5f, 0.5f};        ///< fraction of the parent's rect and of the widget's own
    engine::Vector2 offset;                ///< canvas units from that point
    engine::Vector2 size{100.0f, 100.0f};  ///< canvas units
};

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};

/// Text colours of the screens.
inline constexpr engine::Color kTextLight{0.96f, 0.92f, 0.82f, 1.0f};  ///< parchment white
inline constexpr engine::Color kTextGold{1.0f, 0.82f, 0.35f, 1.0f};    ///< headings and amounts

/// A screen canvas at the reference resolution; `receivesPointer` false lets taps through.
ui::Canvas& MakeCanvas(const std::string& name, int drawOrder, bool receivesPointer = true);
/// An empty box pinned in its parent.
ui::RectTransform& Box(engine::Transform& parent, const std::string& name, const Pin& pin);
/// A box that covers its parent, with margins (canvas units).
ui::RectTransform& Fill(engine::Transform& parent, const std::string& name, float margin = 0.0f);
/// An image of an art key; sliced keeps a panel's border crisp at any size.
ui::Image& Picture(engine::Transform& parent, const std::string& name, std::string_view key, const Pin& pin,
                   bool sliced = false);
/// A label; it does not catch the pointer.
ui::Text& Label(engine::Transform& parent, const std::string& name, std::string_view text, float fontSize,
                const Pin& pin, ui::TextAlign alignment = ui::TextAlign::MiddleCenter,
                engine::Color color = kTextLight);

/// A bold, outlined, centred text on `object`: the style of captions that must
/// read over whatever lies behind them (floating numbers, the alert banner,
/// the title screen). `fontSize` in canvas units.
ui::Text& Caption(engine::SceneObject& object, float fontSize);

/// A button whose own object shows `faceKey` (sliced when `sliced`), running `onClick`.
ui::Button& PlainButton(engine::Transform& parent, const std::string& name, std::string_view faceKey,
                        const Pin& pin, std::function<void()> onClick, bool sliced = true);

/// The parts of a hub feature button, for the scripts that tint or dot them.
struct MenuButton {
    ui::Button* button = nullptr;
    ui::Image* face = nullptr;  ///< the button's own image
    ui::Image* icon = nullptr;
    ui::Text* caption = nullptr;
    engine::SceneObject* notif = nullptr;  ///< the red dot in the upper-right corner, hidden
};

/// A menu button: face, icon above its caption (`captionSize` canvas units), a hidden notification dot.
MenuButton IconButton(engine::Transform& parent, const std::string& name, std::string_view iconKey,
                      std::string_view caption, const Pin& pin, std::function<void()> onClick,
                      std::string_view faceKey = "ui/button/normal", float captionSize = 28.0f);

/// The red notification dot over the upper-right corner of `owner`, hidden.
engine::SceneObject& NotificationDot(engine::Transform& owner);

}  // namespace hud

/// Taps its button when an action goes down (a key or a pad button standing
/// in for a finger): Map the map, Back the close button of the top panel.
/// Only an active button answers, so a hidden panel's close key does nothing.
class KeyShortcut : public engine::Component {
public:
    explicit KeyShortcut(input::Action action) : action(action) {}
    input::Action action;  ///< the action that taps the button on this object

    void Tick() override;
};
