// The bag's panel in the game's own hub and battle: the hub's Bag button, the
// battle menu's bag button and the I key open it; its close button, I and
// Esc close it; the hub dims its sides behind it; the tour keeps the key.
#include <gtest/gtest.h>

#include <string>

#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "flow/tutorial.h"
#include "items/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ui_script.h"
#include "testing/game_harness.h"

namespace {

using input::Key;

// The key is released within the call, with a frame for each half, so the next Press counts as a
// fresh one. That matters for I, which both opens and closes the bag.
void Press(delvetest::GameHarness& harness, Key key) {
    input::Input::PressKey(key);
    harness.StepFrames(1);
    input::Input::ReleaseKey(key);
    harness.StepFrames(1);
}

// Both the flag and the visible panel must agree for the bag to count as open. A false result may
// come from either one alone, so the hub test also checks the panel by itself after closing.
bool BagOpen() {
    return Inventory::_Active && delvetest::Shown("InventoryPanel");
}

class BagPanelTest : public ::testing::Test {
protected:
    BagPanelTest() { harness.RegisterGameScenes(); }

    void Enter(const char* scene) {
        Tutorial::isOverTut = true;
        Tutorial::isOverTutBattle = true;
        harness.LoadScene(scene);
        harness.StepFrames(2);
    }

    delvetest::GameHarness harness;
};

TEST_F(BagPanelTest, TheHubOpensAndClosesTheBagEveryWay) {
    enum class Way { Button, KeyI, Escape };
    struct Case {
        const char* what;
        Way open, close;
    };
    // All cases run in one hub without reloading, so each starts from the closed bag the previous
    // one left behind. The pairs use every way to open and every way to close at least once.
    const Case cases[] = {
        {"button, then its close button", Way::Button, Way::Button},
        {"button, then I", Way::Button, Way::KeyI},
        {"I, then Esc", Way::KeyI, Way::Escape},
        {"I, then I", Way::KeyI, Way::KeyI},
    };
    Enter("Hub");
    EXPECT_FALSE(delvetest::Shown("InventoryPanel")) << "closed when the scene starts";
    EXPECT_FALSE(delvetest::Shown("overlapBG"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dot is lit again on every pass; otherwise only the first opening would be shown to
        // put it out.
        UIScript::isNotifInventory = true;  // new items came
        if (c.open == Way::Button) {
            ASSERT_TRUE(delvetest::Click("Bag"));
        } else {
            Press(harness, Key::I);
        }
        harness.StepFrames(1);
        EXPECT_TRUE(BagOpen());
        EXPECT_FALSE(UIScript::isNotifInventory) << "opening the bag puts the dot out";
        EXPECT_TRUE(delvetest::Shown("InventoryList"));
        EXPECT_TRUE(delvetest::Shown("overlapBG")) << "the hub dims what is behind the panels";
        EXPECT_TRUE(delvetest::Shown("InventoryCloseButton"));

        switch (c.close) {
            case Way::Button:
                ASSERT_TRUE(delvetest::Click("InventoryCloseButton"));
                break;
            case Way::KeyI:
                Press(harness, Key::I);
                break;
            case Way::Escape:
                Press(harness, Key::Escape);
                break;
        }
        harness.StepFrames(1);
        EXPECT_FALSE(BagOpen());
        EXPECT_FALSE(delvetest::Shown("InventoryPanel"));
        EXPECT_FALSE(delvetest::Shown("overlapBG"));
    }
}

// A finger sliding onto a row shows its item, as a tap does; the mouse only
// hovering over it (no button down) shows nothing.
TEST_F(BagPanelTest, AFingerSlidingOntoARowShowsItButAHoverDoesNot) {
    Enter("Hub");
    ASSERT_TRUE(delvetest::Click("Bag"));
    harness.StepFrames(2);
    engine::SceneObject* row = delvetest::Find("HealthPotion");
    ASSERT_NE(row, nullptr) << "the kit's potions have a row";
    const engine::Vector2 onRow = ui::RectTransform::Of(*row).screenRect().center();
    // Screen y grows downward, so subtracting 400 moves the point up. Both halves of the test
    // start from here, so that the pointer really enters the row instead of already resting on it.
    const engine::Vector2 off{onRow.x, onRow.y - 400.0f};  // above the list, on the dim backdrop

    input::Input::MovePointer(off);
    harness.StepFrames(1);
    input::Input::MovePointer(onRow);
    harness.StepFrames(2);
    EXPECT_FALSE(delvetest::Shown("ItemInfoPanel")) << "a hover selects nothing";

    input::Input::MovePointer(off);
    harness.StepFrames(1);
    // The press lands away from the row, so the row receives no tap of its own. Only the move with
    // the button held down can select it, which is the one difference from the hover above.
    input::Input::PressPointer(off);
    harness.StepFrames(1);
    input::Input::MovePointer(onRow);
    harness.StepFrames(2);
    EXPECT_TRUE(delvetest::Shown("ItemInfoPanel")) << "a finger that slides on shows the row";
    EXPECT_EQ(delvetest::TextOf("ItemInfoTitle"), "Health Potion");
    input::Input::ReleasePointer(onRow);
    harness.StepFrames(1);
}

TEST_F(BagPanelTest, TheTourKeepsTheKey) {
    // Enter is avoided because it marks the tour as done. The check for TutorialNext then makes
    // sure the tour is really up before the key is pressed; without it, a closed bag would prove
    // little.
    harness.LoadScene("Hub");  // the tour is not done: it starts with the hub
    harness.StepSeconds(2.0);
    ASSERT_TRUE(delvetest::Shown("TutorialNext"));
    Press(harness, Key::I);
    EXPECT_FALSE(BagOpen()) << "I does nothing while the tour talks";
}

TEST_F(BagPanelTest, TheBattleMenusBagOpensItAndEscClosesOnlyTheBag) {
    Enter("SampleScene");
    ASSERT_TRUE(delvetest::Shown("BagButton"));
    ASSERT_TRUE(delvetest::Click("BagButton"));
    harness.StepFrames(1);
    EXPECT_TRUE(BagOpen());
    EXPECT_FALSE(delvetest::Shown("overlapBG")) << "the battle has no backdrop: the fight goes on";

    CharacterControls* controls = CharacterControls::instance.Get();
    ASSERT_NE(controls, nullptr);
    Press(harness, Key::Escape);
    EXPECT_FALSE(BagOpen());
    EXPECT_FALSE(controls->exitPanel->isActive()) << "Esc closed the bag and asked nothing";
    EXPECT_FALSE(delvetest::Shown("PausePanel")) << "nor paused";
    // Escape is spent on the topmost thing open. The first press was used up by the bag, so only
    // this second one reaches the pause.
    Press(harness, Key::Escape);
    EXPECT_TRUE(delvetest::Shown("PausePanel")) << "with the bag closed Esc pauses the battle";

    Press(harness, Key::Escape);  // and again goes on, after the countdown
    harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);
    Press(harness, Key::I);
    EXPECT_TRUE(BagOpen());
    // The bag was opened with the key this time, so the button must act on whether the bag is
    // open, not on who opened it. No frame is stepped before the check: the click itself has to
    // close it.
    ASSERT_TRUE(delvetest::Click("BagButton"));
    EXPECT_FALSE(BagOpen()) << "the button closes the open bag";
}

}  // namespace
