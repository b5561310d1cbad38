/*
 * Turns the frame's pointer input into handler calls on UI objects. Process finds the object under
 * the pointer once, then uses that target for hover, press, release and wheel. Press chooses the
 * objects that own the gesture, Drag may take it away from the pressed control, and Release ends
 * it and clears the state. They share s_pointer, which is also the event passed to handlers, so a
 * handler can change how the gesture goes on. Objects are held between frames as Refs and looked
 * up again before use.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/visual.h"

namespace ui {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Accepts null, so callers can pass the result of a failed search straight on.
bool Alive(const SceneObject* object) {
    return object && !object->IsDestroyed() && object->isActiveInTree();
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.components()) {
        // The handler interfaces are not derived from Component, so only a run-time cast can tell
        // whether a component implements one.
        if (component->isRunning() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The nearest object, from `from` up through its parents, with a live handler of this kind.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* from) {
    // An object that is inactive or has no running handler does not stop the climb. A null start
    // gives null.
    for (SceneObject* object = from; object;) {
        if (Alive(object) && HasHandler<Handler>(*object)) return object;
        engine::Transform* parent = object->transform().parent();
        object = parent ? &parent->object() : nullptr;
    }
    return nullptr;
}

/// Calls every live handler of this kind on the object. Handlers are gathered
/// first, as Refs, so one that switches another off or destroys it is safe.
template <class Handler, class Call>
void Execute(SceneObject* object, Call call) {
    if (!Alive(object)) return;
    std::vector<Ref<engine::Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    }
    for (auto& ref : targets) {
        engine::Component* component = ref.Get();
        // Checked again just before the call, since an earlier handler in this loop may have
        // stopped or destroyed this component.
        if (!component || !component->isRunning()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

// Runs from the object itself up to its root; null gives an empty chain, which UpdateHover reads
// as hovering nothing.
std::vector<SceneObject*> ChainOf(SceneObject* deepest) {
    std::vector<SceneObject*> chain;
    for (SceneObject* object = deepest; object;) {
        chain.push_back(object);
        engine::Transform* parent = object->transform().parent();
        object = parent ? &parent->object() : nullptr;
    }
    return chain;
}

}  // namespace

void PointerRouter::Process() {
    std::int64_t frame = engine::Time::frame();
    // Only the same frame is skipped: after an engine restart the count starts low again.
    if (frame == s_lastFrame) return;
    s_lastFrame = frame;
    // No pointer has come yet (a headless run plays through the buttons' own
    // actions): laying out every canvas and testing every graphic for it was
    // a quarter of a frame, for a hover nobody makes.
    if (!input::Input::pointerSeen()) return;

    // Must come before the hit test, which would otherwise use positions from before this frame's
    // changes.
    Canvas::LayoutAll();
    Vector2 position = input::Input::pointerPosition();
    bool down = input::Input::GetPointerDown();
    bool up = input::Input::GetPointerUp();
    bool held = input::Input::GetPointer();

    // The first position has nothing to be compared with, so it counts as no movement rather than
    // a jump.
    s_pointer.delta = s_hasLastPosition ? position - s_lastPosition : Vector2{};
    s_pointer.position = position;
    s_lastPosition = position;
    s_hasLastPosition = true;

    SceneObject* target = HitTest(position).object.Get();
    UpdateHover(target);

    if (down && up && held) {
        // Released and pressed again between two frames: the old gesture ends first.
        Release(target);
        Press(target);
        Drag(held);
    } else {
        if (down) Press(target);
        // Movement in the release frame still counts, so a fast swipe can become a drag before
        // Release decides on a click. Release must come last because it clears the drag owner.
        Drag(held || up);
        if (up) Release(target);
    }
    float notches = input::Input::scrollDelta();
    if (notches != 0.0f) Scroll(target, notches);
}

PointerHit PointerRouter::HitTest(Vector2 screen) {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Walks from the back of the list, and the first canvas with a hit ends the search, so
    // canvases beneath it are not tested.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->receivesPointer) continue;
        Vector2 canvasPoint = canvas->ScreenToCanvasPoint(screen);
        Visual* topmost = nullptr;
        CanvasWalk::ForEachGraphic(*canvas, [&](Visual& graphic, const DrawContext& context) {
            if (!graphic.catchesPointer) return;
            // The clip rectangle is tested with the screen point, while the graphic's own test
            // takes the point in canvas units.
            if (context.clip && !context.clipRect.Contains(screen)) return;
            if (graphic.HitTest(canvasPoint)) topmost = &graphic;  // drawn later, on top
        });
        if (topmost) return {Ref<SceneObject>(topmost->object()), Ref<Visual>(topmost), Ref<Canvas>(canvas)};
    }
    return {};
}

// Makes a fresh hit test at the current position instead of reading the stored hover, and does not
// lay out the canvases first.
bool PointerRouter::IsPointerOverUI() {
    return static_cast<bool>(HitTest(input::Input::pointerPosition()));
}

// Both are checked because a drag that takes over from a button clears pointerPress while
// pointerDrag stays set.
bool PointerRouter::IsPointerCapturedByUI() {
    return s_pointer.pointerPress.Get() != nullptr || s_pointer.pointerDrag.Get() != nullptr;
}

void PointerRouter::UpdateHover(SceneObject* target) {
    SceneObject* previous = s_pointer.pointerEnter.Get();
    // The chain length is compared too, so an unchanged target that now sits at another depth in
    // the tree is still worked through.
    if (previous == target && s_hoverChain.size() == ChainOf(target).size()) return;
    std::vector<SceneObject*> chain = ChainOf(target);
    s_pointer.pointerEnter.Reset(target);

    std::vector<Ref<SceneObject>> old;
    // Leaves s_hoverChain empty for rebuilding, while the old chain serves to find who left and
    // who is new. Moving from a button's icon to its label sends nothing to the button, which is
    // in both chains.
    old.swap(s_hoverChain);
    for (auto& ref : old) {
        SceneObject* object = ref.Get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end()) {
            Execute<PointerExitHandler>(object, [](PointerExitHandler& h) { h.OnPointerExit(s_pointer); });
        }
    }
    for (SceneObject* object : chain) {
        bool heard = std::any_of(old.begin(), old.end(),
                                 [object](const Ref<SceneObject>& r) { return r.Get() == object; });
        if (!heard)
            Execute<PointerEnterHandler>(object, [](PointerEnterHandler& h) { h.OnPointerEnter(s_pointer); });
        // Recorded even without an enter handler, so the stored length matches the chain's.
        s_hoverChain.emplace_back(object);
    }
}

void PointerRouter::Press(SceneObject* target) {
    if (s_pointer.pointerPress || s_pointer.pointerDrag) Release(target);  // a release that never arrived
    s_pointer.pressPosition = s_pointer.position;
    // These are set before any handler runs, so OnInitializePotentialDrag can turn the threshold
    // off without it being overwritten.
    s_pointer.eligibleForClick = true;
    s_pointer.useDragThreshold = true;
    s_pointer.dragging = false;
    s_pointer.rawPointerPress.Reset(target);

    SceneObject* press = FindHandlerObject<PointerDownHandler>(target);
    // A control that handles just clicks can still own the press; the down call below then finds
    // no handler on it.
    if (!press) press = FindHandlerObject<PointerClickHandler>(target);
    s_pointer.pointerPress.Reset(press);
    Execute<PointerDownHandler>(press, [](PointerDownHandler& h) { h.OnPointerDown(s_pointer); });

    // Searched separately from the press, so a button can own the press while the scroll view
    // around it owns the drag.
    SceneObject* drag = FindHandlerObject<DragHandler>(target);
    s_pointer.pointerDrag.Reset(drag);
    Execute<DragHandler>(drag, [](DragHandler& h) { h.OnInitializePotentialDrag(s_pointer); });
}

void PointerRouter::Drag(bool held) {
    SceneObject* drag = s_pointer.pointerDrag.Get();
    if (!held || !Alive(drag)) return;
    bool moved = s_pointer.delta.x != 0.0f || s_pointer.delta.y != 0.0f;
    if (!moved) return;
    if (!s_pointer.dragging) {
        Vector2 travel = s_pointer.position - s_pointer.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a travel of (6, 8) gives 100,
        // which is not less than 100, so the drag begins.
        if (s_pointer.useDragThreshold && travel.sqrMagnitude() < dragThreshold * dragThreshold) return;
        Execute<DragHandler>(drag, [](DragHandler& h) { h.OnBeginDrag(s_pointer); });
        // Set after OnBeginDrag, so those handlers still see dragging as false.
        s_pointer.dragging = true;
        SceneObject* press = s_pointer.pointerPress.Get();
        if (press && press != drag) {
            // The drag belongs to something around the control: the control lets go, unclicked.
            Execute<PointerUpHandler>(press, [](PointerUpHandler& h) { h.OnPointerUp(s_pointer); });
            // Cleared so that Release does not send this control a second OnPointerUp.
            s_pointer.pointerPress.Reset();
            s_pointer.rawPointerPress.Reset();
            s_pointer.eligibleForClick = false;
        }
    }
    Execute<DragHandler>(drag, [](DragHandler& h) { h.OnDrag(s_pointer); });
}

void PointerRouter::Release(SceneObject* target) {
    // Copied before any handler runs, since a handler may change s_pointer, for instance through
    // CancelGesture.
    SceneObject* press = s_pointer.pointerPress.Get();
    SceneObject* drag = s_pointer.pointerDrag.Get();
    bool dragging = s_pointer.dragging;
    Execute<PointerUpHandler>(press, [](PointerUpHandler& h) { h.OnPointerUp(s_pointer); });
    // The search starts from where the pointer is now and must arrive at the pressed control, so
    // pressing a button's icon and releasing on its label still clicks. Eligibility is read after
    // OnPointerUp, which can therefore withdraw the click.
    if (press && s_pointer.eligibleForClick && FindHandlerObject<PointerClickHandler>(target) == press) {
        Execute<PointerClickHandler>(press, [](PointerClickHandler& h) { h.OnPointerClick(s_pointer); });
    }
    if (dragging) Execute<DragHandler>(drag, [](DragHandler& h) { h.OnEndDrag(s_pointer); });
    s_pointer.pointerPress.Reset();
    s_pointer.rawPointerPress.Reset();
    s_pointer.pointerDrag.Reset();
    s_pointer.dragging = false;
    s_pointer.eligibleForClick = false;
}

void PointerRouter::Scroll(SceneObject* target, float notches) {
    s_pointer.scrollDelta = notches;
    Execute<ScrollHandler>(FindHandlerObject<ScrollHandler>(target),
                           [](ScrollHandler& h) { h.OnScroll(s_pointer); });
    // The wheel value holds just for the call, so later events do not carry it.
    s_pointer.scrollDelta = 0.0f;
}

void PointerRouter::CancelGesture() {
    s_pointer.pointerPress.Reset();
    s_pointer.rawPointerPress.Reset();
    s_pointer.pointerDrag.Reset();
    s_pointer.pointerEnter.Reset();
    s_pointer.dragging = false;
    s_pointer.eligibleForClick = false;
    // With the chain empty, the next hover pass sends enter again to whatever is under the
    // pointer; the last position is kept.
    s_hoverChain.clear();
}

void PointerRouter::ResetClassState() {
    s_pointer = PointerEvent{};
    s_hoverChain.clear();
    // Differs from frame 0, so a count that starts there is not skipped.
    s_lastFrame = -1;
    s_hasLastPosition = false;
    s_lastPosition = {};
    dragThreshold = 10.0f;
}

}  // namespace ui
