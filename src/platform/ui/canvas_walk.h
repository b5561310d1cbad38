#pragma once
/// The walk over a canvas in draw order, shared by drawing and pointer
/// raycasts so that what the player sees is exactly what the pointer can hit:
/// tree order (parents before children, earlier siblings first), active
/// objects and enabled graphics only, masks clipping their subtrees.

#include <functional>

#include "platform/engine/math.h"
#include "platform/ui/visual.h"

namespace ui {

class Canvas;

class CanvasWalk {
public:
    using Visitor = std::function<void(Visual& graphic, const DrawContext& context)>;

    /// Calls visit for each drawable graphic of the canvas, in draw order.
    static void ForEachGraphic(const Canvas& canvas, const Visitor& visit);

    /// The overlap of two screen rectangles (zero size when they do not meet).
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
};

}  // namespace ui
