// The pause of a generated battle, played through the game's own scenes: Esc
// (or a lost window focus or gamepad) stops time for everything in the level
// while the screens still answer; resuming counts 3-2-1 first; leaving asks
// first; the settings open from the pause and Esc steps back out of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/battle_pause.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/services/local_ad_service.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using input::Input;
using input::Key;

constexpr int kFramesPerSecond = 60;

/// Where every fighter stands and how it fares, and how many there are.
std::vector<float> FightersState() {
    std::vector<float> state;
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>()) {
        const engine::Vector3 at = fighter->transform().position();
        state.insert(state.end(), {at.x, at.y, fighter->curHealth, fighter->Timer});
    }
    return state;
}

/// Hears how a video ended (the test only needs one to listen).
class Watcher final : public services::AdListener {
public:
    void OnInitializationComplete() override {}
    void OnInitializationFailed(services::InitializationError, const std::string&) override {}
    void OnShowComplete(const std::string&, services::ShowCompletionState) override {}
};

/// Counts its delayed calls as they fall due.
class Alarm : public engine::Component {
public:
    int rang = 0;
};

class BattlePauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        engine::Scenes::LoadScene(kFirstScene);
        ASSERT_TRUE(Reach("Hub"));
        ASSERT_TRUE(Click("Fight"));
        ASSERT_TRUE(Click("LevelFightButton"));
        ASSERT_TRUE(Reach("SampleScene"));
        harness.StepSeconds(1.5);  // the level is built, the enemies awake, the tour's blocker gone
        ASSERT_NE(BattlePause::instance.Get(), nullptr);
    }

    bool Reach(const char* scene) {
        return harness.StepUntil([&] { return engine::Scenes::CurrentScene().name == scene; },
                                 8 * kFramesPerSecond);
    }
    void Tap(Key key) {
        Input::PressKey(key);
        harness.StepFrames(1);
        Input::ReleaseKey(key);
        harness.StepFrames(1);
    }
    static BattlePause& Pause() { return *BattlePause::instance.Get(); }

    delvetest::GameHarness harness;
};

TEST_F(BattlePauseTest, EscStopsEverythingInTheLevelAndResumeCountsDownFirst) {
    ActiveSpellManager* skills = ActiveSpellManager::instance.Get();
    ASSERT_NE(skills, nullptr);
    skills->specialTimer[1] = 5.0f;  // a skill cooling down
    Alarm& alarm = engine::SceneObject::Create("Alarm").AddComponent<Alarm>();
    alarm.CallLater("Ring", 0.5f, [&alarm] { ++alarm.rang; });

    // An enemy at the hero's side, the hero in the middle of a swing.
    engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player");
    engine::SceneObject* enemy = engine::SceneObject::FindWithTag("Enemy");
    ASSERT_TRUE(hero && enemy);
    enemy->transform().SetPosition(hero->transform().position() + engine::Vector3{0.8f, 0.0f, 0.0f});
    Input::PressKey(Key::Space);  // the attack held down as the player pauses
    harness.StepFrames(1);
    Tap(Key::Escape);
    ASSERT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::scale, 0.0f);
    EXPECT_FALSE(skills->defaultAttackPressed) << "let go, or it strikes again every frame";
    const std::vector<float> before = FightersState();
    ASSERT_GT(before.size(), 4u);
    const double gameTime = engine::Time::nowPrecise();
    const float cooling = skills->specialTimer[1];
    Input::PressKey(Key::W);  // walking and striking go nowhere while paused
    harness.StepSeconds(6.0);
    Input::ReleaseKey(Key::W);
    Input::ReleaseKey(Key::Space);
    harness.StepFrames(1);
    EXPECT_EQ(FightersState(), before) << "nobody moved, struck, summoned or was hurt";
    EXPECT_DOUBLE_EQ(engine::Time::nowPrecise(), gameTime);
    EXPECT_EQ(skills->specialTimer[1], cooling);
    EXPECT_EQ(alarm.rang, 0);
    EXPECT_TRUE(Shown("PausePanel")) << "the panel waits for the player";

    // Resume: the panel goes, and 3, 2, 1 in real seconds before time runs.
    ASSERT_TRUE(Click("PauseResumeButton"));
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("PausePanel"));
    const std::vector<std::string> figures{"3", "2", "1"};
    for (const std::string& figure : figures) {
        EXPECT_TRUE(Shown("PauseCountdown"));
        EXPECT_EQ(TextOf("CountdownFigure"), figure);
        EXPECT_EQ(engine::Time::scale, 0.0f);
        harness.StepSeconds(1.0);
    }
    harness.StepFrames(2);
    EXPECT_FALSE(Shown("PauseCountdown"));
    EXPECT_EQ(engine::Time::scale, 1.0f);
    EXPECT_EQ(Pause().state(), BattlePause::State::Running);
    harness.StepSeconds(0.6);
    EXPECT_EQ(alarm.rang, 1);
    EXPECT_NE(FightersState(), before) << "the battle goes on";
    EXPECT_LT(skills->specialTimer[1], cooling);
    EXPECT_GT(engine::Time::nowPrecise(), gameTime);
}

TEST_F(BattlePauseTest, TheBattlePausesByItselfWhenTheWindowOrTheGamepadIsLost) {
    struct Case {
        const char* name;
        void (*lose)();
    };
    for (const Case& c : {Case{"focus", &Input::LoseFocus}, Case{"gamepad", &Input::LoseGamepad}}) {
        SCOPED_TRACE(c.name);
        c.lose();
        harness.StepFrames(2);
        EXPECT_TRUE(Shown("PausePanel"));
        EXPECT_EQ(engine::Time::scale, 0.0f);
        c.lose();  // lost again while paused: still paused, nothing doubled
        harness.StepFrames(2);
        EXPECT_EQ(Pause().state(), BattlePause::State::Paused);
        Tap(Key::Escape);  // Esc on the panel resumes, through the countdown
        EXPECT_EQ(Pause().state(), BattlePause::State::CountingDown);
        harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);
        EXPECT_EQ(engine::Time::scale, 1.0f);
    }

    // Lost during the countdown: paused again, the countdown gone.
    Tap(Key::Escape);
    ASSERT_TRUE(Click("PauseResumeButton"));
    harness.StepSeconds(1.0);
    Input::LoseFocus();
    harness.StepFrames(2);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("PauseCountdown"));
    ASSERT_TRUE(Click("PauseResumeButton"));
    harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);
    EXPECT_EQ(engine::Time::scale, 1.0f);

    // A video holds the battle already: the pause waits for it to end, then holds on.
    services::AdService::Install(
        std::make_unique<services::LocalAdService>(services::LocalAdSettings{services::AdPlayback::Video}));
    Watcher watcher;
    services::AdService::Current().Show("Rewarded_Android", watcher);
    harness.StepFrames(2);
    ASSERT_TRUE(Shown("AdVideoOverlay"));
    Input::LoseFocus();
    harness.StepFrames(2);
    EXPECT_FALSE(Shown("PausePanel"));
    harness.StepSeconds(6.0);
    ASSERT_TRUE(Click("AdVideoCloseButton"));
    harness.StepFrames(3);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::scale, 0.0f) << "the video's end gave the time back, the pause took it";
    services::AdService::Current().Detach(watcher);
}

TEST_F(BattlePauseTest, LeavingAsksFirstAndStayGoesBackWhereThePlayerCameFrom) {
    // From the battle's leave button: time holds while it asks; "Stay" counts down into the battle.
    ASSERT_TRUE(Click("LeaveButton"));
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("ExitPanel"));
    EXPECT_EQ(engine::Time::scale, 0.0f);
    EXPECT_FALSE(Shown("PausePanel"));
    ASSERT_TRUE(Click("ExitCancelButton"));
    harness.StepFrames(2);
    EXPECT_TRUE(Shown("PauseCountdown"));
    harness.StepSeconds(BattlePause::kCountdownSeconds + 0.1);
    EXPECT_EQ(engine::Time::scale, 1.0f);

    // From the pause panel: Esc on the question goes back to the panel, still paused.
    Tap(Key::Escape);
    ASSERT_TRUE(Click("PauseLeaveButton"));
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("ExitPanel"));
    EXPECT_FALSE(Shown("PausePanel"));
    Tap(Key::Escape);
    EXPECT_FALSE(Shown("ExitPanel"));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(Pause().state(), BattlePause::State::Paused);

    // "Leave" on the question ends the battle, and the hub's time runs.
    ASSERT_TRUE(Click("PauseLeaveButton"));
    harness.StepFrames(1);
    ASSERT_TRUE(Click("ExitConfirmButton"));
    ASSERT_TRUE(Reach("Hub"));
    EXPECT_EQ(engine::Time::scale, 1.0f);
}

TEST_F(BattlePauseTest, TheSettingsOpenFromThePauseAndEscStepsBackOneScreenAtATime) {
    Tap(Key::Escape);
    ASSERT_TRUE(Click("PauseSettingsButton"));
    harness.StepFrames(1);
    ASSERT_TRUE(Shown("SettingsPanel"));
    EXPECT_FALSE(Shown("PausePanel"));
    ASSERT_TRUE(Click("DisplayTab"));  // the tabs answer with time stopped
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("DisplayPage"));

    Tap(Key::Escape);  // out of the settings, back to the panel
    EXPECT_FALSE(Shown("SettingsPanel"));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::scale, 0.0f);
    Tap(Key::Escape);  // out of the pause
    EXPECT_EQ(Pause().state(), BattlePause::State::CountingDown);
    Tap(Key::Escape);  // Esc in the countdown pauses again
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::scale, 0.0f);
}

}  // namespace
