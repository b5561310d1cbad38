#pragma once
/// `Button`: fires its bound actions when tapped.
///
/// Three reports, each its own list of actions:
/// - `onPress` when the pointer goes down on the button;
/// - `onRelease` when that pointer comes up, wherever it is, or when the
///   button is switched off while held, so a held attack never sticks;
/// - `onClick` when the release is over the button again and no drag of a
///   scroll view around it took the gesture.
/// A button that is not interactable ignores the pointer (no press, no click)
/// and shows its disabled tint; a press it took still reports its release.

#include "platform/ui/action.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer_event.h"

namespace ui {

class Button : public Control,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    Action<> onClick;    ///< pressed and released over the button
    Action<> onPress;    ///< the pointer went down on it
    Action<> onRelease;  ///< the press ended

    /// Clicks from code (tests, the bot, keyboard shortcuts): fires onClick when
    /// the button is interactable and live; false when it is not.
    bool Click();

    void OnDeactivate() override;
    void OnPointerDown(PointerEvent& data) override;
    void OnPointerUp(PointerEvent& data) override;
    void OnPointerClick(PointerEvent& data) override;
    void OnPointerEnter(PointerEvent& data) override;
    void OnPointerExit(PointerEvent& data) override;

private:
    bool m_clickArmed = false;  // the press was taken, so a release over the button clicks
};

}  // namespace ui
