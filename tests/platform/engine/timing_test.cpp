// Delayed calls and routines under time scale 1 and 0 and in real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "testing/harness.h"

namespace {

using engine::SceneObject;
using engine::Time;

// Checks delayed calls, repeating calls, coroutines and the fixed physics step against simulated
// time. Host is a component whose list of strings records how far a routine has come, and the
// fixture puts one on a new object for each test. The tests schedule work on it, step the harness
// by frames or seconds, in some cases with Time::scale at 0, and then read the list or a counter.
// Step lengths fall just short of a deadline or just past it, because time advances in whole
// frames.
struct Host : engine::Component {
    std::vector<std::string> events;
};

class TimingTest : public ::testing::Test {
protected:
    // Must stay above host: members are initialised in the order they are declared, and host
    // creates its object through the engine that the harness sets up.
    delvetest::Harness harness;
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
};

TEST_F(TimingTest, InvokeFiresOnceAfterItsDelayAndNotWhilePaused) {
    host.CallLater("Save", 1.0f, [&] { host.events.push_back("save"); });
    // The call is 0.02 s short of its delay here. The paused seconds add nothing to it, and the
    // later 0.05 s brings it to 1.03 s, past the deadline.
    harness.StepSeconds(0.98);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.IsCallPending("Save"));

    Time::scale = 0.0f;
    harness.StepSeconds(5.0);
    EXPECT_TRUE(host.events.empty());

    Time::scale = 1.0f;
    harness.StepSeconds(0.05);
    // Two more seconds would show a second "save" if the call repeated.
    harness.StepSeconds(2.0);
    EXPECT_EQ(host.events, std::vector<std::string>{"save"});
    EXPECT_FALSE(host.IsCallPending("Save"));
}

TEST_F(TimingTest, RepeatingInvokeKeepsItsRateAndEndsWithItsObject) {
    int calls = 0;
    // 3.0 is the delay before the first call and 6.0 the gap between later ones, so 3.01 + 12.0 =
    // 15.01 s just takes in the third.
    host.CallEvery("Tick", 3.0f, 6.0f, [&] { ++calls; });
    harness.StepSeconds(3.01);
    EXPECT_EQ(calls, 1);
    harness.StepSeconds(12.0);
    EXPECT_EQ(calls, 3);  // at 3, 9 and 15 seconds

    engine::Destroy(&host.object());
    // Calls would have been due at 21, 27 and 33 s. Only the local counter is read from here on,
    // since host is gone with its object.
    harness.StepSeconds(20.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimingTest, CancelInvokeByNameLeavesTheOthers) {
    int a = 0, b = 0;
    host.CallEvery("A", 0.1f, 0.1f, [&] { ++a; });
    host.CallLater("B", 0.5f, [&] { ++b; });
    // Cancelled before a frame has run, so A never fires, while B on the same component keeps its
    // own schedule.
    host.CancelCall("A");
    harness.StepSeconds(1.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(TimingTest, InvokeOnAnInactiveObjectWaitsUntilItIsActive) {
    int calls = 0;
    host.CallLater("Later", 0.2f, [&] { ++calls; });
    host.object().SetActive(false);
    harness.StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
    host.object().SetActive(true);
    // One frame is far shorter than the 0.2 s delay, so a call here shows that the delay did not
    // start over on activation.
    harness.StepFrames(1);
    EXPECT_EQ(calls, 1);
}

// Leaves a marker after each kind of wait, so the last event tells which wait the routine is in.
// It keeps only a reference to the host, which has to outlive it.
engine::Routine Waits(Host& host) {
    host.events.push_back("begin");
    co_await engine::NextFrame{};
    host.events.push_back("next frame");
    co_await engine::WaitSeconds(1.0f);
    host.events.push_back("scaled");
    co_await engine::WaitRealSeconds(1.0f);
    host.events.push_back("real");
}

TEST_F(TimingTest, RoutineRunsToItsFirstWaitAtOnceThenResumesAcrossFrames) {
    host.StartRoutine("Waits", Waits(host));
    EXPECT_EQ(host.events, std::vector<std::string>{"begin"});
    EXPECT_TRUE(host.IsRoutineRunning("Waits"));
    harness.StepFrames(1);
    EXPECT_EQ(host.events.back(), "next frame");
    // The scaled second begins at "next frame": 0.95 s is too short, 0.95 + 0.1 = 1.05 s is
    // enough.
    harness.StepSeconds(0.95);
    EXPECT_EQ(host.events.back(), "next frame");
    harness.StepSeconds(0.1);
    EXPECT_EQ(host.events.back(), "scaled");

    // Real-time waits ignore the time scale.
    Time::scale = 0.0f;
    harness.StepSeconds(1.05);
    EXPECT_EQ(host.events.back(), "real");
    EXPECT_FALSE(host.IsRoutineRunning("Waits"));
}

TEST_F(TimingTest, ScaledWaitHoldsWhilePausedAndZeroSecondsLastsAFrame) {
    auto routine = [](Host& h) -> engine::Routine {
        // Even a wait of zero suspends, so the list is still empty after the start and "zero"
        // comes with the first frame.
        co_await engine::WaitSeconds(0.0f);
        h.events.push_back("zero");
        co_await engine::WaitSeconds(0.5f);
        h.events.push_back("half");
    };
    host.StartRoutine(routine(host));
    EXPECT_TRUE(host.events.empty());
    harness.StepFrames(1);
    EXPECT_EQ(host.events, std::vector<std::string>{"zero"});
    Time::scale = 0.0f;
    harness.StepSeconds(3.0);
    EXPECT_EQ(host.events.size(), 1u);
    Time::scale = 1.0f;
    harness.StepSeconds(0.55);
    EXPECT_EQ(host.events.back(), "half");
}

// Has no end of its own and runs until it is stopped. The label is taken by value so that the
// coroutine owns it; a reference to the caller's temporary would dangle at the first resume.
engine::Routine Forever(Host& host, std::string label) {
    for (;;) {
        host.events.push_back(label);
        co_await engine::NextFrame{};
    }
}

TEST_F(TimingTest, RoutinesStopByNameAndWhenTheirObjectIsDeactivated) {
    host.StartRoutine("A", Forever(host, "a"));
    host.StartRoutine("B", Forever(host, "b"));
    harness.StepFrames(2);
    host.StopRoutine("A");
    host.events.clear();
    harness.StepFrames(2);
    EXPECT_EQ(host.events, (std::vector<std::string>{"b", "b"}));

    // Deactivating ends a routine for good, unlike a delayed call, which fires once its object is
    // active again.
    host.object().SetActive(false);
    host.events.clear();
    harness.StepFrames(2);
    host.object().SetActive(true);  // routines do not come back by themselves
    harness.StepFrames(2);
    EXPECT_TRUE(host.events.empty());
    EXPECT_FALSE(host.IsRoutineRunning("B"));
}

TEST_F(TimingTest, NestedRoutineRunsAsAStepOfItsParent) {
    auto inner = [](Host& h) -> engine::Routine {
        h.events.push_back("inner start");
        co_await engine::WaitSeconds(0.5f);
        h.events.push_back("inner end");
    };
    // A capture lives in the lambda object and not in the coroutine, so outer must still exist
    // when the body reads inner.
    auto outer = [inner](Host& h) -> engine::Routine {
        h.events.push_back("outer start");
        co_await inner(h);
        h.events.push_back("outer end");
    };
    host.StartRoutine("Outer", outer(host));
    // The child's first part runs within the same StartRoutine call and costs no extra frame.
    EXPECT_EQ(host.events, (std::vector<std::string>{"outer start", "inner start"}));
    harness.StepSeconds(0.6);
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(TimingTest, RoutineMayStopItselfAndDestroyItsObject) {
    auto selfStop = [](Host& h) -> engine::Routine {
        co_await engine::NextFrame{};
        h.events.push_back("stopping");
        // h is used again on the next line, so this relies on the object staying alive until the
        // running step is over. A body cannot be cut off midway: after stopping itself it still
        // runs on to the next co_await.
        engine::Destroy(&h.object());
        h.StopAllRoutines();
        co_await engine::NextFrame{};
        h.events.push_back("never");
    };
    engine::Ref<Host> ref(host);
    host.StartRoutine(selfStop(host));
    harness.StepFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(TimingTest, FrameTimeIsCappedAndFixedStepsFollowScaledTime) {
    struct Stepper : engine::Component {
        int steps = 0;
        void PhysicsTick() override { ++steps; }
    };
    auto& stepper = SceneObject::Create("S").AddComponent<Stepper>();
    harness.StepFrames(1);  // Start
    stepper.steps = 0;
    harness.StepSeconds(1.0);
    // Fifty steps a second means a fixed step of 0.02 s; the tolerance covers one that falls on
    // either side of the last frame.
    EXPECT_NEAR(stepper.steps, 50, 1);

    stepper.steps = 0;
    // Uncapped, these ten seconds would call for 500 fixed steps. The cap on the frame keeps them
    // to 17 at most, or 0.34 s of physics.
    engine::Engine::scriptedClock()->Advance(10.0);  // a long stall
    harness.StepFrames(1);
    EXPECT_NEAR(Time::realStep(), Time::maxFrameStep, 1e-5);
    EXPECT_LE(stepper.steps, 17);

    stepper.steps = 0;
    Time::scale = 0.0f;
    harness.StepSeconds(1.0);
    EXPECT_EQ(stepper.steps, 0);
    EXPECT_FLOAT_EQ(Time::step(), 0.0f);
    EXPECT_GT(Time::realStep(), 0.0f);
}

}  // namespace
