// The on-screen joystick: the knob under the finger, its limits, the spring back,
// the keys, and the sector triggers that ride on it.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/ui/joystick.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;
using input::Input;
using input::Key;

// Checks the on-screen joystick as its inputs take turns: finger, keys, pad stick and d-pad. The
// fixture builds a 300-unit base centred on kBase with a knob whose travel is kRadius, and the
// tests read the stick's offset and direction along with the knob's actual position. A finger wins
// over the keys while it is down, and the pad's stick wins over its d-pad. The last test gives the
// knob a trigger collider and follows it through sectors around the base, which ties the knob's
// place to physics.
constexpr Vector2 kBase{300, 250};  // canvas units
// Smaller than the base's half width of 150, so the image can be pressed beyond the knob's travel.
constexpr float kRadius = 100;
// One over the square root of two: each part of a diagonal of length 1.
constexpr float kDiagonal = 0.70710678f;

// Turns canvas units into a pointer position by flipping y: kBase (300, 250) becomes (300, 830).
// This holds only while the screen is 1920 x 1080 and the canvas scale is 1.
Vector2 Screen(Vector2 canvasPoint) {
    return {canvasPoint.x, 1080 - canvasPoint.y};
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class JoystickTest : public UiTest {
protected:
    // The stick needs its radius and knob before the first frame, so both are set ahead of the
    // step. The knob is a child of the base.
    JoystickTest() {
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& base = MakeImage("Joystick", canvas, kBase, {300, 300});
        stick = &base.object().AddComponent<ui::Joystick>();
        stick->radius = kRadius;
        stick->knob = &MakeImage("Knob", base, {}, {100, 100}).rectTransform();
        harness.StepFrames(1);
    }
    // Reads the Transform rather than the stick's own offset, so a test notices when the two
    // disagree. The z part is dropped.
    Vector2 KnobPosition() const { return stick->knob->transform().position(); }

    ui::Joystick* stick = nullptr;
};

TEST_F(JoystickTest, TheKnobFollowsADragWithinItsRadiusAndSpringsBack) {
    Press(Screen(kBase + Vector2{50, 0}));
    EXPECT_TRUE(stick->isHeld());
    ExpectNear(stick->offset(), {50, 0});
    ExpectNear(stick->direction(), {1, 0});
    // The magnitude is the share of the radius: 50 of 100 units.
    EXPECT_FLOAT_EQ(stick->magnitude(), 0.5f);
    ExpectNear(KnobPosition(), kBase + Vector2{50, 0});  // canvas units, like every UI Transform

    // Far out of the base, even out of its image: held at the rim along the drag.
    MoveTo(Screen(kBase + Vector2{300, 400}));
    // The drag of (300, 400) is 500 long and is cut to the radius of 100 in the same direction,
    // which gives (60, 80).
    ExpectNear(stick->offset(), {60, 80});
    ExpectNear(stick->value(), {0.6f, 0.8f});
    EXPECT_FLOAT_EQ(stick->magnitude(), 1.0f);

    Release(Screen(kBase + Vector2{300, 400}));
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(stick->offset(), {0, 0});
    ExpectNear(KnobPosition(), kBase);
    ExpectNear(stick->direction(), {0, 0});

    // A press beside the base does not grab it.
    Press(Screen(kBase + Vector2{200, 0}));
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(stick->offset(), {0, 0});
}

TEST_F(JoystickTest, WithoutARadiusTheBaseSetsTheTravel) {
    stick->radius = 0;
    // With no radius set, half the width of the 300-unit base is used.
    EXPECT_FLOAT_EQ(stick->effectiveRadius(), 150);
}

// Keys held together and the direction they should add up to.
struct KeyCase {
    std::vector<Key> keys;
    Vector2 direction;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    for (Key key : c.keys) *os << input::KeyName(key) << " ";
}

class JoystickKeys : public JoystickTest, public ::testing::WithParamInterface<KeyCase> {};

// Keys have no travel of their own, so the knob goes all the way to the rim. A zero direction
// leaves it at the centre, and the same formula covers that case.
TEST_P(JoystickKeys, PushTheKnobToTheRim) {
    const KeyCase& c = GetParam();
    for (Key key : c.keys) Input::PressKey(key);
    harness.StepFrames(1);
    ExpectNear(stick->direction(), c.direction);
    ExpectNear(KnobPosition(), kBase + c.direction * kRadius);
    for (Key key : c.keys) Input::ReleaseKey(key);
    harness.StepFrames(1);
    ExpectNear(KnobPosition(), kBase);
}

// Two keys for the same way count once, opposite keys cancel, and diagonals are brought back to
// length 1. Left, Down and D together leave only Down, as Left and D cancel.
INSTANTIATE_TEST_SUITE_P(Joystick, JoystickKeys,
                         ::testing::Values(KeyCase{{Key::W}, {0, 1}}, KeyCase{{Key::Up}, {0, 1}},
                                           KeyCase{{Key::D, Key::Right}, {1, 0}},
                                           KeyCase{{Key::A, Key::S}, {-kDiagonal, -kDiagonal}},
                                           KeyCase{{Key::Right, Key::Up}, {kDiagonal, kDiagonal}},
                                           KeyCase{{Key::W, Key::S}, {0, 0}},
                                           KeyCase{{Key::Left, Key::Down, Key::D}, {0, -1}}));

TEST_F(JoystickTest, ThePadsStickPlacesTheKnobAsFarAsItIsOutAndTheDpadPushesItToTheRim) {
    struct Case {
        Vector2 stick;
        std::vector<input::PadButton> buttons;
        Vector2 offset;  // canvas units
    };
    // Beyond the dead zone the travel is stretched to run from 0 to 1 again, so the knob does not
    // jump at its edge. If the dead zone were 0.2, a push of 0.6 would give 0.4 / 0.8 = 0.5.
    const float half = (0.6f - input::Gamepad::kDeadZone) / (1.0f - input::Gamepad::kDeadZone);
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {}, {kRadius, 0}},
        {{0.0f, -0.6f}, {}, {0, -half * kRadius}},  // part way out walks slower
        {{0.1f, 0.1f}, {}, {0, 0}},                 // the dead zone rests
        {{0.0f, 0.0f}, {input::PadButton::DpadLeft}, {-kRadius, 0}},
        {{0.0f, 0.0f},
         {input::PadButton::DpadUp, input::PadButton::DpadRight},
         {kDiagonal * kRadius, kDiagonal * kRadius}},
        {{0.0f, 1.0f}, {input::PadButton::DpadDown}, {0, kRadius}},  // the stick wins over the d-pad
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        input::Gamepad::MoveStick(c.stick);
        for (input::PadButton b : c.buttons) input::Gamepad::PressButton(b);
        harness.StepFrames(1);
        EXPECT_NEAR(stick->offset().x, c.offset.x, 1e-3f) << "case " << i;
        EXPECT_NEAR(stick->offset().y, c.offset.y, 1e-3f) << "case " << i;
        for (input::PadButton b : c.buttons) input::Gamepad::ReleaseButton(b);
        // The pad's state stays until it is changed, so stick and buttons are reset here, or they
        // would leak into the next case.
        input::Gamepad::MoveStick({});
        harness.StepFrames(1);
        ExpectNear(stick->offset(), {0, 0});
    }
}

TEST_F(JoystickTest, AFingerOverridesTheKeysAndTheKeysReturnWhenItLetsGo) {
    Input::PressKey(Key::W);
    harness.StepFrames(1);
    Press(Screen(kBase + Vector2{-30, 0}));
    ExpectNear(stick->offset(), {-30, 0});
    Release(Screen(kBase + Vector2{-30, 0}));
    // W was never let go, so the knob goes to the top rim instead of springing back to the centre.
    ExpectNear(stick->offset(), {0, kRadius});
    // W is still down, so a centred knob shows that the switch makes the stick ignore held keys.
    stick->keyboard = false;
    harness.StepFrames(1);
    ExpectNear(stick->offset(), {0, 0});
}

TEST_F(JoystickTest, HidingTheStickWhileHeldCentresItAndLetsGo) {
    Press(Screen(kBase + Vector2{0, 80}));
    stick->object().SetActive(false);  // the map view hides it
    // Checked without stepping a frame: letting go and centring have to happen as part of the
    // hiding itself.
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(KnobPosition(), kBase);
    // The finger lifts while the stick is hidden. Showing it again must not bring the old drag
    // back.
    Release(Screen(kBase + Vector2{0, 80}));
    stick->object().SetActive(true);
    harness.StepFrames(1);
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(stick->offset(), {0, 0});
}

/// Notes the tags of the sectors the knob's trigger is in.
class SectorProbe : public engine::Component {
public:
    std::vector<std::string> inside;
    void OnTriggerEnter(engine::Collider& other) override { inside.push_back(other.object().tag); }
    // Leaving removes the tag, so the list holds just the sectors the knob is in now. Tags have to
    // differ, since erasing takes out all equal ones.
    void OnTriggerExit(engine::Collider& other) override { std::erase(inside, other.object().tag); }
};

TEST_F(JoystickTest, TheKnobsTriggerOverlapsTheSectorItIsPushedInto) {
    // Four sectors around the base, as a battle scene lays them out (in canvas units).
    struct Sector {
        const char* tag;
        Vector2 at;
    };
    // Positions count from the base's bottom-left corner, whose centre is (150, 150). A sector's
    // centre is 75 units out and its box 60 wide, so it covers 45 to 105 units from the middle.
    for (Sector s : {Sector{"Up", {150, 225}}, Sector{"Down", {150, 75}}, Sector{"Left", {75, 150}},
                     Sector{"Right", {225, 150}}}) {
        ui::RectTransform& box = MakeBox(s.tag, *stick, s.at, {60, 60});
        box.object().tag = s.tag;
        box.object().AddComponent<engine::BoxCollider>(Vector2{60, 60}).isTrigger = true;
    }
    SceneObject& knob = stick->knob->object();
    knob.AddComponent<engine::Body>();
    // At rest the circle of radius 10 stays well short of the sectors at 45 units; at the rim it
    // covers 90 to 110 and overlaps the one it was pushed into.
    knob.AddComponent<engine::CircleCollider>(10.0f).isTrigger = true;
    auto& probe = knob.AddComponent<SectorProbe>();
    harness.StepFrames(3);
    EXPECT_EQ(probe.inside, std::vector<std::string>{});

    Input::PressKey(Key::D);
    harness.StepFrames(3);
    EXPECT_EQ(probe.inside, std::vector<std::string>{"Right"});
    Input::ReleaseKey(Key::D);
    // Released and pressed with no frame between, so the knob crosses from the right rim to the
    // top. The check for "Up" alone also proves that the exit from "Right" was reported.
    Input::PressKey(Key::W);
    harness.StepFrames(3);
    EXPECT_EQ(probe.inside, std::vector<std::string>{"Up"});

    // Dragged by the finger, the same.
    Input::ReleaseKey(Key::W);
    // The finger stops 90 units out, short of the rim, which is still inside the lower sector.
    Press(Screen(kBase + Vector2{0, -90}));
    harness.StepFrames(2);
    EXPECT_EQ(probe.inside, std::vector<std::string>{"Down"});
    ExpectNear(KnobPosition(), kBase + Vector2{0, -90});  // the body left the knob where the stick put it
}

}  // namespace
