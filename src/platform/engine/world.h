#pragma once
/// The engine's bookkeeping of live objects: the object list, the per-frame
/// call lists, the start queue, build batches and deferred destruction.
/// Internal to the engine; game code uses SceneObject, Component and Destroy.
///
/// Why lists of raw pointers: the per-frame loops walk thousands of components,
/// so they hold plain pointers into objects the world owns. A destroyed
/// component is only freed after every list has dropped it (end of frame), and
/// loops index the lists afresh each step, so additions during a walk are safe
/// and removals never happen during one.

#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scenes.h"

namespace engine {

class Component;
class SceneObject;

class World {
public:
    static World& Get();

    // ---- objects
    void Adopt(std::shared_ptr<SceneObject> object);
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return m_objects; }
    Scene& activeScene() { return m_activeScene; }
    Scene& keepAliveScene() { return m_keepAliveScene; }

    // ---- build batches: objects made inside one wake only when it closes
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();
    bool dormantBuild() const { return m_dormantDepth > 0; }
    void BeginDormant() { ++m_dormantDepth; }
    void EndDormant() { --m_dormantDepth; }
    void KeepDormant(std::shared_ptr<SceneObject> object) { m_dormant.push_back(std::move(object)); }

    // ---- lifecycle
    void ComponentAdded(Component& component);
    /// The object's active-in-tree flag may have changed; recompute its tree.
    void RefreshActive(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component, bool stopRoutines);
    void SetScene(SceneObject& object, Scene& scene);

    // ---- per-frame calls
    void RunFirstFrames();
    void RunPhysicsTicks();
    void RunTicks();
    void RunLateTicks();

    // ---- destruction
    void QueueDestroy(SceneObject& object, float delay);
    void QueueDestroy(Component& component);
    /// Destroys everything queued (and what OnDestroy queues in turn).
    void ProcessDestroyed();
    /// Destroys every object of the active scene (for a scene switch).
    void DestroyScene(Scene& scene);
    /// Destroys everything, keep-alive objects too.
    void Clear();

private:
    static bool Ticks(const Component& component);
    void Wake(SceneObject& object);
    void SetActiveInHierarchy(SceneObject& object, bool active);
    void MarkDying(SceneObject& object);
    void DestroyTree(SceneObject& object);
    void Compact(std::vector<std::shared_ptr<SceneObject>>& graveyard);
    std::vector<Component*>& ListFor(unsigned callback);

    std::vector<std::shared_ptr<SceneObject>> m_objects;
    std::vector<std::shared_ptr<SceneObject>> m_dormant;
    std::vector<Component*> m_tickers;
    std::vector<Component*> m_physicsTickers;
    std::vector<Component*> m_lateTickers;
    std::vector<Ref<Component>> m_startQueue;
    std::vector<Ref<SceneObject>> m_batchObjects;
    std::vector<Ref<SceneObject>> m_destroyQueue;
    std::vector<Ref<Component>> m_componentDestroyQueue;
    struct TimedDestroy {
        Ref<SceneObject> object;
        double at;  // scaled seconds
    };
    std::vector<TimedDestroy> m_timedDestroys;
    bool m_needsCompact = false;
    std::vector<SceneObject*> m_parentsToSweep;  // survivors whose child lists hold destroyed children
    int m_batchDepth = 0;
    int m_dormantDepth = 0;
    Scene m_activeScene;
    Scene m_keepAliveScene{"KeepAcrossScenes", -1, true};
};

}  // namespace engine
