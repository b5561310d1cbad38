#pragma once
/// `Selectable`: what buttons and sliders share: the interactable switch and
/// the colour tint that shows the control's state on its target graphic.
///
/// The tint multiplies the graphic's own colour, so game code may keep
/// colouring the image (a locked skill slot at alpha 0.35) while the control
/// shows pressed or disabled on top of that.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_layout.h"

namespace ui {

class Graphic;

/// Tints for each state; multiplied over the target graphic's colour.
struct ColorBlock {
    engine::Color normalColor = engine::Color::white();
    engine::Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    engine::Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public engine::Component, public LayoutHook {
public:
    enum class Transition {
        None,       ///< the control never touches its graphic
        ColorTint,  ///< the graphic is tinted by state
    };

    bool interactable = true;              ///< false: ignores the pointer and shows disabled
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    engine::Ref<Graphic> targetGraphic;    ///< tinted; the graphic on the same object when unset

    void Awake() override;
    void OnDisable() override;
    /// Interactable and live.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// Held down by the pointer right now.
    bool isPressed() const { return m_pressed; }

    /// The layout pass refreshes the tint, so writing `interactable` shows at once.
    void PreLayoutChildren() override { RefreshTint(); }

protected:
    void RefreshTint();
    bool m_pressed = false;        // the pointer went down on it and has not come up
    bool m_pointerInside = false;  // the pointer is over it
};

}  // namespace ui
