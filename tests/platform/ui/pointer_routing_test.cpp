// The pointer reaching the topmost control, and what a button reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/widget_lookup.h"
#include "ui_test_kit.h"

namespace {

using namespace uitest;
using Log = std::vector<std::string>;

// Gives each test its own empty log, which the test buttons and bound lambdas append to as strings
// such as "Buy.press". Comparing the whole log checks which control reacted, in what order, and
// that no other logging control did. gtest builds a new fixture for each test, so entries never
// carry over, and a test calls log.clear() when it wants to compare a fresh stretch.
class PointerRoutingTest : public UiTest {
protected:
    Log log;
};

// At 1920 x 1080 canvas units are screen pixels with y flipped: canvas (x, y) is screen (x, 1080 - y).
constexpr Vector2 kCentre{500, 1080 - 500};

// High is created before Low, so a router that simply favoured the later canvas would fail the
// first tap. Within Low the two buttons cover the same square, which leaves sibling order as the
// only thing that separates them.
TEST_F(PointerRoutingTest, TheTopmostTargetTakesTheTapAcrossCanvasesAndSiblings) {
    ui::Canvas& high = MakeCanvas("High", 5);
    ui::Canvas& low = MakeCanvas("Low", 0);
    MakeButton("LowFirst", low, {500, 500}, {200, 200}, &log);
    MakeButton("LowSecond", low, {500, 500}, {200, 200}, &log);
    ui::Button& top = MakeButton("High", high, {500, 500}, {100, 100}, &log);

    Tap(kCentre);
    EXPECT_EQ(log, (Log{"High.press", "High.release", "High.click"}));

    // Outside the small button the later sibling of the lower canvas is on top.
    log.clear();
    // x = 580 lies outside High's button (450 to 550) but inside both Low buttons (400 to 600).
    Tap({kCentre.x + 80, kCentre.y});
    EXPECT_EQ(log, (Log{"LowSecond.press", "LowSecond.release", "LowSecond.click"}));

    // A graphic that is not a raycast target lets the pointer through.
    log.clear();
    top.target()->catchesPointer = false;
    Tap(kCentre);
    EXPECT_EQ(log, (Log{"LowSecond.press", "LowSecond.release", "LowSecond.click"}));

    // Lowering the canvas puts it under the other one.
    log.clear();
    // Catching is switched back on so that the draw order alone explains why High loses the next
    // tap; Low stays at 0, above -1.
    top.target()->catchesPointer = true;
    high.drawOrder = -1;
    harness.StepFrames(1);
    Tap(kCentre);
    EXPECT_EQ(log, (Log{"LowSecond.press", "LowSecond.release", "LowSecond.click"}));
}

// The icon is a child of Fight and covers its middle, so the first tap lands on the icon and must
// still be reported by the button.
TEST_F(PointerRoutingTest, ATapOnAnIconReachesTheButtonAroundItButTextsLetThePointerThrough) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Button& button = MakeButton("Fight", canvas, {500, 500}, {200, 200}, &log);
    MakeImage("Icon", button, {100, 100}, {50, 50});
    ui::Button& behind = MakeButton("Behind", canvas, {800, 500}, {200, 200}, &log);
    (void)behind;
    // The caption is a later sibling and larger than Behind, so it covers that button completely.
    // The tap gets through only because a text outside any button does not catch the pointer.
    auto& caption = MakeBox("Caption", canvas, {800, 500}, {300, 300}).object().AddComponent<ui::Text>();
    caption.text = "over the other button";

    Tap(kCentre);
    // Screen y 580 is canvas y 500, the middle of Behind.
    Tap({800, 580});
    EXPECT_EQ(log, (Log{"Fight.press", "Fight.release", "Fight.click", "Behind.press", "Behind.release",
                        "Behind.click"}));
}

TEST_F(PointerRoutingTest, AButtonMadeOfALabelCatchesTheTapAndAGraphicAddedLaterIsTinted) {
    ui::Canvas& canvas = MakeCanvas();
    SceneObject& link = MakeBox("Credits", canvas, {500, 500}, {200, 60}).object();
    auto& button = link.AddComponent<ui::Button>();  // before its label: the label is found when needed
    auto& label = link.AddComponent<ui::Text>();
    label.text = "Credits";
    // Only the click is bound here, so a full tap leaves one entry with no press or release around
    // it.
    button.onClick.Bind([this] { log.push_back("credits"); });
    button.interactable = false;
    harness.StepFrames(1);
    EXPECT_EQ(label.tint(), button.colors.disabledColor);
    button.interactable = true;
    Tap(kCentre);
    EXPECT_EQ(log, Log{"credits"});
}

// Behind is larger and lies under Buy, so an empty log after the tap proves two things: Buy did
// not react, and it did not let the pointer through either.
TEST_F(PointerRoutingTest, ADisabledButtonIgnoresThePointerBlocksWhatIsBehindAndLooksDisabled) {
    ui::Canvas& canvas = MakeCanvas();
    MakeButton("Behind", canvas, {500, 500}, {300, 300}, &log);
    ui::Button& button = MakeButton("Buy", canvas, {500, 500}, {200, 200}, &log);
    button.interactable = false;

    Tap(kCentre);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(button.target()->tint(), button.colors.disabledColor);
    // Clicks made from code are refused as well, by both routes. The log is not cleared
    // afterwards, so the exact match further down also shows that these two calls logged nothing.
    EXPECT_FALSE(button.Click());
    EXPECT_FALSE(ui::ClickButton("Buy"));

    button.interactable = true;
    Tap(kCentre);
    EXPECT_EQ(log, (Log{"Buy.press", "Buy.release", "Buy.click"}));
    EXPECT_EQ(button.target()->tint(), button.colors.normalColor);
}

// The button that took the press also gets the release, wherever the pointer is by then. The click
// is added only if the pointer is over the button at that moment.
TEST_F(PointerRoutingTest, PressAndReleaseAreReportedApartAndAClickNeedsTheReleaseOverTheButton) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Button& attack = MakeButton("Attack", canvas, {500, 500}, {200, 200}, &log);

    Press(kCentre);
    EXPECT_EQ(log, Log{"Attack.press"});
    EXPECT_TRUE(attack.isPressed());
    EXPECT_EQ(attack.target()->tint(), attack.colors.pressedColor);
    EXPECT_TRUE(ui::PointerRouter::IsPointerCapturedByUI());

    harness.StepFrames(5);  // held: nothing new
    // x = 900 is well outside the button, which ends at 600.
    MoveTo({kCentre.x + 400, kCentre.y});
    EXPECT_EQ(attack.target()->tint(), attack.colors.normalColor);  // held, but the finger slid off
    Release({kCentre.x + 400, kCentre.y});
    EXPECT_EQ(log, (Log{"Attack.press", "Attack.release"}));

    // Slid off and back on before letting go: a click after all.
    log.clear();
    Press(kCentre);
    MoveTo({kCentre.x + 400, kCentre.y});
    MoveTo(kCentre);
    Release(kCentre);
    EXPECT_EQ(log, (Log{"Attack.press", "Attack.release", "Attack.click"}));
    EXPECT_FALSE(ui::PointerRouter::IsPointerCapturedByUI());
}

// Only pressed and disabled have faces of their own; in the normal state the image's own sprite is
// drawn. The swap shows up in the drawn quads and never in image.sprite, so code that reads or
// changes that field is not disturbed by the button's state.
TEST_F(PointerRoutingTest, ASpriteSwapButtonShowsTheArtsFacesOverItsOwnSprite) {
    art::Sprite normal = art::UiSprite("ui/test/normal", art::Pixmap(4, 4));
    art::Sprite pressed = art::UiSprite("ui/test/pressed", art::Pixmap(4, 4));
    art::Sprite disabled = art::UiSprite("ui/test/disabled", art::Pixmap(4, 4));
    ui::Canvas& canvas = MakeCanvas();
    ui::Button& button = MakeButton("Fight", canvas, {500, 500}, {200, 200}, &log);
    auto& image = *button.object().GetComponent<ui::Image>();
    image.sprite = &normal;
    button.transition = ui::Control::Transition::SpriteSwap;
    button.spriteState = {&pressed, &disabled};

    Press(kCentre);
    // The button's image supplies the first quad. at() throws if nothing was drawn, so an empty
    // frame fails the test instead of reading out of range.
    EXPECT_EQ(DrawnQuads().at(0).sprite, &pressed);
    EXPECT_EQ(image.sprite, &normal);  // the image keeps its own sprite
    Release(kCentre);
    EXPECT_EQ(DrawnQuads().at(0).sprite, &normal);
    button.interactable = false;
    harness.StepFrames(1);
    EXPECT_EQ(DrawnQuads().at(0).sprite, &disabled);
    EXPECT_EQ(image.tint(), Color::white());  // no tint on top of the face
}

// Whoever reacts to a press relies on a matching release, so switching the object off has to
// deliver it.
TEST_F(PointerRoutingTest, AButtonSwitchedOffWhileHeldReportsItsReleaseOnce) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Button& attack = MakeButton("Attack", canvas, {500, 500}, {200, 200}, &log);
    Press(kCentre);
    attack.object().SetActive(false);
    // No frame is stepped after SetActive(false), so the release must be reported by the time that
    // call returns.
    EXPECT_EQ(log, (Log{"Attack.press", "Attack.release"}));
    // The finger lifts while the button is inactive. The same two entries are expected after it is
    // switched on again: no second release and no late click.
    Release(kCentre);
    attack.object().SetActive(true);
    harness.StepFrames(1);
    EXPECT_EQ(log, (Log{"Attack.press", "Attack.release"}));
    EXPECT_FALSE(attack.isPressed());
}

// Row spans x 300 to 700 and the icon, its child, 310 to 390. Being over the icon counts as being
// over the row too, so moving from one to the other must not make the row exit and enter again.
TEST_F(PointerRoutingTest, HoverEntersTheWholeChainAndLeavesItAgain) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& row = MakeImage("Row", canvas, {500, 500}, {400, 100});
    auto& rowEvents = row.object().AddComponent<ui::PointerEvents>();
    rowEvents.onPointerEnter.Bind([this] { log.push_back("row.enter"); });
    rowEvents.onPointerExit.Bind([this] { log.push_back("row.exit"); });
    ui::Image& icon = MakeImage("Icon", row, {50, 50}, {80, 80});
    auto& iconEvents = icon.object().AddComponent<ui::PointerEvents>();
    iconEvents.onPointerEnter.Bind([this] { log.push_back("icon.enter"); });
    iconEvents.onPointerExit.Bind([this] { log.push_back("icon.exit"); });

    MoveTo({350, 1080 - 500});  // the icon, inside the row
    // Enter is reported from the innermost object outwards.
    EXPECT_EQ(log, (Log{"icon.enter", "row.enter"}));
    EXPECT_TRUE(ui::IsPointerOverUI());
    MoveTo({600, 1080 - 500});  // the row only
    EXPECT_EQ(log, (Log{"icon.enter", "row.enter", "icon.exit"}));
    MoveTo({1500, 100});  // nothing
    EXPECT_EQ(log, (Log{"icon.enter", "row.enter", "icon.exit", "row.exit"}));
    EXPECT_FALSE(ui::IsPointerOverUI());
}

// The image fills the whole canvas, so any assumed starting position for the pointer, even a
// corner, would produce an enter event before the first real move.
TEST_F(PointerRoutingTest, NothingIsHoveredBeforeAPointerShowsItself) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& screen = MakeImage("Screen", canvas, {960, 540}, {1920, 1080});  // under any point
    auto& events = screen.object().AddComponent<ui::PointerEvents>();
    events.onPointerEnter.Bind([this] { log.push_back("enter"); });

    // A headless run: frames pass, buttons are pressed through their actions, no pointer comes.
    harness.StepFrames(5);
    EXPECT_TRUE(log.empty());

    MoveTo(kCentre);
    EXPECT_EQ(log, (Log{"enter"}));
}

// Both buttons are called Buy and write the same log text, so the path is what tells them apart.
// ClickButton runs the click alone, with no press or release.
TEST_F(PointerRoutingTest, ButtonsAreFoundAndClickedByName) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& panel = MakeImage("Shop", canvas, {500, 500}, {400, 400});
    MakeButton("Buy", panel, {100, 100}, {50, 50}, &log);
    ui::Image& other = MakeImage("Bag", canvas, {500, 500}, {400, 400});
    MakeButton("Buy", other, {100, 100}, {50, 50}, &log);

    EXPECT_TRUE(ui::ClickButton("Bag/Buy"));
    EXPECT_TRUE(ui::ClickButton("Shop/Buy"));
    EXPECT_EQ(log, (Log{"Buy.click", "Buy.click"}));
    // A path may start at the canvas or further down, as long as it leads to the same button.
    EXPECT_EQ(ui::FindButton("Canvas/Bag/Buy"), ui::FindButton("Bag/Buy"));
    EXPECT_NE(ui::FindButton("Shop/Buy"), ui::FindButton("Bag/Buy"));

    // Only the panel is switched off, not the button inside it. With Shop's button out of reach,
    // the bare name Buy has a single match left, which the last check relies on.
    panel.object().SetActive(false);  // a hidden panel's buttons are out of reach
    EXPECT_FALSE(ui::ClickButton("Shop/Buy"));
    EXPECT_EQ(ui::FindButton("Nope"), nullptr);
    EXPECT_EQ(ui::FindButton("Buy"), ui::FindButton("Bag/Buy"));
}

}  // namespace
