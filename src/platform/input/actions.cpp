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
constexpr std::array<std::array<Key, 2>, kActionCount> kDefaultKeys{{
    {Key::W, Key::Up}, {Key::S, Key::Down}, {Key::A, Key::Left}, {Key::D, Key::Right},
    {Key::Space, Key::Count}, {Key::Num1, Key::Count}, {Key::Num2, Key::Count},
    {Key::Num3, Key::Count}, {Key::Num4, Key::Count},
    {Key::Q, Key::Count}, {Key::M, Key::Count}, {Key::I, Key::Count}, {Key::E, Key::Count},
    {Key::Escape, Key::Count}, {Key::Enter, Key::Count}, {Key::Escape, Key::Count},
}};
// clang-format on

/// Pause and Back share Escape by design: a battle pauses, a panel closes.
bool SharesByDesign(Action a, Action b) {
    return (a == Action::Pause && b == Action::Back) || (a == Action::Back && b == Action::Pause);
}

}  // namespace

void Actions::EnsureKeys() {
    if (m_keysSet) return;
    m_keys = kDefaultKeys;
    m_keysSet = true;
}

bool Actions::Held(Action action) {
    EnsureKeys();
    if (Index(action) >= kActionCount) return false;
    for (Key key : m_keys[Index(action)]) {
        if (Input::GetKey(key)) return true;
    }
    return false;
}

bool Actions::Pressed(Action action) {
    EnsureKeys();
    if (Index(action) >= kActionCount) return false;
    for (Key key : m_keys[Index(action)]) {
        if (Input::GetKeyDown(key)) return true;
    }
    return false;
}

bool Actions::Released(Action action) {
    EnsureKeys();
    if (Index(action) >= kActionCount) return false;
    for (Key key : m_keys[Index(action)]) {
        if (Input::GetKeyUp(key)) return true;
    }
    return false;
}

std::array<Key, 2> Actions::KeysFor(Action action) {
    EnsureKeys();
    if (Index(action) >= kActionCount) return {Key::Count, Key::Count};
    return m_keys[Index(action)];
}

void Actions::BindKey(Action action, Key key) {
    EnsureKeys();
    if (Index(action) >= kActionCount || key == Key::Count) return;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (i == Index(action) || SharesByDesign(action, static_cast<Action>(i))) continue;
        for (Key& bound : m_keys[i]) {
            if (bound == key) bound = Key::Count;
        }
        if (m_keys[i][0] == Key::Count) std::swap(m_keys[i][0], m_keys[i][1]);
    }
    std::array<Key, 2>& keys = m_keys[Index(action)];
    if (keys[1] == key) keys[1] = keys[0];
    keys[0] = key;
}

void Actions::ResetKeys() {
    m_keys = kDefaultKeys;
    m_keysSet = true;
}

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
        const std::string value = line.substr(eq + 1);
        const std::size_t comma = value.find(',');
        const Key first = KeyFromName(value.substr(0, comma));
        const Key second = comma == std::string::npos ? Key::Count : KeyFromName(value.substr(comma + 1));
        if (first == Key::Count) {
            engine::Log::Warning("controls: skipping the binding line \"{}\"", line);
            continue;
        }
        m_keys[Index(action)] = {first, second};
    }
}

std::string Actions::Prompt(Action action) {
    const Key key = KeysFor(action)[0];
    return std::string(KeyName(key));
}

Device Actions::LastDevice() {
    return m_lastDevice;
}

void Actions::SetLastDevice(Device device) {
    m_lastDevice = device;
}

void Actions::ResetClassState() {
    m_keys = kDefaultKeys;
    m_keysSet = true;
    m_lastDevice = Device::Keyboard;
}

std::string_view ActionName(Action action) {
    return Index(action) < kActionCount ? kNames[Index(action)] : std::string_view{};
}

Action ActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (kNames[i] == name) return static_cast<Action>(i);
    }
    return Action::Count;
}

}  // namespace input
