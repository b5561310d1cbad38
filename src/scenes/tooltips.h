#pragma once
/// Tooltips: a short line over a button saying what it does and what presses
/// it on the device used last ("Drink a potion [Q]"; a gamepad's button once
/// the pad was used). A tooltip shows when the pointer rests on its button
/// in the window, when a finger holds the button a moment (a touch has
/// no hover), or when the focus frame of the pad and the keys rests on it
/// as long as a pointer would; `GameOptions::tooltips` switches them off. The screens attach
/// them by the buttons' names (`AttachBattleTooltips`, `AttachHubTooltips`).

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/input/actions.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace ui {
class Text;
}

/// What a button's tooltip says; on the button's own object.
class Tooltip : public engine::Component {
public:
    std::string text;                     ///< what the button does
    std::optional<input::Action> action;  ///< the action that presses it, if any

    /// The line shown: the text and, with an action, its key or pad button in brackets.
    std::string Line() const;
};

/// The one tooltip of a screen, on its own canvas over everything but the alerts.
class TooltipLayer : public engine::Component {
public:
    static constexpr float kHoverSeconds = 0.35f;  ///< real seconds the pointer rests before it shows
    static constexpr float kHoldSeconds = 0.5f;    ///< real seconds a finger holds before it shows

    engine::Ref<engine::SceneObject> box;  ///< "TooltipBox"
    engine::Ref<ui::Text> label;           ///< "TooltipText"

    void Tick() override;
    /// Shows the tooltip of `owner` at once (a test, or a screen that wants to explain a button).
    void ShowFor(const Tooltip& owner);
    void Hide();
    /// The tooltip under the pointer, or nullptr.
    static const Tooltip* UnderPointer();
    /// The tooltip of the button the focus frame shows on, or nullptr.
    static const Tooltip* UnderFocus();

private:
    engine::Ref<Tooltip> m_candidate;
    float m_rested = 0.0f;
    engine::Ref<Tooltip> m_shown;
};

namespace hud {

/// Builds the tooltip canvas of the scene.
TooltipLayer& BuildTooltipLayer();
/// Gives every button of the battle HUD under `root` its tooltip.
void AttachBattleTooltips(engine::Transform& root);
/// Gives every button of the hub under `root` its tooltip.
void AttachHubTooltips(engine::Transform& root);

}  // namespace hud
