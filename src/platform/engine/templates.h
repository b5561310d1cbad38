#pragma once
/// Templates : named factories that build an object tree, found by
/// a resource path such as "Items/Helmet1". Content registers them from
/// `scenes/`; the engine only stores and runs them.
///
/// Each template also has a prototype: the tree built once and kept dormant
/// (never woken, never found), so code can read a template's fields without
/// creating anything in the scene, e.g. an item template's icon.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class SceneObject;
class Transform;

class Templates {
public:
    /// Fills `root` (already named after the last part of the path) with
    /// components and children.
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    /// The dormant prototype, built on first use; nullptr for an unknown path.
    static const SceneObject* Load(std::string_view path);
    /// Prototypes of every template directly or indirectly under a folder,
    /// ordered by path; "Items" matches "Items/Helmet1" but not "ItemsOld/x".
    static std::vector<const SceneObject*> LoadAll(std::string_view folder);
    static std::vector<std::string> Paths();
    static void ResetClassState();
};

/// Builds a template at a world position under an optional parent; components
/// wake after the whole tree exists. nullptr (and an error line) for an unknown path.
SceneObject* CreateFrom(std::string_view path, Vector3 position = {}, Transform* parent = nullptr);
/// Builds an object tree from a builder, as a template would.
SceneObject& CreateFrom(const Templates::Builder& builder, std::string name, Vector3 position = {},
                        Transform* parent = nullptr);

}  // namespace engine
