#pragma once
/// SDL2 game controllers to `Gamepad` feed calls, with hot-plug.
///
/// - `Start` brings up SDL's controller subsystem once a window exists; SDL
///   then announces every pad already plugged in as "added", so one path
///   opens them all. Without the subsystem (a headless run, a machine with no
///   pads) nothing arrives and the game runs on keys and the pointer.
/// - Every open pad feeds the one `Gamepad`; the pad that spoke last is the
///   one in use. Unplugging it lets go of its buttons and, when the pad was
///   the device in use, the next frame reads Input::gamepadLost() (a battle
///   pauses). Unplugging a pad that sat idle beside another changes nothing.
/// - The triggers are buttons past half-way (with a little hysteresis), the
///   left stick's axes are scaled to -1..1 with y up.

#include <cstdint>
#include <vector>

union SDL_Event;

namespace input {

class SdlGamepad {
public:
    static constexpr int kTriggerPress = 16384;    ///< of SDL's 32767: half-way
    static constexpr int kTriggerRelease = 12000;  ///< a trigger lets go under this

    /// Starts SDL's controller subsystem (once); false when SDL refuses it.
    static bool Start();
    /// Feeds one controller event to Gamepad; true when it was one.
    static bool HandleEvent(const SDL_Event& event);
    /// Closes every open pad (the subsystem stays for SDL_Quit).
    static void CloseAll();
    static void ResetClassState();

private:
    static void Open(int deviceIndex);
    static void Close(std::int32_t instance);
    static void Trigger(bool right, int value);

    static inline bool m_started = false;
    static inline std::vector<std::int32_t> m_open;  ///< SDL_JoystickID of each open pad
    static inline std::int32_t m_inUse = -1;         ///< the pad that spoke last
    static inline float m_stickX = 0.0f;             ///< -1..1, right positive
    static inline float m_stickY = 0.0f;             ///< -1..1, up positive
    static inline bool m_leftTrigger = false;
    static inline bool m_rightTrigger = false;
};

}  // namespace input
