// The game on a gamepad and rebound keys, through its own scenes: the
// controls page rebinding a key and a pad button, stored and applied when a
// scene starts; the pad playing a battle (the stick walking, A attacking, the
// map) and the focus frame walking the panel that opens.
#include <gtest/gtest.h>

#include <string>

#include "combat/active_spell_manager.h"
#include "flow/tutorial.h"
#include "persistence/game_gps.h"
#include "persistence/game_options.h"
#include "persistence/save_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/input/actions.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "presentation/settings_script.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using input::Action;
using input::Actions;
using input::Gamepad;
using input::Input;
using input::Key;
using input::PadButton;

class PadControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        engine::Scenes::LoadScene(kFirstScene);
        ASSERT_TRUE(ReachScene("Hub", 8.0));
        harness.StepFrames(2);
    }
    static std::string Scene() { return engine::Scenes::CurrentScene().name; }
    bool ReachScene(const char* name, double seconds = 4.0) {
        return harness.StepUntil([&] { return Scene() == name; }, static_cast<int>(seconds * 60));
    }
    void Tap(Key key) {
        Input::PressKey(key);
        harness.StepFrames(1);
        Input::ReleaseKey(key);
        harness.StepFrames(1);
    }
    void Pad(PadButton button) {
        Gamepad::PressButton(button);
        harness.StepFrames(1);
        Gamepad::ReleaseButton(button);
        harness.StepFrames(1);
    }
    bool Tapped(const char* button) {
        const bool ok = Click(button);
        harness.StepFrames(1);
        return ok;
    }
    static std::string Focused() {
        for (ui::FocusNavigator* n : engine::SceneObject::FindComponents<ui::FocusNavigator>()) {
            if (ui::Control* c = n->focusedControl()) return c->object().name;
        }
        return "-";
    }

    delvetest::GameHarness harness;
};

TEST_F(PadControlsTest, TheControlsPageRebindsStoresAndTheNextSceneApplies) {
    ASSERT_TRUE(Tapped("SettingsButton"));
    ASSERT_TRUE(Tapped("ControlsTab"));
    EXPECT_EQ(TextOf("BindPotionKeyText"), "Q");
    EXPECT_EQ(TextOf("BindPotionPadText"), "LB");
    EXPECT_EQ(TextOf("BindMoveUpKeyText"), "W / Up");
    EXPECT_EQ(TextOf("BindExitPadText"), "-");

    // Escape may be bound like any key: while the page waits it closes nothing.
    ASSERT_TRUE(Tapped("BindPotionKey"));
    EXPECT_EQ(TextOf("BindPotionKeyText"), "Press a key");
    Tap(Key::Escape);
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_EQ(TextOf("BindPotionKeyText"), "Escape");
    EXPECT_EQ(TextOf("BindBackKeyText"), "-") << "a key does one thing";
    EXPECT_EQ(TextOf("ControlsHint"), "Escape moved from Pause and Back to Potion.");
    ASSERT_TRUE(Tapped("ControlsDefaults"));
    EXPECT_EQ(TextOf("BindBackKeyText"), "Escape");
    EXPECT_EQ(GameOptions::Current().keyBindings, "");

    ASSERT_TRUE(Tapped("BindPotionKey"));
    Tap(Key::F1);
    ASSERT_TRUE(Tapped("BindPotionPad"));
    EXPECT_EQ(TextOf("BindPotionPadText"), "Press a button");
    Tap(Key::Enter);
    EXPECT_EQ(TextOf("BindPotionPadText"), "LB") << "a key while a pad button is awaited cancels";
    ASSERT_TRUE(Tapped("BindPotionPad"));
    Pad(PadButton::RB);
    EXPECT_EQ(TextOf("BindPotionPadText"), "RB");
    EXPECT_EQ(TextOf("BindSkill3PadText"), "-");
    EXPECT_EQ(GameGPS::Get(keys::keyBindings), "Potion=F1\n");
    EXPECT_EQ(GameGPS::Get(keys::padBindings), "Skill3=\nPotion=RB\n");
    Tap(Key::Escape);
    EXPECT_FALSE(Shown("SettingsPanel")) << "Esc is Back again once the wait is over";

    // A new start: the defaults in memory, the stored bindings applied by the scene.
    Actions::ResetClassState();
    engine::Scenes::LoadScene("Hub");
    harness.StepFrames(2);
    EXPECT_EQ(Actions::KeysFor(Action::Potion)[0], Key::F1);
    EXPECT_EQ(Actions::PadFor(Action::Potion), PadButton::RB);
    EXPECT_EQ(Actions::PadFor(Action::Skill3), PadButton::Count);
}

TEST_F(PadControlsTest, ThePadPlaysABattleAndWalksItsPanels) {
    Tutorial::isOverTutBattle = true;  // the battle tour's shade would take every tap
    // A opens the level panel, A again fights (no frame shows yet).
    Pad(PadButton::A);
    ASSERT_TRUE(Shown("LevelPanel"));
    Pad(PadButton::A);
    ASSERT_TRUE(ReachScene("SampleScene"));
    harness.StepFrames(3);

    ui::Joystick* stick = engine::SceneObject::FindComponents<ui::Joystick>().front();
    Gamepad::MoveStick({1.0f, 0.0f});
    harness.StepFrames(1);
    EXPECT_GT(stick->value().x, 0.99f) << "the stick walks the hero";
    Gamepad::MoveStick({});
    harness.StepFrames(1);
    EXPECT_EQ(stick->magnitude(), 0.0f);

    Gamepad::PressButton(PadButton::A);
    harness.StepFrames(1);
    EXPECT_TRUE(ActiveSpellManager::instance->defaultAttackPressed) << "A holds the basic attack";
    Gamepad::ReleaseButton(PadButton::A);
    harness.StepFrames(1);
    EXPECT_FALSE(ActiveSpellManager::instance->defaultAttackPressed);

    auto* camera = render::Camera::main();
    const float battleSize = camera->orthographicSize;
    Pad(PadButton::Back);
    EXPECT_GT(camera->orthographicSize, battleSize) << "Back opens the map";
    Pad(PadButton::Back);  // the whole level
    EXPECT_GT(camera->orthographicSize, battleSize);
    Pad(PadButton::Back);
    EXPECT_FLOAT_EQ(camera->orthographicSize, battleSize);

    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "-") << "with no panel open the d-pad walks the hero";

    // Start pauses; the frame walks the pause panel and A resumes.
    Pad(PadButton::Start);
    ASSERT_TRUE(Shown("PausePanel"));
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "PauseResumeButton");
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "PauseSettingsButton");
    Pad(PadButton::DpadUp);
    Pad(PadButton::A);
    EXPECT_FALSE(Shown("PausePanel"));
    harness.StepSeconds(4.0);  // the countdown
    EXPECT_EQ(Focused(), "-") << "running again, the d-pad is the hero's";
    ASSERT_TRUE(Tapped("LeaveButton"));
    ASSERT_TRUE(Shown("ExitPanel"));
    Pad(PadButton::DpadDown);
    const std::string first = Focused();
    ASSERT_NE(first, "-");
    engine::SceneObject* framed = engine::SceneObject::Find(first);
    ASSERT_NE(framed, nullptr);
    bool insidePanel = false;
    for (engine::Transform* t = &framed->transform(); t; t = t->parent())
        insidePanel |= t->object().name == "ExitPanel";
    EXPECT_TRUE(insidePanel) << first << " is not on the exit panel";
    EXPECT_FALSE(ActiveSpellManager::instance->defaultAttackPressed);
    // Walk to the confirmation and take it: back to the hub.
    for (int i = 0; i < 4 && Focused() != "ExitConfirmButton"; ++i)
        Pad(i < 2 ? PadButton::DpadLeft : PadButton::DpadRight);
    ASSERT_EQ(Focused(), "ExitConfirmButton");
    Pad(PadButton::A);
    EXPECT_TRUE(ReachScene("Hub"));
}

// The sound page's volumes on the pad or the arrows: the frame walks onto a
// slider, and left and right then step it by a tenth, stored as a drag would
// be; up and down walk on to the next row.
TEST_F(PadControlsTest, TheFramedVolumeSlidersStepByATenthAndAreStored) {
    harness.StepSeconds(1.5);
    ASSERT_TRUE(Tapped("TutorialSkip"));  // the hub's tour would hold the frame
    ASSERT_TRUE(Tapped("SettingsButton"));
    ASSERT_TRUE(Shown("SoundPage"));
    ui::Slider* sound = engine::SceneObject::FindComponent<SettingsScript>()->sliderSound.Get();
    ASSERT_NE(sound, nullptr);
    sound->SetValue(0.5f);
    harness.StepFrames(1);
    for (int i = 0; i < 12 && Focused() != "SoundMute" && Focused() != "SoundSlider"; ++i)
        Pad(PadButton::DpadDown);
    if (Focused() == "SoundMute") Pad(PadButton::DpadRight);
    ASSERT_EQ(Focused(), "SoundSlider");

    struct Step {
        PadButton button;
        float volume;  // after the press
    };
    const Step steps[] = {
        {PadButton::DpadRight, 0.6f}, {PadButton::DpadLeft, 0.5f}, {PadButton::DpadLeft, 0.4f}};
    for (const Step& step : steps) {
        Pad(step.button);
        EXPECT_EQ(Focused(), "SoundSlider") << "the frame stays on the slider";
        EXPECT_NEAR(sound->value(), step.volume, 1e-4f);
        EXPECT_NEAR(GameGPS::Get(keys::audioSourceVolume), step.volume, 1e-4f) << "stored";
    }
    // The keyboard's arrows do the same, and the ends hold.
    for (int i = 0; i < 12; ++i) Tap(Key::Right);
    EXPECT_FLOAT_EQ(sound->value(), 1.0f);
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "MusicSlider") << "down walks on to the music row";
}

}  // namespace
