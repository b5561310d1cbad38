/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. A press
 * or drag goes through FollowPointer, which turns the pointer's place on the track into a share
 * from 0 to 1, then through SetNormalizedValue to Set, which constrains and stores the value,
 * updates the visuals and reports a change. Each layout pass places the visuals again from the
 * stored value.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace math = engine::math;
using engine::Vector2;

float Slider::Constrain(float v) const {
    // The two ends may be given in either order.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    if (!wholeNumbers) return v;
    // Rounding can leave the range, so the result is clamped to the whole numbers inside it: with
    // 0.5 to 3.5, a value of 3.5 rounds to 4 and comes back as 3.
    float rounded = math::Round(v);
    // A range without a whole number inside keeps the nearest end.
    return std::ceil(lo) <= std::floor(hi) ? math::Clamp(rounded, std::ceil(lo), std::floor(hi)) : v;
}

float Slider::value() const {
    // Constrained again on reading, so a range changed after the last Set is respected at once.
    return Constrain(m_value);
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}
void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

void Slider::Set(float v, bool notify) {
    float constrained = Constrain(v);
    bool changed = constrained != m_value;
    m_value = constrained;
    UpdateVisuals(true);
    if (changed && notify) onValueChanged.CallLater(constrained);
}

float Slider::normalizedValue() const {
    // A range of no length has no meaningful share, so it reads as 0.
    if (math::Approximately(minValue, maxValue)) return 0.0f;
    return math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) {
    SetValue(math::LerpUnclamped(minValue, maxValue, math::Clamp01(n)));
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = handleRect.Get()) {
        if (RectTransform* parent = handle->parentRect()) return parent;
    }
    if (RectTransform* fill = fillRect.Get()) {
        if (RectTransform* parent = fill->parentRect()) return parent;
    }
    return object().GetComponent<RectTransform>();
}

void Slider::UpdateVisuals(bool applyNow) {
    float n = normalizedValue();
    int axis = Vertical() ? 1 : 0;
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        // Both anchors are reset to the full track first, so nothing remains from an earlier
        // direction or image type. At n = 0.3 a plain fill then spans 0 to 0.3, or 0.7 to 1 when
        // reversed; a Filled image keeps the full track and is cut by fillAmount.
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        Image* image = fill->object().GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
        } else if (Reversed()) {
            setAxis(fill->anchorMin, 1.0f - n);
        } else {
            setAxis(fill->anchorMax, n);
        }
        if (applyNow) fill->Apply();
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0.0f, 0.0f};
        handle->anchorMax = {1.0f, 1.0f};
        float at = Reversed() ? 1.0f - n : n;
        // Equal anchors pin the handle to one point along the axis while it still stretches across
        // it.
        setAxis(handle->anchorMin, at);
        setAxis(handle->anchorMax, at);
        if (applyNow) handle->Apply();
    }
}

void Slider::PreLayoutChildren() {
    Control::PreLayoutChildren();
    UpdateVisuals(false);  // the walk lays out the fill and handle next
}

void Slider::OnPointerDown(PointerEvent& data) {
    if (!IsInteractable()) return;
    m_grip = {};
    RectTransform* track = Track();
    RectTransform* handle = handleRect.Get();
    if (track && handle && handle->ContainsScreenPoint(data.position)) {
        engine::Rect h = handle->rect();
        Vector2 handleCenter =
            handle->transform().TransformPoint({h.x + h.width * 0.5f, h.y + h.height * 0.5f, 0.0f});
        Vector2 centerInTrack = track->transform().InverseTransformPoint(handleCenter);
        // Remembers how far from the handle's centre it was gripped, so it does not jump under the
        // pointer. Gripped 4 to the right, a pointer later at 54 on the track puts the centre at
        // 50.
        m_grip = track->ScreenToLocalPoint(data.position) - centerInTrack;
        return;
    }
    FollowPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEvent& data) {
    // The handle follows from the first movement instead of waiting for a drag to be recognised.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::FollowPointer(Vector2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    engine::Rect r = track->rect();
    Vector2 local = track->ScreenToLocalPoint(screen) - m_grip;
    // A track from -100 with width 200 turns 50 into 150 / 200 = 0.75, or 0.25 when reversed. A
    // track without size counts as 0 instead of dividing by zero.
    float n = Vertical() ? (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f)
                         : (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f);
    n = math::Clamp01(n);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

}  // namespace ui
