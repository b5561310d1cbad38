/*
 * Takes objects and their components from adoption through waking, first frame and ticking to
 * deferred destruction. EnableComponent runs the creation and activation callbacks and fills the
 * start queue; RunFirstFrames empties it and sets the flag that Ticks checks in the per-frame
 * loops. Destroy requests merely queue: ProcessDestroyed later runs the closing callbacks, marks
 * the dead and has Compact unhook the raw pointers before the owning shared_ptrs let go. As
 * Compact shrinks the tick lists, ProcessDestroyed has to be called between the loops, not from a
 * callback inside one.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// Files the object without calling back into it. A dormant one stays out of m_objects, so
// DestroyScene does not find it; outside a batch the object is live at once and ComponentAdded can
// wake its components.
void World::Adopt(std::shared_ptr<SceneObject> object) {
    if (object->m_dormant) {
        object->m_live = false;
        m_dormant.push_back(std::move(object));
        return;
    }
    if (m_batchDepth > 0) {
        object->m_live = false;
        m_batchObjects.emplace_back(object.get());
    } else {
        object->m_live = true;
    }
    m_objects.push_back(std::move(object));
}

// Batches nest, and only the outermost close wakes anything: at depth 2 the first call leaves 1
// and returns, the second reaches 0 and goes on.
void World::EndBatch() {
    DELVE_ASSERT(m_batchDepth > 0);
    if (--m_batchDepth > 0) return;
    // Everything built in the batch exists now: let it live, then wake it in
    // the order it was made (parents before their children).
    std::vector<Ref<SceneObject>> batch;
    // An OnCreate run below may open and close a batch of its own; with the list swapped out, that
    // batch fills a separate one and leaves this walk alone.
    batch.swap(m_batchObjects);
    // A pass of its own: an OnCreate that activates or extends a later object of the batch then
    // finds it live, and EnableComponent does not turn it away.
    for (auto& ref : batch) {
        if (SceneObject* object = ref.Get()) object->m_live = true;
    }
    for (auto& ref : batch) {
        SceneObject* object = ref.Get();
        if (object && object->m_activeInHierarchy) Wake(*object);
    }
    // The list goes back for the next batch with its room: a level builds
    // thousands of objects one small batch at a time.
    batch.clear();
    if (m_batchObjects.empty() && m_batchObjects.capacity() < batch.capacity()) m_batchObjects.swap(batch);
}

std::vector<Component*>& World::ListFor(unsigned callback) {
    switch (callback) {
        case SceneObject::kTick:
            return m_tickers;
        case SceneObject::kPhysicsTick:
            return m_physicsTickers;
        default:
            return m_lateTickers;
    }
}

// The component joins one list per callback bit even while it is switched off; Ticks filters at
// call time, so switching on and off leaves the lists alone. In a batch the object is not live
// yet, so waking is left to EndBatch.
void World::ComponentAdded(Component& component) {
    SceneObject& object = *component.m_object;
    if (object.m_dormant) return;
    for (unsigned callback : {SceneObject::kTick, SceneObject::kPhysicsTick, SceneObject::kLateTick}) {
        if (component.m_callbacks & callback) ListFor(callback).push_back(&component);
    }
    if (object.m_live && object.m_activeInHierarchy) EnableComponent(component);
}

void World::Wake(SceneObject& object) {
    // Index loop: a component's OnCreate may add more components to its object.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        EnableComponent(*object.m_components[i]);
    }
}

// May be called repeatedly: m_created lets OnCreate run once, and m_enabledState, the state last
// reported to the component, is compared with the wanted state in m_enabled so that OnActivate
// does not repeat. OnCreate needs just an active object, so it also runs with m_enabled off.
void World::EnableComponent(Component& component) {
    SceneObject& object = *component.m_object;
    if (!object.m_live || object.m_dormant || component.m_destroyed || !object.m_activeInHierarchy) return;
    if (!component.m_created) {
        component.m_created = true;
        component.OnCreate();
        if (component.m_destroyed || !object.m_activeInHierarchy) return;  // OnCreate may switch it off
    }
    if (component.m_enabled && !component.m_enabledState) {
        component.m_enabledState = true;
        component.OnActivate();
        // m_started survives switching off, so OnFirstFrame is not repeated; m_startQueued reduces
        // on, off, on before the next RunFirstFrames to one entry.
        if (!component.m_started && !component.m_startQueued) {
            component.m_startQueued = true;
            m_startQueue.emplace_back(&component);
        }
    }
}

void World::DisableComponent(Component& component, bool stopRoutines) {
    if (component.m_enabledState) {
        component.m_enabledState = false;
        component.OnDeactivate();
    }
    if (stopRoutines) Scheduler::Get().StopAll(component);
}

void World::RefreshActive(SceneObject& object) {
    Transform* parent = object.m_transform.m_parent;
    bool parentActive = parent ? parent->m_object->m_activeInHierarchy : true;
    SetActiveInHierarchy(object, object.m_activeSelf && parentActive);
}

void World::SetActiveInHierarchy(SceneObject& object, bool active) {
    if (object.m_activeInHierarchy == active) return;
    // Changed before the callbacks, since EnableComponent tests it. An object not yet live takes
    // the flag silently, and EndBatch reads it when waking.
    object.m_activeInHierarchy = active;
    if (object.m_live && !object.m_dormant) {
        for (std::size_t i = 0; i < object.m_components.size(); ++i) {
            Component& component = *object.m_components[i];
            if (active) {
                EnableComponent(component);
            } else {
                DisableComponent(component, true);  // a deactivated object's routines stop
            }
        }
    }
    // A copy: callbacks above or below may re-parent children.
    std::vector<SceneObject*> children = object.m_transform.m_children;
    for (SceneObject* child : children) {
        if (child->m_transform.m_parent != &object.m_transform) continue;
        // Reads the flag again instead of using `active`: a callback may have flipped this object
        // meanwhile, and the children must follow its present state.
        SetActiveInHierarchy(*child, child->m_activeSelf && object.m_activeInHierarchy);
    }
}

void World::SetScene(SceneObject& object, Scene& scene) {
    object.m_scene = &scene;
    for (SceneObject* child : object.m_transform.m_children) SetScene(*child, scene);
}

// Goes round until the queue stays empty, so a component activated during an OnFirstFrame gets its
// own in the same call.
void World::RunFirstFrames() {
    while (!m_startQueue.empty()) {
        std::vector<Ref<Component>> queue;
        queue.swap(m_startQueue);
        for (auto& ref : queue) {
            Component* component = ref.Get();
            if (!component) continue;
            // Cleared even if the component is passed over below; otherwise EnableComponent would
            // take it as still queued and not enter it again.
            component->m_startQueued = false;
            // A component switched off before its OnFirstFrame waits for its next OnActivate.
            if (component->m_started || !component->m_enabledState) continue;
            component->m_started = true;
            component->OnFirstFrame();
        }
    }
}

bool World::Ticks(const Component& c) {
    return c.m_started && c.m_enabledState && !c.m_destroyed;
}

// Index loops: a call may add components, which land at the end of the list
// and wait for their OnFirstFrame.
void World::RunPhysicsTicks() {
    for (std::size_t i = 0; i < m_physicsTickers.size(); ++i) {
        if (Ticks(*m_physicsTickers[i])) m_physicsTickers[i]->PhysicsTick();
    }
}
void World::RunTicks() {
    for (std::size_t i = 0; i < m_tickers.size(); ++i) {
        if (Ticks(*m_tickers[i])) m_tickers[i]->Tick();
    }
}
void World::RunLateTicks() {
    for (std::size_t i = 0; i < m_lateTickers.size(); ++i) {
        if (Ticks(*m_lateTickers[i])) m_lateTickers[i]->LateTick();
    }
}

// Destroys nothing itself; a zero or negative delay goes straight to the queue for
// ProcessDestroyed. A positive delay leaves m_destroyQueued unset, so a later plain request can
// overtake it. With delay 2 at time 10, the object is due at the first ProcessDestroyed from 12
// on.
void World::QueueDestroy(SceneObject& object, float delay) {
    if (object.m_dormant) {
        Log::Error("Destroy: '{}' is a template prototype and cannot be destroyed", object.name);
        return;
    }
    if (object.IsDestroyed()) return;
    if (delay > 0.0f) {
        m_timedDestroys.push_back({Ref<SceneObject>(object), Time::nowPrecise() + delay});
        return;
    }
    if (object.m_destroyQueued) return;
    object.m_destroyQueued = true;
    m_destroyQueue.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    if (component.IsDestroyed() || component.m_destroyQueued) return;
    component.m_destroyQueued = true;
    m_componentDestroyQueue.emplace_back(&component);
}

void World::ProcessDestroyed() {
    if (!m_timedDestroys.empty()) {
        double now = Time::nowPrecise();
        std::vector<TimedDestroy> due;
        std::erase_if(m_timedDestroys, [&](TimedDestroy& timed) {
            if (!timed.object) return true;
            if (timed.at > now) return false;
            due.push_back(std::move(timed));
            return true;
        });
        for (auto& timed : due) {
            if (SceneObject* object = timed.object.Get()) QueueDestroy(*object, 0.0f);
        }
    }
    if (m_destroyQueue.empty() && m_componentDestroyQueue.empty()) return;

    std::vector<std::shared_ptr<SceneObject>> graveyard;
    std::vector<std::shared_ptr<Component>> componentGraveyard;
    // OnDeactivate and OnDestroy may destroy more; go round until nothing is left.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(m_componentDestroyQueue);
        for (auto& ref : components) {
            Component* component = ref.Get();
            if (!component) continue;
            // OnDeactivate, then OnDestroy, then the flag: the component is not yet marked
            // destroyed while its callbacks run. Without an earlier OnCreate there is no
            // OnDestroy.
            DisableComponent(*component, true);
            if (component->m_created) component->OnDestroy();
            component->m_destroyed = true;
            Scheduler::Get().Forget(*component);
            auto& list = component->m_object->m_components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
            if (it != list.end()) {
                componentGraveyard.push_back(std::move(*it));
                list.erase(it);
            }
            m_needsCompact = true;
        }
        std::vector<Ref<SceneObject>> objects;
        // Objects follow the single components, so a component queued along with its object has
        // had its OnDestroy and left the object's list before DestroyTree walks that list.
        objects.swap(m_destroyQueue);
        // Mark every tree of this round first: an OnDeactivate that reports to other
        // objects (a trigger exit) must see that they are going too.
        for (auto& ref : objects) {
            if (SceneObject* object = ref.Get()) MarkDying(*object);
        }
        for (auto& ref : objects) {
            if (SceneObject* object = ref.Get()) DestroyTree(*object);
        }
    }
    Compact(graveyard);
    // Only now, with no list pointing at them, are the objects freed.
    graveyard.clear();
    componentGraveyard.clear();
}

void World::MarkDying(SceneObject& object) {
    object.m_dying = true;
    for (SceneObject* child : object.m_transform.m_children) MarkDying(*child);
}

// Works in full passes over the tree, OnDeactivate, then OnDestroy, then the flags, so the whole
// tree has been switched off before its first OnDestroy runs.
void World::DestroyTree(SceneObject& root) {
    std::vector<SceneObject*> tree{&root};
    // The vector grows while it is walked, which puts parents ahead of children: a root with
    // children A and B, and C under A, gives root, A, B, C.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (SceneObject* child : tree[i]->m_transform.m_children) tree.push_back(child);
    }
    for (SceneObject* object : tree) {
        if (!object->m_live) continue;
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            DisableComponent(*object->m_components[i], true);
        }
    }
    for (SceneObject* object : tree) {
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            Component& component = *object->m_components[i];
            if (component.m_created && !component.m_destroyed) component.OnDestroy();
        }
    }
    for (SceneObject* object : tree) {
        for (auto& component : object->m_components) {
            component->m_destroyed = true;
            Scheduler::Get().Forget(*component);
        }
        object->m_destroyed = true;
    }
    // The parent's child list drops its dead in one sweep in Compact: clearing a
    // dungeon destroys thousands of children of one object in a single pass.
    if (Transform* parent = root.m_transform.m_parent) {
        SceneObject& parentObject = *parent->m_object;
        if (!parentObject.m_dying && !parentObject.m_childrenToSweep) {
            parentObject.m_childrenToSweep = true;
            m_parentsToSweep.push_back(&parentObject);
        }
    }
    m_needsCompact = true;
}

// The filters below read flags inside the dead objects, so they must run while m_objects or a
// graveyard still owns those. That is why m_objects is thinned out last.
void World::Compact(std::vector<std::shared_ptr<SceneObject>>& graveyard) {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    std::erase_if(m_tickers, dead);
    std::erase_if(m_physicsTickers, dead);
    std::erase_if(m_lateTickers, dead);
    std::erase_if(m_startQueue, [](const Ref<Component>& r) { return !r; });
    for (SceneObject* parent : m_parentsToSweep) {
        parent->m_childrenToSweep = false;
        std::erase_if(parent->m_transform.m_children, [](SceneObject* c) { return c->m_destroyed; });
    }
    m_parentsToSweep.clear();
    // The dead keep living in the graveyard until the caller lets them go.
    std::erase_if(m_objects, [&](std::shared_ptr<SceneObject>& o) {
        if (!o->m_destroyed) return false;
        graveyard.push_back(std::move(o));
        return true;
    });
}

// Queues the roots alone, as DestroyTree reaches their descendants. Queueing leaves m_objects
// unchanged, so the loop can walk it. Requests already pending for other objects are carried out
// too.
void World::DestroyScene(Scene& scene) {
    for (auto& object : m_objects) {
        if (object->m_scene == &scene && !object->m_transform.m_parent) QueueDestroy(*object, 0.0f);
    }
    ProcessDestroyed();
}

// Objects of every scene take the normal route with their callbacks; the clearing afterwards
// releases dormant objects, and whatever the callbacks created meanwhile, without OnDestroy.
void World::Clear() {
    for (auto& object : m_objects) {
        if (!object->m_transform.m_parent) QueueDestroy(*object, 0.0f);
    }
    m_timedDestroys.clear();
    ProcessDestroyed();
    m_dormant.clear();
    m_objects.clear();
    m_tickers.clear();
    m_physicsTickers.clear();
    m_lateTickers.clear();
    m_startQueue.clear();
    m_batchObjects.clear();
    m_destroyQueue.clear();
    m_componentDestroyQueue.clear();
    // Forced to 0, so Clear belongs outside a batch: an EndBatch still to come would fail its
    // assert.
    m_batchDepth = 0;
    m_dormantDepth = 0;
    m_activeScene = Scene{};
}

}  // namespace engine
