#include "platform/ui/button.h"

namespace ui {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnDisable() {
    bool wasPressed = m_pressed;
    m_clickArmed = false;
    Selectable::OnDisable();
    if (wasPressed) onRelease.Invoke();
}

void Button::OnPointerDown(PointerEventData& data) {
    (void)data;
    m_clickArmed = IsInteractable();
    if (!m_clickArmed) return;
    m_pressed = true;
    m_pointerInside = true;
    RefreshLook();
    onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    (void)data;
    if (!m_pressed) return;
    m_pressed = false;
    RefreshLook();
    onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    bool armed = m_clickArmed;
    m_clickArmed = false;
    if (armed) Click();
}

void Button::OnPointerEnter(PointerEventData& data) {
    (void)data;
    m_pointerInside = true;
    RefreshLook();
}

void Button::OnPointerExit(PointerEventData& data) {
    (void)data;
    m_pointerInside = false;
    RefreshLook();
}

}  // namespace ui
