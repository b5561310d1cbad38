// The battle joystick as the hero's controls read it: the knob's trigger in the
// eight sector triggers around the base, both flags where a side meets a
// diagonal, the diagonal glows, and the stick hidden by the map view.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flow/tutorial.h"
#include "hud_fixture.h"
#include "persistence/game_gps.h"
#include "platform/input/input.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/jst_pos.h"

namespace {

using namespace hudtest;
using engine::Vector2;
using input::Input;
using input::Key;

// Where the battle screen puts the stick: 60, 50 in from the lower-left corner, 336 units across.
constexpr Vector2 kStickCentre{60.0f + 168.0f, 50.0f + 168.0f};

class JoystickSectorsTest : public HudTest {
protected:
    JoystickSectorsTest() {
        Tutorial::isOverTutBattle = true;  // no tour over the stick
        GameGPS::SetBool("isOverTutBattle", true);
        harness.LoadScene("SampleScene");
        harness.StepFrames(2);
    }
    static JstPos& Knob() { return *JstPos::instance; }
    /// The flags that are set, by sector name.
    static std::vector<std::string> Flags() {
        const JstPos& k = Knob();
        std::vector<std::string> on;
        if (k.directionUp) on.push_back("Up");
        if (k.directionDown) on.push_back("Down");
        if (k.directionLeft) on.push_back("Left");
        if (k.directionRight) on.push_back("Right");
        if (k.directionUpLeft) on.push_back("UpLeft");
        if (k.directionUpRight) on.push_back("UpRight");
        if (k.directionDownLeft) on.push_back("DownLeft");
        if (k.directionDownRight) on.push_back("DownRight");
        return on;
    }
    /// The glows that show: 0 down-left, 1 down-right, 2 up-left, 3 up-right.
    static std::vector<int> Glows() {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i) {
            if (Knob().backDirection[static_cast<std::size_t>(i)]->isActive()) on.push_back(i);
        }
        return on;
    }
};

struct KeyCase {
    std::vector<Key> keys;
    std::vector<std::string> flags;
    std::vector<int> glows;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    for (Key key : c.keys) *os << input::KeyName(key) << " ";
}

class JoystickKeys : public JoystickSectorsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(JoystickKeys, SetTheFlagsOfTheSectorsTheKnobIsIn) {
    EXPECT_TRUE(Flags().empty());
    for (Key key : GetParam().keys) Input::PressKey(key);
    harness.StepFrames(3);
    EXPECT_EQ(Flags(), GetParam().flags);
    EXPECT_EQ(Glows(), GetParam().glows);
    for (Key key : GetParam().keys) Input::ReleaseKey(key);
    harness.StepFrames(3);
    EXPECT_TRUE(Flags().empty());
    EXPECT_TRUE(Glows().empty());
}

INSTANTIATE_TEST_SUITE_P(Battle, JoystickKeys,
                         ::testing::Values(KeyCase{{Key::W}, {"Up"}, {}}, KeyCase{{Key::S}, {"Down"}, {}},
                                           KeyCase{{Key::A}, {"Left"}, {}},
                                           KeyCase{{Key::Right}, {"Right"}, {}},
                                           KeyCase{{Key::W, Key::A}, {"UpLeft"}, {2}},
                                           KeyCase{{Key::W, Key::D}, {"UpRight"}, {3}},
                                           KeyCase{{Key::S, Key::A}, {"DownLeft"}, {0}},
                                           KeyCase{{Key::Down, Key::Right}, {"DownRight"}, {1}},
                                           KeyCase{{Key::A, Key::D}, {}, {}}));

/// The knob dragged by a finger to an angle (degrees from the right) and a reach (canvas units).
void DragTo(delvetest::Harness& harness, float degrees, float reach) {
    const float a = degrees * engine::math::Deg2Rad;
    Input::MovePointer(ScreenPoint(kStickCentre + Vector2{std::cos(a), std::sin(a)} * reach));
    harness.StepFrames(2);
}

TEST_F(JoystickSectorsTest, AFingerBetweenASideAndADiagonalSetsBoth) {
    Input::PressPointer(ScreenPoint(kStickCentre));
    harness.StepFrames(2);
    EXPECT_TRUE(Flags().empty());  // at rest in the middle

    DragTo(harness, 22.5f, 200.0f);  // out to the rim, half way to the diagonal
    EXPECT_EQ(Flags(), (std::vector<std::string>{"Right", "UpRight"}));
    EXPECT_EQ(Glows(), std::vector<int>{3});
    DragTo(harness, 5.0f, 200.0f);
    EXPECT_EQ(Flags(), std::vector<std::string>{"Right"});
    DragTo(harness, 200.0f, 200.0f);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"Left", "DownLeft"}));
    EXPECT_EQ(Glows(), std::vector<int>{0});
    DragTo(harness, 270.0f, 20.0f);  // a small push stays in the dead centre
    EXPECT_TRUE(Flags().empty());
    DragTo(harness, 270.0f, 60.0f);
    EXPECT_EQ(Flags(), std::vector<std::string>{"Down"});

    Input::ReleasePointer(ScreenPoint(kStickCentre + Vector2{0.0f, -60.0f}));
    harness.StepFrames(2);
    EXPECT_TRUE(Flags().empty());
}

TEST_F(JoystickSectorsTest, TheMapViewHidesTheStickAndLetsGoOfItsFlags) {
    Input::PressKey(Key::D);
    harness.StepFrames(3);
    ASSERT_EQ(Flags(), std::vector<std::string>{"Right"});
    ASSERT_TRUE(Click("MapButton"));
    harness.StepFrames(1);
    EXPECT_TRUE(CameraFollow2D::isLargeSize);
    EXPECT_FALSE(Shown("Joystick"));
    EXPECT_TRUE(Flags().empty());  // the hero stops while the map is open

    Input::PressKey(Key::M);  // the map's key closes it again
    harness.StepFrames(1);
    Input::ReleaseKey(Key::M);
    harness.StepFrames(3);
    EXPECT_FALSE(CameraFollow2D::isLargeSize);
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_EQ(Flags(), std::vector<std::string>{"Right"});  // D is still held
}

}  // namespace
