#pragma once
/// Pointer and keys, as the game reads them each frame. A mouse is a finger:
/// the left button is the touch. Back ends (SDL events) and test scripts feed
/// the same calls; `BeginFrame` (the engine's input hook) turns what arrived
/// since the last frame into this frame's "down" and "up" edges.
///
/// Why a queue: a quick tap can press and release between two frames. Were the
/// feed calls to write the state at once, the release would wipe the press
/// before any component saw it. Queued and replayed in order, the frame sees
/// both edges (GetPointerDown and GetPointerUp) and GetPointer reads false.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace input {

// clang-format off
enum class Key {
    W, A, S, D, Up, Down, Left, Right,
    Space, Num1, Num2, Num3, Num4,
    M, I, Q, E, Escape, Enter, Tab, F1, F12,
    // the rest of the board a player may bind
    B, C, F, G, H, J, K, L, N, O, P, R, T, U, V, X, Y, Z,
    Num5, Num6, Num7, Num8, Num9, Num0,
    Shift, Ctrl, Alt,
    Count
};
// clang-format on

class Input {
public:
    // ---- what the game reads (valid for the whole frame)
    /// Pointer position in screen pixels, origin top-left.
    static engine::Vector2 pointerPosition();
    /// Held down this frame.
    static bool GetPointer();
    /// Went down this frame / came up this frame.
    static bool GetPointerDown();
    static bool GetPointerUp();
    /// Wheel movement this frame, in notches; positive away from the user.
    static float scrollDelta();
    /// Whether any pointer has shown itself since the start: a move, a press, a
    /// release or a wheel turn. Until then there is nothing under any pointer
    /// to hover or press (a headless run, a window the mouse never entered).
    static bool pointerSeen();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// The window lost focus (or the app went to the background) since the last frame.
    static bool focusLost();
    /// A gamepad in use was unplugged since the last frame.
    static bool gamepadLost();

    // ---- what back ends and scripts feed (between frames)
    static void MovePointer(engine::Vector2 screen);
    static void PressPointer(engine::Vector2 screen);
    static void ReleasePointer(engine::Vector2 screen);
    static void Scroll(float notches);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    /// Lets go of the pointer and every held key, each with its "up" edge; the
    /// window fed this when it lost focus, so nothing stays stuck down.
    static void ReleaseAll();
    /// The window lost focus: everything is let go (as ReleaseAll) and the
    /// next frame reads focusLost(), so a battle can pause itself.
    static void LoseFocus();
    /// A gamepad that was in use went away: the next frame reads gamepadLost().
    static void LoseGamepad();

    /// Rolls fed events into this frame's state; the engine's input hook.
    static void BeginFrame();
    /// Makes BeginFrame the engine's input hook. Engine::Init clears the hooks,
    /// so call this after it (InputScript::Install does it for scripted runs).
    static void Install();
    static void ResetClassState();

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

    enum class EventKind : std::uint8_t {
        Move,
        Press,
        Release,
        Scroll,
        KeyPress,
        KeyRelease,
        ReleaseAll,
        FocusLost,
        GamepadLost
    };
    struct Event {
        EventKind kind = EventKind::Move;
        engine::Vector2 position;  ///< screen pixels (pointer events)
        Key key = Key::Count;      ///< key events
        float notches = 0.0f;      ///< scroll events
    };

    static void Feed(const Event& event);
    static void Apply(const Event& event);
    static bool Known(Key key) { return static_cast<std::size_t>(key) < KeyCount; }

    // ---- fed since the last frame, in arrival order
    static inline std::vector<Event> m_pending;
    // ---- this frame's state
    static inline engine::Vector2 m_pointerPosition;
    static inline bool m_pointerHeld = false;
    static inline bool m_pointerDown = false;
    static inline bool m_pointerUp = false;
    static inline float m_scrollDelta = 0.0f;
    static inline bool m_pointerSeen = false;
    static inline bool m_focusLost = false;
    static inline bool m_gamepadLost = false;
    static inline std::array<bool, KeyCount> m_keyHeld{};
    static inline std::array<bool, KeyCount> m_keyDown{};
    static inline std::array<bool, KeyCount> m_keyUp{};
};

/// Parses a key name ("W", "Space", "1", "Escape"…), ignoring case; "Esc",
/// "Return" and "Num1"…"Num4" are understood too. Key::Count when unknown.
Key KeyFromName(std::string_view name);
/// The key's canonical name, as KeyFromName reads it ("W", "Up", "1", "F12");
/// "" for Key::Count.
std::string_view KeyName(Key key);

}  // namespace input
