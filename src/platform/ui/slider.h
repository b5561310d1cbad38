#pragma once
/// `Slider`: a value between `minValue` and `maxValue`, dragged along its
/// track and shown by a fill and a handle (volume settings, quest progress).
///
/// The value is always inside the range and, with `wholeNumbers`, a whole
/// number; bounds written later apply to reads at once. `SetValue` reports
/// a real change through `onValueChanged`; `SetValueWithoutNotify` is for
/// code that only shows a value.
///
/// The track is the handle's parent rect (else the fill's parent, else the
/// slider's own rect). A press on the track jumps there; a press on the
/// handle keeps its grip, so the handle does not jump under the finger.

#include "platform/engine/object.h"
#include "platform/ui/action.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer_event.h"

namespace ui {

class RectTransform;

class Slider : public Control, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;  ///< the value steps by 1
    Direction direction = Direction::LeftToRight;
    engine::Ref<RectTransform> fillRect;    ///< stretched to the value (or its filled image's fillAmount)
    engine::Ref<RectTransform> handleRect;  ///< placed at the value along the track
    Action<float> onValueChanged;           ///< the new value, after a real change

    float value() const;
    /// Clamps and steps the value; reports it when it changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEvent& data) override;
    void OnInitializePotentialDrag(PointerEvent& data) override;
    void OnDrag(PointerEvent& data) override;
    void PreLayoutChildren() override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals(bool applyNow);
    RectTransform* Track() const;
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    bool Vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    void FollowPointer(engine::Vector2 screen);

    float m_value = 0.0f;
    engine::Vector2 m_grip;  // pointer minus handle centre in the track's space, while dragging the handle
};

}  // namespace ui
