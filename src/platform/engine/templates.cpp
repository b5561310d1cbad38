#include "platform/engine/templates.h"

#include <map>
#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

struct TemplateEntry {
    Templates::Builder builder;
    SceneObject* prototype = nullptr;  // owned by the world's dormant list
};

std::map<std::string, TemplateEntry, std::less<>>& Registry() {
    static std::map<std::string, TemplateEntry, std::less<>> registry;
    return registry;
}

std::string LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    auto& entry = Registry()[std::move(path)];
    entry.builder = std::move(builder);
    entry.prototype = nullptr;
}

bool Templates::Has(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

const SceneObject* Templates::Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return nullptr;
    TemplateEntry& entry = it->second;
    if (!entry.prototype) {
        World& world = World::Get();
        world.BeginDormant();
        SceneObject& root = SceneObject::Create(LastSegment(path));
        entry.builder(root);
        world.EndDormant();
        entry.prototype = &root;
    }
    return entry.prototype;
}

std::vector<const SceneObject*> Templates::LoadAll(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<const SceneObject*> found;
    for (auto it = Registry().lower_bound(prefix); it != Registry().end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        found.push_back(Load(it->first));
    }
    return found;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Registry()) paths.push_back(path);
    return paths;
}

void Templates::ResetClassState() {
    Registry().clear();
}

SceneObject* CreateFrom(std::string_view path, Vector3 position, Transform* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("CreateFrom: no template at '{}'", path);
        return nullptr;
    }
    Templates::Builder builder = it->second.builder;  // the builder may register templates
    return &CreateFrom(builder, LastSegment(path), position, parent);
}

SceneObject& CreateFrom(const Templates::Builder& builder, std::string name, Vector3 position,
                        Transform* parent) {
    World& world = World::Get();
    world.BeginBatch();
    SceneObject& root = SceneObject::Create(std::move(name), parent);
    if (builder) builder(root);
    root.transform().SetPosition(position);
    world.EndBatch();
    return root;
}

}  // namespace engine
