// SDL events to Input, with SDL_Event structs filled by hand: no SDL_Init, no
// window, no display.
#include "platform/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"

namespace {

using engine::Vector2;
using input::HandleSdlEvent;
using input::Input;
using input::Key;
using input::SdlInput;

// The default `which` of 0 is an ordinary mouse. SDL_TOUCH_MOUSEID marks a mouse event that SDL
// made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// The whole-number field drops fractions, so 0.5 becomes 0 there and only preciseY carries it.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. With windowID 0 there is no window
// to measure, so the size has to come from SetWindowSize or from a size event.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = 0;  // no window SDL could look up
    return e;
}

// The scancode says where the key sits and the keycode what the layout prints on it. They are
// passed separately so that a test can pair them as a foreign layout would.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    return e;
}

SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// Events only take effect for the game at the next BeginFrame, so each group of events is followed
// by one before anything is read.
TEST(SdlInput, LeftMouseButtonIsTheFingerAndMotionMovesIt) {
    EXPECT_TRUE(HandleSdlEvent(MouseMotion(10, 20)));
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 20}));
    EXPECT_FALSE(Input::GetPointer());

    HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 50}));

    // The right button is not read, so the event comes back as unhandled and its release must not
    // end the left button's press.
    EXPECT_FALSE(HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0)));
    HandleSdlEvent(MouseMotion(120, 60));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{120, 60}));

    // SDL's mouse echo of a touch is dropped: the touch itself is read instead.
    EXPECT_TRUE(HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(HandleSdlEvent(MouseMotion(2, 2, SDL_TOUCH_MOUSEID)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{120, 60}));

    // No motion comes before this release, so the pointer can only reach (130, 70) if the
    // release's own position is taken.
    HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 70));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{130, 70}));
}

TEST(SdlInput, FirstFingerIsThePointerScaledByTheWindow) {
    // Fractions are scaled by this size: (0.5, 0.25) of 800 by 600 is (400, 150).
    SdlInput::SetWindowSize(800, 600);
    HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    HandleSdlEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger meanwhile
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{400, 150}));

    // Finger 8 came second, so neither its motion nor its lift may touch the pointer. Only finger
    // 7 moves it, to 0.25 * 800 = 200 and 0.5 * 600 = 300.
    HandleSdlEvent(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    HandleSdlEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    HandleSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{200, 300}));

    // A resized window scales what follows; a mouse echoed as a touch is dropped.
    EXPECT_FALSE(HandleSdlEvent(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500)));
    // It uses finger id 7 on purpose: if the echo were read, it would lift the real finger at (0,
    // 0). The true lift below lands at half of 1000 by 500, which is (500, 250).
    EXPECT_TRUE(HandleSdlEvent(Finger(SDL_FINGERUP, 7, 0.0f, 0.0f, SDL_MOUSE_TOUCHID)));
    HandleSdlEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{500, 250}));

    // With the first finger up, the next finger to touch is the pointer.
    HandleSdlEvent(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{250, 250}));
}

// Wheel events within one frame add up: 1 + 0.5, plus 1 for the flipped -1, makes 2.5. The next
// frame reads exactly -2, so the sum starts again from zero at each BeginFrame.
TEST(SdlInput, WheelInNotchesAwayFromTheUser) {
    HandleSdlEvent(Wheel(1.0f));
    HandleSdlEvent(Wheel(0.5f));
    HandleSdlEvent(Wheel(-1.0f, SDL_MOUSEWHEEL_FLIPPED));  // "natural" scrolling reports it reversed
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 2.5f);
    HandleSdlEvent(Wheel(-2.0f));
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), -2.0f);
}

// W, A, S and D go by position, so that they keep their shape on any layout, while M, I, Q, E and
// R go by the letter printed. When the layout prints a non-Latin letter, those fall back to the
// position, which is why Cyrillic on the Q key gives Q but AZERTY's A in the same place gives
// nothing.
TEST(SdlInput, KeysMapByPositionOrByMeaning) {
    struct Case {
        std::string what;
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        Key key;  // Key::Count: not a key Delve reads
    };
    const Case cases[] = {
        {"W", SDL_SCANCODE_W, SDLK_w, Key::W},
        {"A", SDL_SCANCODE_A, SDLK_a, Key::A},
        {"S", SDL_SCANCODE_S, SDLK_s, Key::S},
        {"D", SDL_SCANCODE_D, SDLK_d, Key::D},
        {"AZERTY Z sits where W is", SDL_SCANCODE_W, SDLK_z, Key::W},
        {"AZERTY W sits where Z is", SDL_SCANCODE_Z, SDLK_w, Key::Count},
        {"up", SDL_SCANCODE_UP, SDLK_UP, Key::Up},
        {"down", SDL_SCANCODE_DOWN, SDLK_DOWN, Key::Down},
        {"left", SDL_SCANCODE_LEFT, SDLK_LEFT, Key::Left},
        {"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, Key::Right},
        {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, Key::Space},
        {"1", SDL_SCANCODE_1, SDLK_1, Key::Num1},
        {"2", SDL_SCANCODE_2, SDLK_2, Key::Num2},
        {"3", SDL_SCANCODE_3, SDLK_3, Key::Num3},
        {"4", SDL_SCANCODE_4, SDLK_4, Key::Num4},
        {"5", SDL_SCANCODE_5, SDLK_5, Key::Num5},
        {"0", SDL_SCANCODE_0, SDLK_0, Key::Num0},
        {"M", SDL_SCANCODE_M, SDLK_m, Key::M},
        {"AZERTY M", SDL_SCANCODE_SEMICOLON, SDLK_m, Key::M},
        {"Cyrillic layout on the M key", SDL_SCANCODE_M, 0x44C, Key::M},
        {"I", SDL_SCANCODE_I, SDLK_i, Key::I},
        {"Cyrillic layout on the I key", SDL_SCANCODE_I, 0x448, Key::I},
        {"Q", SDL_SCANCODE_Q, SDLK_q, Key::Q},
        {"E", SDL_SCANCODE_E, SDLK_e, Key::E},
        {"Cyrillic layout on the Q key", SDL_SCANCODE_Q, 0x439, Key::Q},
        {"Cyrillic layout on the R key", SDL_SCANCODE_R, 0x43A, Key::R},
        {"Cyrillic layout off the letters", SDL_SCANCODE_SEMICOLON, 0x436, Key::Count},
        {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::Escape},
        {"Android back", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, Key::Escape},
        {"enter", SDL_SCANCODE_RETURN, SDLK_RETURN, Key::Enter},
        {"keypad enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::Enter},
        {"tab", SDL_SCANCODE_TAB, SDLK_TAB, Key::Tab},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, Key::F1},
        {"F12", SDL_SCANCODE_F12, SDLK_F12, Key::F12},
        {"F2", SDL_SCANCODE_F2, SDLK_F2, Key::Count},
        {"R", SDL_SCANCODE_R, SDLK_r, Key::R},
        {"AZERTY A sits where Q is", SDL_SCANCODE_Q, SDLK_a, Key::Count},
        {"either shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, Key::Shift},
        {"caps lock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, Key::Count},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // HandleSdlEvent returns whether the key is one the game reads, for the press and the
        // release alike.
        const bool read = c.key != Key::Count;
        EXPECT_EQ(HandleSdlEvent(KeyEvent(SDL_KEYDOWN, c.scancode, c.keycode)), read);
        Input::BeginFrame();
        // Goes through every key, not just the expected one, so a press that also sets a second
        // key fails. For Key::Count no key at all may go down.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            EXPECT_EQ(Input::GetKeyDown(static_cast<Key>(k)), static_cast<Key>(k) == c.key)
                << input::KeyName(static_cast<Key>(k));
        }
        // Each case lets go of its key before the next one starts, since several rows share a
        // scancode or a Key and a key still held would hide the next press.
        EXPECT_EQ(HandleSdlEvent(KeyEvent(SDL_KEYUP, c.scancode, c.keycode)), read);
        Input::BeginFrame();
        if (read) {
            EXPECT_TRUE(Input::GetKeyUp(c.key));
            EXPECT_FALSE(Input::GetKey(c.key));
        }
    }
}

TEST(SdlInput, RepeatsAreIgnoredAndAKeyLetsGoAsWhatItWentDownAs) {
    // Held down before the window had focus: the repeats that follow are no press.
    HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Space));

    // Pressed as M on AZERTY; the layout switches to one that prints ';' there.
    HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, SDLK_m));
    Input::BeginFrame();
    ASSERT_TRUE(Input::GetKeyDown(Key::M));
    // A repeat while the key is held must not look like a second press.
    HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, SDLK_m, 1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::M));
    // The release carries ';' instead of M, so it must be matched through the scancode to the key
    // that went down. Going by the release's own keycode would leave M held.
    EXPECT_TRUE(HandleSdlEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::M));
    EXPECT_FALSE(Input::GetKey(Key::M));
}

// A window without focus may never be sent the releases, so losing it has to end each press
// itself. The game sees that as ordinary releases, with GetKeyUp and GetPointerUp true for a
// frame.
TEST(SdlInput, LosingFocusLetsGoOfEverything) {
    SdlInput::SetWindowSize(100, 100);
    HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w));
    HandleSdlEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Input::BeginFrame();
    ASSERT_TRUE(Input::GetKey(Key::W));
    ASSERT_TRUE(Input::GetPointer());

    // Neither a key-up nor a finger-up is sent here: the releases below come from this event
    // alone.
    EXPECT_TRUE(HandleSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetPointer());

    // The old finger's late lift is no click; a new touch is read at once.
    HandleSdlEvent(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    // Finger 4 arrives in the same frame as the late lift of finger 3, so finger 3 must already be
    // forgotten, or its lift would show up as a release. The new touch lands at 0.25 and 0.75 of
    // 100, which is (25, 75).
    HandleSdlEvent(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.75f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{25, 75}));

    // Going to the background (a phone's home button) does the same.
    SDL_Event background{};
    // Finger 4 is still down at this point, so there is a press for the event to end.
    background.type = SDL_APP_WILLENTERBACKGROUND;
    HandleSdlEvent(background);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
}

}  // namespace
