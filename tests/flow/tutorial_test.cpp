// The guided tours: the hub's over its real buttons and the battle's over its
// controls, the stages and their frames, the save gate the hub tour opens, a
// tour left midway starting again, and the tour count set by the scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/prefs/store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/flow_scenes.h"
#include "scenes/hud_widgets.h"
#include "scenes/tutorial_layer.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() { harness.RegisterHudScenes(); }

    static Tutorial& Tour() { return *Tutorial::instance; }
    static bool PanelShown() { return Tour().Panel->isActive(); }
    static bool BlockerShown() { return Tour().NonTouch->isActive(); }
    /// The stage frames that show, by index.
    static std::vector<int> FramesShown() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < Tour().StageFrames.size(); ++i) {
            if (Tour().StageFrames[i]->isActive()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    static bool RecordStored() { return prefs::Store::HasKey(GameGPS::currentProfile); }
    void Next() {
        ASSERT_TRUE(Click("TutorialNext"));
        harness.StepFrames(1);
    }
    /// Loads a scene and lets the tour's first second pass.
    void Enter(const std::string& scene) {
        harness.LoadScene(scene);
        harness.StepSeconds(1.05);
    }

    delvetest::GameHarness harness;
};

TEST_F(TutorialTest, ANewGameTakesTheHubTourOverItsButtonsAndOnlyThenSaves) {
    harness.LoadScene("Hub");
    harness.StepFrames(1);
    EXPECT_TRUE(BlockerShown());  // the first second blocks the screen
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(FramesShown().empty());
    harness.StepSeconds(1.05);
    EXPECT_FALSE(BlockerShown());
    ASSERT_TRUE(PanelShown());

    const auto& texts = Tutorial::HubTexts();
    ASSERT_EQ(Tour().StageFrames.size(), 10u);
    // The frame of each stage rings the control the text talks about.
    const char* rings[] = {"PlayerInfo", "Skills", "Bag",   "Shop",  "Crafting",
                           "Upgrade",    "Stats",  "Fight", "Arena", "Quests"};
    for (int stage = 0; stage < 10; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(Tour().stage, stage);
        EXPECT_EQ(FramesShown(), std::vector<int>{stage});
        EXPECT_EQ(Tour().StageFrames[static_cast<std::size_t>(stage)]->transform().parent()->object().name,
                  rings[stage]);
        EXPECT_EQ(Tour().textOnPanel->text, texts[static_cast<std::size_t>(stage)]);
        GameGPS::Save();  // the game saves along the way: nothing is written yet
        EXPECT_FALSE(RecordStored());
        EXPECT_FALSE(Tutorial::isOverTut);
        Next();
    }
    // Past the last frame the tour ends, and the first save is written.
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(FramesShown().empty());
    EXPECT_TRUE(Tutorial::isOverTut);
    EXPECT_TRUE(Tutorial::isOverTut);
    EXPECT_TRUE(GameGPS::GetBool("isOverTut"));
    EXPECT_TRUE(RecordStored());

    // Back in the hub later, no tour.
    harness.LoadScene("Loading");
    Enter("Hub");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());
}

TEST_F(TutorialTest, AHubTourLeftMidwayStartsAgainFromItsFirstStage) {
    Enter("Hub");
    Next();
    Next();
    Next();
    ASSERT_EQ(Tour().stage, 3);
    harness.LoadScene("Loading");  // off to a battle before the end
    Enter("Hub");
    EXPECT_EQ(Tour().stage, 0);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(FramesShown(), std::vector<int>{0});
    EXPECT_FALSE(Tutorial::isOverTut);
    EXPECT_FALSE(RecordStored());
}

TEST_F(TutorialTest, TheBattleTourRunsOnceOverTheBattleControls) {
    Tutorial::isOverTut = true;  // the hub tour is behind us
    Enter("SampleScene");
    ASSERT_TRUE(PanelShown());
    const auto& texts = Tutorial::BattleTexts();
    const char* rings[] = {"Joystick", "AttackButtons", "BattleMenu", "LevelProgress"};
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(FramesShown(), std::vector<int>{stage});
        EXPECT_EQ(Tour().StageFrames[static_cast<std::size_t>(stage)]->transform().parent()->object().name,
                  rings[stage]);
        EXPECT_EQ(Tour().textOnPanel->text, texts[static_cast<std::size_t>(stage)]);
        Next();
    }
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Tutorial::isOverTutBattle);
    EXPECT_TRUE(GameGPS::GetBool("isOverTutBattle"));
    EXPECT_TRUE(RecordStored());

    harness.LoadScene("Loading");
    Enter("SampleScene");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());
}

TEST_F(TutorialTest, SkipEndsEitherTourForGoodFromAnyStage) {
    struct Case {
        const char* scene;
        int nextsFirst;  // stages stepped through before the skip
        bool* flag;
        const char* key;
    };
    const Case cases[] = {{"Hub", 0, &Tutorial::isOverTut, "isOverTut"},
                          {"Hub", 6, &Tutorial::isOverTut, "isOverTut"},
                          {"SampleScene", 0, &Tutorial::isOverTutBattle, "isOverTutBattle"},
                          {"SampleScene", 2, &Tutorial::isOverTutBattle, "isOverTutBattle"}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.nextsFirst));
        const bool hub = c.flag == &Tutorial::isOverTut;
        GameGPS::Set(keys::isOverTut, !hub);  // the battle's tour comes after the hub's
        GameGPS::Set(keys::isOverTutBattle, false);
        harness.LoadScene("Loading");
        Enter(c.scene);
        ASSERT_TRUE(PanelShown());
        for (int i = 0; i < c.nextsFirst; ++i) Next();
        ASSERT_TRUE(Click("TutorialSkip"));
        harness.StepFrames(1);
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(FramesShown().empty());
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(GameGPS::GetBool(c.key));
        if (first) EXPECT_TRUE(RecordStored()) << "skipping the hub tour opens the save gate too";
        first = false;

        harness.LoadScene("Loading");  // and the tour does not come back
        Enter(c.scene);
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(BlockerShown());
    }
}

TEST_F(TutorialTest, StoredFlagsAreReadWhenTheTutorialIsCreated) {
    GameGPS::SetBool("isOverTut", true);
    Enter("Hub");
    EXPECT_TRUE(Tutorial::isOverTut);
    EXPECT_FALSE(Tutorial::isOverTutBattle);
    EXPECT_FALSE(PanelShown());
    harness.LoadScene("Loading");
    Enter("SampleScene");
    EXPECT_TRUE(PanelShown());  // the battle's own tour still waits
}

TEST_F(TutorialTest, ThePanelPopsInOverFifteenFrames) {
    harness.LoadScene("Hub");
    harness.StepFrames(1);
    engine::Transform& panel = Tour().Panel->transform();
    EXPECT_FLOAT_EQ(panel.localScale.x, Tutorial::kPanelHiddenScale);
    harness.StepUntil([] { return PanelShown(); });
    for (int frame = 0; frame < 14; ++frame) harness.StepFrames(1);
    EXPECT_LT(panel.localScale.x, 1.0f);
    harness.StepFrames(1);
    EXPECT_NEAR(panel.localScale.x, 1.01f, 1e-3f);
    EXPECT_NEAR(panel.localScale.y, 1.01f, 1e-3f);
    harness.StepFrames(5);
    EXPECT_NEAR(panel.localScale.x, 1.01f, 1e-3f);
}

// ---- how many stages a tour has: the hub's frames, the battle's fixed four ----

struct TourCase {
    const char* scene;
    int frames;
    int stages;
};

void PrintTo(const TourCase& c, std::ostream* os) {
    *os << c.scene << " with " << c.frames << " frames";
}

class TourLength : public TutorialTest, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourLength, EndsAfterItsLastStage) {
    const TourCase& c = GetParam();
    const bool hub = std::string(c.scene) == "Hub";
    if (!hub) Tutorial::isOverTut = true;
    // A bare screen under the scene's name (the name decides which tour it is).
    harness.RegisterScene(c.scene, [frames = c.frames] {
        MakeCamera();
        ui::Canvas& canvas = hud::MakeCanvas("Screen", 0);
        std::vector<engine::SceneObject*> rings;
        for (int i = 0; i < frames; ++i) {
            ui::RectTransform& target = hud::Box(canvas.transform(), "Target" + std::to_string(i), {});
            rings.push_back(&hud::StageFrame(target.transform()));
        }
        hud::BuildTutorial(rings);
    });
    Enter(c.scene);
    for (int stage = 0; stage < c.stages; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Tour().stage, stage);
        EXPECT_EQ(FramesShown(), stage < c.frames ? std::vector<int>{stage} : std::vector<int>{});
        Next();
    }
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(hub ? Tutorial::isOverTut : Tutorial::isOverTutBattle);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TourLength,
                         ::testing::Values(TourCase{"Hub", 3, 3}, TourCase{"Hub", 12, 12},
                                           TourCase{"Hub", 0, 0}, TourCase{"SampleScene", 6, 4},
                                           TourCase{"SampleScene", 2, 4}));

}  // namespace
