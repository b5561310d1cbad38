// Floating texts over a battle: the pool of 50, the icon by request type, the
// rise and fade over the life time, and requests dropped when the pool is
// full or the point lies behind the camera.
#include <gtest/gtest.h>

#include <string>

#include "combat/hits.h"
#include "combat/hits_component.h"
#include "persistence/game_gps.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/sprite_collector.h"
#include "testing/game_harness.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Alpha starts at 1, so the alpha read during a fade is directly the share of life still left.
constexpr Color kRed{1.0f, 0.2f, 0.2f, 1.0f};

// Runs against the HUD's own battle scene. Several tests rely on a fresh pool handing out its
// widgets from index 0 upwards, so Widget(0) is the first request.
class HitsTest : public ::testing::Test {
protected:
    HitsTest() {
        harness.RegisterHudScenes();
        // Stored before the load, so the scene already finds it when it is built.
        GameGPS::SetBool("isOverTutBattle", true);
        harness.LoadScene("SampleScene");
        harness.StepFrames(1);
    }
    static HitsComponent& Widget(int i) { return *Hits::sample[static_cast<std::size_t>(i)]; }
    static engine::SceneObject& Icon(int i) { return *Widget(i).coinObj; }
    static const art::Sprite* IconSprite(int i) { return Icon(i).GetComponent<ui::Image>()->sprite; }
    /// The canvas point under a world point (one canvas unit is one pixel here).
    static Vector2 CanvasPointOf(Vector3 world) {
        // The two spaces count y in opposite directions. Taking the screen y from the screen
        // height makes a larger result mean higher up, so a rising text gives a positive
        // difference.
        Vector2 screen = render::Camera::main()->WorldToScreenPoint(world.xy());
        return {screen.x, static_cast<float>(delvetest::kScreenHeight) - screen.y};
    }

    delvetest::GameHarness harness;
};

TEST_F(HitsTest, ThePoolHoldsFiftyIdleWidgets) {
    ASSERT_EQ(Hits::sample.size(), 50u);
    EXPECT_EQ(Hits::ActiveCount(), 0);
    for (const auto& widget : Hits::sample) EXPECT_FALSE(widget->object().isActive());
}

TEST_F(HitsTest, FiftyOneHitsInAFrameShowFifty) {
    // No frame is stepped inside the loop, so no widget can expire and be reused; the last
    // request, number 50, meets a full pool.
    for (int i = 0; i < 51; ++i) Hits::AddHit({0.0f, 0.0f, 0.0f}, "-" + std::to_string(i), kRed, 1.0f, "");
    EXPECT_EQ(Hits::ActiveCount(), 50);
    EXPECT_EQ(Widget(0)._Text->text, "-0");
    EXPECT_EQ(Widget(49)._Text->text, "-49");  // "-50" found no widget
    // Longer than the one-second life, so all fifty widgets must have been given back.
    harness.StepSeconds(1.1);
    EXPECT_EQ(Hits::ActiveCount(), 0);
    Hits::AddHit({0.0f, 0.0f, 0.0f}, "again", kRed, 1.0f, "");  // the pool is back
    EXPECT_EQ(Hits::ActiveCount(), 1);
}

TEST_F(HitsTest, ATextRisesAndFadesOverItsLifeAndThenFreesItsWidget) {
    const Vector3 at{2.0f, 1.0f, 0.0f};
    Hits::AddHit(at, "-25", kRed, 1.5f, "");
    HitsComponent& w = Widget(0);
    EXPECT_EQ(w._Text->text, "-25");
    EXPECT_EQ(w._Text->color, kRed);
    EXPECT_FALSE(w.coinObj->isActive());
    // Measured from the projected world point, so the result holds only the text's own climb and
    // not where the point lies on the canvas.
    auto rise = [&] { return w._RectTransform->anchoredPosition.y - CanvasPointOf(at).y; };

    // Half of the 1.5 second life: 75 units up and alpha 0.5. The full life gives 150 units and
    // alpha 0, so for this life the climb is steady at 100 units a second.
    harness.StepSeconds(0.75);
    EXPECT_NEAR(rise(), 75.0f, 2.0f);
    EXPECT_NEAR(w._Text->color.a, 0.5f, 0.02f);
    EXPECT_EQ(w._Text->color.r, kRed.r);
    EXPECT_NEAR(w._RectTransform->anchoredPosition.x, CanvasPointOf(at).x, 1e-3f);

    harness.StepSeconds(0.75);
    EXPECT_NEAR(rise(), 150.0f, 2.0f);
    EXPECT_NEAR(w._Text->color.a, 0.0f, 0.02f);
    EXPECT_TRUE(harness.StepUntil([&] { return !w.object().isActive(); }, 2));
    // The widget goes back to the pool with its clock and offset at zero; leftovers would make the
    // next text start partly risen and faded.
    EXPECT_EQ(w.curTime, 0.0f);
    EXPECT_EQ(w.upPosition, Vector2{});
}

TEST_F(HitsTest, TheTextFollowsItsPointWhenTheCameraMoves) {
    const Vector3 at{0.0f, 0.0f, 0.0f};
    Hits::AddHit(at, "Miss", Color::white(), 2.0f, "");
    harness.StepFrames(1);
    render::Camera::main()->transform().localPosition = {3.0f, 0.0f, -10.0f};
    // The text needs a frame to catch up with the camera. The expected point is then computed with
    // the moved camera, so a position projected once at the request would be 3 world units off.
    harness.StepFrames(1);
    EXPECT_NEAR(Widget(0)._RectTransform->anchoredPosition.x, CanvasPointOf(at).x, 1e-3f);
}

TEST_F(HitsTest, TypedRequestsShowTheirIconAndAnUntypedOneHidesItAgain) {
    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    // RuneUpgrade has to stay the last row, because the check after the loop expects its picture
    // to be left on the widget.
    const std::pair<const char*, std::string> table[] = {
        {"coin", std::string(k::kCoinIcon)},
        {"healthPotion", std::string(k::kPotion)},
        {"spareParts", std::string(k::kSpareParts)},
        {"Helmet", k::SlotIcon(0)},
        {"Armor", k::SlotIcon(1)},
        {"Shield", k::SlotIcon(2)},
        {"Weapon", k::SlotIcon(3)},
        {"Rune0", k::Rune(0)},
        {"Rune2", k::Rune(2)},
        {"RuneUpgrade", std::string(k::kRuneUpgrade)},
    };
    for (const auto& [type, key] : table) {
        SCOPED_TRACE(type);
        Hits::AddHit({0.0f, 0.0f, 0.0f}, "+1", Color::white(), 0.0f, type);
        EXPECT_TRUE(Icon(0).isActive());
        EXPECT_EQ(IconSprite(0), art.Find(key));
        harness.StepFrames(1);  // a life of 0 shows for one frame
        // Each row must free the widget before the next, or the next request would land on widget
        // 1 and the checks on widget 0 would read old values.
        ASSERT_FALSE(Widget(0).object().isActive());
    }
    // Another word keeps the last picture but still shows it; no word hides it.
    Hits::AddHit({0.0f, 0.0f, 0.0f}, "Sword[3]", Color::white(), 0.0f, "Mystery");
    EXPECT_TRUE(Icon(0).isActive());
    EXPECT_EQ(IconSprite(0), art.Find(k::kRuneUpgrade));
    harness.StepFrames(1);
    Hits::AddHit({0.0f, 0.0f, 0.0f}, "-3", Color::white(), 1.0f, "");
    EXPECT_EQ(Hits::ActiveCount(), 1);
    EXPECT_FALSE(Icon(0).isActive());
}

TEST_F(HitsTest, TheIconSitsLeftOfTheTextAndFadesWithIt) {
    Hits::AddHit({0.0f, 0.0f, 0.0f}, "+120", Color::white(), 1.0f, "coin");
    harness.StepSeconds(0.5);
    const auto* icon = Icon(0).GetComponent<ui::RectTransform>();
    // The icon's right edge is its centre plus half its width. The text is centred on 0, so its
    // left edge is minus half its preferred width, and the strict comparison demands a gap between
    // them.
    EXPECT_LT(icon->anchoredPosition.x + icon->sizeDelta.x * 0.5f, -Widget(0)._Text->preferredWidth() * 0.5f);
    EXPECT_NEAR(Icon(0).GetComponent<ui::Image>()->color.a, Widget(0)._Text->color.a, 1e-6f);
    EXPECT_NEAR(Widget(0)._Text->color.a, 0.5f, 0.03f);
}

TEST_F(HitsTest, APointBehindTheCameraIsDroppedAndOneInItsPlaneShown) {
    Hits::AddHit({0.0f, 0.0f, -10.5f}, "-1", kRed, 1.0f, "");  // the camera stands at z -10
    EXPECT_EQ(Hits::ActiveCount(), 0);
    EXPECT_TRUE(Hits::IsBehind({0.0f, 0.0f, -10.5f}));
    // A point at the camera's own z is not behind it; only a smaller z is. The half unit at -10.5
    // is therefore enough to drop a request.
    EXPECT_FALSE(Hits::IsBehind({0.0f, 0.0f, -10.0f}));
    Hits::AddHit({0.0f, 0.0f, -10.0f}, "-1", kRed, 1.0f, "");
    EXPECT_EQ(Hits::ActiveCount(), 1);
}

// A plain test without the fixture, whose constructor would load a scene and with it the pool.
TEST(HitsWithoutAPool, RequestsAreDroppedQuietly) {
    delvetest::GameHarness harness;
    Hits::AddHit({0.0f, 0.0f, 0.0f}, "-1", kRed, 1.0f, "coin");
    EXPECT_EQ(Hits::ActiveCount(), 0);
}

}  // namespace
