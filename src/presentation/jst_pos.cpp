/*
 * Trigger events on the knob raise and lower one flag per sector by the other collider's tag, and
 * `Tick` mirrors the diagonal flags onto the highlights. The second component keeps the joystick's
 * visibility opposite to the map view's flag.
 */
#include "presentation/jst_pos.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "presentation/camera_follow_2d.h"

void JstPos::OnFirstFrame() {
    instance = this;
}

// Raising and lowering a flag share this one tag table. Tags must match exactly, case included; a
// null result makes the trigger handlers ignore the collider.
bool* JstPos::Flag(std::string_view tag) {
    if (tag == "Up") return &directionUp;
    if (tag == "Left") return &directionLeft;
    if (tag == "Right") return &directionRight;
    if (tag == "Down") return &directionDown;
    if (tag == "UpLeft") return &directionUpLeft;
    if (tag == "DownLeft") return &directionDownLeft;
    if (tag == "DownRight") return &directionDownRight;
    if (tag == "UpRight") return &directionUpRight;
    return nullptr;
}

void JstPos::OnTriggerEnter(engine::Collider& other) {
    OnTriggerStay(other);
}

void JstPos::OnTriggerStay(engine::Collider& other) {
    // Set again on each report, so a flag cleared by deactivation returns once an overlap is
    // reported anew.
    if (bool* flag = Flag(other.object().tag)) *flag = true;
}

void JstPos::OnTriggerExit(engine::Collider& other) {
    if (bool* flag = Flag(other.object().tag)) *flag = false;
}

void JstPos::OnDeactivate() {
    // A deactivated knob hears no exits; without this the hero would walk on
    // by itself while the map view hides the joystick.
    directionLeft = directionRight = directionUp = directionDown = false;
    directionUpLeft = directionDownLeft = directionDownRight = directionUpRight = false;
}

bool JstPos::AnyDirection() const {
    return directionLeft || directionRight || directionUp || directionDown || directionUpLeft ||
           directionDownLeft || directionDownRight || directionUpRight;
}

void JstPos::Tick() {
    // The order must match `Highlight`, since the index picks the object in `backDirection`.
    const std::array<bool, 4> shown{directionDownLeft, directionDownRight, directionUpLeft, directionUpRight};
    for (std::size_t i = 0; i < backDirection.size(); ++i) {
        if (auto* highlight = backDirection[i].Get(); highlight && highlight->isActive() != shown[i]) {
            highlight->SetActive(shown[i]);
        }
    }
}

void JoystickActive::Tick() {
    auto* stick = Joystick.Get();
    // Equal values mean the stick is in the wrong state: shown with the map on, or hidden with it
    // off. This component belongs on another object, or hiding the stick would stop the tick that
    // brings it back.
    if (stick && stick->isActive() == CameraFollow2D::isLargeSize)
        stick->SetActive(!CameraFollow2D::isLargeSize);
}
