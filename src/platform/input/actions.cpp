/*
 * Turns the state of keyboard, pad and stick into answers about game actions, through two tables
 * indexed by action. Held, Pressed and Released share one lookup, Read, and differ in the polling
 * functions they hand it. The tables fill with defaults on first use and change through the Bind,
 * Reset and Apply functions, which also raise m_version; the text functions save and restore what
 * differs from the defaults. A Count value stands for "nothing bound" throughout.
 */
#include "platform/input/actions.h"

#include <sstream>

#include "platform/engine/log.h"

namespace input {
namespace {

constexpr std::size_t Index(Action action) {
    return static_cast<std::size_t>(action);
}

// clang-format off
constexpr std::array<std::string_view, kActionCount> kNames{
    "MoveUp", "MoveDown", "MoveLeft", "MoveRight",
    "Attack", "Skill1", "Skill2", "Skill3", "Skill4",
    "Potion", "Map", "Bag", "Exit",
    "Pause", "Confirm", "Back",
};
// Rows follow the order of kNames, because the same index reads both; a new action needs a row at
// the same place in each table. Count in the second slot means a single key.
constexpr std::array<std::array<Key, 2>, kActionCount> kDefaultKeys{{
    {Key::W, Key::Up}, {Key::S, Key::Down}, {Key::A, Key::Left}, {Key::D, Key::Right},
    {Key::Space, Key::Count}, {Key::Num1, Key::Count}, {Key::Num2, Key::Count},
    {Key::Num3, Key::Count}, {Key::Num4, Key::Count},
    {Key::Q, Key::Count}, {Key::M, Key::Count}, {Key::I, Key::Count}, {Key::E, Key::Count},
    {Key::Escape, Key::Count}, {Key::Enter, Key::Count}, {Key::Escape, Key::Count},
}};
// The pad: face buttons attack and cast, a shoulder drinks, Back opens the
// map, Start pauses; A confirms and B goes back in panels.
using P = PadButton;
constexpr std::array<PadButton, kActionCount> kDefaultPad{
    P::DpadUp, P::DpadDown, P::DpadLeft, P::DpadRight,
    P::A, P::X, P::Y, P::RB, P::RT,
    P::LB, P::Back, P::LT, P::Count,
    P::Start, P::A, P::B,
};
// clang-format on

/// Pairs that share a key or button by design, as they never answer at the
/// same time: Escape pauses a battle and closes a panel; A attacks in battle
/// and confirms in a panel.
bool SharesByDesign(Action a, Action b) {
    // Holds for keys and pad alike, in either order: binding Enter to Attack leaves it on Confirm
    // as well.
    auto pair = [&](Action x, Action y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(Action::Pause, Action::Back) || pair(Action::Attack, Action::Confirm);
}

/// The stick direction a move action follows; Count for the others.
StickDirection StickFor(Action action) {
    switch (action) {
        case Action::MoveUp:
            return StickDirection::Up;
        case Action::MoveDown:
            return StickDirection::Down;
        case Action::MoveLeft:
            return StickDirection::Left;
        case Action::MoveRight:
            return StickDirection::Right;
        default:
            return StickDirection::Count;
    }
}

}  // namespace

// Runs first in whatever reads or changes the tables; a binding written before the defaults were
// in would be overwritten by them later.
void Actions::EnsureKeys() {
    if (m_keysSet) return;
    m_keys = kDefaultKeys;
    m_pad = kDefaultPad;
    m_keysSet = true;
}

// One active source is enough: either key, the button or the stick. Unbound slots are polled too,
// so the polling functions have to answer false for Count. Suspension silences releases as well: a
// key let go meanwhile gives no Released.
bool Actions::Read(Action action, bool (*key)(Key), bool (*pad)(PadButton), bool (*stick)(StickDirection)) {
    EnsureKeys();
    if (m_suspended || Index(action) >= kActionCount) return false;
    for (Key bound : m_keys[Index(action)]) {
        if (key(bound)) return true;
    }
    return pad(m_pad[Index(action)]) || (stick && stick(StickFor(action)));
}

bool Actions::Held(Action action) {
    return Read(action, &Input::GetKey, &Gamepad::Held, &Gamepad::StickHeld);
}

bool Actions::Pressed(Action action) {
    return Read(action, &Input::GetKeyDown, &Gamepad::Pressed, &Gamepad::StickPressed);
}

bool Actions::Released(Action action) {
    // The stick's directions have no release of their own: a move lets go as it ends.
    return Read(action, &Input::GetKeyUp, &Gamepad::Released, nullptr);
}

PadButton Actions::PadFor(Action action) {
    EnsureKeys();
    return Index(action) < kActionCount ? m_pad[Index(action)] : PadButton::Count;
}

// Takes the button away from other actions, except where sharing is intended. Giving X to Potion
// leaves Skill1 without a button, and Potion's old LB goes to nobody. m_version rises even when
// the request is refused.
void Actions::BindPad(Action action, PadButton button) {
    EnsureKeys();
    ++m_version;
    if (Index(action) >= kActionCount || button == PadButton::Count) return;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (i == Index(action) || SharesByDesign(action, static_cast<Action>(i))) continue;
        if (m_pad[i] == button) m_pad[i] = PadButton::Count;
    }
    m_pad[Index(action)] = button;
}

void Actions::ResetPad() {
    EnsureKeys();
    ++m_version;
    m_pad = kDefaultPad;
}

// Writes just the differences, so all defaults give an empty text, and a later change to
// kDefaultPad reaches actions the player left alone.
std::string Actions::PadBindingsText() {
    EnsureKeys();
    std::string text;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (m_pad[i] == kDefaultPad[i]) continue;
        text += std::string(kNames[i]) + "=" + std::string(PadButtonName(m_pad[i])) + "\n";
    }
    return text;
}

// Starts from the defaults, so actions the text does not name return to them. Lines are stored
// directly, without BindPad's taking from others; if an action appears twice, the last valid line
// wins.
void Actions::ApplyPadBindingsText(std::string_view text) {
    EnsureKeys();
    ++m_version;
    m_pad = kDefaultPad;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        const Action action = eq == std::string::npos ? Action::Count : ActionFromName(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        const PadButton button = PadButtonFromName(value);
        // An empty value is an action the player left without a button.
        if (action == Action::Count || (button == PadButton::Count && !value.empty())) {
            engine::Log::Warning("controls: skipping the pad binding line \"{}\"", line);
            continue;
        }
        m_pad[Index(action)] = button;
    }
}

void Actions::Suspend(bool suspended) {
    m_suspended = suspended;
}

bool Actions::Suspended() {
    return m_suspended;
}

std::array<Key, 2> Actions::KeysFor(Action action) {
    EnsureKeys();
    if (Index(action) >= kActionCount) return {Key::Count, Key::Count};
    return m_keys[Index(action)];
}

// The new key replaces the first slot and the second is kept. Giving W to Attack turns MoveUp from
// {W, Up} into {Up, none} and Attack from {Space, none} into {W, none}.
void Actions::BindKey(Action action, Key key) {
    EnsureKeys();
    ++m_version;
    if (Index(action) >= kActionCount || key == Key::Count) return;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (i == Index(action) || SharesByDesign(action, static_cast<Action>(i))) continue;
        for (Key& bound : m_keys[i]) {
            if (bound == key) bound = Key::Count;
        }
        // Moves a remaining second key forward, since Prompt shows the first slot and BindingsText
        // writes it unconditionally.
        if (m_keys[i][0] == Key::Count) std::swap(m_keys[i][0], m_keys[i][1]);
    }
    std::array<Key, 2>& keys = m_keys[Index(action)];
    // Binding an action's own second key swaps the two: {W, Up} with Up becomes {Up, W}, not Up
    // twice.
    if (keys[1] == key) keys[1] = keys[0];
    keys[0] = key;
}

void Actions::ResetKeys() {
    EnsureKeys();
    ++m_version;
    m_keys = kDefaultKeys;
}

// Order counts as a difference: {Up, W} is written although the default {W, Up} holds the same
// keys.
std::string Actions::BindingsText() {
    EnsureKeys();
    std::string text;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (m_keys[i] == kDefaultKeys[i]) continue;
        text += std::string(kNames[i]) + "=" + std::string(KeyName(m_keys[i][0]));
        if (m_keys[i][1] != Key::Count) text += "," + std::string(KeyName(m_keys[i][1]));
        text += "\n";
    }
    return text;
}

void Actions::ApplyBindingsText(std::string_view text) {
    ResetKeys();
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        const Action action = eq == std::string::npos ? Action::Count : ActionFromName(line.substr(0, eq));
        if (action == Action::Count) {
            engine::Log::Warning("controls: skipping the binding line \"{}\"", line);
            continue;
        }
        // A line without '=' has already been skipped as Action::Count, so eq is a real position
        // here.
        const std::string value = line.substr(eq + 1);
        const std::size_t comma = value.find(',');
        // Without a comma, substr takes the whole value. A first name that reads as Count drops
        // the line and keeps the default; a second one costs just its slot.
        const Key first = KeyFromName(value.substr(0, comma));
        const Key second = comma == std::string::npos ? Key::Count : KeyFromName(value.substr(comma + 1));
        // An empty value is an action whose key went to another: it stays without one.
        if (first == Key::Count && !value.empty()) {
            engine::Log::Warning("controls: skipping the binding line \"{}\"", line);
            continue;
        }
        m_keys[Index(action)] = {first, second};
    }
}

// Falls back to the key when the pad was used last but the action has no button, as with Exit by
// default.
std::string Actions::Prompt(Action action) {
    if (m_lastDevice == Device::Gamepad) {
        const PadButton button = PadFor(action);
        if (button != PadButton::Count) return std::string(PadButtonLabel(button));
    }
    return std::string(KeyName(KeysFor(action)[0]));
}

Device Actions::LastDevice() {
    return m_lastDevice;
}

void Actions::SetLastDevice(Device device) {
    m_lastDevice = device;
}

// Fills the tables itself and sets m_keysSet, so EnsureKeys has nothing left to do. m_version
// returns to 0 instead of rising.
void Actions::ResetClassState() {
    m_keys = kDefaultKeys;
    m_pad = kDefaultPad;
    m_keysSet = true;
    m_suspended = false;
    m_version = 0;
    m_lastDevice = Device::Keyboard;
}

std::string_view ActionName(Action action) {
    return Index(action) < kActionCount ? kNames[Index(action)] : std::string_view{};
}

// Exact, case-sensitive match. These names are also the saved format: after renaming one, older
// lines for it are skipped with a warning.
Action ActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (kNames[i] == name) return static_cast<Action>(i);
    }
    return Action::Count;
}

}  // namespace input
