/*
 * Turns SDL controller events into calls on the one Gamepad. HandleEvent is the entry: it opens
 * and closes pads as they come and go, notes which pad spoke last, and passes on buttons, the left
 * stick and the triggers. Stick position and trigger state are kept between events and shared by
 * all open pads, so Close has to reset them when the pad in use goes.
 */
#include "platform/input/sdl_gamepad.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/input/gamepad.h"

namespace input {
namespace {

constexpr float kAxisRange = 32767.0f;

PadButton ButtonFor(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RB;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return PadButton::Count;  // guide, paddles, touchpad: not read
    }
}

// SDL's range is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back to -1.
float Axis(std::int16_t value) {
    return std::clamp(static_cast<float>(value) / kAxisRange, -1.0f, 1.0f);
}

}  // namespace

bool SdlGamepad::Start() {
    if (m_started) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning("gamepad: no controller support ({}); keys and the pointer only",
                             SDL_GetError());
        return false;
    }
    m_started = true;
    return true;
}

bool SdlGamepad::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Noted before the button is looked up, so even a button that is not read makes this
            // pad the one in use.
            m_inUse = event.cbutton.which;
            const PadButton button = ButtonFor(event.cbutton.button);
            if (button == PadButton::Count) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                Gamepad::PressButton(button);
            } else {
                Gamepad::ReleaseButton(button);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            m_inUse = event.caxis.which;
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    // SDL reports one axis per event, so the other axis is remembered and both are
                    // sent together.
                    m_stickX = Axis(event.caxis.value);
                    Gamepad::MoveStick({m_stickX, m_stickY});
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    m_stickY = -Axis(event.caxis.value);  // SDL's y points down
                    Gamepad::MoveStick({m_stickX, m_stickY});
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    Trigger(false, event.caxis.value);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    Trigger(true, event.caxis.value);
                    break;
                default:
                    break;  // the right stick is not read
            }
            return true;
        default:
            return false;
    }
}

// Takes a device index, which SDL uses only for "added" events; later events carry the instance
// id, so that is what m_open stores.
void SdlGamepad::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Log::Warning("gamepad: could not open pad {} ({})", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (std::find(m_open.begin(), m_open.end(), id) == m_open.end()) m_open.push_back(id);
    engine::Log::Info("gamepad: \"{}\" plugged in",
                      SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    Gamepad::Connect();
}

void SdlGamepad::Close(std::int32_t instance) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance)) SDL_GameControllerClose(pad);
    const auto at = std::find(m_open.begin(), m_open.end(), instance);
    if (at == m_open.end()) return;
    // From here on the pad is out of m_open, so the checks below see only the pads that remain.
    m_open.erase(at);
    // An idle pad going away beside the one in use changes nothing.
    if (instance != m_inUse && !m_open.empty()) return;
    // Reached when the pad in use went, or when the last open pad went even if it never spoke.
    m_inUse = -1;
    m_stickX = m_stickY = 0.0f;
    m_leftTrigger = m_rightTrigger = false;
    Gamepad::Disconnect();
    // Other pads are still plugged in, so Gamepad is told at once that one is there; m_inUse stays
    // -1 until one of them speaks.
    if (!m_open.empty()) Gamepad::Connect();
}

// The threshold depends on the current state: a pull to 16384 presses, easing back to 13000 still
// holds, and 11999 releases. A trigger hovering around half-way therefore does not flicker, and
// only changes are passed on.
void SdlGamepad::Trigger(bool right, int value) {
    bool& held = right ? m_rightTrigger : m_leftTrigger;
    const bool now = held ? value >= kTriggerRelease : value >= kTriggerPress;
    if (now == held) return;
    held = now;
    const PadButton button = right ? PadButton::RT : PadButton::LT;
    if (now) {
        Gamepad::PressButton(button);
    } else {
        Gamepad::ReleaseButton(button);
    }
}

// Leaves m_started set, so a later Start returns true without asking SDL again.
void SdlGamepad::CloseAll() {
    for (std::int32_t id : m_open) {
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    }
    m_open.clear();
    m_inUse = -1;
}

// Only forgets the state and closes nothing in SDL; CloseAll finds its pads through m_open, so it
// has to run before this.
void SdlGamepad::ResetClassState() {
    m_started = false;
    m_open.clear();
    m_inUse = -1;
    m_stickX = m_stickY = 0.0f;
    m_leftTrigger = m_rightTrigger = false;
}

}  // namespace input
