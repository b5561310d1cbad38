// The game's own scenes end to end: start-up through the loading screen into
// the hub, then the Fight button into a battle with its generated dungeon,
// and Escape (the pause), its leave button and the exit panel's
// confirmation, back to the hub.
#include <gtest/gtest.h>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "flow/game_manager.h"
#include "persistence/game_gps.h"
#include "platform/device/scripted_device.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    static std::string Scene() { return engine::Scenes::CurrentScene().name; }
    bool ReachScene(const char* name, double seconds = 8.0) {
        return harness.StepUntil([&] { return Scene() == name; }, static_cast<int>(seconds * 60));
    }

    delvetest::GameHarness harness;
};

TEST_F(GameFlowTest, StartUpReachesTheHubAndFightOpensAGeneratedBattle) {
    engine::Scenes::LoadScene(kFirstScene);
    harness.StepFrames(1);
    EXPECT_EQ(Scene(), "Init");
    ASSERT_TRUE(ReachScene("Loading"));
    const double loadingFrom = harness.now();
    ASSERT_TRUE(ReachScene("Hub"));
    EXPECT_GE(harness.now() - loadingFrom, 2.0);  // the loading screen holds two seconds
    EXPECT_TRUE(GameGPS::isInit);

    ASSERT_TRUE(delvetest::Click("Fight"));  // opens the level panel at the highest open level
    ASSERT_TRUE(delvetest::Click("LevelFightButton"));
    ASSERT_TRUE(ReachScene("SampleScene"));
    harness.StepFrames(2);  // the level builds once the scene is awake

    EXPECT_EQ(GameManager::level_count, 1);
    ASSERT_FALSE(Dungeon::rooms.empty());
    engine::SceneObject* dungeon = engine::SceneObject::Find("Dungeonizer");
    ASSERT_NE(dungeon, nullptr);
    EXPECT_GT(dungeon->transform().childCount(), 500);
    int bosses = 0;
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>()) bosses += fighter->isBoss;
    EXPECT_EQ(bosses, 1);

    // M opens the map view: the camera zooms out to show the rooms around; M again
    // fits the whole level on the screen; a third time comes back.
    auto* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float battleSize = camera->orthographicSize;
    auto pressM = [&] {
        input::Input::PressKey(input::Key::M);
        harness.StepFrames(1);
        input::Input::ReleaseKey(input::Key::M);
        harness.StepFrames(1);
    };
    pressM();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 21.0f);
    pressM();
    const engine::Rect level = engine::SceneObject::FindComponent<Dungeonizer>()->WorldBounds();
    EXPECT_GE(camera->orthographicSize, level.height * 0.5f);
    pressM();
    EXPECT_FLOAT_EQ(camera->orthographicSize, battleSize);

    input::Input::PressKey(input::Key::Escape);  // pauses; leaving from there asks first
    harness.StepFrames(1);
    input::Input::ReleaseKey(input::Key::Escape);
    harness.StepFrames(1);
    ASSERT_TRUE(delvetest::Shown("PausePanel"));
    ASSERT_TRUE(delvetest::Click("PauseLeaveButton"));
    ASSERT_TRUE(delvetest::Shown("ExitPanel"));
    ASSERT_TRUE(delvetest::Click("ExitConfirmButton"));  // back to the hub, nothing paid
    ASSERT_TRUE(ReachScene("Hub"));
    EXPECT_EQ(engine::SceneObject::Find("Dungeonizer"), nullptr);
}

TEST_F(GameFlowTest, OfflineStartUpStillReachesTheHub) {
    harness.device()->SetNetworkReachable(false);
    engine::Scenes::LoadScene(kFirstScene);
    ASSERT_TRUE(ReachScene("Hub", 10.0));
}

}  // namespace
