/*
 * Passes a component's requests on to the services that carry them out: World for being enabled or
 * disabled, Scheduler for delayed calls and routines. The component hands itself over with each
 * request, so a name is looked up among its own calls or routines. transform() and HasTag() go
 * through m_object, which must be set by then.
 */
#include "platform/engine/component.h"

#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/world.h"

namespace engine {

Transform& Component::transform() const {
    return m_object->transform();
}

bool Component::HasTag(std::string_view tag) const {
    return m_object->HasTag(tag);
}

void Component::SetEnabled(bool value) {
    // Setting the same value again stops here, so World hears of real changes only.
    if (m_enabled == value) return;
    // Stored before World is told, so a callback run from there already reads the new value.
    m_enabled = value;
    if (value) {
        World::Get().EnableComponent(*this);
    } else {
        World::Get().DisableComponent(*this, false);  // a disabled component's routines go on
    }
}

void Component::CallLater(std::string name, float delay, std::function<void()> fn) {
    // A rate of 0 marks a single call.
    Scheduler::Get().AddInvoke(*this, std::move(name), delay, 0.0, std::move(fn));
}

void Component::CallEvery(std::string name, float delay, float rate, std::function<void()> fn) {
    if (rate <= 0.0f) {
        // A repeat rate of zero would fire every frame forever; treat it as a single call.
        CallLater(std::move(name), delay, std::move(fn));
        return;
    }
    Scheduler::Get().AddInvoke(*this, std::move(name), delay, rate, std::move(fn));
}

void Component::CancelCall(std::string_view name) {
    Scheduler::Get().CancelCall(*this, name);
}
void Component::CancelCall() {
    Scheduler::Get().CancelInvokes(*this);
}
bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::Get().IsCallPending(*this, name);
}

void Component::StartRoutine(std::string name, Routine routine) {
    Scheduler::Get().StartRoutine(*this, std::move(name), std::move(routine));
}
void Component::StartRoutine(Routine routine) {
    // An unnamed routine goes in under the empty name.
    StartRoutine(std::string(), std::move(routine));
}
void Component::StopRoutine(std::string_view name) {
    Scheduler::Get().StopRoutine(*this, name);
}
void Component::StopAllRoutines() {
    Scheduler::Get().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return Scheduler::Get().IsRunning(*this, name);
}

}  // namespace engine
