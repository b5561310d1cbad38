#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace ui {

using engine::Vector2;
using input::Input;
using input::Key;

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
        PlaceKnob(KeyDirection() * effectiveRadius());
    } else {
        PlaceKnob({});
    }
}

Vector2 Joystick::KeyDirection() const {
    auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
    float x = (held(Key::D, Key::Right) ? 1.0f : 0.0f) - (held(Key::A, Key::Left) ? 1.0f : 0.0f);
    float y = (held(Key::W, Key::Up) ? 1.0f : 0.0f) - (held(Key::S, Key::Down) ? 1.0f : 0.0f);
    return Vector2{x, y}.normalized();
}

void Joystick::FollowPointer(Vector2 screen) {
    const RectTransform& base = RectTransform::Of(object());
    Vector2 offset = base.ScreenToLocalPoint(screen) - base.rect().center();
    float r = effectiveRadius();
    if (offset.magnitude() > r) offset = offset.normalized() * r;
    PlaceKnob(offset);
}

void Joystick::PlaceKnob(Vector2 offset) {
    m_offset = offset;
    RectTransform* k = knob.Get();
    if (!k) return;
    k->anchorMin = {0.5f, 0.5f};
    k->anchorMax = {0.5f, 0.5f};
    k->anchoredPosition = offset;
    k->Apply();
}

}  // namespace ui
