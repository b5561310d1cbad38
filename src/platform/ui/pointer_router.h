#pragma once
/// `PointerRouter`: routes the pointer to the UI, once per frame, for every
/// canvas at once.
///
/// The target is the topmost raycast target under the pointer: canvases with
/// a higher drawOrder first (later-registered first among equals), and
/// inside a canvas the graphic drawn last. Masks clip hits as they clip
/// drawing, so a row scrolled out of view cannot be tapped.
///
/// A press belongs to the control it started on until the pointer comes up:
/// that control hears the release wherever the pointer is, and a click only
/// when the release is over it again. Once a press travels past the drag
/// threshold it becomes a drag of the nearest drag handler (a scroll view
/// around a list of buttons); the button then hears its release and never
/// the click. A quick tap whose press and release arrive between two frames
/// is played as press, then release.
///
/// It runs from the first canvas's Tick each frame, after laying out every
/// canvas so hit tests see this frame's positions; until a pointer has shown
/// itself (`input::Input::pointerSeen()`) there is nothing to route.

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_event.h"

namespace engine {
class SceneObject;
}

namespace ui {

class Canvas;
class Visual;

struct PointerHit {
    engine::Ref<engine::SceneObject> object;  ///< the object of the graphic that was hit
    engine::Ref<Visual> graphic;
    engine::Ref<Canvas> canvas;
    explicit operator bool() const { return object.Get() != nullptr; }
};

class PointerRouter {
public:
    static inline float dragThreshold = 10.0f;  ///< screen pixels a press travels before it drags

    /// Routes this frame's pointer; later calls in the same frame do nothing.
    static void Process();
    /// The topmost raycast target at a screen point (pixels).
    static PointerHit HitTest(engine::Vector2 screen);
    /// Whether the pointer is over a raycast target of any canvas. Game code asks
    /// this before treating a press as a press on the world.
    static bool IsPointerOverUI();
    /// Whether a press that began on a UI control is still held.
    static bool IsPointerCapturedByUI();
    /// The pointer as the UI last saw it.
    static const PointerEvent& pointer() { return s_pointer; }

    /// Drops the gesture in progress without telling anyone (every canvas went away).
    static void CancelGesture();
    static void ResetClassState();

private:
    static void UpdateHover(engine::SceneObject* target);
    static void Press(engine::SceneObject* target);
    static void Drag(bool held);
    static void Release(engine::SceneObject* target);
    static void Scroll(engine::SceneObject* target, float notches);

    // ---- class-wide: the one pointer
    static inline PointerEvent s_pointer;
    static inline std::vector<engine::Ref<engine::SceneObject>> s_hoverChain;  // heard enter, deepest first
    static inline std::int64_t s_lastFrame = -1;
    static inline bool s_hasLastPosition = false;
    static inline engine::Vector2 s_lastPosition;
};

/// Shorthand for game code: PointerRouter::IsPointerOverUI().
inline bool IsPointerOverUI() {
    return PointerRouter::IsPointerOverUI();
}

}  // namespace ui
