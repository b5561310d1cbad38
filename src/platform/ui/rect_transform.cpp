/*
 * Works out a UI object's rectangle from its anchors, pivot and sizeDelta, and converts it to and
 * from screen pixels. Sizes are computed on demand by walking up the parents, so they follow field
 * changes at once, while corners and point tests also use the Transform, which moves only at a
 * layout. The setters therefore write the fields and then call Apply, which lays out the subtree.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layout.h"

namespace ui {

using engine::Rect;
using engine::Vector2;

RectTransform& RectTransform::Of(engine::SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    // Canvas objects sit in canvas units: their colliders (the joystick's) must
    // never meet the dungeon's, which may lie at the same numbers.
    object.layer = engine::Layers::UI;
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnCreate() {
    object().layer = engine::Layers::UI;
    // The lookup returns one component per object, so a duplicate finds the other one here. It is
    // only reported, not removed.
    if (GetComponent<RectTransform>() != this) {
        engine::Log::Error(
            "'{}' has two rect transforms; the second is ignored (build with RectTransform::Of)",
            object().name);
    }
}

RectTransform* RectTransform::parentRect() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->object().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors span nothing and sizeDelta alone is the size. With
    // one, anchors 0 to 1 in a 400-wide parent and a sizeDelta of -20 give 380.
    Vector2 parentSize = parent ? parent->size() : Vector2{};
    Vector2 s{(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
              (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    return {std::max(0.0f, s.x), std::max(0.0f, s.y)};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The lower-left corner lies at minus the pivot's share: a centred 100 × 40 box starts at
    // (-50, -20).
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner and leaves the upper-right one in place. With a centred pivot,
    // width 100 and position 0, setting x from -50 to -30 gives a shift of 20, width 80 and
    // position 10, so the right edge stays at 50.
    Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Vector2{shift.x * (1.0f - pivot.x), shift.y * (1.0f - pivot.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // The mirror case: the size grows by the shift and the pivot moves by its own share, which
    // keeps offsetMin unchanged.
    Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Vector2{shift.x * pivot.x, shift.y * pivot.y};
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Apply();
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Places the pivot so that the offsets equal the margins. Left 10 and right 30 with a centred
    // pivot give sizeDelta -40 and position -10, hence offsets of 10 and -30.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
    Apply();
}

void RectTransform::Apply() {
    CanvasLayout::LayoutSubtree(object());
}

Canvas* RectTransform::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

std::array<Vector2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const engine::Transform::WorldValues world = transform().worldValues();  // one walk for the four corners
    auto at = [&](float x, float y) { return engine::Transform::TransformPoint(world, {x, y, 0.0f}).xy(); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    if (!c) return {};
    auto corners = worldCorners();
    // Screen y runs down and canvas y up, so the extremes are taken after conversion; the
    // lower-left corner need not hold both minimums.
    Vector2 lo = c->CanvasToScreenPoint(corners[0]);
    Vector2 hi = lo;
    for (const Vector2& corner : corners) {
        Vector2 p = c->CanvasToScreenPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    const Canvas* c = canvas();
    // Without a canvas the point is taken as already being in canvas units.
    Vector2 canvasPoint = c ? c->ScreenToCanvasPoint(screen) : screen;
    return transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, transform().position().z}).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Rect r = rect();
    // The size check makes an empty rectangle contain nothing, not even a point exactly on its
    // pivot.
    return r.width > 0.0f && r.height > 0.0f && r.Contains(ScreenToLocalPoint(screen));
}

}  // namespace ui
