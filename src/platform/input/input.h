#pragma once
/// Pointer and keys, as the game reads them each frame. A mouse is a finger:
/// the left button is the touch. Back ends (SDL events) and test scripts feed
/// the same calls; `BeginFrame` (the engine's input hook) turns what arrived
/// since the last frame into this frame's "down" and "up" edges.

#include <string_view>

#include "platform/engine/math.h"

namespace input {

enum class Key {
    W, A, S, D, Up, Down, Left, Right,
    Space, Num1, Num2, Num3, Num4,
    M, I, Escape, Enter, Tab, F1, F12,
    Count
};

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
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // ---- what back ends and scripts feed (between frames)
    static void MovePointer(engine::Vector2 screen);
    static void PressPointer(engine::Vector2 screen);
    static void ReleasePointer(engine::Vector2 screen);
    static void Scroll(float notches);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    /// Rolls fed events into this frame's state; the engine's input hook.
    static void BeginFrame();
    static void ResetClassState();
};

/// Parses a key name ("W", "Space", "1", "Escape"…); Key::Count when unknown.
Key KeyFromName(std::string_view name);

}  // namespace input
