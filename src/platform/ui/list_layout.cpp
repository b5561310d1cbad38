/*
 * Arranges the live children of a group by writing anchors, size and position into their
 * RectTransforms, then sizes the group itself from them. PreLayoutChildren does all the writing;
 * columnCount and contentLength are const and work everything out again from the current children
 * on each call. All three take their children from the same filter, so measuring and placing agree
 * on what counts. The children are placed before the group's length is measured, because placing
 * changes the anchors that their sizes depend on.
 */
#include "platform/ui/list_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

using engine::Vector2;

// Keeps the order of the transform's children, which becomes the order of the list. A child
// without a RectTransform is passed over and takes no room.
std::vector<RectTransform*> Items(const engine::SceneObject& group) {
    std::vector<RectTransform*> items;
    for (engine::SceneObject* child : group.transform().children()) {
        if (child->IsDestroyed() || !child->isActive()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
    }
    return items;
}

/// Puts an item at (x, y) from the group's top-left corner (y downwards), w × h canvas units.
void Place(RectTransform& item, float x, float y, float w, float h) {
    // With both anchors on one point the parent's span is zero, so sizeDelta is the item's whole
    // size.
    item.anchorMin = {0.0f, 1.0f};
    item.anchorMax = {0.0f, 1.0f};
    item.sizeDelta = {w, h};
    // The position is that of the pivot, with y up. For x 10, y 20, w 100, h 40 and a centred
    // pivot it is (60, -40).
    item.anchoredPosition = {x + w * item.pivot.x, -(y + h * (1.0f - item.pivot.y))};
}

float Sum(const std::vector<float>& values) {
    float total = 0.0f;
    for (float v : values) total += v;
    return total;
}

}  // namespace

int ListLayout::columnCount() const {
    if (kind == Kind::Vertical) return 1;
    if (kind == Kind::Horizontal) return std::max(1, static_cast<int>(Items(object()).size()));
    if (columns > 0) return columns;
    const auto* self = object().GetComponent<RectTransform>();
    float inner = (self ? self->size().x : 0.0f) - padding.left - padding.right;
    float pitch = cellSize.x + spacing.x;
    // Negative spacing can cancel the cell width; this keeps the division below from a zero or
    // negative pitch.
    if (pitch <= 0.0f) return 1;
    // The slack lets a width that holds exactly n cells hold n despite rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / pitch)));
}

float ListLayout::contentLength() const {
    std::vector<RectTransform*> items = Items(object());
    int n = static_cast<int>(items.size());
    float gaps = 0.0f;
    switch (kind) {
        case Kind::Vertical: {
            std::vector<float> heights;
            for (RectTransform* item : items) heights.push_back(item->size().y);
            gaps = n > 1 ? spacing.y * static_cast<float>(n - 1) : 0.0f;
            return padding.top + Sum(heights) + gaps + padding.bottom;
        }
        case Kind::Horizontal: {
            std::vector<float> widths;
            for (RectTransform* item : items) widths.push_back(item->size().x);
            gaps = n > 1 ? spacing.x * static_cast<float>(n - 1) : 0.0f;
            return padding.left + Sum(widths) + gaps + padding.right;
        }
        case Kind::Grid: {
            int cols = columnCount();
            // Rounds up, so 7 items in 3 columns make 3 rows, and no items make 0 rows, leaving
            // just the padding.
            int rows = (n + cols - 1) / cols;
            gaps = rows > 1 ? spacing.y * static_cast<float>(rows - 1) : 0.0f;
            return padding.top + cellSize.y * static_cast<float>(rows) + gaps + padding.bottom;
        }
    }
    return 0.0f;
}

void ListLayout::PreLayoutChildren() {
    auto* self = object().GetComponent<RectTransform>();
    if (!self) return;
    Vector2 size = self->size();
    float innerWidth = std::max(0.0f, size.x - padding.left - padding.right);
    float innerHeight = std::max(0.0f, size.y - padding.top - padding.bottom);
    std::vector<RectTransform*> items = Items(object());

    switch (kind) {
        case Kind::Vertical: {
            float y = padding.top;
            for (RectTransform* item : items) {
                // Read before Place overwrites the anchors and sizeDelta. Passing the height back
                // as a fixed size keeps it the same on later passes.
                Vector2 own = item->size();
                float w = controlChildWidth ? innerWidth : own.x;
                Place(*item, padding.left, y, w, own.y);
                y += own.y + spacing.y;
            }
            break;
        }
        case Kind::Horizontal: {
            float x = padding.left;
            for (RectTransform* item : items) {
                Vector2 own = item->size();
                float h = controlChildHeight ? innerHeight : own.y;
                Place(*item, x, padding.top, own.x, h);
                x += own.x + spacing.x;
            }
            break;
        }
        case Kind::Grid: {
            int cols = columnCount();
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
                int col = static_cast<int>(i) % cols;
                int row = static_cast<int>(i) / cols;
                Place(*items[i], padding.left + static_cast<float>(col) * (cellSize.x + spacing.x),
                      padding.top + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x,
                      cellSize.y);
            }
            break;
        }
    }

    if (!fitContent) return;
    RectTransform* parent = self->parentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2{};
    // By now the items' anchors are points, so their lengths no longer follow the group's size,
    // which is about to change.
    float length = contentLength();
    if (kind == Kind::Horizontal) {
        // Solves RectTransform's size formula for sizeDelta. A strip of length 900 whose anchors
        // span a 600-wide parent gets 300; with anchors together it gets the full 900.
        self->sizeDelta.x = length - (self->anchorMax.x - self->anchorMin.x) * parentSize.x;
    } else {
        self->sizeDelta.y = length - (self->anchorMax.y - self->anchorMin.y) * parentSize.y;
    }
}

}  // namespace ui
