/*
 * Walks a canvas's object tree depth first and hands each running graphic to a visitor, together
 * with the clip rectangle in force at that point. ForEachGraphic fills the per-canvas part of the
 * context once. Visit then passes the context down by value, so a mask narrows the clip for its
 * own descendants and its siblings never see the change.
 */
#include "platform/ui/canvas_walk.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

void Visit(engine::SceneObject& object, DrawContext context, const CanvasWalk::Visitor& visit) {
    if (!object.isActiveInTree() || object.IsDestroyed()) return;
    for (const auto& component : object.components()) {
        auto* graphic = engine::ComponentAs<Visual>(component.get());
        if (graphic && graphic->isRunning()) visit(*graphic, context);
    }
    // Read after the object's own graphics were visited, so a mask clips the children but not the
    // object that carries it.
    auto* mask = object.GetComponent<RectMask>();
    if (mask && mask->enabled()) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            engine::Rect own = rt->screenRect();
            context.clipRect = context.clip ? CanvasWalk::Intersect(context.clipRect, own) : own;
            context.clip = true;
            // Nothing of the subtree can show or be hit.
            if (context.clipRect.width <= 0.0f || context.clipRect.height <= 0.0f) return;
        }
    }
    for (engine::SceneObject* child : object.transform().children()) Visit(*child, context, visit);
}

}  // namespace

void CanvasWalk::ForEachGraphic(const Canvas& canvas, const Visitor& visit) {
    DrawContext context;
    context.canvas = &canvas;
    context.scaleFactor = canvas.scaleFactor();
    context.pixelPerfect = canvas.pixelPerfect;
    Visit(canvas.object(), context, visit);
}

engine::Rect CanvasWalk::Intersect(const engine::Rect& a, const engine::Rect& b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width);
    float bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that lie apart give a negative span, cut to zero: x 0 to 10 against 15 to 20
    // gives left 15, right 10, width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace ui
