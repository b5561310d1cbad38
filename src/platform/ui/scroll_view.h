#pragma once
/// `ScrollView`: a scroll view. Its `content` (usually a list laid out by a
/// ListLayout that fits its rows) moves inside the `viewport`, dragged by the
/// pointer, turned by the wheel, and gliding on after a flick.
///
/// The content never leaves the viewport: it stays between its top edge
/// against the viewport's top and its bottom edge against the viewport's
/// bottom. Content shorter than the viewport rests against the top (against
/// the left edge horizontally).
///
/// `normalizedPosition` reads 0 at the bottom and 1 at the top vertically,
/// 0 at the left and 1 at the right horizontally. The content's offset is what
/// the view keeps: when rows are added the rows in view stay put. A position
/// set before the content has been laid out (rows just added) is applied
/// again after the next layout, so "scroll to the top" after filling a list
/// does what it says.
///
/// The viewport clips the content (a RectMask is added to it when it has none).

#include <cstdint>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/action.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/pointer_event.h"

namespace ui {

class RectTransform;

class ScrollView : public engine::Component, public LayoutHook, public DragHandler, public ScrollHandler {
public:
    engine::Ref<RectTransform> content;      ///< what scrolls
    engine::Ref<RectTransform> viewport;     ///< the window onto it; the scroll view itself when unset
    bool horizontal = false;                 ///< scrolls left and right
    bool vertical = true;                    ///< scrolls up and down
    bool inertia = true;                     ///< glides on after a flick
    float decelerationRate = 0.135f;         ///< share of the glide speed left after one second
    float scrollSensitivity = 50.0f;         ///< canvas units per wheel notch
    bool clipContent = true;                 ///< mask the viewport
    Action<engine::Vector2> onValueChanged;  ///< the normalized position after a move

    engine::Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(engine::Vector2 value);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    /// Canvas units per second of the glide.
    engine::Vector2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }

    void OnDeactivate() override;
    /// The glide after a flick (unscaled time, so a paused game's menus still glide).
    void LateTick() override;
    void PreLayoutChildren() override;
    void PostLayoutChildren() override;
    void OnInitializePotentialDrag(PointerEvent& data) override;
    void OnBeginDrag(PointerEvent& data) override;
    void OnDrag(PointerEvent& data) override;
    void OnEndDrag(PointerEvent& data) override;
    void OnScroll(PointerEvent& data) override;

private:
    struct Box {
        engine::Vector2 min, max;  // canvas units
        engine::Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    Box ViewBox() const;
    Box ContentBox() const;
    /// Moves the content by canvas units (enabled axes only), keeps it in bounds, reports.
    void Move(engine::Vector2 delta);
    /// Keeps the content in bounds; the axes on which it had to be pushed back.
    engine::Vector2 Clamp();
    void Shift(engine::Vector2 delta);
    void SetAxis(int axis, float value);
    float AxisPosition(int axis) const;

    engine::Vector2 m_velocity;
    bool m_dragging = false;
    std::int64_t m_lastDragFrame = -1;          // the frame of the last drag move
    std::optional<float> m_pendingPosition[2];  // x, y positions waiting for the next layout
};

}  // namespace ui
