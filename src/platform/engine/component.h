#pragma once
/// `Component`: the unit of game code. A component lives on one `SceneObject`
/// and overrides the lifecycle calls it needs; the engine calls them in the
/// frame order of the design (see engine.h).
///
/// Lifecycle, per component:
/// - `OnCreate` once, when its object is first active in a live scene (after the
///   whole template or scene it belongs to has been built);
/// - `OnActivate` right after, and each time it becomes active and enabled again;
/// - `OnFirstFrame` once, before its first `PhysicsTick` or `Tick`;
/// - `PhysicsTick` every physics step, `Tick` every frame, `LateTick` after
///   the frame's routines; only while its object is active and it is enabled;
/// - `OnDeactivate` when it stops being active and enabled (and before destruction);
/// - `OnDestroy` once, when it is destroyed at the end of a frame (only if awake).
///
/// Per-frame processing is opt-in without any registration: a component that
/// does not override `Tick` is never visited by the update loop. Override the
/// lifecycle calls as public members so the engine can see them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/object.h"

namespace engine {

class Collider;
class SceneObject;
class Routine;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void Tick() {}
    virtual void PhysicsTick() {}
    virtual void LateTick() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    /// Trigger reports from the physics step; `other` is the collider of the other side.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    SceneObject& object() const { return *m_object; }
    Transform& transform() const;
    bool HasTag(std::string_view tag) const;

    bool enabled() const { return m_enabled; }
    /// Enabling calls OnActivate (and later OnFirstFrame) when the object is active; disabling calls
    /// OnDeactivate.
    void SetEnabled(bool value);
    /// OnCreate, enabled, on an object active in the tree, and not destroyed.
    bool isRunning() const { return m_enabledState && !IsDestroyed(); }
    /// OnCreate has run: the component is part of a live scene.
    bool created() const { return m_created; }

    template <class T>
    T* GetComponent() const;

    // Delayed calls, in scaled seconds. They belong to this component and end with it.
    /// Calls fn once after `delay` seconds. Several delayed calls may share a name.
    void CallLater(std::string name, float delay, std::function<void()> fn);
    /// Calls fn after `delay` seconds and then every `rate` seconds.
    void CallEvery(std::string name, float delay, float rate, std::function<void()> fn);
    /// Cancels every pending delayed call with this name.
    void CancelCall(std::string_view name);
    /// Cancels every pending delayed call of this component.
    void CancelCall();
    bool IsCallPending(std::string_view name) const;

    // Routines: coroutines that wait across frames. They stop when their object is
    // deactivated or destroyed. The routine runs until its first wait at once.
    /// Starts a routine under a name so it can be stopped by that name.
    void StartRoutine(std::string name, Routine routine);
    void StartRoutine(Routine routine);
    /// Stops every running routine of this component started under the name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

private:
    friend class World;
    friend class SceneObject;
    SceneObject* m_object = nullptr;
    bool m_enabled = true;        // the component's own switch
    bool m_created = false;       // OnCreate has run
    bool m_enabledState = false;  // OnActivate has run without a matching OnDeactivate
    bool m_started = false;       // OnFirstFrame has run
    bool m_startQueued = false;   // waiting in the start queue
    bool m_destroyQueued = false;
    unsigned m_callbacks = 0;  // which per-frame calls it overrides (World::k*)
};

namespace detail {
/// One remembered answer of ComponentAs<T>.
struct CastAnswer {
    const std::type_info* type = nullptr;
    bool casts = false;
    std::ptrdiff_t offset = 0;  // bytes from the component to its `T`
};

/// Asks the runtime and remembers the answer. Out of line: what stays inline
/// is small enough for the layout's and the draw walk's loops.
template <class T>
[[gnu::noinline]] void LearnCast(Component* component, const std::type_info* type, CastAnswer& answer) {
    T* cast = dynamic_cast<T*>(component);
    answer = {type, cast != nullptr,
              cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0};
}
}  // namespace detail

/// `component` as a `T` (a component class or an interface it carries), or
/// nullptr. Why not a plain dynamic_cast: the runtime compares type names
/// for every type that does not match, and the layout and the draw walk ask
/// every component of every widget each frame. The answer depends only on
/// the component's own type, so each `T` keeps a small table of the answers
/// it gave (two types sharing a slot just ask again). For an interface the
/// answer is where it sits inside the component: that place is the same in
/// every object of one type, and a cast that found it once (the layout's
/// hook on every button, every frame) need not climb the type tree again.
template <class T>
inline T* ComponentAs(Component* component) {
    if (!component) return nullptr;
    static constexpr std::uintptr_t kSlots = 64;  // more than the component types a scene holds
    thread_local std::array<detail::CastAnswer, kSlots> answers;
    const std::type_info* type = &typeid(*component);
    detail::CastAnswer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    if (answer.type != type) [[unlikely]]
        detail::LearnCast<T>(component, type, answer);
    if (!answer.casts) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset);
    }
}

}  // namespace engine

// GetComponent's body needs the whole SceneObject, which in turn needs Component.
#include "platform/engine/scene_object.h"
