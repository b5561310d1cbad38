/*
 * Turns the polled pointer state into enter, exit, down, up, click, drag and scroll calls on UI
 * components. Process runs once a frame: it lays the canvases out, raycasts for the object under
 * the pointer, updates the hover chain, then runs press, drag and release in the order the input
 * calls for. The gesture lives in the static s_pointer, which is passed to the handlers and
 * carries the press and drag objects from one frame to the next. Objects are remembered as Refs,
 * since handlers may destroy them between calls.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

bool Alive(const GameObject* object) {
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The nearest object, from `from` up through its parents, with a live handler of this kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    // The starting object counts too, so a handler on the hit object itself wins over one on a
    // parent. An object that is not alive is passed over, but the climb goes on above it.
    for (GameObject* object = from; object;) {
        if (Alive(object) && HasHandler<Handler>(*object)) return object;
        engine::Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

/// Calls every live handler of this kind on the object. Handlers are gathered
/// first, as Refs, so one that switches another off or destroys it is safe.
template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
    if (!Alive(object)) return;
    std::vector<Ref<engine::Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    }
    for (auto& ref : targets) {
        engine::Component* component = ref.Get();
        // Checked again just before the call, because an earlier handler in this same loop may
        // have switched this one off.
        if (!component || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

// Lists the object and its parents, deepest first. Null gives an empty chain, which UpdateHover
// relies on when nothing is under the pointer.
std::vector<GameObject*> ChainOf(GameObject* deepest) {
    std::vector<GameObject*> chain;
    for (GameObject* object = deepest; object;) {
        chain.push_back(object);
        engine::Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return chain;
}

}  // namespace

void EventSystem::Process() {
    std::int64_t frame = engine::Time::frameCount();
    // Only the same frame is skipped: after an engine restart the count starts low again.
    if (frame == s_lastFrame) return;
    s_lastFrame = frame;

    // Layout comes before the raycast, so that hits are tested against this frame's rects.
    Canvas::LayoutAll();
    Vector2 position = input::Input::pointerPosition();
    bool down = input::Input::GetPointerDown();
    bool up = input::Input::GetPointerUp();
    bool held = input::Input::GetPointer();

    // The first frame has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    s_pointer.delta = s_hasLastPosition ? position - s_lastPosition : Vector2{};
    s_pointer.position = position;
    s_lastPosition = position;
    s_hasLastPosition = true;

    GameObject* target = Raycast(position).object.Get();
    UpdateHover(target);

    if (down && up && held) {
        // Released and pressed again between two frames: the old gesture ends first.
        Release(target);
        Press(target);
        Drag(held);
    } else {
        if (down) Press(target);
        // The release frame still counts as held, so the last movement reaches the drag handler
        // before Release ends the gesture.
        Drag(held || up);
        if (up) Release(target);
    }
    float notches = input::Input::scrollDelta();
    if (notches != 0.0f) Scroll(target, notches);
}

// Canvases are searched from the last in the list to the first, and the first one with a hit ends
// the search. Within a canvas the walk goes on to its end, because a later graphic covers an
// earlier one. The clip test takes the screen point, the graphic's own test the canvas point.
RaycastHit EventSystem::Raycast(Vector2 screen) {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->receivesPointer) continue;
        Vector2 canvasPoint = canvas->ScreenToCanvasPoint(screen);
        Graphic* topmost = nullptr;
        CanvasWalk::ForEachGraphic(*canvas, [&](Graphic& graphic, const DrawContext& context) {
            if (!graphic.raycastTarget) return;
            if (context.clip && !context.clipRect.Contains(screen)) return;
            if (graphic.Raycast(canvasPoint)) topmost = &graphic;  // drawn later, on top
        });
        if (topmost)
            return {Ref<GameObject>(topmost->gameObject()), Ref<Graphic>(topmost), Ref<Canvas>(canvas)};
    }
    return {};
}

bool EventSystem::IsPointerOverUI() {
    return static_cast<bool>(Raycast(input::Input::pointerPosition()));
}

// Stays true when a held pointer slides off the control, unlike IsPointerOverUI, which looks only
// at what is under the pointer now. A press that found no handler does not count.
bool EventSystem::IsPointerCapturedByUI() {
    return s_pointer.pointerPress.Get() != nullptr || s_pointer.pointerDrag.Get() != nullptr;
}

void EventSystem::UpdateHover(GameObject* target) {
    GameObject* previous = s_pointer.pointerEnter.Get();
    // The length is compared as well as the target. If the hovered object was destroyed and
    // nothing is under the pointer, both are null, yet the old chain is not empty and its
    // surviving parents must still hear their exit.
    if (previous == target && s_hoverChain.size() == ChainOf(target).size()) return;
    std::vector<GameObject*> chain = ChainOf(target);
    s_pointer.pointerEnter.Reset(target);

    std::vector<Ref<GameObject>> old;
    // The old chain is set aside so the new one can be built from empty. Objects in both chains
    // hear nothing: moving from a row's icon to its label, only the icon hears an exit and only
    // the label an enter.
    old.swap(s_hoverChain);
    for (auto& ref : old) {
        GameObject* object = ref.Get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end()) {
            Execute<PointerExitHandler>(object, [](PointerExitHandler& h) { h.OnPointerExit(s_pointer); });
        }
    }
    for (GameObject* object : chain) {
        bool heard = std::any_of(old.begin(), old.end(),
                                 [object](const Ref<GameObject>& r) { return r.Get() == object; });
        if (!heard)
            Execute<PointerEnterHandler>(object, [](PointerEnterHandler& h) { h.OnPointerEnter(s_pointer); });
        s_hoverChain.emplace_back(object);
    }
}

void EventSystem::Press(GameObject* target) {
    if (s_pointer.pointerPress || s_pointer.pointerDrag) Release(target);  // a release that never arrived
    // The gesture state is reset before any handler is called, so handlers see this press and not
    // leftovers of the last one.
    s_pointer.pressPosition = s_pointer.position;
    s_pointer.eligibleForClick = true;
    s_pointer.useDragThreshold = true;
    s_pointer.dragging = false;
    s_pointer.rawPointerPress.Reset(target);

    GameObject* press = FindHandlerObject<PointerDownHandler>(target);
    // A click handler is looked for only when no object up the tree takes pointer-down, so a down
    // handler on a distant parent wins over a nearer click-only object.
    if (!press) press = FindHandlerObject<PointerClickHandler>(target);
    s_pointer.pointerPress.Reset(press);
    Execute<PointerDownHandler>(press, [](PointerDownHandler& h) { h.OnPointerDown(s_pointer); });

    GameObject* drag = FindHandlerObject<DragHandler>(target);
    s_pointer.pointerDrag.Reset(drag);
    Execute<DragHandler>(drag, [](DragHandler& h) { h.OnInitializePotentialDrag(s_pointer); });
}

void EventSystem::Drag(bool held) {
    GameObject* drag = s_pointer.pointerDrag.Get();
    if (!held || !Alive(drag)) return;
    bool moved = s_pointer.delta.x != 0.0f || s_pointer.delta.y != 0.0f;
    if (!moved) return;
    if (!s_pointer.dragging) {
        Vector2 travel = s_pointer.position - s_pointer.pressPosition;
        // Squared lengths are compared, which saves a root. With a threshold of 10, a travel of
        // (6, 7) gives 85 against 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (s_pointer.useDragThreshold && travel.sqrMagnitude() < dragThreshold * dragThreshold) return;
        Execute<DragHandler>(drag, [](DragHandler& h) { h.OnBeginDrag(s_pointer); });
        s_pointer.dragging = true;
        GameObject* press = s_pointer.pointerPress.Get();
        // When one object takes both press and drag, the press is kept, and a release over it can
        // still click.
        if (press && press != drag) {
            // The drag belongs to something around the control: the control lets go, unclicked.
            Execute<PointerUpHandler>(press, [](PointerUpHandler& h) { h.OnPointerUp(s_pointer); });
            s_pointer.pointerPress.Reset();
            s_pointer.rawPointerPress.Reset();
            s_pointer.eligibleForClick = false;
        }
    }
    Execute<DragHandler>(drag, [](DragHandler& h) { h.OnDrag(s_pointer); });
}

void EventSystem::Release(GameObject* target) {
    GameObject* press = s_pointer.pointerPress.Get();
    GameObject* drag = s_pointer.pointerDrag.Get();
    bool dragging = s_pointer.dragging;
    Execute<PointerUpHandler>(press, [](PointerUpHandler& h) { h.OnPointerUp(s_pointer); });
    // A click needs the release to lead up to the same object as the press: going down on a button
    // and up on its label still clicks, going up elsewhere does not.
    if (press && s_pointer.eligibleForClick && FindHandlerObject<PointerClickHandler>(target) == press) {
        Execute<PointerClickHandler>(press, [](PointerClickHandler& h) { h.OnPointerClick(s_pointer); });
    }
    if (dragging) Execute<DragHandler>(drag, [](DragHandler& h) { h.OnEndDrag(s_pointer); });
    // Cleared only after up, click and end-drag have been sent, so those handlers can still read
    // the gesture.
    s_pointer.pointerPress.Reset();
    s_pointer.rawPointerPress.Reset();
    s_pointer.pointerDrag.Reset();
    s_pointer.dragging = false;
    s_pointer.eligibleForClick = false;
}

void EventSystem::Scroll(GameObject* target, float notches) {
    // The delta is set only for the length of the call, so handlers of other events read zero.
    s_pointer.scrollDelta = notches;
    Execute<ScrollHandler>(FindHandlerObject<ScrollHandler>(target),
                           [](ScrollHandler& h) { h.OnScroll(s_pointer); });
    s_pointer.scrollDelta = 0.0f;
}

// Drops the gesture and the hover without telling anyone: no up, click, end-drag or exit is sent.
// Objects still under the pointer hear a new enter at the next Process.
void EventSystem::CancelGesture() {
    s_pointer.pointerPress.Reset();
    s_pointer.rawPointerPress.Reset();
    s_pointer.pointerDrag.Reset();
    s_pointer.pointerEnter.Reset();
    s_pointer.dragging = false;
    s_pointer.eligibleForClick = false;
    s_hoverChain.clear();
}

void EventSystem::ResetClassState() {
    s_pointer = PointerEventData{};
    s_hoverChain.clear();
    // No real frame has the number -1, so the next Process is not taken for a repeat, even at
    // frame 0.
    s_lastFrame = -1;
    s_hasLastPosition = false;
    s_lastPosition = {};
    dragThreshold = 10.0f;
}

}  // namespace ui
