#pragma once
/// `ListLayout`: places the object's active children in rows: a vertical
/// list (the bag, the quests), a horizontal strip, or a grid of equal cells
/// (item grids), filled from the top-left corner. Inactive children take no
/// room, so hiding a row closes the gap.
///
/// The group takes over its children's anchors (top-left), position and the
/// sizes it controls. With `fitContent` its own height (width for a
/// horizontal strip) follows what it holds, which is what a scroll view's
/// content needs to scroll exactly as far as the rows go.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/canvas_layout.h"

namespace ui {

class ListLayout : public engine::Component, public LayoutHook {
public:
    enum class Kind {
        Vertical,    ///< one column, top to bottom
        Horizontal,  ///< one row, left to right
        Grid,        ///< cells of cellSize, left to right, then down
    };
    /// Room kept free inside the group's edges, canvas units.
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Kind kind = Kind::Vertical;
    Padding padding;
    engine::Vector2 spacing;                   ///< canvas units between columns (x) and rows (y)
    engine::Vector2 cellSize{100.0f, 100.0f};  ///< grid cells, canvas units
    int columns = 0;                           ///< grid columns; 0 fits as many as the width takes
    bool controlChildWidth = true;             ///< vertical list: rows span the inner width
    bool controlChildHeight = true;            ///< horizontal strip: items span the inner height
    bool fitContent = true;                    ///< the group's length follows its children

    /// Grid columns for the current width (1 for a vertical list).
    int columnCount() const;
    /// The length the children need along the flow (canvas units, padding included).
    float contentLength() const;

    void PreLayoutChildren() override;
};

}  // namespace ui
