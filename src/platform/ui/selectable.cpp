#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/graphic.h"

namespace ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    m_pressed = false;
    m_pointerInside = false;
    if (transition == Transition::ColorTint) {
        if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(colors.normalColor);
    }
}

void Selectable::RefreshTint() {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!interactable) {
        graphic->SetTint(colors.disabledColor);
    } else if (m_pressed && m_pointerInside) {
        graphic->SetTint(colors.pressedColor);
    } else {
        graphic->SetTint(colors.normalColor);
    }
}

}  // namespace ui
