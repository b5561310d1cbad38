#pragma once
/// `PointerEvents`: bound actions for the raw pointer reports of an object,
/// for controls that are not buttons: a bag row that shows its item when the
/// pointer comes over it, a panel that closes when tapped outside its box.
/// Unlike a button it has no interactable switch and no look: it reports
/// whatever the pointer does over its object (or its children).

#include "platform/engine/component.h"
#include "platform/ui/action.h"
#include "platform/ui/pointer_event.h"

namespace ui {

class PointerEvents : public engine::Component,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
public:
    Action<> onPointerEnter;  ///< the pointer came over the object
    Action<> onPointerExit;   ///< the pointer left it
    Action<> onPointerDown;   ///< the pointer went down on it
    Action<> onPointerUp;     ///< that press ended
    Action<> onPointerClick;  ///< pressed and released over it

    void OnPointerEnter(PointerEvent&) override { onPointerEnter.CallLater(); }
    void OnPointerExit(PointerEvent&) override { onPointerExit.CallLater(); }
    void OnPointerDown(PointerEvent&) override { onPointerDown.CallLater(); }
    void OnPointerUp(PointerEvent&) override { onPointerUp.CallLater(); }
    void OnPointerClick(PointerEvent&) override { onPointerClick.CallLater(); }
};

}  // namespace ui
