// SDL's controller events as the game reads them through Gamepad: the
// buttons by their place, the left stick with y up, the triggers as buttons
// with some give, and the events no pad of ours sent.
#include "platform/input/sdl_gamepad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace {

using input::Gamepad;
using input::Input;
using input::PadButton;

// Stands for a button event from a pad with instance id 3. No test opens that pad, so these events
// also show that input is read from a pad nobody announced.
SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 3;
    e.cbutton.button = button;
    return e;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// Input and SdlInput keep class-wide state. GoogleTest builds a new fixture for each test, so
// resetting both here keeps a button left down by one test, as the last one does, out of the next.
class SdlGamepadTest : public ::testing::Test {
protected:
    SdlGamepadTest() {
        Input::ResetClassState();
        input::SdlInput::ResetClassState();
    }
};

TEST_F(SdlGamepadTest, ButtonsMapByTheirPlace) {
    const std::vector<std::pair<Uint8, PadButton>> cases = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LB},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
        {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Count},  // the system's button: not ours
    };
    for (const auto& [sdl, button] : cases) {
        SCOPED_TRACE(static_cast<int>(sdl));
        // The guide button is still reported as handled, though it maps to no PadButton and
        // AnyPressed stays at Count.
        EXPECT_TRUE(input::HandleSdlEvent(Button(SDL_CONTROLLERBUTTONDOWN, sdl)));
        Input::BeginFrame();
        EXPECT_EQ(Gamepad::AnyPressed(), button);
        EXPECT_TRUE(input::HandleSdlEvent(Button(SDL_CONTROLLERBUTTONUP, sdl)));
        Input::BeginFrame();
        // Count stands for no button, so there is no release to ask about.
        if (button != PadButton::Count) {
            EXPECT_TRUE(Gamepad::Released(button));
        }
    }
}

TEST_F(SdlGamepadTest, TheStickReadsYUpAndTheTriggersAreButtonsWithGive) {
    // Both axes at full give (1, 1), which is cut to length 1, so each part reads 1 / sqrt(2) =
    // 0.7071.
    input::HandleSdlEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    input::HandleSdlEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // SDL's up is negative
    Input::BeginFrame();
    EXPECT_NEAR(Gamepad::stick().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(Gamepad::stick().y, 0.7071f, 1e-3f);
    input::HandleSdlEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));  // the right stick is not read
    Input::BeginFrame();
    EXPECT_NEAR(Gamepad::stick().x, 0.7071f, 1e-3f);

    struct Step {
        Sint16 value;
        bool held;
    };
    // The order matters, as each step starts from the state before it. 20000 presses, 13000 still
    // holds and 11000 lets go, yet 15000 does not press again: the press point lies above 15000
    // and the release point between 11000 and 13000.
    const std::vector<Step> steps = {
        {10000, false}, {20000, true}, {13000, true}, {11000, false}, {15000, false}};
    for (const Step& s : steps) {
        input::HandleSdlEvent(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, s.value));
        Input::BeginFrame();
        EXPECT_EQ(Gamepad::Held(PadButton::RT), s.held) << s.value;
    }
}

TEST_F(SdlGamepadTest, RemovingAPadNeverOpenedChangesNothing) {
    input::HandleSdlEvent(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    Input::BeginFrame();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // An id other than the 3 that sent the button, so the held A must survive and no pad counts as
    // lost.
    removed.cdevice.which = 42;
    EXPECT_TRUE(input::HandleSdlEvent(removed));
    Input::BeginFrame();
    EXPECT_FALSE(Input::gamepadLost());
    EXPECT_TRUE(Gamepad::Held(PadButton::A));
}

}  // namespace
