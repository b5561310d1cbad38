/*
 * Works out one of three looks from the interactable switch and the two pointer flags, and puts it
 * on the target graphic as a tint or an override sprite. RefreshLook starts afresh on each call
 * and keeps no previous look, so the layout pass may repeat it freely.
 */
#include "platform/ui/control.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visual.h"

namespace ui {

void Control::OnCreate() {
    // A button made of a label alone must still catch the pointer, although
    // labels do not by default.
    if (auto* label = GetComponent<Text>()) label->catchesPointer = true;
}

Visual* Control::target() const {
    if (Visual* chosen = targetGraphic.Get()) return chosen;
    return GetComponent<Visual>();
}

void Control::OnDeactivate() {
    // Both flags are cleared before the refresh, or a control switched off in mid-press would keep
    // its pressed look.
    m_pressed = false;
    m_pointerInside = false;
    RefreshLook();
}

void Control::RefreshLook() {
    Visual* graphic = target();
    if (!graphic || transition == Transition::None) return;
    enum class State { Normal, Pressed, Disabled };
    // Disabled wins over pressed. A press whose pointer has slid off looks normal, though
    // m_pressed stays set.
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
