#include "combat/canvas_point.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace combat {

namespace {

/// The anchored position that puts the pivot of `rect` on the canvas point under `world`.
engine::Vector2 AnchoredPositionOver(ui::RectTransform& rect, engine::Vector3 world) {
    if (rect.anchorMax != rect.anchorMin) rect.anchorMax = rect.anchorMin;
    const ui::Canvas* canvas = rect.canvas();
    const engine::Vector2 point = canvas ? canvas->WorldToCanvasPoint(world) : world.xy();
    // The anchor point of the parent's rectangle, in canvas units.
    engine::Vector2 anchor;
    if (const ui::RectTransform* parent = rect.parentRect()) {
        const auto corners = parent->worldCorners();
        const engine::Vector2 lowerLeft = corners[0], upperRight = corners[2];
        anchor = {lowerLeft.x + (upperRight.x - lowerLeft.x) * rect.anchorMin.x,
                  lowerLeft.y + (upperRight.y - lowerLeft.y) * rect.anchorMin.y};
    }
    return point - anchor;
}

}  // namespace

void PlaceOnWorldPoint(ui::RectTransform& rect, engine::Vector3 world) {
    rect.SetAnchoredPosition(AnchoredPositionOver(rect, world));
}

void FollowWorldPoint(ui::RectTransform& rect, engine::Vector3 world) {
    rect.anchoredPosition = AnchoredPositionOver(rect, world);
}

}  // namespace combat
