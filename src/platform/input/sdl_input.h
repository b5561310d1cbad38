#pragma once
/// SDL2 events to `Input` feed calls. The program pumps SDL's events and hands
/// each to HandleSdlEvent; the next frame's Input::BeginFrame makes them edges.
///
/// - A mouse is a finger: the left button presses and releases the pointer,
///   motion moves it (also while no button is down, for hover).
/// - Touch: the first finger down is the pointer until it lifts; others are
///   ignored meanwhile. Finger positions are 0..1 and are scaled by the size
///   of the window under the finger.
/// - SDL can echo touches as mouse events and mice as touches; the echoes are
///   dropped so one press never arrives twice.
/// - Keys: W A S D go by position (scancode), so they sit under the left hand
///   on any layout; the others by the printed key (keycode), falling back to
///   the position when the layout prints no Latin letter. Android's back button
///   is Escape. Auto-repeats are ignored. A key is released as the key it was
///   pressed as, even if the layout changed in between.
/// - Losing focus (or going to the background) releases the pointer and every
///   key, so nothing stays stuck down.

#include <array>
#include <cstdint>

#include "platform/input/input.h"

union SDL_Event;

namespace input {

class SdlInput {
public:
    /// Feeds one event to Input; true when it was input (pointer, touch, wheel,
    /// key or focus) that Delve reads or deliberately drops.
    static bool HandleEvent(const SDL_Event& event);
    /// Window size in pixels for scaling touches when SDL cannot be asked for
    /// the window (no video subsystem, as in tests). Window resize events update it.
    static void SetWindowSize(int width, int height);
    static void ResetClassState();

private:
    static constexpr int ScancodeCount = 512;  ///< SDL_NUM_SCANCODES

    static bool HandleKey(const SDL_Event& event, bool down);
    static engine::Vector2 TouchPoint(const SDL_Event& event);
    static void LetGoOfEverything();

    static inline int m_windowWidth = 0;   ///< pixels; 0 until known
    static inline int m_windowHeight = 0;  ///< pixels
    static inline bool m_fingerDown = false;
    static inline std::int64_t m_finger = 0;  ///< SDL_FingerID of the finger that is the pointer
    static inline std::array<Key, ScancodeCount> m_pressedAs = [] {
        std::array<Key, ScancodeCount> none{};
        none.fill(Key::Count);
        return none;
    }();  ///< the Key each held scancode went down as
};

/// The program's call for every pumped event; see SdlInput::HandleEvent.
inline bool HandleSdlEvent(const SDL_Event& event) {
    return SdlInput::HandleEvent(event);
}

}  // namespace input
