#pragma once
/// `Joystick`: the on-screen stick the hero walks with. It sits on the base
/// image; its `knob` is a child object anchored at the base's centre.
///
/// A press on the base (or the knob) grabs the stick: the knob follows the
/// pointer, held within `radius` of the centre, until the pointer comes up,
/// when it springs straight back to the centre. While no finger holds it, the
/// gamepad's left stick places the knob as far out as the stick is; with the
/// stick at rest the move actions (WASD, the arrows, the d-pad, as bound) push
/// it to the rim in their direction, diagonals included; opposites cancel out.
///
/// The knob's Transform moves at once, and the stick refreshes itself in
/// PhysicsTick as well as Tick, so a trigger collider riding on the knob is
/// where the player put it for the very next physics step. Knob positions are
/// canvas units, like every UI Transform.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_event.h"

namespace ui {

class RectTransform;

class Joystick : public engine::Component,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler {
public:
    engine::Ref<RectTransform> knob;  ///< the moving part, a child of the base
    float radius = 0.0f;              ///< canvas units the knob may travel; 0: half the base's smaller side
    bool keyboard = true;             ///< the keys and the pad drive the knob when no finger does

    /// Unit vector from the centre towards the knob; zero at rest.
    engine::Vector2 direction() const;
    /// How far the knob is out, 0 at the centre to 1 at the rim.
    float magnitude() const;
    /// The knob's offset over the radius: direction() × magnitude(), each axis -1..1.
    engine::Vector2 value() const;
    /// The knob's offset from the centre, canvas units.
    engine::Vector2 offset() const { return m_offset; }
    /// A finger (or the mouse) holds the stick.
    bool isHeld() const { return m_held; }
    /// The travel in use: radius, or half the base's smaller side when radius is 0.
    float effectiveRadius() const;

    void OnFirstFrame() override;
    void PhysicsTick() override;
    void Tick() override;
    void OnDeactivate() override;
    void OnPointerDown(PointerEvent& data) override;
    void OnInitializePotentialDrag(PointerEvent& data) override;
    void OnDrag(PointerEvent& data) override;
    void OnPointerUp(PointerEvent& data) override;

private:
    void Refresh();
    void FollowPointer(engine::Vector2 screen);
    engine::Vector2 KeyDirection() const;
    void PlaceKnob(engine::Vector2 offset);

    engine::Vector2 m_offset;  // canvas units from the centre
    bool m_held = false;
};

}  // namespace ui
