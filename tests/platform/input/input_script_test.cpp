// The input script: steps fed from the engine's input hook, frame by frame, as
// harness tests and the headless bot drive the game.
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "probe.h"
#include "testing/harness.h"

namespace {

using engine::Vector2;
using input::Input;
using input::InputScript;
using input::Key;
using inputtest::KeySample;
using inputtest::Probe;

class InputScriptTest : public ::testing::Test {
protected:
    delvetest::Harness harness;
    Probe& probe = engine::SceneObject::Create("Probe").AddComponent<Probe>();
    InputScript script;
};

TEST_F(InputScriptTest, PressDragAndReleaseSpreadOverFrames) {
    script.PressPointer({0, 0}).DragTo({90, 30}, 3).ReleasePointer().DragTo({90, 60}, 1);
    script.Install();
    harness.StepFrames(4);
    EXPECT_FALSE(script.done());
    harness.StepFrames(3);
    EXPECT_TRUE(script.done());

    struct Expected {
        Vector2 position;
        bool held, down, up;
    };
    const Expected frames[] = {
        {{0, 0}, true, true, false},                                      // pressed
        {{30, 10}, true, false, false},                                   // a third of the way each frame
        {{60, 20}, true, false, false},  {{90, 30}, true, false, false},  // arrives on the last drag frame
        {{90, 30}, false, false, true},                                   // released where it was
        {{90, 60}, false, false, false},  // a hover move, from where the last step left it
        {{90, 60}, false, false, false},  // nothing left to feed
    };
    ASSERT_EQ(probe.samples.size(), std::size(frames));
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(probe.samples[i].position.x, frames[i].position.x);
        EXPECT_FLOAT_EQ(probe.samples[i].position.y, frames[i].position.y);
        EXPECT_EQ(probe.samples[i].held, frames[i].held);
        EXPECT_EQ(probe.samples[i].down, frames[i].down);
        EXPECT_EQ(probe.samples[i].up, frames[i].up);
    }
}

TEST_F(InputScriptTest, KeyStepsHoldTapAndOverlap) {
    // W stays down while Space is held for two frames; M is tapped after.
    script.PressKey(Key::W).HoldKey(Key::Space, 2).ReleaseKey(Key::W).TapKey(Key::M).Scroll(2.0f);
    script.Install();

    struct Expected {
        KeySample w, space, m;
        float scroll;
    };
    const KeySample none{}, pressed{true, true, false}, held{true, false, false},
        released{false, false, true};
    const Expected frames[] = {
        {pressed, none, none, 0.0f},  {held, pressed, none, 0.0f},  {held, held, none, 0.0f},
        {held, released, none, 0.0f}, {released, none, none, 0.0f}, {none, none, pressed, 0.0f},
        {none, none, released, 0.0f}, {none, none, none, 2.0f},     {none, none, none, 0.0f},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        harness.StepFrames(1);  // what a frame read stays readable until the next one begins
        EXPECT_EQ(inputtest::ReadKey(Key::W), frames[i].w);
        EXPECT_EQ(inputtest::ReadKey(Key::Space), frames[i].space);
        EXPECT_EQ(inputtest::ReadKey(Key::M), frames[i].m);
        EXPECT_FLOAT_EQ(Input::scrollDelta(), frames[i].scroll);
    }
    EXPECT_TRUE(script.done());
}

TEST_F(InputScriptTest, WaitsCountFramesSecondsAndConditions) {
    std::map<std::string, std::int64_t> at;
    auto mark = [&](std::string name) { return [&at, name] { at[name] = engine::Time::frame(); }; };
    bool ready = false;
    script.Wait(2)
        .Do(mark("tap"))
        .Tap({50, 50})
        .WaitSeconds(0.5)
        .Do(mark("key"))
        .TapKey(Key::I)
        .Wait(0)
        .WaitUntil([&] { return ready; })
        .Do(mark("ready"));
    script.Install();

    harness.StepFrames(10);
    engine::Time::scale = 0.0f;  // a paused game still takes scripted clicks on time
    harness.StepFrames(30);
    engine::Time::scale = 1.0f;
    EXPECT_FALSE(script.done());
    ready = true;
    harness.StepFrames(1);
    EXPECT_TRUE(script.done());

    EXPECT_EQ(at["tap"], 3);
    EXPECT_TRUE(probe.samples[2].down);  // the tap is pressed in the frame it starts…
    EXPECT_TRUE(probe.samples[3].up);    // …and released in the next
    EXPECT_EQ(at["key"], 35);            // half a second (30 frames) after the wait began in frame 5
    EXPECT_EQ(at["ready"], 41);          // the first frame after the condition came true
}

TEST_F(InputScriptTest, ClearingOrDroppingAScriptLetsGoOfWhatItHolds) {
    script.PressPointer({8, 9}).PressKey(Key::A).HoldKey(Key::S, 100).TapKey(Key::D);
    script.Install();
    harness.StepFrames(3);
    ASSERT_TRUE(Input::GetPointer());
    ASSERT_TRUE(Input::GetKey(Key::A));
    ASSERT_TRUE(Input::GetKey(Key::S));

    script.Clear();
    EXPECT_TRUE(script.done());
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{8, 9}));
    EXPECT_EQ(inputtest::ReadKey(Key::A), (KeySample{false, false, true}));
    EXPECT_EQ(inputtest::ReadKey(Key::S), (KeySample{false, false, true}));
    harness.StepFrames(3);
    EXPECT_EQ(inputtest::ReadKey(Key::D), KeySample{});  // dropped with the rest

    {
        InputScript passing;
        passing.PressKey(Key::Tab).Wait(50);
        passing.Install();
        harness.StepFrames(2);
        ASSERT_TRUE(Input::GetKey(Key::Tab));
    }
    harness.StepFrames(1);  // the installed hook outlived its script and still rolls frames
    EXPECT_EQ(inputtest::ReadKey(Key::Tab), (KeySample{false, false, true}));
    Input::PressKey(Key::Enter);
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
}

TEST_F(InputScriptTest, StepsCanBeAddedOrClearedWhileTheScriptRuns) {
    script.Do([&] { script.TapKey(Key::Tab); }).TapKey(Key::F1);
    script.Install();
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));  // the step already queued goes first
    harness.StepFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::Tab));
    harness.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    harness.StepFrames(1);
    EXPECT_TRUE(script.done());

    // The bot's "stop everything" from inside a step, and new orders after it.
    script.PressKey(Key::W).Wait(5).Do([&] {
        script.Clear();
        script.TapKey(Key::Escape);
    });
    script.TapKey(Key::F12);
    harness.StepFrames(7);  // W in frame 5, five waiting frames, then the action in frame 11
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    harness.StepFrames(3);
    EXPECT_FALSE(Input::GetKey(Key::F12));
    EXPECT_TRUE(script.done());
}

}  // namespace
