/*
 * Moves a content rectangle inside a view rectangle by drag, wheel, glide or a set position. The
 * first three go through Move and the last through SetAxis; both shift the content's
 * anchoredPosition, let Clamp pull it back in bounds, and report the position if it changed.
 * OnDrag estimates m_velocity, and LateTick spends it once m_dragging is off. The normalized
 * position is worked out from the corners of both rectangles rather than stored, so it depends on
 * the current layout.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

using engine::Vector2;

constexpr float kFitSlack = 0.01f;  // canvas units: content this close to the view's size fits
constexpr float kStopSpeed = 1.0f;  // canvas units per second: a glide slower than this stops
constexpr float kVelocitySmoothing =
    10.0f;  // per second: how fast the drag speed estimate follows the finger

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return object().GetComponent<RectTransform>();
}

ScrollView::Box ScrollView::ViewBox() const {
    Box box;
    if (RectTransform* view = View()) {
        auto corners = view->worldCorners();
        // Starting from a real corner rather than from zero keeps the origin out of the box when
        // the view lies away from it.
        box.min = corners[0];
        box.max = corners[0];
        for (const Vector2& c : corners) {
            box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
            box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
        }
    }
    return box;
}

ScrollView::Box ScrollView::ContentBox() const {
    Box box;
    if (RectTransform* c = content.Get()) {
        auto corners = c->worldCorners();
        box.min = corners[0];
        box.max = corners[0];
        for (const Vector2& corner : corners) {
            box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
            box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
        }
    }
    return box;
}

float ScrollView::AxisPosition(int axis) const {
    if (!content) return axis == 1 ? 1.0f : 0.0f;
    Box view = ViewBox(), box = ContentBox();
    float room = Axis(box.size(), axis) - Axis(view.size(), axis);
    if (room <= kFitSlack) return axis == 1 ? 1.0f : 0.0f;  // fits: resting at the top (left)
    // The share of the hidden length that lies below (left of) the view. A view from 0 to 100 over
    // content from -200 to 100 has room 200 and reads (0 + 200) / 200 = 1, the top.
    return engine::math::Clamp01((Axis(view.min, axis) - Axis(box.min, axis)) / room);
}

Vector2 ScrollView::normalizedPosition() const {
    return {AxisPosition(0), AxisPosition(1)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    // Kept even though SetAxis acts at once: PostLayoutChildren applies it again when the content
    // may have a new size. Without content it goes on waiting.
    m_pendingPosition[0] = engine::math::Clamp01(value);
    SetAxis(0, value);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    m_pendingPosition[1] = engine::math::Clamp01(value);
    SetAxis(1, value);
}

void ScrollView::SetAxis(int axis, float value) {
    if (!content) return;
    StopMovement();
    Vector2 before = normalizedPosition();
    Box view = ViewBox(), box = ContentBox();
    float room = Axis(box.size(), axis) - Axis(view.size(), axis);
    if (room > kFitSlack) {
        Vector2 delta;
        // AxisPosition solved for the content's edge. With a view from 0 to 100 and content from
        // -200 to 100, value 0 gives 0 - 0 + 200, which lifts the content's bottom edge to the
        // view's.
        Axis(delta, axis) = Axis(view.min, axis) - engine::math::Clamp01(value) * room - Axis(box.min, axis);
        Shift(delta);
    }
    Clamp();
    Vector2 after = normalizedPosition();
    if (after != before) onValueChanged.CallLater(after);
}

void ScrollView::Shift(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c || (delta.x == 0.0f && delta.y == 0.0f)) return;
    engine::Transform* parent = c->transform().parent();
    engine::Vector3 scale = parent ? parent->worldScale() : engine::Vector3::one();
    // The delta is in world units but anchoredPosition is in the parent's, so 30 under a parent of
    // scale 2 becomes 15. A parent scaled to zero gives no movement instead of a division by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    c->anchoredPosition += Vector2{divide(delta.x, scale.x), divide(delta.y, scale.y)};
    c->Apply();
}

Vector2 ScrollView::Clamp() {
    Vector2 pushed;
    if (!content) return pushed;
    Box view = ViewBox(), box = ContentBox();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float viewMin = Axis(view.min, axis), viewMax = Axis(view.max, axis);
        float boxMin = Axis(box.min, axis), boxMax = Axis(box.max, axis);
        float d = 0.0f;
        // Content that fits has one resting place, so it is pulled back from either side. Larger
        // content can leave a gap at one end only: with a view from 0 to 100, content from -220 to
        // 80 is moved up by 20.
        if (boxMax - boxMin <= viewMax - viewMin + kFitSlack) {
            d = axis == 1 ? viewMax - boxMax : viewMin - boxMin;  // rest against the top or the left
        } else if (boxMax < viewMax) {
            d = viewMax - boxMax;
        } else if (boxMin > viewMin) {
            d = viewMin - boxMin;
        }
        if (std::fabs(d) > 1e-4f) {
            Axis(delta, axis) = d;
            // A flag for the axis, not a distance. The threshold above keeps rounding noise from
            // counting as a push.
            Axis(pushed, axis) = 1.0f;
        }
    }
    Shift(delta);
    return pushed;
}

void ScrollView::Move(Vector2 delta) {
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    if (!content || (delta.x == 0.0f && delta.y == 0.0f)) return;
    Vector2 before = normalizedPosition();
    Shift(delta);
    Vector2 pushed = Clamp();
    // Reaching an edge ends the glide on that axis; the other axis goes on.
    if (pushed.x != 0.0f) m_velocity.x = 0.0f;
    if (pushed.y != 0.0f) m_velocity.y = 0.0f;
    Vector2 after = normalizedPosition();
    if (after != before) onValueChanged.CallLater(after);
}

void ScrollView::OnDeactivate() {
    m_dragging = false;
    StopMovement();
}

void ScrollView::LateTick() {
    float dt = engine::Time::realStep();
    if (dt <= 0.0f) return;
    if (m_dragging) {
        // A finger held still is not a flick: the speed estimate falls off between moves.
        if (m_lastDragFrame != engine::Time::frame()) {
            m_velocity = Vector2::Lerp(m_velocity, Vector2{}, std::min(1.0f, dt * kVelocitySmoothing));
        }
        return;
    }
    if (!inertia || m_velocity.sqrMagnitude() < kStopSpeed * kStopSpeed) {
        m_velocity = {};
        return;
    }
    Move(m_velocity * dt);
    // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, two steps of
    // half a second keep about 0.367 each, together 0.135.
    m_velocity *= std::pow(engine::math::Clamp01(decelerationRate), dt);
}

void ScrollView::PreLayoutChildren() {
    if (!clipContent) return;
    RectTransform* view = View();
    if (view && !view->object().GetComponent<RectMask>()) view->object().AddComponent<RectMask>();
}

void ScrollView::PostLayoutChildren() {
    if (!content) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (!m_pendingPosition[axis]) continue;
        float value = *m_pendingPosition[axis];
        // Cleared before it is applied, so each set position is repeated after one layout and
        // later layouts leave the user's scrolling alone.
        m_pendingPosition[axis].reset();
        SetAxis(axis, value);
    }
    Clamp();
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& data) {
    (void)data;
    StopMovement();  // a finger on a gliding list stops it
}

void ScrollView::OnBeginDrag(PointerEvent& data) {
    (void)data;
    m_dragging = true;
}

void ScrollView::OnDrag(PointerEvent& data) {
    const Canvas* canvas = object().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Pointer movement is divided by the canvas scale, so 10 at scale 2 moves the content by 5.
    // The y sign is flipped because the pointer's y runs opposite to the canvas's.
    Vector2 delta{horizontal ? data.delta.x / scale : 0.0f, vertical ? -data.delta.y / scale : 0.0f};
    Move(delta);
    m_lastDragFrame = engine::Time::frame();
    float dt = engine::Time::realStep();
    if (dt > 0.0f)
        m_velocity = Vector2::Lerp(m_velocity, delta / dt, std::min(1.0f, dt * kVelocitySmoothing));
}

void ScrollView::OnEndDrag(PointerEvent& data) {
    (void)data;
    // m_velocity is left as it is: LateTick turns it into the glide.
    m_dragging = false;
}

void ScrollView::OnScroll(PointerEvent& data) {
    StopMovement();
    float step = data.scrollDelta * scrollSensitivity;
    // The wheel turns a one-way view along its own axis.
    Vector2 delta = vertical ? Vector2{0.0f, -step} : Vector2{-step, 0.0f};
    Move(delta);
}

}  // namespace ui
