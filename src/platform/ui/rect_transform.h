#pragma once
/// `RectTransform`: where a UI object sits inside its parent's rectangle.
///
/// Canvas units throughout: the canvas is 1920×1080 units at its reference
/// resolution, x to the right, y up, origin at the canvas's lower-left corner.
///
/// The rectangle follows the parent: the anchors pick a point or a span of
/// the parent's rectangle (0..1 on each axis), `sizeDelta` is what the object
/// adds to that span, `pivot` is the point of the object that
/// `anchoredPosition` places relative to the anchors. Anchors together and
/// sizeDelta (100, 100) make a fixed-size box; anchors apart stretch it with
/// the parent, and `offsetMin`/`offsetMax` then read as margins.
///
/// The layout writes the object's `Transform::localPosition` (x and y), so
/// `transform().position()` of a UI object is its pivot point in canvas units.
/// Colliders on UI objects (the joystick's sectors) therefore live in canvas
/// units. Fields written directly reach the Transform at the canvas's next
/// layout (start of the UI's frame work, after LateTick and before drawing);
/// the `Set...` helpers and `Apply()` move the Transform at once.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class SceneObject;
}

namespace ui {

class Canvas;

class RectTransform : public engine::Component {
public:
    engine::Vector2 anchorMin{0.5f, 0.5f};      ///< fraction of the parent's rect, lower-left anchor
    engine::Vector2 anchorMax{0.5f, 0.5f};      ///< fraction of the parent's rect, upper-right anchor
    engine::Vector2 pivot{0.5f, 0.5f};          ///< fraction of the own rect that is placed
    engine::Vector2 anchoredPosition;           ///< canvas units, pivot relative to the anchors
    engine::Vector2 sizeDelta{100.0f, 100.0f};  ///< canvas units added to the anchors' span

    /// The object's rect transform, added when it has none. Scene builders use
    /// this so a widget and its layout never end up with two.
    static RectTransform& Of(engine::SceneObject& object);

    void OnCreate() override;

    /// Size in canvas units (the anchors' span of the parent plus sizeDelta), never negative.
    engine::Vector2 size() const;
    /// The rectangle in the object's own space, relative to the pivot (canvas units).
    engine::Rect rect() const;

    /// Lower-left corner relative to the anchors' lower-left point (canvas units).
    engine::Vector2 offsetMin() const;
    /// Upper-right corner relative to the anchors' upper-right point (canvas units).
    engine::Vector2 offsetMax() const;
    void SetOffsetMin(engine::Vector2 value);
    void SetOffsetMax(engine::Vector2 value);

    /// Field writes that also move the Transform at once.
    void SetAnchoredPosition(engine::Vector2 value);
    void SetSizeDelta(engine::Vector2 value);
    void SetAnchors(engine::Vector2 min, engine::Vector2 max);
    void SetPivot(engine::Vector2 value);
    /// Stretches over the whole parent rectangle with the given margins (canvas units).
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    /// Lays out this object and its children now (Transform positions included).
    void Apply();

    /// The nearest canvas up the tree, or nullptr.
    Canvas* canvas() const;
    /// Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
    std::array<engine::Vector2, 4> worldCorners() const;
    /// The screen rectangle that holds the corners, in pixels (x, y top-left).
    engine::Rect screenRect() const;
    /// A screen point (pixels) in this object's own space (canvas units from the pivot).
    engine::Vector2 ScreenToLocalPoint(engine::Vector2 screen) const;
    /// Whether a screen point (pixels) falls inside the rectangle.
    bool ContainsScreenPoint(engine::Vector2 screen) const;

    /// The parent's rect transform, or nullptr when the parent has none.
    RectTransform* parentRect() const;
};

}  // namespace ui
