// The hub's screen as the player meets it: every feature button, the counters
// and the level, the notification dots, the locked arena, the alert banner
// and its pop-in and fade, and the fight button starting a battle.
#include <gtest/gtest.h>

#include <string>

#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "hud_fixture.h"
#include "persistence/currency.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/draw_fps.h"
#include "presentation/ui_script.h"

namespace {

using namespace hudtest;

// Loads the real hub scene, changes the static game state behind it, steps frames and reads the
// result back from the named widgets. The order matters: the hub must be loaded before anything
// reaches through UIScript::instance, and a changed value is checked only after a frame has run.
// Banner tests count frames for the pop-in and seconds for the fade, so the frame step matters
// there. The names in this array are both the lookup keys and the labels in failure messages.
constexpr const char* kFeatures[] = {"Skills",  "Bag",    "Stats", "Runes", "Shop",          "Crafting",
                                     "Upgrade", "Quests", "Fight", "Arena", "SettingsButton"};

class HubScreenTest : public HudTest {
protected:
    using HudTest::HudTest;
    // Statics set before this call are what the hub starts with. The extra frame lets the screen
    // update once before a test reads it.
    void LoadHub() {
        harness.LoadScene("Hub");
        harness.StepFrames(1);
    }
    // Dereferences UIScript::instance, so call it only once the hub is loaded. The alert text's
    // own object carries the active state and the scale that the banner tests read.
    static engine::SceneObject& Banner() { return UIScript::instance->textAllert->object(); }
};

TEST_F(HubScreenTest, EveryFeatureHasAButtonWithItsDotAndNoTwoOverlap) {
    LoadHub();
    std::vector<engine::Rect> boxes;
    for (const char* name : kFeatures) {
        SCOPED_TRACE(name);
        ui::Button* button = ui::FindButton(name);
        // Fatal, so a missing button ends the test before it is dereferenced, and boxes keeps the
        // same indexes as kFeatures for the messages below.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_NE(button->transform().Find("Notif"), nullptr);
        boxes.push_back(button->GetComponent<ui::RectTransform>()->screenRect());
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const engine::Rect& r = boxes[a];
        EXPECT_GE(r.x, 0.0f) << kFeatures[a];
        EXPECT_GE(r.y, 0.0f) << kFeatures[a];
        EXPECT_LE(r.x + r.width, 1920.0f) << kFeatures[a];
        EXPECT_LE(r.y + r.height, 1080.0f) << kFeatures[a];
        // Starting at a + 1 checks each pair once and never compares a button with itself.
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const engine::Rect& o = boxes[b];
            // Two boxes are apart if one ends before the other begins on either axis. The <= lets
            // buttons share an edge: one ending at x 200 and another starting at 200 do not
            // overlap.
            const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                               o.y + o.height <= r.y;
            EXPECT_TRUE(apart) << kFeatures[a] << " overlaps " << kFeatures[b];
        }
    }
}

TEST_F(HubScreenTest, CountersShowTheWalletAndTheLevelEveryFrame) {
    GameManager::lvlMax = 7;
    Currency::gold = 1500.0f;
    Currency::gems = 42;
    LoadHub();
    EXPECT_EQ(TextOf("GoldValue"), "1.5K");
    EXPECT_EQ(TextOf("GemsValue"), "42");
    EXPECT_EQ(TextOf("LevelValue"), "7");
    // The hub stays open here, so the new values must be picked up by the next frame and not only
    // at load. The amounts also cover both suffixes: 1500 keeps its fraction as 1.5K, 2000000
    // drops it as 2M.
    Currency::gold = 2000000.0f;
    Currency::gems = 3;
    GameManager::lvlMax = 8;
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("GoldValue"), "2M");
    EXPECT_EQ(TextOf("GemsValue"), "3");
    EXPECT_EQ(TextOf("LevelValue"), "8");
}

TEST_F(HubScreenTest, NotificationDotsFollowTheirFlags) {
    LoadHub();
    EXPECT_FALSE(Shown("HubCanvas/Skills/Notif"));
    UIScript::isNotifSkill = true;
    UIScript::isNotifQuest = true;
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("HubCanvas/Skills/Notif"));
    EXPECT_FALSE(Shown("HubCanvas/Bag/Notif"));
    EXPECT_TRUE(Shown("HubCanvas/Quests/Notif"));
    // Clearing a flag must hide its dot again, and the Bag flag must light only now, which shows
    // that the dots do not share state.
    UIScript::isNotifSkill = false;
    UIScript::isNotifInventory = true;
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("HubCanvas/Skills/Notif"));
    EXPECT_TRUE(Shown("HubCanvas/Bag/Notif"));
}

TEST_F(HubScreenTest, TheArenaIsGreyUntilLevelSix) {
    // Level 5 is the last locked level and 6 the first open one. The hub is loaded anew for each,
    // so this covers the tint at load, not a level gained while the hub is open.
    for (int level : {1, 5, 6}) {
        SCOPED_TRACE(level);
        GameManager::lvlMax = level;
        LoadHub();
        const engine::Color expected = level < 6 ? UIScript::kLockedTint : engine::Color::white();
        EXPECT_EQ(Find("Arena")->GetComponent<ui::Image>()->color, expected);
        EXPECT_EQ(Find("HubCanvas/Arena/Icon")->GetComponent<ui::Image>()->color, expected);
    }
}

TEST_F(HubScreenTest, AnAlertPopsInHoldsAndFadesInTheBanner) {
    LoadHub();
    EXPECT_FALSE(Banner().isActive());
    EXPECT_FLOAT_EQ(Banner().transform().localScale.x, UIScript::kAllertHiddenScale);
    UIScript::ShowAllert("Upgrade Failed");
    EXPECT_TRUE(Banner().isActive());
    EXPECT_EQ(UIScript::instance->textAllert->text, "Upgrade Failed");

    // It pops in over 18 frames and then stays at its size.
    harness.StepFrames(17);
    // Still below full size one frame before the end, which pins the end of the pop-in to frame
    // 18.
    EXPECT_LT(Banner().transform().localScale.x, 1.0f);
    harness.StepFrames(1);
    EXPECT_NEAR(Banner().transform().localScale.x, 1.038f, 0.001f);
    harness.StepFrames(10);
    EXPECT_NEAR(Banner().transform().localScale.x, 1.038f, 0.001f);

    // It fades over 1.6 seconds and hides.
    EXPECT_NEAR(UIScript::instance->textAllert->color.a, 1.0f - 28.0f / 60.0f / 1.6f, 0.02f);
    EXPECT_NEAR(UIScript::instance->allertBack->color.a, UIScript::instance->textAllert->color.a, 1e-6f);
    // Steps the rest of the 1.6 seconds plus 0.05, three frames of margin against rounding.
    harness.StepSeconds(1.6 - 28.0 / 60.0 + 0.05);
    EXPECT_FALSE(Banner().isActive());
    // The scale is read one frame after the banner has hidden; it must be back at the hidden size
    // so the next alert can pop in again.
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(Banner().transform().localScale.x, UIScript::kAllertHiddenScale);
}

TEST_F(HubScreenTest, ANewAlertDuringTheFadeKeepsItsPlaceInTheFade) {
    LoadHub();
    UIScript::ShowAllert("first");
    harness.StepSeconds(1.0);
    UIScript::ShowAllert("second");
    EXPECT_EQ(UIScript::instance->textAllert->text, "second");
    // 1.0 + 0.65 = 1.65 s since the first alert, just past the 1.6 s fade. Had the second alert
    // restarted the fade, the banner would still be showing at an alpha of about 0.59.
    harness.StepSeconds(0.65);
    EXPECT_FALSE(Banner().isActive());
}

class SlowFrames : public HubScreenTest {
protected:
    // Halves the frame rate to 30 per second. TEST_F needs a default constructor, so the options
    // are passed on here through the constructor inherited from HudTest.
    SlowFrames() : HubScreenTest(delvetest::HarnessOptions{1.0 / 30.0}) {}
};

TEST_F(SlowFrames, TheBannerGrowsByFramesAndFadesByTime) {
    LoadHub();
    UIScript::ShowAllert("slow");
    // 18 frames now last 0.6 s instead of 0.3, yet the banner must reach the same scale, so the
    // pop-in depends on the frame count alone.
    harness.StepFrames(18);
    EXPECT_NEAR(Banner().transform().localScale.x, 1.038f, 0.001f);
    // Expects 17 frames' worth of fade, about 0.646. Counting all 18 would give 0.625, just
    // outside the tolerance.
    EXPECT_NEAR(UIScript::instance->textAllert->color.a, 1.0f - 17.0f / 30.0f / 1.6f, 0.02f);
    harness.StepSeconds(1.6 - 18.0 / 30.0 + 0.05);
    EXPECT_FALSE(Banner().isActive());
}

TEST_F(HubScreenTest, FightOpensTheLevelPanelWhoseFightStartsABattleThroughTheLoadingScreen) {
    LoadHub();
    // Kept so that the checks below compare with the count before the click and not with a fixed
    // number.
    const int battles = GameManager::level_count;
    ASSERT_TRUE(Click("Fight"));
    EXPECT_TRUE(Shown("LevelPanel"));
    EXPECT_EQ(GameManager::level_count, battles) << "the fight button only opens the level panel";
    ASSERT_TRUE(Click("LevelFightButton"));
    EXPECT_EQ(GameManager::level_count, battles + 1);
    EXPECT_FALSE(GameManager::arena);
    // NameScene holds the battle scene to go to, while the scene that opens on the next frame is
    // the loading screen.
    EXPECT_EQ(LoadManager::NameScene, "SampleScene");
    harness.StepFrames(1);
    EXPECT_EQ(engine::Scenes::CurrentScene().name, "Loading");
}

TEST_F(HubScreenTest, TheBackgroundIsOneOfTheHallPictures) {
    LoadHub();
    const art::Sprite* shown = Find("Background")->GetComponent<ui::Image>()->sprite;
    bool known = false;
    // Any of the pictures will do, so the test does not depend on which one was picked. Sprites
    // are compared by address, so the image must show the library's own sprite and not a copy.
    for (int n = 0; n < art::keys::kBackgrounds; ++n)
        known = known || shown == art::ArtLibrary::Get().Find(art::keys::Background(n));
    EXPECT_TRUE(known);
}

TEST_F(HubScreenTest, TheFrameCounterCountsTheFramesOfEachSecond) {
    LoadHub();
    auto& fps = engine::SceneObject::Create("Fps").AddComponent<DrawFPS>();
    harness.StepFrames(1);
    EXPECT_TRUE(fps.style.bold);
    EXPECT_FLOAT_EQ(fps.style.size, DrawFPS::kFontSize);
    // Two seconds at 60 frames each contain a full counting second. The result of 60, not 120,
    // shows that the count starts over every second.
    harness.StepSeconds(2.0);
    EXPECT_EQ(fps.counter, 60);
    harness.StepFrames(1);
    bool drawn = false;
    for (const auto& item : render::RenderSystem::lastFrame().screen) {
        // The screen list mixes kinds of items, so get_if skips those that are not text. Matching
        // at position 0 fixes only the start of the string; anything may follow the number.
        if (const auto* run = std::get_if<render::ScreenText>(&item))
            drawn = drawn || run->text.find("FPS: 60") == 0;
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
