#include "platform/engine/templates.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

struct TemplateEntry {
    // Shared, so a build holds on to its builder even when the builder itself
    // registers a template of the same path anew.
    std::shared_ptr<const Templates::Builder> builder;
    SceneObject* prototype = nullptr;  // owned by the world's dormant list
    std::string name;                  // the last part of the path: the root's name
};

/// Ordered by path, for the folder listings.
std::map<std::string, TemplateEntry, std::less<>>& Registry() {
    static std::map<std::string, TemplateEntry, std::less<>> registry;
    return registry;
}

/// The same entries by path in a hash table: a level builds thousands of
/// objects by path, and a tree search compares a dozen long paths each time.
/// The keys view the ordered table's own keys, which never move.
std::unordered_map<std::string_view, TemplateEntry*>& Index() {
    static std::unordered_map<std::string_view, TemplateEntry*> index;
    return index;
}

TemplateEntry* Find(std::string_view path) {
    const auto it = Index().find(path);
    return it == Index().end() ? nullptr : it->second;
}

std::string LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    auto [it, added] = Registry().try_emplace(std::move(path));
    TemplateEntry& entry = it->second;
    entry.builder = std::make_shared<const Builder>(std::move(builder));
    entry.prototype = nullptr;
    if (added) {
        entry.name = LastSegment(it->first);
        Index().emplace(it->first, &entry);
    }
}

bool Templates::Has(std::string_view path) {
    return Find(path) != nullptr;
}

const SceneObject* Templates::Load(std::string_view path) {
    TemplateEntry* found = Find(path);
    if (!found) return nullptr;
    TemplateEntry& entry = *found;
    if (!entry.prototype) {
        World& world = World::Get();
        world.BeginDormant();
        SceneObject& root = SceneObject::Create(entry.name);
        const std::shared_ptr<const Builder> builder = entry.builder;
        if (*builder) (*builder)(root);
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
    Index().clear();
    Registry().clear();
}

SceneObject* CreateFrom(std::string_view path, Vector3 position, Transform* parent) {
    const TemplateEntry* entry = Find(path);
    if (!entry) {
        Log::Error("CreateFrom: no template at '{}'", path);
        return nullptr;
    }
    const std::shared_ptr<const Templates::Builder> builder = entry->builder;  // it may register templates
    return &CreateFrom(*builder, entry->name, position, parent);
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
