#pragma once
/// The framed windows of the hub's panels (the level, arena and boss panels,
/// the rune, stats and new-item panels): a dim backdrop over the whole screen
/// that keeps taps from the hub, a framed window with its title on a ribbon,
/// the close cross in its corner and worded buttons.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "scenes/hud_widgets.h"

namespace hud {

inline constexpr float kWindowTitleHeight = 88.0f;           ///< the title ribbon, canvas units
inline constexpr float kWindowMargin = 60.0f;                ///< from the window's sides to its content
inline constexpr engine::Vector2 kCloseCross{84.0f, 84.0f};  ///< the close cross
inline constexpr float kWindowButtonsFromBottom = 40.0f;     ///< worded buttons above the window's bottom

/// A window made by `MakeWindow`.
struct Window {
    engine::SceneObject* root = nullptr;  ///< the backdrop: the object shown and hidden
    engine::Transform* body = nullptr;    ///< the framed window
    ui::Text* title = nullptr;
};

/// How a window is made.
struct WindowStyle {
    float titleSize = 52.0f;          ///< the title's font size
    bool inside = true;               ///< the window inside the backdrop (else its sibling, to scale alone)
    std::string titleName = "Title";  ///< the title label's object
};

/// A framed window of `size` titled `title` on a dim backdrop, hidden. Inside
/// the backdrop the backdrop is named `name` and the window `name` + "Frame";
/// beside it, the backdrop is `name` + "Backdrop" and the window `name`.
Window MakeWindow(engine::Transform& canvas, const std::string& name, const std::string& title,
                  engine::Vector2 size, const WindowStyle& style = {});

/// The round close cross in a window's upper-right corner.
ui::Button& CloseCross(engine::Transform& body, const std::string& name, std::function<void()> onClick);

/// A worded button pinned in `parent`, its caption a bold label named
/// `captionName` of `captionSize`; `label` (when given) receives the caption.
ui::Button& WordButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                       std::string_view face, const Pin& pin, std::function<void()> onClick,
                       float captionSize, const std::string& captionName, ui::Text** label = nullptr);

/// A menu tick, then the action: for buttons whose action makes no sound of its own.
std::function<void()> Ticked(std::function<void()> action);

}  // namespace hud
