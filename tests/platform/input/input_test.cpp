// Pointer and key edges as game code reads them, fed between frames and rolled
// into each frame by the engine's input hook.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "probe.h"
#include "testing/harness.h"

namespace {

using engine::Vector2;
using input::Input;
using input::Key;
using inputtest::KeySample;
using inputtest::Probe;

// Checks how pointer, key and scroll events fed between frames turn into the held, down and up
// states that game code reads. Events wait until the hook set by Input::Install takes them into a
// frame; a Probe component then samples what that frame sees, and the tests compare the samples
// with what they expect. Edges last one frame, while a held state lasts until its release. The two
// tests at the end do without the fixture: one runs frames before the hook is installed, the other
// covers key names.
class InputTest : public ::testing::Test {
protected:
    // The body runs after the harness member is built. Engine start-up clears the hooks, so an
    // earlier install would leave these tests without input.
    InputTest() { Input::Install(); }

    delvetest::Harness harness;
    Probe& probe = engine::SceneObject::Create("Probe").AddComponent<Probe>();
};

TEST_F(InputTest, PointerEventsBetweenTwoFramesApplyInOrder) {
    // feed runs between two frames, and the fields after it are what the probe must see in the
    // next one. heldBefore puts the pointer down a frame earlier.
    struct Case {
        std::string name;
        bool heldBefore;
        std::function<void()> feed;
        bool held, down, up;
        Vector2 position;
    };
    // Down and up do not exclude each other: a tap inside one frame sets both and ends not held, a
    // release followed by a press sets both and ends held. An edge needs a real change, so a stray
    // release or a second press sets neither, though both still move the pointer.
    const std::vector<Case> cases = {
        {"a tap inside one frame gives both edges",
         false,
         [] {
             Input::PressPointer({10, 20});
             Input::ReleasePointer({12, 22});
         },
         false,
         true,
         true,
         {12, 22}},
        {"release then press while held gives both edges and stays down",
         true,
         [] {
             Input::ReleasePointer({5, 5});
             Input::PressPointer({40, 50});
         },
         true,
         true,
         true,
         {40, 50}},
        {"a release with nothing held is no click",
         false,
         [] {
             Input::ReleasePointer({7, 8});
         },
         false,
         false,
         false,
         {7, 8}},
        {"a second press is the same touch",
         true,
         [] {
             Input::PressPointer({3, 4});
         },
         true,
         false,
         false,
         {3, 4}},
        {"moves update the position, the last one wins",
         false,
         [] {
             Input::MovePointer({1, 1});
             Input::MovePointer({2, 3});
         },
         false,
         false,
         false,
         {2, 3}},
        {"press, move and release land where the release was",
         false,
         [] {
             Input::PressPointer({1, 1});
             Input::MovePointer({9, 9});
             Input::ReleasePointer({6, 6});
         },
         false,
         true,
         true,
         {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input state is static, and the case before may have left the pointer held.
        Input::ResetClassState();
        if (c.heldBefore) {
            Input::PressPointer({0, 0});
            // Uses up the press edge of the set-up, so that a down seen after feed can only come
            // from feed.
            harness.StepFrames(1);
        }
        c.feed();
        harness.StepFrames(1);
        EXPECT_EQ(probe.last().held, c.held);
        EXPECT_EQ(probe.last().down, c.down);
        EXPECT_EQ(probe.last().up, c.up);
        EXPECT_EQ(probe.last().position, c.position);
        // Edges never outlive their frame; the held state does.
        harness.StepFrames(1);
        EXPECT_FALSE(probe.last().down);
        EXPECT_FALSE(probe.last().up);
        EXPECT_EQ(probe.last().held, c.held);
    }
}

TEST_F(InputTest, PointerHeldAcrossFramesHasOneDownAndOneUp) {
    Input::PressPointer({100, 200});
    harness.StepFrames(1);
    Input::MovePointer({110, 210});
    harness.StepFrames(3);
    Input::ReleasePointer({120, 220});
    harness.StepFrames(2);

    // 1 + 3 + 2 stepped frames give six samples. A mismatch ends the test here, since the loop
    // below indexes six-element arrays by sample number.
    ASSERT_EQ(probe.samples.size(), 6u);
    const bool held[] = {true, true, true, true, false, false};
    const bool down[] = {true, false, false, false, false, false};
    const bool up[] = {false, false, false, false, true, false};
    for (std::size_t i = 0; i < probe.samples.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(probe.samples[i].held, held[i]);
        EXPECT_EQ(probe.samples[i].down, down[i]);
        EXPECT_EQ(probe.samples[i].up, up[i]);
    }
    // Sample 1 is the first frame after the move and sample 4 the one that took in the release,
    // which brings a position of its own.
    EXPECT_EQ(probe.samples[1].position, (Vector2{110, 210}));
    EXPECT_EQ(probe.samples[4].position, (Vector2{120, 220}));
}

TEST_F(InputTest, KeysHoldReleaseAndTapIndependently) {
    Input::PressKey(Key::W);
    Input::PressKey(Key::Space);
    Input::ReleaseKey(Key::Space);  // a tap between two frames
    harness.StepFrames(1);
    // The fields are held, down and up. W has just gone down, while Space has both edges and is no
    // longer held.
    EXPECT_EQ(inputtest::ReadKey(Key::W), (KeySample{true, true, false}));
    EXPECT_EQ(inputtest::ReadKey(Key::Space), (KeySample{false, true, true}));
    EXPECT_EQ(inputtest::ReadKey(Key::A), (KeySample{}));

    Input::PressKey(Key::W);  // an auto-repeat that slipped through is no new press
    harness.StepFrames(5);
    // Held stays true as long as no release comes, while the down edge of the first frame is gone.
    EXPECT_EQ(inputtest::ReadKey(Key::W), (KeySample{true, false, false}));
    EXPECT_EQ(inputtest::ReadKey(Key::Space), (KeySample{}));

    Input::ReleaseKey(Key::W);
    // Releasing a key that is not held gives no up edge, so D reads as if untouched.
    Input::ReleaseKey(Key::D);  // never pressed
    harness.StepFrames(1);
    EXPECT_EQ(inputtest::ReadKey(Key::W), (KeySample{false, false, true}));
    EXPECT_EQ(inputtest::ReadKey(Key::D), (KeySample{}));
    harness.StepFrames(1);
    EXPECT_EQ(inputtest::ReadKey(Key::W), (KeySample{}));

    // Key::Count is no key: feeding it is ignored and reading it is false.
    Input::PressKey(Key::Count);
    harness.StepFrames(1);
    EXPECT_EQ(inputtest::ReadKey(Key::Count), (KeySample{}));
}

TEST_F(InputTest, ScrollAddsUpWithinAFrameAndStartsFromZeroEachFrame) {
    Input::Scroll(1.0f);
    Input::Scroll(0.5f);
    Input::Scroll(-3.0f);
    harness.StepFrames(1);
    // Amounts add up with their sign, 1.0 + 0.5 - 3.0 = -1.5, unlike pointer moves, where the last
    // one wins.
    EXPECT_FLOAT_EQ(probe.last().scroll, -1.5f);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(probe.last().scroll, 0.0f);
    Input::Scroll(2.0f);
    harness.StepFrames(1);
    // Exactly 2.0: a sum carried over from the first frame would give 0.5.
    EXPECT_FLOAT_EQ(probe.last().scroll, 2.0f);
}

TEST_F(InputTest, ReleaseAllLetsGoOfWhatIsHeldOnly) {
    Input::PressPointer({5, 6});
    Input::PressKey(Key::A);
    Input::PressKey(Key::Up);
    harness.StepFrames(1);
    // What was held ends with an ordinary up edge in the next frame, so code that waits for a
    // release still gets one.
    Input::ReleaseAll();
    harness.StepFrames(1);
    EXPECT_FALSE(probe.last().held);
    EXPECT_TRUE(probe.last().up);
    // The pointer is let go where it was, without a jump.
    EXPECT_EQ(probe.last().position, (Vector2{5, 6}));
    EXPECT_EQ(inputtest::ReadKey(Key::A), (KeySample{false, false, true}));
    EXPECT_EQ(inputtest::ReadKey(Key::Up), (KeySample{false, false, true}));
    // Down was not held, so it gets no edge.
    EXPECT_EQ(inputtest::ReadKey(Key::Down), (KeySample{}));
}

// Game code that feeds input (the bot does) in its Update is heard next frame,
// never halfway through the frame that is reading it.
struct Presser : engine::Component {
    // Limits the press to the first tick, so the later frame shows the effect of that one press.
    bool pressedAlready = false;
    // Starts as true so that the test fails if Tick never runs; only a read that finds no edge
    // turns it false.
    bool sawDownThisFrame = true;
    void Tick() override {
        if (pressedAlready) return;
        pressedAlready = true;
        Input::PressKey(Key::Enter);
        // Asked in the same tick as the press, which is still waiting for the hook at this point.
        sawDownThisFrame = Input::GetKeyDown(Key::Enter);
    }
};

TEST_F(InputTest, InputFedDuringAFrameWaitsForTheNext) {
    Presser& presser = engine::SceneObject::Create("Presser").AddComponent<Presser>();
    harness.StepFrames(1);
    EXPECT_FALSE(presser.sawDownThisFrame);
    // Still not held after the frame is over: the press enters with the next one.
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    harness.StepFrames(1);
    EXPECT_EQ(inputtest::ReadKey(Key::Enter), (KeySample{true, true, false}));
}

TEST(InputHook, WithoutTheHookNothingIsApplied) {
    delvetest::Harness harness;  // Engine::Init clears the hooks
    Input::PressKey(Key::Tab);
    harness.StepFrames(2);
    EXPECT_FALSE(Input::GetKey(Key::Tab));
    // The press fed earlier was kept, not dropped. The first frame with the hook takes it in as a
    // fresh press, down edge included.
    Input::Install();
    harness.StepFrames(1);
    EXPECT_EQ(inputtest::ReadKey(Key::Tab), (KeySample{true, true, false}));
}

TEST(KeyNames, ParseIgnoringCaseAndRoundTrip) {
    struct Case {
        const char* name;
        Key key;
    };
    // A name must match as a whole, though in any case: "W " with its trailing space and
    // "Spacebar" both give Key::Count, the answer for an unknown name. Some keys go by two names,
    // such as "4" and "Num4", or "esc" and "Escape". F2 and F5 are unknown although F1 and F12 are
    // not.
    const Case cases[] = {
        {"W", Key::W},         {"a", Key::A},          {"s", Key::S},           {"D", Key::D},
        {"Up", Key::Up},       {"down", Key::Down},    {"LEFT", Key::Left},     {"Right", Key::Right},
        {"Space", Key::Space}, {"1", Key::Num1},       {"2", Key::Num2},        {"3", Key::Num3},
        {"4", Key::Num4},      {"Num4", Key::Num4},    {"m", Key::M},           {"I", Key::I},
        {"q", Key::Q},         {"E", Key::E},          {"Escape", Key::Escape}, {"esc", Key::Escape},
        {"Enter", Key::Enter}, {"Return", Key::Enter}, {"Tab", Key::Tab},       {"F1", Key::F1},
        {"f12", Key::F12},     {"", Key::Count},       {"5", Key::Num5},        {"r", Key::R},
        {"shift", Key::Shift}, {"F5", Key::Count},     {"F2", Key::Count},      {"Spacebar", Key::Count},
        {"W ", Key::Count},    {"Count", Key::Count},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input::KeyFromName(c.name), c.key) << '"' << c.name << '"';
    }
    // Runs over the enum by number, so a key added before Count is tested without a change here. A
    // key with an empty name would fail, because "" parses to Key::Count.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(input::KeyFromName(input::KeyName(key)), key) << input::KeyName(key);
    }
    EXPECT_EQ(input::KeyName(Key::Count), "");
}

}  // namespace
