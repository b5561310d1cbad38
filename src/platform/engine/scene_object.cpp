/*
 * Builds scene objects, ties them to parents and components, and looks them up by name, path or
 * tag. World supplies the object list, which the lookups scan from the front, so the earliest
 * match wins. Activation changes, new components and destruction requests are handed on to World
 * once the local fields are set.
 */
#include "platform/engine/scene_object.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {
namespace {
// Prototypes of templates belong to no playable scene.
Scene g_templateScene{"Templates", -1, false};

// Room made at once in a new list of components or children: most objects
// have one to four, and growing a list one by one reallocates it at each of
// those, the largest share of what building a level's thousands of objects costs.
constexpr std::size_t kFirstCapacity = 4;
}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    World& world = World::Get();
    auto object = std::make_shared<SceneObject>(std::move(name));
    SceneObject& result = *object;
    // A child takes dormancy and scene from its parent; only a root asks World. A dormant object
    // gets the shared template scene instead of the active one.
    result.m_dormant = parent ? parent->object().m_dormant : world.dormantBuild();
    result.m_scene =
        result.m_dormant ? &g_templateScene : (parent ? parent->object().m_scene : &world.activeScene());
    world.Adopt(std::move(object));
    if (parent) {
        result.m_transform.m_parent = parent;
        if (parent->m_children.empty()) parent->m_children.reserve(kFirstCapacity);
        parent->m_children.push_back(&result);
        // The object's own active flag stays true, but under an inactive parent it starts out
        // inactive in the hierarchy.
        result.m_activeInHierarchy = parent->object().m_activeInHierarchy;
    }
    return result;
}

void SceneObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    World::Get().RefreshActive(*this);
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component, unsigned callbacks) {
    Component& c = *component;
    // Owner and callback bits are set before ComponentAdded, so World receives a component that is
    // already attached.
    c.m_object = this;
    c.m_callbacks = callbacks;
    if (m_components.empty()) m_components.reserve(kFirstCapacity);
    m_components.push_back(std::move(component));
    World::Get().ComponentAdded(c);
}

const std::vector<std::shared_ptr<SceneObject>>& SceneObject::AllObjects() {
    return World::Get().objects();
}

SceneObject* SceneObject::Find(std::string_view name) {
    std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // A leading slash changes nothing in the result, as both forms start at a root:
        // "/Hero/Arm/Hand" and "Hero/Arm/Hand" each give first "Hero" and rest "Arm/Hand".
        bool rooted = slash == 0;
        std::string_view path = rooted ? name.substr(1) : name;
        slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (const auto& object : AllObjects()) {
            if (object->m_destroyed || object->m_transform.parent() || object->name != first) continue;
            // With nothing after the first name, as in "/Hero", the root itself is the answer. An
            // inactive one is passed over, since another root may share its name.
            if (rest.empty()) {
                if (object->m_activeInHierarchy) return object.get();
                continue;
            }
            Transform* found = object->m_transform.Find(rest);
            // A missing or inactive target does not end the search; the next root with the same
            // name is tried.
            if (found && found->object().m_activeInHierarchy) return &found->object();
        }
        return nullptr;
    }
    for (const auto& object : AllObjects()) {
        if (!object->m_destroyed && object->m_activeInHierarchy && object->name == name) return object.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (const auto& object : AllObjects()) {
        if (!object->m_destroyed && object->m_activeInHierarchy && object->tag == tag) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (const auto& object : AllObjects()) {
        if (!object->m_destroyed && object->m_activeInHierarchy && object->tag == tag)
            found.push_back(object.get());
    }
    return found;
}

void Destroy(SceneObject* object, float delay) {
    // Null is ignored, so the result of a failed lookup can be passed straight in.
    if (object) World::Get().QueueDestroy(*object, delay);
}

void Destroy(Component* component) {
    if (component) World::Get().QueueDestroy(*component);
}

}  // namespace engine
