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
class SceneObject;
}

namespace ui {

struct PointerEvent {
    engine::Vector2 position;                       ///< screen pixels, y down
    engine::Vector2 delta;                          ///< pixels moved since the last frame
    engine::Vector2 pressPosition;                  ///< screen pixels where the press began
    float scrollDelta = 0.0f;                       ///< wheel notches this frame, positive away from the user
    bool dragging = false;                          ///< a drag has begun
    bool eligibleForClick = false;                  ///< a release over the pressed control still clicks it
    bool useDragThreshold = true;                   ///< a drag begins only past PointerRouter::dragThreshold
    engine::Ref<engine::SceneObject> pointerEnter;  ///< topmost raycast target under the pointer
    engine::Ref<engine::SceneObject> pointerPress;  ///< the control that took the press
    engine::Ref<engine::SceneObject> rawPointerPress;  ///< the raycast target the press landed on
    engine::Ref<engine::SceneObject> pointerDrag;      ///< the control that takes the drag
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    /// The pointer came over this object or one of its children.
    virtual void OnPointerEnter(PointerEvent& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    /// The pointer left this object and its children.
    virtual void OnPointerExit(PointerEvent& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    /// The pointer went down on this control.
    virtual void OnPointerDown(PointerEvent& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// The pointer that went down on this control came up, wherever it is now.
    virtual void OnPointerUp(PointerEvent& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Pressed and released over this control, without a drag in between.
    virtual void OnPointerClick(PointerEvent& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, before any drag: a control that must follow at once turns the threshold off.
    virtual void OnInitializePotentialDrag(PointerEvent& data) { (void)data; }
    virtual void OnBeginDrag(PointerEvent& data) { (void)data; }
    /// The pointer moved while dragging.
    virtual void OnDrag(PointerEvent& data) = 0;
    virtual void OnEndDrag(PointerEvent& data) { (void)data; }
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// The wheel turned over this object.
    virtual void OnScroll(PointerEvent& data) = 0;
};

}  // namespace ui
