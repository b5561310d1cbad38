/*
 * Works out whether a control shows as normal, pressed or disabled, and puts that look on its
 * target graphic.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace ui {

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; the lookup only fills an empty reference.
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Both flags are cleared before the refresh, so a control disabled while held down does not
    // come back looking pressed.
    m_pressed = false;
    m_pointerInside = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition == Transition::None) return;
    enum class State { Normal, Pressed, Disabled };
    // Disabled wins over pressed. Pressed needs both flags, so a pointer held down but moved off
    // the control shows the normal look.
    State state = !interactable                    ? State::Disabled
                  : (m_pressed && m_pointerInside) ? State::Pressed
                                                   : State::Normal;
    if (transition == Transition::ColorTint) {
        graphic->SetTint(state == State::Disabled  ? colors.disabledColor
                         : state == State::Pressed ? colors.pressedColor
                                                   : colors.normalColor);
        return;
    }
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        image->SetOverrideSprite(state == State::Disabled  ? spriteState.disabledSprite
                                 : state == State::Pressed ? spriteState.pressedSprite
                                                           : nullptr);
    }
}

}  // namespace ui
