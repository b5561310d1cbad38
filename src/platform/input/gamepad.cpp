/*
 * Turns queued pad events into state that stays fixed for a frame. The feed calls append to
 * m_pending; BeginFrame clears the last frame's edges, replays the queue through Apply in arrival
 * order, then works out the stick directions from where the stick ended up. The read calls only
 * look at the result. Events also move Actions' last device, and losing the pad in use feeds
 * Input::LoseGamepad.
 */
#include "platform/input/gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/input/actions.h"

namespace input {
namespace {

constexpr std::size_t Index(PadButton b) {
    return static_cast<std::size_t>(b);
}
constexpr std::size_t Index(StickDirection d) {
    return static_cast<std::size_t>(d);
}

// kButtonNames is indexed by PadButton, so its rows must keep the enum's order. `name` is what
// gets parsed and stored, `label` is for display.
struct NamedButton {
    std::string_view name;
    std::string_view label;
};

// clang-format off
constexpr std::array<NamedButton, static_cast<std::size_t>(PadButton::Count)> kButtonNames{{
    {"A", "A"}, {"B", "B"}, {"X", "X"}, {"Y", "Y"},
    {"LB", "LB"}, {"RB", "RB"}, {"LT", "LT"}, {"RT", "RT"},
    {"Back", "Back"}, {"Start", "Start"}, {"LS", "LS"}, {"RS", "RS"},
    {"DpadUp", "D-pad up"}, {"DpadDown", "D-pad down"}, {"DpadLeft", "D-pad left"}, {"DpadRight", "D-pad right"},
}};
// clang-format on

/// Travel past the dead zone, stretched back to 0..1.
float Rescaled(float travel) {
    if (travel <= Gamepad::kDeadZone) return 0.0f;
    // With a dead zone of 0.2, a travel of 0.6 gives 0.4 / 0.8 = 0.5. The cap is for corners: raw
    // (1, 1) has a magnitude of about 1.41.
    return std::min(1.0f, (travel - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone));
}

}  // namespace

bool Gamepad::connected() {
    return m_connected;
}
bool Gamepad::Held(PadButton button) {
    return Known(button) && m_held[Index(button)];
}
bool Gamepad::Pressed(PadButton button) {
    return Known(button) && m_down[Index(button)];
}
bool Gamepad::Released(PadButton button) {
    return Known(button) && m_up[Index(button)];
}

engine::Vector2 Gamepad::stick() {
    const float travel = m_rawStick.magnitude();
    // The dead zone is round, not per axis. Returning here also keeps the division below away from
    // zero.
    if (travel <= kDeadZone) return {};
    return m_rawStick / travel * Rescaled(travel);
}

bool Gamepad::StickHeld(StickDirection direction) {
    return Index(direction) < kDirections && m_stickHeld[Index(direction)];
}
bool Gamepad::StickPressed(StickDirection direction) {
    return Index(direction) < kDirections && m_stickDown[Index(direction)];
}

PadButton Gamepad::AnyPressed() {
    // When several buttons went down in the same frame, the first in enum order wins.
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (m_down[i]) return static_cast<PadButton>(i);
    }
    return PadButton::Count;
}

void Gamepad::Connect() {
    m_pending.push_back({EventKind::Connect, PadButton::Count, {}});
}
void Gamepad::Disconnect() {
    m_pending.push_back({EventKind::Disconnect, PadButton::Count, {}});
}
void Gamepad::PressButton(PadButton button) {
    // Unknown buttons stop here because Apply indexes the arrays without a check.
    if (Known(button)) m_pending.push_back({EventKind::Press, button, {}});
}
void Gamepad::ReleaseButton(PadButton button) {
    if (Known(button)) m_pending.push_back({EventKind::Release, button, {}});
}
void Gamepad::MoveStick(engine::Vector2 raw) {
    // std::clamp lets NaN through, so anything not finite becomes 0 first.
    raw.x = std::clamp(std::isfinite(raw.x) ? raw.x : 0.0f, -1.0f, 1.0f);
    raw.y = std::clamp(std::isfinite(raw.y) ? raw.y : 0.0f, -1.0f, 1.0f);
    // Sticks report dozens of moves a frame; only the latest matters.
    if (!m_pending.empty() && m_pending.back().kind == EventKind::Stick) {
        m_pending.back().stick = raw;
        return;
    }
    m_pending.push_back({EventKind::Stick, PadButton::Count, raw});
}

void Gamepad::BeginFrame() {
    m_down.fill(false);
    m_up.fill(false);
    m_stickDown.fill(false);
    std::vector<Event> events;
    events.swap(m_pending);
    for (const Event& event : events) Apply(event);
    // Runs once, after all events: a stick flicked out and back between two frames presses no
    // direction, while a quick button tap keeps both edges.
    UpdateStickDirections();
}

void Gamepad::Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::Connect:
            m_connected = true;
            break;
        case EventKind::Disconnect: {
            for (std::size_t i = 0; i < kButtons; ++i) {
                if (m_held[i]) m_up[i] = true;
                m_held[i] = false;
            }
            // Centring the stick makes UpdateStickDirections let go of its directions in this same
            // frame.
            m_rawStick = {};
            // Must be read before m_connected is cleared. A second Disconnect finds it false and
            // reports no second loss.
            const bool inUse = m_connected && Actions::LastDevice() == Device::Gamepad;
            m_connected = false;
            if (inUse) {
                Actions::SetLastDevice(Device::Keyboard);
                Input::LoseGamepad();
            }
            break;
        }
        case EventKind::Press:
            m_connected = true;  // a pad that speaks is there, announced or not
            Actions::SetLastDevice(Device::Gamepad);
            if (!m_held[Index(event.button)]) {
                m_held[Index(event.button)] = true;
                m_down[Index(event.button)] = true;
            }
            break;
        case EventKind::Release:
            if (m_held[Index(event.button)]) {
                m_held[Index(event.button)] = false;
                m_up[Index(event.button)] = true;
            }
            break;
        case EventKind::Stick:
            m_connected = true;
            m_rawStick = event.stick;
            // A stick drifting inside the dead zone must not switch the prompts to the pad.
            if (m_rawStick.magnitude() > kDeadZone) Actions::SetLastDevice(Device::Gamepad);
            break;
    }
}

void Gamepad::UpdateStickDirections() {
    // In StickDirection's order: Up, Down, Left, Right. A diagonal such as (0.7, 0.7) holds both
    // Up and Right.
    const std::array<float, kDirections> along{m_rawStick.y, -m_rawStick.y, -m_rawStick.x, m_rawStick.x};
    for (std::size_t i = 0; i < kDirections; ++i) {
        const bool wasHeld = m_stickHeld[i];
        // Two thresholds: 0.5 presses, falling to 0.4 still holds, 0.3 lets go, and 0.4 again does
        // not press.
        const bool held = wasHeld ? along[i] >= kReleaseUnder : along[i] >= kPressAt;
        m_stickHeld[i] = held;
        if (held && !wasHeld) m_stickDown[i] = true;
    }
}

void Gamepad::ResetClassState() {
    m_pending.clear();
    m_connected = false;
    m_rawStick = {};
    m_held.fill(false);
    m_down.fill(false);
    m_up.fill(false);
    m_stickHeld.fill(false);
    m_stickDown.fill(false);
}

PadButton PadButtonFromName(std::string_view name) {
    // The match is exact, case included, unlike KeyFromName.
    for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
        if (kButtonNames[i].name == name) return static_cast<PadButton>(i);
    }
    return PadButton::Count;
}

std::string_view PadButtonName(PadButton button) {
    return Index(button) < kButtonNames.size() ? kButtonNames[Index(button)].name : std::string_view{};
}

std::string_view PadButtonLabel(PadButton button) {
    return Index(button) < kButtonNames.size() ? kButtonNames[Index(button)].label : std::string_view{};
}

}  // namespace input
