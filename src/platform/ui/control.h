#pragma once
/// `Control`: what buttons and sliders share: the interactable switch and
/// how the control shows its state (normal, pressed, disabled) on its target
/// graphic: a colour tint, or the art's pressed and disabled faces.
///
/// The tint multiplies the graphic's own colour, and a swapped face overrides
/// the image's sprite without replacing it, so game code may keep colouring
/// the image or changing its sprite (a locked skill slot at alpha 0.35, a new
/// skill icon) while the control shows its state on top of that.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_layout.h"

namespace art {
struct Sprite;
}

namespace ui {

class Visual;

/// Tints for each state; multiplied over the target graphic's colour.
struct ControlColors {
    engine::Color normalColor = engine::Color::white();
    engine::Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    engine::Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

/// Faces for each state; nullptr keeps the image's own sprite.
struct ControlSprites {
    const art::Sprite* pressedSprite = nullptr;
    const art::Sprite* disabledSprite = nullptr;
};

class Control : public engine::Component, public LayoutHook {
public:
    enum class Transition {
        None,        ///< the control never touches its graphic
        ColorTint,   ///< the graphic is tinted by state
        SpriteSwap,  ///< the target image shows the state's face from spriteState
    };

    bool interactable = true;  ///< false: ignores the pointer and shows disabled
    Transition transition = Transition::ColorTint;
    ControlColors colors;
    ControlSprites spriteState;
    engine::Ref<Visual> targetGraphic;  ///< shows the state; the graphic on the same object when unset

    void OnCreate() override;
    void OnDeactivate() override;
    /// Interactable and live.
    bool IsInteractable() const { return interactable && isRunning(); }
    /// The graphic that shows the state: targetGraphic, else the one on this object.
    Visual* target() const;
    /// Held down by the pointer right now.
    bool isPressed() const { return m_pressed; }

    /// The layout pass refreshes the look, so writing `interactable` shows at once.
    void PreLayoutChildren() override { RefreshLook(); }

protected:
    /// Shows the current state on the target graphic.
    void RefreshLook();
    bool m_pressed = false;        // the pointer went down on it and has not come up
    bool m_pointerInside = false;  // the pointer is over it
};

}  // namespace ui
