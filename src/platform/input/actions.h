#pragma once
/// What the player means, apart from the device: "attack", "the potion",
/// "pause". Each action is bound to up to two keys (the arrows stand beside
/// W A S D) and to one gamepad button; the move actions also follow the left
/// stick pushed past half-way. The game reads actions, so a rebinding from the
/// controls page or another device changes no caller. Bindings changed from
/// the defaults are stored as text (`BindingsText`, `ApplyBindingsText`;
/// `PadBindingsText`, `ApplyPadBindingsText`), "Action=Key" a line.
///
/// While `Suspend`ed (the controls page waits for the key to bind) every
/// action reads false, so that key does not also close the page.
///
/// `Prompt` names what drives an action on the device used last, for the
/// tooltips and the hints on buttons.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/gamepad.h"
#include "platform/input/input.h"

namespace input {

// clang-format off
enum class Action : std::uint8_t {
    MoveUp, MoveDown, MoveLeft, MoveRight,
    Attack, Skill1, Skill2, Skill3, Skill4,
    Potion, Map, Bag, Exit,
    Pause, Confirm, Back,
    Count
};
// clang-format on

/// The device the player touched last: the prompts follow it.
enum class Device : std::uint8_t { Keyboard, Gamepad };

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

class Actions {
public:
    /// Held this frame / went down this frame / came up this frame, by any bound key or the pad.
    static bool Held(Action action);
    static bool Pressed(Action action);
    static bool Released(Action action);

    /// The keys bound to `action`: [0] the main one, [1] a second or Key::Count.
    static std::array<Key, 2> KeysFor(Action action);
    /// Binds `key` as the action's main key. A key bound to another action is
    /// taken from it (that action keeps its second key), so no key does two things.
    static void BindKey(Action action, Key key);
    /// Back to the default keys of every action.
    static void ResetKeys();

    /// The pad button bound to `action`; PadButton::Count when none.
    static PadButton PadFor(Action action);
    /// Binds `button` to the action; an action that had it loses it (shared
    /// pairs aside), so no button does two things.
    static void BindPad(Action action, PadButton button);
    static void ResetPad();
    /// Pad bindings changed from the defaults as text ("Potion=RB" a line; "Exit=" unbound).
    static std::string PadBindingsText();
    /// Applies stored text over the pad defaults; unknown lines are skipped with a log line.
    static void ApplyPadBindingsText(std::string_view text);

    /// While true every action reads false (see the header comment).
    static void Suspend(bool suspended);
    static bool Suspended();

    /// Changed bindings as stored text ("Potion=R" a line); "" when all are the defaults.
    static std::string BindingsText();
    /// Applies stored text over the defaults; unknown lines are skipped with a log line.
    static void ApplyBindingsText(std::string_view text);

    /// The name of what drives `action` on the device used last ("Q", "Space",
    /// "A", "LB"); the key when the pad has no button for it.
    static std::string Prompt(Action action);
    /// Counts changes of any binding, so a prompt on screen can notice one cheaply.
    static std::uint64_t BindingsVersion() { return m_version; }
    static Device LastDevice();
    static void SetLastDevice(Device device);

    static void ResetClassState();

private:
    static inline std::array<std::array<Key, 2>, kActionCount> m_keys{};
    static inline std::array<PadButton, kActionCount> m_pad{};
    static inline bool m_keysSet = false;
    static inline bool m_suspended = false;
    static inline std::uint64_t m_version = 0;
    static inline Device m_lastDevice = Device::Keyboard;
    static void EnsureKeys();
    /// Any key bound to `action` by `key`, its pad button by `pad`, or its stick direction by `stick` (when
    /// given).
    static bool Read(Action action, bool (*key)(Key), bool (*pad)(PadButton), bool (*stick)(StickDirection));
};

/// "MoveUp", "Attack", "Skill1"…; "" for Action::Count.
std::string_view ActionName(Action action);
/// Parses ActionName's text; Action::Count when unknown.
Action ActionFromName(std::string_view name);

}  // namespace input
