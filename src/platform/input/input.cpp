/*
 * Holds the pointer and key state of a frame and the queue that feeds it. Feed calls append
 * events; once a frame BeginFrame clears the edges, lets Gamepad replay its own queue, then puts
 * each waiting event through Apply. Held flags and the pointer position carry over between frames,
 * while edges, scroll and the two loss flags last a single frame. One table translates keys to
 * names and back.
 */
#include "platform/input/input.h"

#include <cctype>

#include "platform/engine/engine.h"
#include "platform/input/actions.h"
#include "platform/input/gamepad.h"

namespace input {
namespace {

// Does no range check: callers test Known first or pass a key that Feed's callers have already
// tested.
constexpr std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

// A list of pairs rather than an array indexed by Key, since a key may have several names:
// Key::Escape appears as "Escape" and again as "Esc".
struct NamedKey {
    std::string_view name;
    Key key;
};

// Canonical names first: KeyName returns the first entry of each key.
constexpr NamedKey KeyNames[] = {
    {"W", Key::W},         {"A", Key::A},           {"S", Key::S},          {"D", Key::D},
    {"Up", Key::Up},       {"Down", Key::Down},     {"Left", Key::Left},    {"Right", Key::Right},
    {"Space", Key::Space}, {"1", Key::Num1},        {"2", Key::Num2},       {"3", Key::Num3},
    {"4", Key::Num4},      {"M", Key::M},           {"I", Key::I},          {"Q", Key::Q},
    {"E", Key::E},         {"Escape", Key::Escape}, {"Enter", Key::Enter},  {"Tab", Key::Tab},
    {"F1", Key::F1},       {"F12", Key::F12},       {"B", Key::B},          {"C", Key::C},
    {"F", Key::F},         {"G", Key::G},           {"H", Key::H},          {"J", Key::J},
    {"K", Key::K},         {"L", Key::L},           {"N", Key::N},          {"O", Key::O},
    {"P", Key::P},         {"R", Key::R},           {"T", Key::T},          {"U", Key::U},
    {"V", Key::V},         {"X", Key::X},           {"Y", Key::Y},          {"Z", Key::Z},
    {"5", Key::Num5},      {"6", Key::Num6},        {"7", Key::Num7},       {"8", Key::Num8},
    {"9", Key::Num9},      {"0", Key::Num0},        {"Shift", Key::Shift},  {"Ctrl", Key::Ctrl},
    {"Alt", Key::Alt},     {"Esc", Key::Escape},    {"Return", Key::Enter}, {"Num1", Key::Num1},
    {"Num2", Key::Num2},   {"Num3", Key::Num3},     {"Num4", Key::Num4},    {"Num5", Key::Num5},
    {"Num6", Key::Num6},   {"Num7", Key::Num7},     {"Num8", Key::Num8},    {"Num9", Key::Num9},
    {"Num0", Key::Num0},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for bytes outside ASCII.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

engine::Vector2 Input::pointerPosition() {
    return m_pointerPosition;
}
bool Input::GetPointer() {
    return m_pointerHeld;
}
bool Input::GetPointerDown() {
    return m_pointerDown;
}
bool Input::GetPointerUp() {
    return m_pointerUp;
}
float Input::scrollDelta() {
    return m_scrollDelta;
}
bool Input::pointerSeen() {
    return m_pointerSeen;
}
bool Input::GetKey(Key key) {
    // Key::Count is a normal argument here, as it marks an action without a second key; it reads
    // false instead of indexing past the end.
    return Known(key) && m_keyHeld[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return Known(key) && m_keyDown[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return Known(key) && m_keyUp[Index(key)];
}
bool Input::focusLost() {
    return m_focusLost;
}
bool Input::gamepadLost() {
    return m_gamepadLost;
}

void Input::MovePointer(engine::Vector2 screen) {
    Feed({EventKind::Move, screen, Key::Count, 0.0f});
}
void Input::PressPointer(engine::Vector2 screen) {
    Feed({EventKind::Press, screen, Key::Count, 0.0f});
}
void Input::ReleasePointer(engine::Vector2 screen) {
    Feed({EventKind::Release, screen, Key::Count, 0.0f});
}
void Input::Scroll(float notches) {
    Feed({EventKind::Scroll, {}, Key::Count, notches});
}
void Input::PressKey(Key key) {
    // Unknown keys are dropped before the queue, because Apply uses the key as an index unchecked.
    if (Known(key)) Feed({EventKind::KeyPress, {}, key, 0.0f});
}
void Input::ReleaseKey(Key key) {
    if (Known(key)) Feed({EventKind::KeyRelease, {}, key, 0.0f});
}
void Input::ReleaseAll() {
    Feed({EventKind::ReleaseAll, {}, Key::Count, 0.0f});
}
void Input::LoseFocus() {
    // Two events in this order, replayed in the same BeginFrame: the frame that reads focusLost()
    // also sees the "up" edges of whatever was held.
    Feed({EventKind::ReleaseAll, {}, Key::Count, 0.0f});
    Feed({EventKind::FocusLost, {}, Key::Count, 0.0f});
}
void Input::LoseGamepad() {
    Feed({EventKind::GamepadLost, {}, Key::Count, 0.0f});
}

void Input::Feed(const Event& event) {
    // A fast mouse sends many moves between two frames; only the last one of a
    // run matters, and keeping one keeps the queue short.
    if (event.kind == EventKind::Move && !m_pending.empty() && m_pending.back().kind == EventKind::Move) {
        // Only neighbours merge, so order against other events holds: Move(10, 10), Move(20, 20),
        // Press, Move(30, 30) is kept as Move(20, 20), Press, Move(30, 30).
        m_pending.back() = event;
        return;
    }
    m_pending.push_back(event);
}

void Input::BeginFrame() {
    m_pointerDown = false;
    m_pointerUp = false;
    m_scrollDelta = 0.0f;
    m_focusLost = false;
    m_gamepadLost = false;
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    // The pad first: a pad unplugged feeds LoseGamepad, which this frame must see.
    Gamepad::BeginFrame();
    // Swap out first: nothing applied here feeds more, but a hook that does must
    // land in the next frame rather than in a vector being walked.
    std::vector<Event> events;
    events.swap(m_pending);
    for (const Event& event : events) Apply(event);
    events.clear();
    // The swap is skipped when something was fed during the replay; otherwise those events would
    // end up in the local vector and be lost.
    if (m_pending.empty()) m_pending.swap(events);  // keep the capacity for the next frame
}

void Input::Apply(const Event& event) {
    // Key events and ReleaseAll do not count, so losing focus before the mouse was ever used
    // leaves pointerSeen() false.
    if (event.kind == EventKind::Move || event.kind == EventKind::Press || event.kind == EventKind::Release ||
        event.kind == EventKind::Scroll)
        m_pointerSeen = true;
    switch (event.kind) {
        case EventKind::Move:
            m_pointerPosition = event.position;
            break;
        case EventKind::Press:
            m_pointerPosition = event.position;
            // A second press without a release in between is the same touch.
            Actions::SetLastDevice(Device::Keyboard);
            // A press and release within one frame leave both edges set and the pointer not held.
            // Two quick taps in one frame read as a single "down".
            if (!m_pointerHeld) {
                m_pointerHeld = true;
                m_pointerDown = true;
            }
            break;
        case EventKind::Release:
            m_pointerPosition = event.position;
            // A release with nothing held (pressed outside the window) is no click.
            if (m_pointerHeld) {
                m_pointerHeld = false;
                m_pointerUp = true;
            }
            break;
        case EventKind::Scroll:
            // Adds up over the frame: turns of 1, 1 and -0.5 notches read as 1.5.
            m_scrollDelta += event.notches;
            break;
        case EventKind::KeyPress: {
            const std::size_t i = Index(event.key);
            Actions::SetLastDevice(Device::Keyboard);
            // Repeated presses of a key already down give no new "down" edge.
            if (!m_keyHeld[i]) {
                m_keyHeld[i] = true;
                m_keyDown[i] = true;
            }
            break;
        }
        case EventKind::KeyRelease: {
            const std::size_t i = Index(event.key);
            // After ReleaseAll has let go of a key, the release that arrives when the player lifts
            // the finger finds nothing held and adds no second "up" edge.
            if (m_keyHeld[i]) {
                m_keyHeld[i] = false;
                m_keyUp[i] = true;
            }
            break;
        }
        case EventKind::ReleaseAll:
            if (m_pointerHeld) {
                m_pointerHeld = false;
                m_pointerUp = true;
            }
            // Walks every key but gives an "up" edge only to those held; the pointer position
            // stays where it was.
            for (std::size_t i = 0; i < KeyCount; ++i) {
                if (m_keyHeld[i]) {
                    m_keyHeld[i] = false;
                    m_keyUp[i] = true;
                }
            }
            break;
        case EventKind::FocusLost:
            m_focusLost = true;
            break;
        case EventKind::GamepadLost:
            m_gamepadLost = true;
            break;
    }
}

void Input::Install() {
    // InputScript::Install gives this hook a function that already ends in BeginFrame. BeginFrame
    // must run once a frame, since a second run would clear the edges the first one made.
    engine::Engine::SetInputHook(&Input::BeginFrame);
}

void Input::ResetClassState() {
    // Unlike ReleaseAll this gives no "up" edges: queued events are dropped and held keys simply
    // read false.
    m_pending.clear();
    m_pointerPosition = {};
    m_pointerHeld = false;
    m_pointerDown = false;
    m_pointerUp = false;
    m_scrollDelta = 0.0f;
    m_pointerSeen = false;
    m_focusLost = false;
    m_gamepadLost = false;
    m_keyHeld.fill(false);
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    // The pad, the bindings and the last device belong to the same input state.
    Gamepad::ResetClassState();
    Actions::ResetClassState();
}

Key KeyFromName(std::string_view name) {
    // The first match wins and an empty name matches nothing. "esc" gives Key::Escape, which
    // KeyName writes back as "Escape"; "num1" comes back as "1".
    for (const NamedKey& entry : KeyNames) {
        if (SameIgnoringCase(entry.name, name)) return entry.key;
    }
    return Key::Count;
}

std::string_view KeyName(Key key) {
    // The returned view points into a string literal, so it stays valid for the whole run.
    for (const NamedKey& entry : KeyNames) {
        if (entry.key == key) return entry.name;
    }
    return {};
}

}  // namespace input
