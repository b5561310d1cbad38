#include "presentation/jst_pos.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider_2d.h"
#include "presentation/camera_follow_2d.h"

void JstPos::Start() {
    instance = this;
}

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

void JstPos::OnTriggerEnter2D(engine::Collider2D& other) {
    OnTriggerStay2D(other);
}

void JstPos::OnTriggerStay2D(engine::Collider2D& other) {
    if (bool* flag = Flag(other.gameObject().tag)) *flag = true;
}

void JstPos::OnTriggerExit2D(engine::Collider2D& other) {
    if (bool* flag = Flag(other.gameObject().tag)) *flag = false;
}

void JstPos::OnDisable() {
    // A deactivated knob hears no exits; without this the hero would walk on
    // by itself while the map view hides the joystick.
    directionLeft = directionRight = directionUp = directionDown = false;
    directionUpLeft = directionDownLeft = directionDownRight = directionUpRight = false;
}

bool JstPos::AnyDirection() const {
    return directionLeft || directionRight || directionUp || directionDown || directionUpLeft ||
           directionDownLeft || directionDownRight || directionUpRight;
}

void JstPos::Update() {
    const std::array<bool, 4> shown{directionDownLeft, directionDownRight, directionUpLeft, directionUpRight};
    for (std::size_t i = 0; i < backDirection.size(); ++i) {
        if (auto* highlight = backDirection[i].Get(); highlight && highlight->activeSelf() != shown[i]) {
            highlight->SetActive(shown[i]);
        }
    }
}

void JoystickActive::Update() {
    auto* stick = Joystick.Get();
    if (stick && stick->activeSelf() == CameraFollow2D::isLargeSize)
        stick->SetActive(!CameraFollow2D::isLargeSize);
}
