#pragma once
/// `Component`: the unit of game code. A component lives on one `GameObject`
/// and overrides the lifecycle calls it needs; the engine calls them in the
/// frame order of the design (see engine.h).
///
/// Lifecycle, per component:
/// - `Awake` once, when its object is first active in a live scene (after the
///   whole template or scene it belongs to has been built);
/// - `OnEnable` right after, and each time it becomes active and enabled again;
/// - `Start` once, before its first `FixedUpdate` or `Update`;
/// - `FixedUpdate` every physics step, `Update` every frame, `LateUpdate` after
///   the frame's routines; only while its object is active and it is enabled;
/// - `OnDisable` when it stops being active and enabled (and before destruction);
/// - `OnDestroy` once, when it is destroyed at the end of a frame (only if awake).
///
/// Per-frame processing is opt-in without any registration: a component that
/// does not override `Update` is never visited by the update loop. Override the
/// lifecycle calls as public members so the engine can see them.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace engine {

class Collider2D;
class GameObject;
class Routine;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Trigger reports from the physics step; `other` is the collider of the other side.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return m_enabled; }
    /// Enabling calls OnEnable (and later Start) when the object is active; disabling calls OnDisable.
    void SetEnabled(bool value);
    /// Awake, enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    /// Awake has run: the component is part of a live scene.
    bool awake() const { return m_awoken; }

    template <class T>
    T* GetComponent() const;

    // Delayed calls, in scaled seconds. They belong to this component and end with it.
    /// Calls fn once after `delay` seconds. Several invokes may share a name.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    /// Calls fn after `delay` seconds and then every `rate` seconds.
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    /// Cancels every pending invoke with this name.
    void CancelInvoke(std::string_view name);
    /// Cancels every pending invoke of this component.
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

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
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;       // the component's own switch
    bool m_awoken = false;       // Awake has run
    bool m_enabledState = false; // OnEnable has run without a matching OnDisable
    bool m_started = false;      // Start has run
    bool m_startQueued = false;  // waiting in the start queue
    bool m_destroyQueued = false;
    unsigned m_callbacks = 0;    // which per-frame calls it overrides (World::k*)
};

}  // namespace engine

// GetComponent's body needs the whole GameObject, which in turn needs Component.
#include "platform/engine/game_object.h"
