// Scene switches, background loads with held activation, keep-alive objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/main_thread.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "testing/harness.h"

namespace {

using engine::SceneObject;
using engine::Scenes;

// Exercises scene loading, objects kept across scenes, template lookup and the main-thread queue
// by stepping a harness frame by frame. Announcer components write their creation and destruction
// into a shared list, so a test can check in which order one scene's objects go and the next
// scene's come. The fixture empties that list and registers three small scenes before each test. A
// switch asked for through Scenes needs a frame step to take effect, while the harness's own
// LoadScene can be checked straight after the call.
std::vector<std::string> g_events;

struct Announcer : engine::Component {
    void OnCreate() override { g_events.push_back("awake " + object().name); }
    void OnDestroy() override { g_events.push_back("destroy " + object().name); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global and outlives the fixture, so entries of an earlier test would break
        // the exact comparison of events.
        g_events.clear();
        // The builder runs when the scene is loaded, not when it is registered, so nothing is
        // announced yet.
        harness.RegisterScene("Hub", [] { SceneObject::Create("HubThing").AddComponent<Announcer>(); });
        harness.RegisterScene("Loading", [] { SceneObject::Create("Spinner").AddComponent<Announcer>(); });
        harness.RegisterScene("SampleScene",
                              [] { SceneObject::Create("Dungeon").AddComponent<Announcer>(); });
    }
    delvetest::Harness harness;
};

TEST_F(SceneTest, LoadSceneReplacesTheObjectsAtTheEndOfTheFrame) {
    harness.LoadScene("Hub");
    EXPECT_EQ(Scenes::CurrentScene().name, "Hub");
    EXPECT_NE(SceneObject::Find("HubThing"), nullptr);

    Scenes::LoadScene("SampleScene");
    EXPECT_NE(SceneObject::Find("HubThing"), nullptr);  // still there until the frame ends
    harness.StepFrames(1);
    EXPECT_EQ(SceneObject::Find("HubThing"), nullptr);
    EXPECT_NE(SceneObject::Find("Dungeon"), nullptr);
    // The order counts as much as the content: the old object is destroyed before the new scene's
    // builder creates its own.
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake HubThing", "destroy HubThing", "awake Dungeon"}));

    Scenes::LoadScene("Nowhere");  // unknown: nothing changes
    harness.StepFrames(1);
    EXPECT_EQ(Scenes::CurrentScene().name, "SampleScene");
}

TEST_F(SceneTest, KeptObjectSurvivesSceneChangesWithItsChildren) {
    harness.LoadScene("Hub");
    SceneObject& loader = SceneObject::Create("Loader");
    SceneObject& child = SceneObject::Create("LoaderPart", &loader.transform());
    Scenes::KeepAcrossScenes(child);  // applies to the whole tree
    // A Ref turns false once its object is destroyed, which a plain reference could not tell after
    // two scene loads.
    engine::Ref<SceneObject> loaderRef(loader), childRef(child);
    harness.LoadScene("SampleScene");
    harness.LoadScene("Hub");
    EXPECT_TRUE(loaderRef);
    EXPECT_TRUE(childRef);
    // A kept object reports a scene of its own, neither the one it was created in nor the current
    // one.
    EXPECT_EQ(loader.scene().name, "KeepAcrossScenes");
}

TEST_F(SceneTest, AsyncLoadHoldsActivationUntilAllowed) {
    harness.LoadScene("Loading");
    auto loading = Scenes::LoadSceneInBackground("Hub");
    // Ends the test on an empty handle, because the lines below dereference it.
    ASSERT_TRUE(loading);
    loading->activationAllowed = false;
    harness.StepSeconds(3.0);
    EXPECT_EQ(Scenes::CurrentScene().name, "Loading");
    // Progress stops at 0.9 while activation is held, so a loop that waits for isDone() without
    // setting the flag would not end.
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    EXPECT_FALSE(loading->isDone());

    loading->activationAllowed = true;
    harness.StepFrames(1);
    EXPECT_EQ(Scenes::CurrentScene().name, "Hub");
    EXPECT_TRUE(loading->isDone());
    EXPECT_FLOAT_EQ(loading->progress(), 1.0f);
    EXPECT_EQ(SceneObject::Find("Spinner"), nullptr);
}

TEST_F(SceneTest, LoadingScreenRoutineShowsAtLeastItsMinimumTime) {
    /// The loading screen's shape: load in the background, hold two real seconds, then let go.
    struct LoadManager : engine::Component {
        void OnFirstFrame() override { StartRoutine("LoadTarget", LoadTarget()); }
        // The handle is a local of the coroutine and so lives across the wait. Activation is
        // forbidden before the first co_await, so no frame can pass with it still allowed.
        engine::Routine LoadTarget() {
            auto loading = Scenes::LoadSceneInBackground("Hub");
            loading->activationAllowed = false;
            co_await engine::WaitRealSeconds(2.0f);
            loading->activationAllowed = true;
        }
    };
    // Reuses a name that SetUp has registered; the test relies on this later builder being the one
    // that runs.
    harness.RegisterScene("Loading", [] { SceneObject::Create("Loading").AddComponent<LoadManager>(); });
    harness.LoadScene("Loading");
    // 1.9 s falls short of the two-second wait; 1.9 + 0.2 = 2.1 s passes it and leaves 0.1 s for
    // start-up and activation.
    harness.StepSeconds(1.9);
    EXPECT_EQ(Scenes::CurrentScene().name, "Loading");
    harness.StepSeconds(0.2);
    EXPECT_EQ(Scenes::CurrentScene().name, "Hub");
}

TEST_F(SceneTest, TemplatesAreFoundByFolder) {
    engine::Templates::Register("Items/Sword1", [](SceneObject&) {});
    engine::Templates::Register("Items/Bow1", [](SceneObject&) {});
    engine::Templates::Register("ItemsOld/Axe", [](SceneObject&) {});
    // The folder must match as a whole path part, so "ItemsOld/Axe" stays out. Results are sorted
    // by name, not by registration, and their names drop the folder.
    auto items = engine::Templates::LoadAll("Items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->name, "Bow1");
    EXPECT_EQ(items[1]->name, "Sword1");
}

TEST_F(SceneTest, MainThreadQueueAnswersOnALaterFrame) {
    std::vector<int> answers;
    engine::MainThread::Post([&] {
        answers.push_back(1);
        engine::MainThread::Post([&] { answers.push_back(2); });  // posted while draining: next frame
    });
    // Joining before the step fixes the order: 3 is queued behind the first post, while 2 is
    // queued only once that post runs.
    std::thread worker([&] { engine::MainThread::Post([&] { answers.push_back(3); }); });
    worker.join();
    EXPECT_TRUE(answers.empty());
    harness.StepFrames(1);
    EXPECT_EQ(answers, (std::vector<int>{1, 3}));
    harness.StepFrames(1);
    EXPECT_EQ(answers, (std::vector<int>{1, 3, 2}));
}

}  // namespace
