#pragma once
/// What the event system tells a control about the pointer, and the small
/// interfaces a component implements to hear it. A component may implement
/// any of them; the event system looks for the nearest object, from the one
/// under the pointer up through its parents, that has a handler of the kind
/// it is delivering. So a press on a button's icon reaches the button, and a
/// drag on a row of a list reaches the scroll view around it.

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class GameObject;
}

namespace ui {

struct PointerEventData {
    engine::Vector2 position;                      ///< screen pixels, y down
    engine::Vector2 delta;                         ///< pixels moved since the last frame
    engine::Vector2 pressPosition;                 ///< screen pixels where the press began
    float scrollDelta = 0.0f;                      ///< wheel notches this frame, positive away from the user
    bool dragging = false;                         ///< a drag has begun
    bool eligibleForClick = false;                 ///< a release over the pressed control still clicks it
    bool useDragThreshold = true;                  ///< a drag begins only past EventSystem::dragThreshold
    engine::Ref<engine::GameObject> pointerEnter;  ///< topmost raycast target under the pointer
    engine::Ref<engine::GameObject> pointerPress;  ///< the control that took the press
    engine::Ref<engine::GameObject> rawPointerPress;  ///< the raycast target the press landed on
    engine::Ref<engine::GameObject> pointerDrag;      ///< the control that takes the drag
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    /// The pointer came over this object or one of its children.
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    /// The pointer left this object and its children.
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    /// The pointer went down on this control.
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// The pointer that went down on this control came up, wherever it is now.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Pressed and released over this control, without a drag in between.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, before any drag: a control that must follow at once turns the threshold off.
    virtual void OnInitializePotentialDrag(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    /// The pointer moved while dragging.
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// The wheel turned over this object.
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace ui
