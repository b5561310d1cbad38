// The gamepad as the game reads it: buttons driving the actions, the stick's
// dead zone and its digital directions, the device used last and the prompts
// that follow it, a pad going away, and the stored bindings of both devices.
#include "platform/input/gamepad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/actions.h"
#include "platform/input/input.h"
#include "testing/harness.h"

namespace {

using engine::Vector2;
using input::Action;
using input::Actions;
using input::Device;
using input::Gamepad;
using input::Input;
using input::Key;
using input::PadButton;
using input::StickDirection;

// Feeds button presses and stick positions to a simulated pad and checks what the game then reads
// through Actions, Input and Gamepad. Pad input is read after a frame has taken it in, so the
// Press and Release helpers feed one change and step the harness once. The constructor resets the
// static input state and installs the input hook. From there the tests go through default buttons,
// stick handling, prompts and unplugging to bindings that are changed, written as text and read
// back.
class GamepadTest : public ::testing::Test {
protected:
    GamepadTest() {
        Input::ResetClassState();
        // Done in the constructor body, when the harness member is already built: engine start-up
        // clears the hooks, so one installed earlier would be lost.
        Input::Install();
    }
    void Frame() { harness.StepFrames(1); }
    // Returns while the press edge is still readable, as the next frame has not begun. The button
    // stays down until Release is called.
    void Press(PadButton button) {
        Gamepad::PressButton(button);
        Frame();
    }
    void Release(PadButton button) {
        Gamepad::ReleaseButton(button);
        Frame();
    }

    delvetest::Harness harness;
};

TEST_F(GamepadTest, EachDefaultButtonDrivesItsActionsWithEdges) {
    struct Case {
        PadButton button;
        std::vector<Action> actions;
    };
    // A carries two actions, so the loop below has to search an entry's whole list; the other
    // buttons here carry one each.
    const std::vector<Case> cases = {
        {PadButton::A, {Action::Attack, Action::Confirm}},
        {PadButton::X, {Action::Skill1}},
        {PadButton::Y, {Action::Skill2}},
        {PadButton::RB, {Action::Skill3}},
        {PadButton::RT, {Action::Skill4}},
        {PadButton::LB, {Action::Potion}},
        {PadButton::Back, {Action::Map}},
        {PadButton::LT, {Action::Bag}},
        {PadButton::Start, {Action::Pause}},
        {PadButton::B, {Action::Back}},
        {PadButton::DpadUp, {Action::MoveUp}},
        {PadButton::DpadLeft, {Action::MoveLeft}},
    };
    for (const Case& c : cases) {
        const std::string name(input::PadButtonName(c.button));
        Press(c.button);
        // Goes through all actions, not just the bound ones, so a button that also set off another
        // action would fail.
        for (std::size_t i = 0; i < input::kActionCount; ++i) {
            const auto action = static_cast<Action>(i);
            const bool bound = std::find(c.actions.begin(), c.actions.end(), action) != c.actions.end();
            EXPECT_EQ(Actions::Pressed(action), bound) << name << " " << input::ActionName(action);
            EXPECT_EQ(Actions::Held(action), bound) << name << " " << input::ActionName(action);
        }
        Frame();
        EXPECT_FALSE(Actions::Pressed(c.actions[0])) << name << ": one frame of edge";
        EXPECT_TRUE(Actions::Held(c.actions[0])) << name;
        // Let go before the next case, where a button still held would show up as an extra action.
        Release(c.button);
        EXPECT_TRUE(Actions::Released(c.actions[0])) << name;
        EXPECT_FALSE(Actions::Held(c.actions[0])) << name;
    }
}

TEST_F(GamepadTest, TheStickHasADeadZoneAndPressesDirectionsWithHysteresis) {
    // up and right are held states and upPressed is the edge, which is true only in the frame
    // where up goes down.
    struct Step {
        Vector2 raw;
        Vector2 stick;  // what the game reads
        bool up, upPressed, right;
    };
    // The reading is rescaled to start at 0 on the edge of the dead zone and reach 1 at the rim.
    // The values below fit a dead zone of 0.2: a raw 0.4 gives (0.4 - 0.2) / (1 - 0.2) = 0.25.
    const float mid = (0.6f - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone);
    // The steps are one sequence and their order matters. A raw 0.4 counts as up because up was
    // already down, whereas 0.45 does not because the step before let go. Two separate levels keep
    // a stick that trembles around one of them from pressing again and again.
    const std::vector<Step> steps = {
        {{0.0f, 0.15f}, {0.0f, 0.0f}, false, false, false},     // inside the dead zone: rest
        {{0.0f, 0.6f}, {0.0f, mid}, true, true, false},         // past half-way: up goes down
        {{0.0f, 0.4f}, {0.0f, 0.25f}, true, false, false},      // under half-way, over the release: still up
        {{0.0f, 0.3f}, {0.0f, 0.125f}, false, false, false},    // under the release: up lets go
        {{0.0f, 0.45f}, {0.0f, 0.3125f}, false, false, false},  // back over the release but not half-way
        {{1.0f, 0.0f}, {1.0f, 0.0f}, false, false, true},       // the rim reads 1
        {{3.0f, 0.0f}, {1.0f, 0.0f}, false, false, true},       // a wild reading stays at the rim
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        Gamepad::MoveStick(s.raw);
        Frame();
        EXPECT_NEAR(Gamepad::stick().x, s.stick.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(Gamepad::stick().y, s.stick.y, 1e-4f) << "step " << i;
        EXPECT_EQ(Gamepad::StickHeld(StickDirection::Up), s.up) << "step " << i;
        EXPECT_EQ(Actions::Held(Action::MoveUp), s.up) << "step " << i;
        EXPECT_EQ(Actions::Pressed(Action::MoveUp), s.upPressed) << "step " << i;
        EXPECT_EQ(Actions::Held(Action::MoveRight), s.right) << "step " << i;
    }
}

TEST_F(GamepadTest, PromptsFollowTheDeviceUsedLast) {
    // No device has been touched yet, and the prompt names a key: the keyboard is where it starts.
    EXPECT_EQ(Actions::Prompt(Action::Attack), "Space");
    // X belongs to Skill1, yet the prompts of Attack and Potion change too: the device is switched
    // for the actions together, not one by one.
    Press(PadButton::X);
    EXPECT_EQ(Actions::LastDevice(), Device::Gamepad);
    EXPECT_EQ(Actions::Prompt(Action::Attack), "A");
    EXPECT_EQ(Actions::Prompt(Action::Potion), "LB");
    EXPECT_EQ(Actions::Prompt(Action::Exit), "E") << "no pad button for it: the key";
    Input::PressKey(Key::Q);
    Frame();
    EXPECT_EQ(Actions::Prompt(Action::Potion), "Q");
    Gamepad::MoveStick({0.1f, 0.0f});
    Frame();
    EXPECT_EQ(Actions::LastDevice(), Device::Keyboard) << "a stick resting in its dead zone is no touch";
    // Stick movement past the dead zone is enough to bring back the pad's prompts, with no button
    // pressed.
    Gamepad::MoveStick({0.0f, -0.9f});
    Frame();
    EXPECT_EQ(Actions::LastDevice(), Device::Gamepad);
    Input::PressPointer({10.0f, 10.0f});
    Frame();
    EXPECT_EQ(Actions::Prompt(Action::Potion), "Q") << "the pointer is the keyboard's side";
}

TEST_F(GamepadTest, UnpluggingThePadInUseLetsGoAndTellsTheNextFrame) {
    Gamepad::Connect();
    Press(PadButton::A);
    Gamepad::MoveStick({1.0f, 0.0f});
    Frame();
    Gamepad::Disconnect();
    Frame();
    // The loss is reported because the pad was the device in use. The button and the stick were
    // never let go by the test, so the release edge and the centred stick come from the disconnect
    // itself.
    EXPECT_TRUE(Input::gamepadLost());
    EXPECT_FALSE(Gamepad::connected());
    EXPECT_TRUE(Actions::Released(Action::Attack)) << "a held attack ends";
    EXPECT_FALSE(Actions::Held(Action::MoveRight));
    EXPECT_EQ(Gamepad::stick().magnitude(), 0.0f);
    EXPECT_EQ(Actions::LastDevice(), Device::Keyboard);
    Frame();
    EXPECT_FALSE(Input::gamepadLost()) << "one frame only";

    // A pad that sat unused while the player was on the keyboard goes quietly.
    Gamepad::Connect();
    // The key press makes the keyboard the device used last, which is the condition for a quiet
    // disconnect.
    Input::PressKey(Key::W);
    Frame();
    Gamepad::Disconnect();
    Frame();
    EXPECT_FALSE(Input::gamepadLost());
}

TEST_F(GamepadTest, PadBindingsTakeTheButtonFromItsOwnerAndRoundTripAsText) {
    // RB is Skill3's default button. Binding it elsewhere leaves Skill3 with PadButton::Count,
    // which stands for no button.
    Actions::BindPad(Action::Potion, PadButton::RB);
    EXPECT_EQ(Actions::PadFor(Action::Potion), PadButton::RB);
    EXPECT_EQ(Actions::PadFor(Action::Skill3), PadButton::Count) << "RB did one thing only";
    // Confirm moves from A to X. Skill1, the owner of X, loses it, while Attack keeps A.
    Actions::BindPad(Action::Confirm, PadButton::X);
    EXPECT_EQ(Actions::PadFor(Action::Attack), PadButton::A) << "attack and confirm may share, others not";
    EXPECT_EQ(Actions::PadFor(Action::Skill1), PadButton::Count);
    const std::string text = Actions::PadBindingsText();
    // Only actions that differ from their defaults are written, and not in the order they were
    // bound. An empty right side records a lost button; without it, loading would leave RB on
    // Skill3 as well as on Potion.
    EXPECT_EQ(text, "Skill1=\nSkill3=\nPotion=RB\nConfirm=X\n");

    Actions::ResetPad();
    EXPECT_EQ(Actions::PadBindingsText(), "");
    // Dance is no action, Turbo is no button and the last line has no equals sign. Map keeps its
    // default, so it is missing from the text afterwards.
    Actions::ApplyPadBindingsText(text + "Dance=A\nMap=Turbo\nnonsense\n");
    EXPECT_EQ(Actions::PadBindingsText(), text) << "the bad lines are skipped, the good ones kept";
    // Proves the loaded bindings with a real press, not just by their text.
    Press(PadButton::RB);
    EXPECT_TRUE(Actions::Pressed(Action::Potion));
    EXPECT_FALSE(Actions::Pressed(Action::Skill3));
}

TEST_F(GamepadTest, KeyBindingsRoundTripAsTextAndSuspendingSilencesEveryAction) {
    Actions::BindKey(Action::Potion, Key::E);
    // Index 0 is the action's first key, and Key::Count there means that it has none.
    EXPECT_EQ(Actions::KeysFor(Action::Exit)[0], Key::Count) << "E did one thing only";
    const std::string text = Actions::BindingsText();
    EXPECT_EQ(text, "Potion=E\nExit=\n");
    Actions::ResetKeys();
    Actions::ApplyBindingsText(text);
    EXPECT_EQ(Actions::KeysFor(Action::Potion)[0], Key::E);
    EXPECT_EQ(Actions::KeysFor(Action::Exit)[0], Key::Count) << "left unbound, E does not come back to it";

    Actions::Suspend(true);
    Input::PressKey(Key::E);
    Gamepad::PressButton(PadButton::A);
    Frame();
    EXPECT_FALSE(Actions::Pressed(Action::Potion));
    EXPECT_FALSE(Actions::Held(Action::Attack));
    EXPECT_TRUE(Input::GetKeyDown(Key::E)) << "the raw keys still read, for the page that waits for one";
    Actions::Suspend(false);
    // Read without stepping another frame: suspending hides what is held but does not drop it, so
    // Potion answers at once while E is still down.
    EXPECT_TRUE(Actions::Held(Action::Potion));
}

}  // namespace
