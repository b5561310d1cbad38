/*
 * Turns a finger, the pad's stick or the move keys into one knob offset, from which direction,
 * magnitude and value are worked out. Refresh picks the source in that order, and each path ends
 * in PlaceKnob, which stores the offset and moves the knob. The pointer events set and clear the
 * held flag that decides whether the finger wins.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/input/actions.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace ui {

using engine::Vector2;
using input::Action;
using input::Actions;
using input::Input;

float Joystick::effectiveRadius() const {
    if (radius > 0.0f) return radius;
    const auto* base = object().GetComponent<RectTransform>();
    if (!base) return 0.0f;
    Vector2 size = base->size();
    return std::min(size.x, size.y) * 0.5f;
}

Vector2 Joystick::direction() const {
    return m_offset.normalized();
}

float Joystick::magnitude() const {
    float r = effectiveRadius();
    return r > 0.0f ? std::min(1.0f, m_offset.magnitude() / r) : 0.0f;
}

Vector2 Joystick::value() const {
    float r = effectiveRadius();
    return r > 0.0f ? m_offset / r : Vector2{};
}

void Joystick::OnFirstFrame() {
    Refresh();
}
void Joystick::PhysicsTick() {
    Refresh();
}
void Joystick::Tick() {
    Refresh();
}

// Dropping the hold keeps a later Refresh from chasing the pointer without a new press.
void Joystick::OnDeactivate() {
    m_held = false;
    PlaceKnob({});
}

void Joystick::OnPointerDown(PointerEvent& data) {
    m_held = true;
    FollowPointer(data.position);
}

void Joystick::OnInitializePotentialDrag(PointerEvent& data) {
    data.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEvent& data) {
    if (m_held) FollowPointer(data.position);
}

void Joystick::OnPointerUp(PointerEvent& data) {
    (void)data;
    m_held = false;
    Refresh();  // back to the centre, or to where the keys push it
}

void Joystick::Refresh() {
    if (m_held) {
        FollowPointer(Input::pointerPosition());
    } else if (keyboard) {
        // The pad's stick is analogue: half-way out walks half as fast.
        const Vector2 stick = input::Gamepad::stick();
        // Any stick deflection overrides the keys. A stick at 0.5 with a radius of 80 puts the
        // knob 40 units out.
        PlaceKnob((stick.magnitude() > 0.0f ? stick : KeyDirection()) * effectiveRadius());
    } else {
        PlaceKnob({});
    }
}

Vector2 Joystick::KeyDirection() const {
    auto held = [](Action a) { return Actions::Held(a) ? 1.0f : 0.0f; };
    float x = held(Action::MoveRight) - held(Action::MoveLeft);
    float y = held(Action::MoveUp) - held(Action::MoveDown);
    return Vector2{x, y}.normalized();
}

void Joystick::FollowPointer(Vector2 screen) {
    const RectTransform& base = RectTransform::Of(object());
    // Subtracting the rectangle's centre makes the offset independent of where the base's local
    // origin lies.
    Vector2 offset = base.ScreenToLocalPoint(screen) - base.rect().center();
    float r = effectiveRadius();
    // With a radius of 80, an offset of (120, 160) is 200 long and becomes (48, 64).
    if (offset.magnitude() > r) offset = offset.normalized() * r;
    PlaceKnob(offset);
}

void Joystick::PlaceKnob(Vector2 offset) {
    // Stored before the knob is looked up, so the stick still gives its readings without one.
    m_offset = offset;
    RectTransform* k = knob.Get();
    if (!k) return;
    k->anchorMin = {0.5f, 0.5f};
    k->anchorMax = {0.5f, 0.5f};
    k->anchoredPosition = offset;
    k->Apply();
}

}  // namespace ui
