#include "platform/ui/canvas_layout.h"

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

using engine::SceneObject;
using engine::Vector2;

template <class Call>
void RunHooks(SceneObject& object, Call call) {
    // Index loop: a hook may add a component (a scroll view adds its mask).
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        engine::Component* component = components[i].get();
        // The kind first: it is a remembered answer, and most components are no hook.
        auto* hook = engine::ComponentAs<LayoutHook>(component);
        if (hook && component->isRunning()) call(*hook);
    }
}

/// Where the pivot of `rt` sits in its parent's space, given the parent's size and pivot.
Vector2 LocalPivotPosition(const RectTransform& rt, Vector2 parentSize, Vector2 parentPivot) {
    Vector2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    Vector2 lo{parentMin.x + rt.anchorMin.x * parentSize.x, parentMin.y + rt.anchorMin.y * parentSize.y};
    Vector2 hi{parentMin.x + rt.anchorMax.x * parentSize.x, parentMin.y + rt.anchorMax.y * parentSize.y};
    Vector2 reference{lo.x + (hi.x - lo.x) * rt.pivot.x, lo.y + (hi.y - lo.y) * rt.pivot.y};
    return reference + rt.anchoredPosition;
}

Vector2 SizeIn(const RectTransform& rt, Vector2 parentSize) {
    Vector2 s{(rt.anchorMax.x - rt.anchorMin.x) * parentSize.x + rt.sizeDelta.x,
              (rt.anchorMax.y - rt.anchorMin.y) * parentSize.y + rt.sizeDelta.y};
    return {s.x < 0.0f ? 0.0f : s.x, s.y < 0.0f ? 0.0f : s.y};
}

/// What one look through an object's components finds: its rect and whether
/// any of them is a layout hook (most widgets have none).
struct NodeParts {
    RectTransform* rect = nullptr;
    bool hooks = false;
};

NodeParts PartsOf(const SceneObject& object) {
    NodeParts parts;
    for (const auto& component : object.components()) {
        if (!parts.hooks && engine::ComponentAs<LayoutHook>(component.get())) parts.hooks = true;
        if (!parts.rect && !component->IsDestroyed())
            parts.rect = engine::ComponentAs<RectTransform>(component.get());
    }
    return parts;
}

void LayoutNode(SceneObject& object, Vector2 parentSize, Vector2 parentPivot, bool placeSelf) {
    Vector2 ownSize;
    Vector2 ownPivot;
    const NodeParts parts = PartsOf(object);
    // A hook may add components (a scroll view adds its mask), children's hooks too.
    const std::size_t componentsSeen = object.components().size();
    RectTransform* rt = parts.rect;
    if (rt) {
        if (placeSelf) {
            Vector2 at = LocalPivotPosition(*rt, parentSize, parentPivot);
            object.transform().localPosition.x = at.x;
            object.transform().localPosition.y = at.y;
        }
        if (parts.hooks) RunHooks(object, [](LayoutHook& hook) { hook.PreLayoutChildren(); });
        // After the hooks: a list that fits its rows has just changed its own size.
        ownSize = placeSelf ? SizeIn(*rt, parentSize) : rt->size();
        ownPivot = rt->pivot;
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject* child = children[i];
        // A hidden subtree (a closed panel) is laid out when it shows: layout
        // runs every frame after the frame's calls, before anything is drawn.
        if (child->IsDestroyed() || !child->isActive()) continue;
        LayoutNode(*child, ownSize, ownPivot, true);
    }
    if (rt && (parts.hooks || object.components().size() != componentsSeen))
        RunHooks(object, [](LayoutHook& hook) { hook.PostLayoutChildren(); });
}

/// Sizes the canvas's root rect from the screen and puts its lower-left corner at the origin.
void PlaceCanvasRoot(Canvas& canvas) {
    RectTransform& root = canvas.rectTransform();
    Vector2 s = canvas.size();
    root.anchorMin = {0.0f, 0.0f};
    root.anchorMax = {0.0f, 0.0f};
    root.anchoredPosition = {0.0f, 0.0f};
    root.sizeDelta = s;
    // The canvas decides its own placement: its lower-left corner is the origin
    // of canvas space, one world unit per canvas unit.
    engine::Transform& t = root.transform();
    t.localScale = {1.0f, 1.0f, 1.0f};
    t.localRotation = 0.0f;
    t.SetPosition({s.x * root.pivot.x, s.y * root.pivot.y, t.position().z});
}

/// Places the object's own Transform in its parent's current rect (nothing below it).
void PlaceSelf(SceneObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->isNested()) {
        PlaceCanvasRoot(*canvas);
        return;
    }
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return;
    RectTransform* parent = rt->parentRect();
    Vector2 at = parent ? LocalPivotPosition(*rt, parent->size(), parent->pivot) : rt->anchoredPosition;
    object.transform().localPosition.x = at.x;
    object.transform().localPosition.y = at.y;
}

}  // namespace

void CanvasLayout::LayoutCanvas(Canvas& canvas) {
    PlaceCanvasRoot(canvas);
    LayoutNode(canvas.object(), {}, {}, false);
}

void CanvasLayout::LayoutSubtree(SceneObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->isNested()) {
        LayoutCanvas(*canvas);
        return;
    }
    // The ancestors first, top down, so the subtree lands where it belongs even
    // when nothing has been laid out since they were made or moved.
    std::vector<SceneObject*> ancestors;
    for (engine::Transform* t = object.transform().parent(); t; t = t->parent())
        ancestors.push_back(&t->object());
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) PlaceSelf(**it);
    Vector2 parentSize;
    Vector2 parentPivot;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        if (RectTransform* parent = rt->parentRect()) {
            parentSize = parent->size();
            parentPivot = parent->pivot;
        }
    }
    LayoutNode(object, parentSize, parentPivot, true);
}

}  // namespace ui
