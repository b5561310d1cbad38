#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/input/sdl_gamepad.h"

namespace input {
namespace {

static_assert(SDL_NUM_SCANCODES == 512, "SdlInput::ScancodeCount must match SDL");

/// The keys Delve reads by where they sit: the movement cross.
Key KeyByPosition(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        default:
            return Key::Count;
    }
}

/// The letters other than W A S D, in the order of the Key enum after F12.
constexpr Key kOtherLetters[] = {Key::B, Key::C, Key::F, Key::G, Key::H, Key::J, Key::K, Key::L, Key::N,
                                 Key::O, Key::P, Key::R, Key::T, Key::U, Key::V, Key::X, Key::Y, Key::Z};
constexpr char kOtherLetterChars[] = "bcfghjklnoprtuvxyz";

/// A letter key other than W A S D by the letter (a..z); Key::Count for the others.
Key Letter(char letter) {
    switch (letter) {
        case 'm':
            return Key::M;
        case 'i':
            return Key::I;
        case 'q':
            return Key::Q;
        case 'e':
            return Key::E;
        default:
            break;
    }
    for (std::size_t i = 0; i < sizeof(kOtherLetters) / sizeof(kOtherLetters[0]); ++i) {
        if (kOtherLetterChars[i] == letter) return kOtherLetters[i];
    }
    return Key::Count;  // w a s d go by position
}

/// The keys Delve reads by what is printed on them.
Key KeyByMeaning(SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return Letter(static_cast<char>(keycode));
    switch (keycode) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_1:
            return Key::Num1;  // SDL reports the number row as digits on every layout
        case SDLK_2:
            return Key::Num2;
        case SDLK_3:
            return Key::Num3;
        case SDLK_4:
            return Key::Num4;
        case SDLK_5:
            return Key::Num5;
        case SDLK_6:
            return Key::Num6;
        case SDLK_7:
            return Key::Num7;
        case SDLK_8:
            return Key::Num8;
        case SDLK_9:
            return Key::Num9;
        case SDLK_0:
            return Key::Num0;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // Android's back button closes the top panel too
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F12:
            return Key::F12;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return Key::Count;
    }
}

/// A layout that prints no Latin letters (Cyrillic, Greek…) still has the
/// letters where a US board has them.
Key LetterByPosition(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Letter(static_cast<char>('a' + (scancode - SDL_SCANCODE_A)));
    return Key::Count;
}

bool IsNonLatinCharacter(SDL_Keycode keycode) {
    return (keycode & SDLK_SCANCODE_MASK) == 0 && keycode > 0x7F;
}

Key KeyFor(const SDL_Keysym& keysym) {
    const Key byPosition = KeyByPosition(keysym.scancode);
    if (byPosition != Key::Count) return byPosition;
    if (IsNonLatinCharacter(keysym.sym)) return LetterByPosition(keysym.scancode);
    return KeyByMeaning(keysym.sym);
}

}  // namespace

bool SdlInput::HandleEvent(const SDL_Event& event) {
    if (SdlGamepad::HandleEvent(event)) return true;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // a touch, read as a touch
            Input::MovePointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const engine::Vector2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::PressPointer(at);
            } else {
                Input::ReleasePointer(at);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0.0f) Input::Scroll(notches);
            return true;
        }
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // a mouse, read as a mouse
            if (m_fingerDown) return true;  // a second finger while the first is down
            m_fingerDown = true;
            m_finger = event.tfinger.fingerId;
            Input::PressPointer(TouchPoint(event));
            return true;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            if (m_fingerDown && event.tfinger.fingerId == m_finger) Input::MovePointer(TouchPoint(event));
            return true;
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            if (m_fingerDown && event.tfinger.fingerId == m_finger) {
                m_fingerDown = false;
                Input::ReleasePointer(TouchPoint(event));
            }
            return true;
        case SDL_KEYDOWN:
            return HandleKey(event, true);
        case SDL_KEYUP:
            return HandleKey(event, false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SetWindowSize(event.window.data1, event.window.data2);
                    return false;  // the renderer wants to hear of it too
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    LetGoOfEverything();
                    Input::LoseFocus();
                    return true;
                default:
                    return false;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            LetGoOfEverything();
            Input::LoseFocus();
            return false;  // the program saves on this one
        default:
            return false;
    }
}

bool SdlInput::HandleKey(const SDL_Event& event, bool down) {
    const int scancode = static_cast<int>(event.key.keysym.scancode);
    const bool tracked = scancode >= 0 && scancode < ScancodeCount;
    if (down) {
        if (event.key.repeat != 0) return KeyFor(event.key.keysym) != Key::Count;
        const Key key = KeyFor(event.key.keysym);
        if (key == Key::Count) return false;
        if (tracked) m_pressedAs[static_cast<std::size_t>(scancode)] = key;
        Input::PressKey(key);
        return true;
    }
    Key key = tracked ? m_pressedAs[static_cast<std::size_t>(scancode)] : Key::Count;
    if (tracked) m_pressedAs[static_cast<std::size_t>(scancode)] = Key::Count;
    // Pressed before we were listening (or untracked): release what it means now.
    if (key == Key::Count) key = KeyFor(event.key.keysym);
    if (key == Key::Count) return false;
    Input::ReleaseKey(key);
    return true;
}

engine::Vector2 SdlInput::TouchPoint(const SDL_Event& event) {
    int width = m_windowWidth;
    int height = m_windowHeight;
    // SDL answers only with its video subsystem up; tests fill in the size instead.
    if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
        SDL_GetWindowSize(window, &width, &height);
    }
    return {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
}

void SdlInput::LetGoOfEverything() {
    m_fingerDown = false;
    m_pressedAs.fill(Key::Count);
    Input::ReleaseAll();
}

void SdlInput::SetWindowSize(int width, int height) {
    m_windowWidth = width;
    m_windowHeight = height;
}

void SdlInput::ResetClassState() {
    SdlGamepad::ResetClassState();
    m_windowWidth = 0;
    m_windowHeight = 0;
    m_fingerDown = false;
    m_finger = 0;
    m_pressedAs.fill(Key::Count);
}

}  // namespace input
