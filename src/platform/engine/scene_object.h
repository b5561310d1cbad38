#pragma once
/// `SceneObject`: a named, tagged thing in a scene with a transform and components.
///
/// Objects are created with `SceneObject::Create` (or by `CreateFrom` from a
/// template), destroyed with `Destroy` at the end of the frame, children with
/// their parent. Finding by name or tag sees active objects only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    std::string name;              ///< found by `Find`
    std::string tag = "Untagged";  ///< found by `FindWithTag`, compared by `HasTag`
    int layer = 0;                 ///< engine::Layers; colliders meet only colliders of the same layer

    /// Makes an object in the active scene, under a parent when one is given
    /// (keeping a zero local position). Active, with no components.
    static SceneObject& Create(std::string name = "SceneObject", Transform* parent = nullptr);

    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool isActive() const { return m_activeSelf; }
    bool isActiveInTree() const { return m_activeInHierarchy; }
    /// Activates or deactivates the object and, through it, its children:
    /// components hear OnActivate/OnDeactivate; deactivation stops their routines.
    void SetActive(bool value);
    bool HasTag(std::string_view other) const { return tag == other; }
    /// The scene the object belongs to (the keep-alive scene after KeepAcrossScenes).
    Scene& scene() const { return *m_scene; }
    /// True from the moment the end-of-frame pass starts destroying the object
    /// (its components' OnDeactivate and OnDestroy run after that), and after.
    bool IsBeingDestroyed() const { return m_dying || IsDestroyed(); }

    /// Adds a component built from the arguments; it wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// The first component of type T (or derived), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Searches this object and then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Searches this object and then its parents.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    /// The first active object with the name, or a '/' path from a root; nullptr when none.
    static SceneObject* Find(std::string_view name);
    /// The first active object with the tag; nullptr when none.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    /// The first component of type T on an active object; nullptr when none.
    template <class T>
    static T* FindComponent();
    template <class T>
    static std::vector<T*> FindComponents();

    /// Every live object of every scene, for engine services and tools.
    static const std::vector<std::shared_ptr<SceneObject>>& AllObjects();

private:
    friend class World;
    friend class Transform;
    enum : unsigned { kTick = 1, kPhysicsTick = 2, kLateTick = 4 };

    void AttachComponent(std::shared_ptr<Component> component, unsigned callbacks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform m_transform{*this};
    std::vector<std::shared_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_live = false;     // lifecycle calls flow; false while its template is being built
    bool m_dormant = false;  // a template prototype: never wakes, never found
    bool m_destroyQueued = false;
    bool m_dying = false;            // inside the destruction pass
    bool m_childrenToSweep = false;  // a child died; the list is swept at the end of the pass
};

/// Destroys an object (and its children) at the end of this frame, or after
/// `delay` scaled seconds.
void Destroy(SceneObject* object, float delay = 0.0f);
/// Removes a component at the end of this frame.
void Destroy(Component* component);

// ---- templates ---------------------------------------------------------------

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    unsigned callbacks = 0;
    // A class that overrides a per-frame call names its own member; one that
    // does not names Component's. That tells us which loops to put it in.
    if constexpr (!std::is_same_v<decltype(&T::Tick), void (Component::*)()>) callbacks |= kTick;
    if constexpr (!std::is_same_v<decltype(&T::PhysicsTick), void (Component::*)()>)
        callbacks |= kPhysicsTick;
    if constexpr (!std::is_same_v<decltype(&T::LateTick), void (Component::*)()>) callbacks |= kLateTick;
    AttachComponent(std::move(component), callbacks);
    return result;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* typed = ComponentAs<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* typed = ComponentAs<T>(c.get())) out.push_back(typed);
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_activeInHierarchy && !m_dormant) return;
    for (const auto& c : m_components) {
        if (c->IsDestroyed()) continue;
        if (auto* typed = ComponentAs<T>(c.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (SceneObject* child : m_transform.children()) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &m_transform; t; t = t->parent()) {
        if (auto* found = t->object().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindComponent() {
    for (const auto& object : AllObjects()) {
        if (!object->m_activeInHierarchy || object->IsDestroyed()) continue;
        if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindComponents() {
    std::vector<T*> out;
    for (const auto& object : AllObjects()) {
        if (!object->m_activeInHierarchy || object->IsDestroyed()) continue;
        for (T* found : object->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

}  // namespace engine
