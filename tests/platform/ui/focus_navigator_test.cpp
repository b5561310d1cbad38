// The focus frame: the d-pad walking buttons by their rectangles, Confirm
// tapping, a panel on top keeping the frame inside it, and what brings the
// frame up and what hides it.
#include "platform/ui/focus_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/actions.h"
#include "platform/input/gamepad.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/scroll_view.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;
using input::Gamepad;
using input::Input;
using input::Key;
using input::PadButton;

// Drives the focus frame through simulated pad, keyboard and pointer input and checks which button
// it ends up on. The fixture lays out seven buttons, A to G, whose places decide where a direction
// leads, and adds the navigator under test. A press goes through Pad or Key, which step frames
// around it, after which Focused() names the button or gives "-" when no frame is up. Clicks are
// collected in a shared log, so a test clears it before the tap it wants to check.
class FocusTest : public UiTest {
protected:
    FocusTest() {
        ui::Canvas& canvas = MakeCanvas();
        // Two rows of three, and one lower down a little off the middle column.
        const std::vector<std::pair<std::string, Vector2>> grid = {
            {"A", {300, 800}}, {"B", {600, 800}}, {"C", {900, 800}}, {"D", {300, 500}},
            {"E", {600, 500}}, {"F", {900, 500}}, {"G", {620, 200}},
        };
        for (const auto& [name, at] : grid) MakeButton(name, canvas, at, {160, 80}, &log);
        navigator = &SceneObject::Create("Focus").AddComponent<ui::FocusNavigator>();
        harness.StepFrames(1);
    }
    // Steps a frame with the button down and another with it up, so the navigator sees one
    // complete press and the next call counts as a new one rather than as holding.
    void Pad(PadButton button) {
        Gamepad::PressButton(button);
        harness.StepFrames(1);
        Gamepad::ReleaseButton(button);
        harness.StepFrames(1);
    }
    // Within the fixture the plain name Key finds this method, so the parameter type is written
    // input::Key. Key::Tab in the tests still works, because a lookup before :: skips functions.
    void Key(input::Key key) {
        Input::PressKey(key);
        harness.StepFrames(1);
        Input::ReleaseKey(key);
        harness.StepFrames(1);
    }
    // Returns "-" for no focus, so that a comparison with a name fails readably instead of reading
    // a null pointer.
    std::string Focused() const {
        ui::Button* button = navigator->focused();
        return button ? button->object().name : "-";
    }

    std::vector<std::string> log;
    ui::FocusNavigator* navigator = nullptr;
};

TEST_F(FocusTest, TheDpadWalksTheButtonsByTheirPlaceAndConfirmTaps) {
    EXPECT_EQ(Focused(), "-") << "no frame before the pad is touched";
    // The direction is spent on showing the frame: it lands on A, not on B to the right of it.
    Pad(PadButton::DpadRight);
    EXPECT_EQ(Focused(), "A") << "the first press brings the frame up on the first button";
    struct Move {
        PadButton button;
        const char* to;
    };
    // Starts from A and runs as one chain, each move leaving from where the last one ended. G, at
    // x = 620, is the only button below the second row, so Down from D reaches it although it is
    // 320 units to the side.
    const std::vector<Move> moves = {
        {PadButton::DpadRight, "B"}, {PadButton::DpadRight, "C"},
        {PadButton::DpadRight, "C"},  // none that way
        {PadButton::DpadDown, "F"},  {PadButton::DpadLeft, "E"},
        {PadButton::DpadLeft, "D"},  {PadButton::DpadDown, "G"},
        {PadButton::DpadUp, "E"},  // straight up beats the nearer corner
        {PadButton::DpadUp, "B"},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Pad(moves[i].button);
        EXPECT_EQ(Focused(), moves[i].to) << "move " << i;
    }
    log.clear();
    Pad(PadButton::A);
    EXPECT_EQ(log, (std::vector<std::string>{"B.click"}));

    // Held down, a direction repeats after a wait.
    Pad(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), "A");
    Gamepad::PressButton(PadButton::DpadRight);
    // The first step comes on the press itself, without waiting.
    harness.StepFrames(1);
    EXPECT_EQ(Focused(), "B");
    harness.StepSeconds(ui::FocusNavigator::kRepeatAfter * 0.5);
    EXPECT_EQ(Focused(), "B") << "not yet";
    // The two waits add up to the repeat delay plus 0.02 seconds, so the second one is sure to
    // cross it.
    harness.StepSeconds(ui::FocusNavigator::kRepeatAfter * 0.5 + 0.02);
    EXPECT_EQ(Focused(), "C");
    Gamepad::ReleaseButton(PadButton::DpadRight);
    harness.StepFrames(1);
    // Walks from C through F and E back to B, so that the stick below starts with buttons
    // underneath it.
    Pad(PadButton::DpadDown);
    Pad(PadButton::DpadLeft);
    Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "B");

    // The stick walks too.
    Gamepad::MoveStick({0.0f, -1.0f});
    harness.StepFrames(1);
    EXPECT_EQ(Focused(), "E");
    // The stick is still pushed down and G lies below E, so a step per frame would show at once.
    harness.StepFrames(3);
    EXPECT_EQ(Focused(), "E") << "one step per push, not per frame";
}

TEST_F(FocusTest, APanelOnTopKeepsTheFrameInsideItUntilItCloses) {
    // A shade over everything but one button of its own.
    ui::Canvas& top = MakeCanvas("Top", 5);
    // The shade fills the whole canvas, so positions given to its children are the same as canvas
    // positions.
    ui::Image& shade = MakeImage("Shade", top, {960, 540}, {1920, 1080});
    MakeButton("Ok", shade, {960, 540}, {200, 80}, &log);
    MakeButton("Cancel", shade, {1300, 540}, {200, 80}, &log);
    harness.StepFrames(1);
    std::vector<std::string> reachable;
    // Asks for the buttons in reach without moving the frame, in the order they were made.
    for (ui::Button* b : ui::FocusNavigator::Reachable()) reachable.push_back(b->object().name);
    EXPECT_EQ(reachable, (std::vector<std::string>{"Ok", "Cancel"}));

    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Ok");
    // G lies lower on the screen than Ok, so the frame would move there if covered buttons
    // counted.
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Ok") << "the buttons under the shade are out of reach";
    Pad(PadButton::DpadRight);
    EXPECT_EQ(Focused(), "Cancel");
    top.object().SetActive(false);  // the panel closes
    harness.StepFrames(1);
    EXPECT_EQ(Focused(), "A") << "its button gone, the frame starts over on the screen below";
    Pad(PadButton::DpadRight);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, TabOrThePadBringTheFrameUpThePointerHidesItAndABattleKeepsItsArrows) {
    Key(Key::Down);
    EXPECT_EQ(Focused(), "-") << "the arrows alone leave a keyboard player's shortcuts be";
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    Key(Key::Right);
    EXPECT_EQ(Focused(), "B") << "once up, the arrows walk it";
    // Tab goes on to the next button once the frame is up; its first press only showed the frame.
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "C");
    log.clear();
    Key(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"C.click"}));
    EXPECT_TRUE(ui::FocusShown());

    // The frame is drawn round the button.
    const Rect button = ui::RectTransform::Of(*SceneObject::Find("C")).screenRect();
    const Rect left = ui::RectTransform::Of(*SceneObject::Find("FocusLeft")).screenRect();
    const Rect top = ui::RectTransform::Of(*SceneObject::Find("FocusTop")).screenRect();
    // The left bar ends where the button begins and is taller than it, and the top bar is wider
    // than it, so the bars reach past the button's corners. Screen y grows downwards, so above
    // means a smaller y.
    EXPECT_LE(left.x + left.width, button.x);
    EXPECT_GT(left.height, button.height);
    EXPECT_LE(top.y + top.height, button.y);
    EXPECT_GT(top.width, button.width);

    // A press in the screen's corner, away from all the buttons, so hiding the frame does not
    // depend on hitting one.
    Input::PressPointer({5, 5});
    harness.StepFrames(1);
    EXPECT_EQ(Focused(), "-");
    EXPECT_EQ(SceneObject::Find("FocusLeft"), nullptr) << "the bars hide with the frame";
    Input::ReleasePointer({5, 5});

    bool panelOpen = false;
    // The navigator asks this function whether it may act. It captures panelOpen by reference, so
    // changing the variable below changes the answer.
    navigator->navigates = [&] { return panelOpen; };
    Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "-") << "no panel: the d-pad is the hero's";
    panelOpen = true;
    Pad(PadButton::DpadUp);
    // The frame starts over on the first button; it does not return to C, where it was hidden.
    EXPECT_EQ(Focused(), "A");
    panelOpen = false;
    // No input here: the answer turning false is enough to hide the frame.
    harness.StepFrames(1);
    EXPECT_EQ(Focused(), "-");
}

TEST_F(FocusTest, WalkingPastTheLastRowInViewScrollsTheList) {
    // A list of six rows 100 tall in a view 250 tall, over a shade that hides the grid.
    ui::Canvas& top = MakeCanvas("Top", 5);
    ui::Image& shade = MakeImage("Shade", top, {960, 540}, {1920, 1080});
    ui::Image& view = MakeImage("List", shade, {960, 540}, {400, 250});
    auto& scroll = view.object().AddComponent<ui::ScrollView>();
    ui::RectTransform& content = MakeBox("Content", view, {}, {0, 0});
    // Anchored along the view's top edge with its pivot on top, the content spans the view's width
    // and grows downwards as rows are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.object().AddComponent<ui::ListLayout>();
    scroll.content = &content;
    for (int i = 0; i < 6; ++i) MakeButton("Row" + std::to_string(i), content, {}, {10, 100}, &log);
    // Rows are made without positions, so the layout has to place them before the d-pad can walk
    // by place.
    harness.StepFrames(2);

    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Row0");
    for (int i = 1; i < 6; ++i) {
        Pad(PadButton::DpadDown);
        EXPECT_EQ(Focused(), "Row" + std::to_string(i));
        // The view shows 250 units, and Row3 begins at least 300 units down, so from there on a
        // row is reachable only if the list has scrolled with the focus.
        EXPECT_TRUE(ui::FocusNavigator::IsReachable(*navigator->focused()))
            << "scrolled into view, row " << i;
    }
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Row5") << "the end of the list";
    // The normalized position is 0 at the bottom of the list and 1 at the top.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-3f);
    // Five steps lead from Row5 back to Row0.
    for (int i = 4; i >= 0; --i) Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "Row0");
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3f);
}

}  // namespace
