/*
 * Turns pointer events into press, release and click reports. `m_pressed` pairs a press with one
 * release, and `m_clickArmed` carries the right to click from pointer down to the click event.
 */
#include "platform/ui/button.h"

namespace ui {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.CallLater();
    return true;
}

void Button::OnDeactivate() {
    // Read before the base call, so the release is reported whatever that call does to the flag.
    bool wasPressed = m_pressed;
    m_clickArmed = false;
    Control::OnDeactivate();
    if (wasPressed) onRelease.CallLater();
}

void Button::OnPointerDown(PointerEvent& data) {
    (void)data;
    m_clickArmed = IsInteractable();
    if (!m_clickArmed) return;
    m_pressed = true;
    m_pointerInside = true;
    RefreshLook();
    onPress.CallLater();
}

void Button::OnPointerUp(PointerEvent& data) {
    (void)data;
    if (!m_pressed) return;
    m_pressed = false;
    RefreshLook();
    onRelease.CallLater();
}

void Button::OnPointerClick(PointerEvent& data) {
    (void)data;
    // Disarmed before listeners run, so one press gives at most one click.
    bool armed = m_clickArmed;
    m_clickArmed = false;
    if (armed) Click();
}

void Button::OnPointerEnter(PointerEvent& data) {
    (void)data;
    m_pointerInside = true;
    RefreshLook();
}

void Button::OnPointerExit(PointerEvent& data) {
    (void)data;
    m_pointerInside = false;
    RefreshLook();
}

}  // namespace ui
