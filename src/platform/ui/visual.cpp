/*
 * Links a graphic to its rectangle, its canvas and its place on screen. BoxOnScreen takes a local
 * rectangle out to pixels for drawing, while HitTest brings a canvas point back into local space.
 */
#include "platform/ui/visual.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void Visual::OnCreate() {
    RectTransform::Of(object());
}

RectTransform& Visual::rectTransform() const {
    return RectTransform::Of(object());
}

Canvas* Visual::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

bool Visual::HitTest(engine::Vector2 canvasPoint) const {
    const engine::Transform& t = transform();
    engine::Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // The point borrows the graphic's own z. In local space the rectangle is upright again, so a
    // plain containment test also covers turned and scaled graphics.
    engine::Vector2 local = t.InverseTransformPoint({canvasPoint.x, canvasPoint.y, t.position().z}).xy();
    return r.Contains(local);
}

ScreenBox Visual::BoxOnScreen(const engine::Rect& local, const DrawContext& context) const {
    // One walk up the parents for the scale, the centre and the turn.
    const engine::Transform::WorldValues world = transform().worldValues();
    engine::Vector3 scale = world.scale;
    // The centre is transformed rather than a corner, because turning or mirroring the box about
    // it leaves it in place.
    engine::Vector2 centerWorld =
        engine::Transform::TransformPoint(world,
                                          {local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0.0f})
            .xy();
    ScreenBox box;
    box.center = context.canvas ? context.canvas->CanvasToScreenPoint(centerWorld) : centerWorld;
    // The sign of the scale goes into the flips instead: a width of 100 at scale -0.5 and 2 pixels
    // per unit gives 100 pixels with flipX set.
    box.size = {std::fabs(local.width * scale.x) * context.scaleFactor,
                std::fabs(local.height * scale.y) * context.scaleFactor};
    box.rotation = -world.rotation;  // counter-clockwise in canvas space reads clockwise-negative on screen
    box.flipX = scale.x < 0.0f;
    box.flipY = scale.y < 0.0f;
    return box;
}

}  // namespace ui
