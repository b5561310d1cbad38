/*
 * Runs the delayed calls and coroutine routines that components own, from two lists polled by
 * RunInvokes and RunRoutines. A routine suspends by writing its kind of wait and the current frame
 * into its promise; RunRoutines finds the innermost routine of each chain, asks IsReady about it
 * and resumes it through ResumeChain, which hands control back to waiting parents. Entries hold a
 * Ref to tell whether the owner still lives, and a raw key that is only compared. While a pass
 * runs, cancelling or stopping just sets a flag, so the pass can keep using its indices.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"

namespace engine {

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

// ---- delayed calls----------------------------------------------------------------

void Scheduler::AddInvoke(Component& owner, std::string name, double delay, double rate,
                          std::function<void()> fn) {
    if (!fn) return;
    m_invokes.push_back(InvokeEntry{Ref<Component>(owner), &owner, std::move(name),
                                    Time::nowPrecise() + std::max(0.0, delay), std::max(0.0, rate),
                                    std::move(fn)});
}

void Scheduler::CancelCall(const Component& owner, std::string_view name) {
    for (auto& entry : m_invokes) {
        if (entry.key == &owner && entry.name == name) entry.cancelled = true;
    }
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (auto& entry : m_invokes) {
        if (entry.key == &owner) entry.cancelled = true;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const InvokeEntry& e) {
        return e.key == &owner && !e.cancelled && e.name == name && e.owner;
    });
}

void Scheduler::RunInvokes() {
    double now = Time::nowPrecise();
    // Delayed calls added by the calls below wait for the next frame.
    const std::size_t count = m_invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_invokes[i].cancelled) continue;
        Component* owner = m_invokes[i].owner.Get();
        if (!owner) {
            m_invokes[i].cancelled = true;
            continue;
        }
        if (m_invokes[i].due > now || !owner->object().isActiveInTree()) continue;
        auto fn = m_invokes[i].fn;  // the call may add delayed calls and move the list
        if (m_invokes[i].rate > 0.0) {
            // Steps on from the old due time, not from now, and an entry fires at most once per
            // pass. With due 1.0, rate 0.5 and now 2.2, this pass moves due to 1.5; the next two
            // passes fire for 1.5 and 2.0, and 2.5 then waits its turn.
            m_invokes[i].due += m_invokes[i].rate;
        } else {
            // Set before fn runs, so inside the call IsCallPending no longer reports this entry
            // and the same name can be added again.
            m_invokes[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(m_invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- routines ------------------------------------------------------------------

namespace {

bool IsReady(const Routine::promise_type& p) {
    // Holds even when the wait itself is over: a zero wait begun in frame 5 has already reached
    // until, yet resumes in frame 6 at the earliest.
    if (Time::frame() <= p.frame) return false;
    switch (p.wait) {
        case Routine::Wait::None:
        case Routine::Wait::NextFrame:
            return true;
        case Routine::Wait::ScaledSeconds:
            return Time::nowPrecise() >= p.until;
        case Routine::Wait::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() >= p.until;
        case Routine::Wait::Until:
            return !p.predicate || p.predicate();
        case Routine::Wait::Child:
            return false;
    }
    return true;
}

Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

/// Resumes h; when it finishes, hands control back up the chain of routines
/// waiting on it. Returns true when the outermost routine has finished.
bool ResumeChain(Routine::Handle h) {
    h.resume();
    while (h.done()) {
        Routine::Handle parent = h.promise().parent;
        if (!parent) return true;
        // The finished child is unlinked and destroyed before the parent resumes, since the parent
        // may await another routine at once and set child anew. The outermost handle is left for
        // the caller to destroy.
        parent.promise().child = nullptr;
        h.destroy();
        parent.promise().wait = Routine::Wait::None;
        h = parent;
        h.resume();
    }
    return false;
}

}  // namespace

// Runs the routine at once up to its first wait, so one that never waits finishes inside this call
// and never enters m_routines. When the owner is inactive, the parameter still holds the handle
// and its destructor frees the frame.
void Scheduler::StartRoutine(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return;
    if (!owner.object().isActiveInTree()) {
        Log::Warning("routine '{}' not started: '{}' is inactive", name, owner.object().name);
        return;
    }
    Routine::Handle root = routine.Release();
    if (ResumeChain(root)) {
        root.destroy();
        return;
    }
    m_routines.push_back(RoutineEntry{Ref<Component>(owner), &owner, std::move(name), root});
}

void Scheduler::StopRoutine(const Component& owner, std::string_view name) {
    for (auto& entry : m_routines) {
        if (entry.key == &owner && entry.name == name) entry.stopped = true;
    }
    DestroyStopped();
}

void Scheduler::StopAll(const Component& owner) {
    bool any = false;
    for (auto& entry : m_routines) {
        if (entry.key == &owner) entry.stopped = any = true;
    }
    if (any) DestroyStopped();
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(m_routines.begin(), m_routines.end(), [&](const RoutineEntry& e) {
        return e.key == &owner && !e.stopped && e.name == name;
    });
}

void Scheduler::Forget(const Component& owner) {
    CancelInvokes(owner);
    StopAll(owner);
}

void Scheduler::DestroyStopped() {
    // A routine may stop itself (or its object) while it runs; its frame is
    // destroyed only once the routine pass is over.
    if (m_runningRoutines) return;
    std::erase_if(m_routines, [](RoutineEntry& e) {
        if (!e.stopped) return false;
        if (e.root) e.root.destroy();
        return true;
    });
}

void Scheduler::RunRoutines() {
    m_runningRoutines = true;
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_routines[i].stopped) continue;
        Component* owner = m_routines[i].owner.Get();
        if (!owner || !owner->object().isActiveInTree()) {
            // Unlike a delayed call, a routine is not held back for an inactive owner: it ends
            // here and does not resume when the object is active again.
            m_routines[i].stopped = true;
            continue;
        }
        Routine::Handle inner = Innermost(m_routines[i].root);
        if (!IsReady(inner.promise())) continue;
        if (ResumeChain(inner)) m_routines[i].stopped = true;  // finished
    }
    m_runningRoutines = false;
    DestroyStopped();
}

void Scheduler::Clear() {
    m_invokes.clear();
    for (auto& entry : m_routines) {
        if (entry.root) entry.root.destroy();
    }
    m_routines.clear();
    m_runningRoutines = false;
}

// ---- Routine and its waits --------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // Returning instead of rethrowing takes the coroutine to its final suspend point, so a parent
    // waiting on it continues as after a normal end.
    Log::Error("a routine ended with an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Starts the child inside the parent's co_await. Returning true keeps the parent suspended, false
// lets it run on. Release takes the handle out of this object, so its destructor no longer frees
// the frame; a child that finishes is destroyed here or in ResumeChain.
bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    if (!child) return false;
    child.promise().parent = parent;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // finished without waiting: the parent goes straight on
    }
    parent.promise().child = child;
    parent.promise().wait = Wait::Child;
    parent.promise().frame = Time::frame();
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::NextFrame;
    h.promise().frame = Time::frame();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::ScaledSeconds;
    h.promise().until = Time::nowPrecise() + seconds;
    h.promise().frame = Time::frame();
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::RealSeconds;
    h.promise().until = Time::realtimeSinceStartupAsDouble() + seconds;
    h.promise().frame = Time::frame();
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = Routine::Wait::Until;
    h.promise().predicate = std::move(predicate);
    h.promise().frame = Time::frame();
}

// LoadSceneInBackground gives nullptr for an unknown name, so a null operation counts as finished
// instead of blocking the routine.
bool WaitForLoad::await_ready() const {
    return !operation || operation->isDone();
}

void WaitForLoad::await_suspend(Routine::Handle h) {
    h.promise().wait = Routine::Wait::Until;
    // The captured shared pointer keeps the load readable after Scenes lets go of it on
    // completion.
    h.promise().predicate = [op = operation] { return op->isDone(); };
    h.promise().frame = Time::frame();
}

}  // namespace engine
