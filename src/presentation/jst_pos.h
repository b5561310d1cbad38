#pragma once
/// The on-screen joystick as the battle reads it: eight sector triggers lie
/// around the joystick's base, tagged "Up", "Left", "Right", "Down",
/// "UpLeft", "DownLeft", "DownRight" and "UpRight", and a small trigger rides
/// on the knob. `JstPos` on the knob keeps one flag per sector the knob
/// overlaps; where two sectors overlap both flags are set, so the walk
/// between a side and a diagonal blends the two. The battle controller turns
/// the flags into facing and movement.
///
/// `JoystickActive` hides the joystick while the map view is on.

#include <array>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class JstPos : public engine::Component {
public:
    /// Diagonal highlights, by index in `backDirection`.
    enum Highlight { kDownLeft = 0, kDownRight = 1, kUpLeft = 2, kUpRight = 3 };

    static inline engine::Ref<JstPos> instance;  ///< the scene's knob, set when the scene starts

    bool directionLeft = false;       ///< the knob is in the "Left" sector
    bool directionRight = false;      ///< the knob is in the "Right" sector
    bool directionUp = false;         ///< the knob is in the "Up" sector
    bool directionDown = false;       ///< the knob is in the "Down" sector
    bool directionUpLeft = false;     ///< the knob is in the "UpLeft" sector
    bool directionDownLeft = false;   ///< the knob is in the "DownLeft" sector
    bool directionDownRight = false;  ///< the knob is in the "DownRight" sector
    bool directionUpRight = false;    ///< the knob is in the "UpRight" sector

    /// Glows over the base: 0 down-left, 1 down-right, 2 up-left, 3 up-right.
    std::array<engine::Ref<engine::SceneObject>, 4> backDirection;

    void OnFirstFrame() override;
    /// The diagonal highlights show exactly the diagonal flags that are set.
    void Tick() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// A hidden knob overlaps nothing: its flags go down with it.
    void OnDeactivate() override;

    /// Whether any flag is set.
    bool AnyDirection() const;

    static void ResetClassState() { instance = nullptr; }

private:
    /// The flag of a sector tag, or nullptr for any other tag.
    bool* Flag(std::string_view tag);
};

class JoystickActive : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Joystick;  ///< the on-screen joystick's object

    /// The joystick shows exactly while the map view is off.
    void Tick() override;
};
