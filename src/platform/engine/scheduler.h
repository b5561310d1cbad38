#pragma once
/// Delayed calls and routines of components. Internal to the engine; game
/// code uses Component::CallLater and Component::StartRoutine.
///
/// Delayed calls run in scaled time. a delayed call that falls due while its object is
/// inactive waits and fires in the first frame the object is active again.
/// A routine never resumes in the frame in which it began to wait, so a wait
/// of zero seconds still lasts to the next frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    static Scheduler& Get();

    void AddInvoke(Component& owner, std::string name, double delay, double rate, std::function<void()> fn);
    void CancelCall(const Component& owner, std::string_view name);
    void CancelInvokes(const Component& owner);
    bool IsCallPending(const Component& owner, std::string_view name) const;

    void StartRoutine(Component& owner, std::string name, Routine routine);
    void StopRoutine(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;

    /// Ends everything the component owns (it is being destroyed).
    void Forget(const Component& owner);

    void RunInvokes();
    void RunRoutines();
    void Clear();

    std::size_t invokeCount() const { return m_invokes.size(); }
    std::size_t routineCount() const { return m_routines.size(); }

private:
    struct InvokeEntry {
        Ref<Component> owner;
        const Component* key;
        std::string name;
        double due;   // scaled seconds
        double rate;  // seconds between repeats; 0 for a single call
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Ref<Component> owner;
        const Component* key;
        std::string name;
        Routine::Handle root;
        bool stopped = false;
    };
    void DestroyStopped();

    std::vector<InvokeEntry> m_invokes;
    std::vector<RoutineEntry> m_routines;
    bool m_runningRoutines = false;
};

}  // namespace engine
