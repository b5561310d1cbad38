#pragma once
/// The gamepad, as the game reads it each frame: its buttons with "down" and
/// "up" edges like the keys, and the left stick. One pad is read at a time
/// (the one touched last when several are plugged in).
///
/// Back ends (SDL's game controllers) and tests feed the same calls, which
/// queue like Input's; `Input::BeginFrame` rolls them into this frame. With no
/// pad plugged in every read is false or zero, so the game runs the same.
///
/// The stick also counts as four digital directions (`StickHeld`, with "down"
/// edges): pushed past half-way it presses, back under a third it lets go,
/// so a stick resting near the threshold does not chatter. Those directions
/// drive the move actions next to the d-pad, so the stick walks focus through
/// panels too.
///
/// Touching the pad (a button, or the stick out of its dead zone) makes it
/// the device used last; a key or the pointer makes the keyboard it again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace input {

// clang-format off
enum class PadButton : std::uint8_t {
    A, B, X, Y,              ///< the face buttons, named by where they sit on an Xbox pad
    LB, RB, LT, RT,          ///< shoulders and triggers (a trigger is a button past half-way)
    Back, Start, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
enum class StickDirection : std::uint8_t { Up, Down, Left, Right, Count };
// clang-format on

class Gamepad {
public:
    static constexpr float kDeadZone = 0.2f;       ///< stick travel (0..1) read as rest
    static constexpr float kPressAt = 0.5f;        ///< stick travel that presses a direction
    static constexpr float kReleaseUnder = 0.35f;  ///< stick travel under which it lets go

    // ---- what the game reads (valid for the whole frame)
    static bool connected();
    static bool Held(PadButton button);
    static bool Pressed(PadButton button);
    static bool Released(PadButton button);
    /// The left stick, each axis -1..1, y up; zero inside the dead zone, and
    /// rescaled beyond it so the travel still reaches 1 at the rim.
    static engine::Vector2 stick();
    /// The stick pushed towards `direction` (see the header comment).
    static bool StickHeld(StickDirection direction);
    static bool StickPressed(StickDirection direction);
    /// Any button that went down this frame; PadButton::Count when none.
    static PadButton AnyPressed();

    // ---- what back ends and tests feed (between frames)
    static void Connect();
    /// The pad went away: everything it held is let go, and when it was the
    /// device in use the next frame reads Input::gamepadLost().
    static void Disconnect();
    static void PressButton(PadButton button);
    static void ReleaseButton(PadButton button);
    /// The raw left stick, each axis -1..1, y up.
    static void MoveStick(engine::Vector2 raw);

    /// Rolls fed events into this frame's state; called by Input::BeginFrame.
    static void BeginFrame();
    static void ResetClassState();

private:
    static constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);
    static constexpr std::size_t kDirections = static_cast<std::size_t>(StickDirection::Count);

    enum class EventKind : std::uint8_t { Connect, Disconnect, Press, Release, Stick };
    struct Event {
        EventKind kind = EventKind::Press;
        PadButton button = PadButton::Count;
        engine::Vector2 stick;
    };
    static void Apply(const Event& event);
    static void UpdateStickDirections();
    static bool Known(PadButton b) { return static_cast<std::size_t>(b) < kButtons; }

    static inline std::vector<Event> m_pending;
    static inline bool m_connected = false;
    static inline engine::Vector2 m_rawStick;
    static inline std::array<bool, kButtons> m_held{};
    static inline std::array<bool, kButtons> m_down{};
    static inline std::array<bool, kButtons> m_up{};
    static inline std::array<bool, kDirections> m_stickHeld{};
    static inline std::array<bool, kDirections> m_stickDown{};
};

/// "A", "LB", "Start", "DpadUp"…: the stored name; PadButton::Count for unknown text.
PadButton PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
/// What a prompt shows for the button ("A", "LB", "D-pad up").
std::string_view PadButtonLabel(PadButton button);

}  // namespace input
