#pragma once
/// `BattlePause`: stops a battle and lets it go on again. Paused, game time
/// stands still (time scale 0: no physics, no delayed calls, no cooldowns,
/// spawns or enemy timers) while the screens still answer, and the pause
/// panel offers "Resume", "Settings" and "Leave". The battle pauses by itself
/// when the window loses focus or the gamepad in use goes away. Resuming
/// counts down 3-2-1 in real seconds before time runs again, so the player's
/// hands are back on the controls first.
///
/// Leaving asks first: the exit confirmation opens with the battle held, over
/// the pause panel's place; "Stay" goes back to where the player came from
/// (the pause panel, or the countdown when the leave button asked).
///
/// While a rewarded video plays the battle is already held by the video; a
/// pause asked for then waits until the video is over.

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class CharacterControls;
class SettingsScript;
namespace engine {
class SceneObject;
}
namespace ui {
class Text;
}

class BattlePause : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 3.0f;  ///< real seconds from "Resume" to running time

    enum class State {
        Running,       ///< time runs
        Paused,        ///< time stands still; the panel or one of its screens shows
        CountingDown,  ///< time stands still; the 3-2-1 shows over the battle
    };

    static inline engine::Ref<BattlePause> instance;  ///< the battle's pause; set when created

    engine::Ref<engine::SceneObject> panel;      ///< the pause panel, hidden while running
    engine::Ref<engine::SceneObject> countdown;  ///< the 3-2-1 over the battle, hidden but while counting
    engine::Ref<ui::Text> countdownText;         ///< the number the countdown shows
    engine::Ref<SettingsScript> settings;        ///< opened by "Settings"
    engine::Ref<CharacterControls> controls;     ///< owns the exit confirmation

    void OnCreate() override;      ///< becomes `instance`; panel and countdown hidden
    void Tick() override;          ///< auto-pause, the countdown, time held at 0
    void LateTick() override;      ///< the panel comes back when its settings or confirmation closed
    void OnDeactivate() override;  ///< the battle's time back as it goes (a scene change while paused)

    /// Stops time and shows the pause panel (also from the countdown).
    void Pause();
    /// Hides the panel and starts the countdown; time runs when it ends.
    void Resume();
    /// Opens the settings panel in the pause panel's place.
    void OpenSettings();
    /// Stops time (when running) and opens the exit confirmation.
    void AskToLeave();
    /// Esc or Back with the battle held: closes the confirmation, or resumes
    /// from the panel, or pauses again during the countdown; over the
    /// settings it does nothing, as they answer the key themselves (a key
    /// being rebound is not a way out). True when the key was the pause's;
    /// false while running: the caller handles the key.
    bool Back();

    State state() const { return m_state; }
    /// Paused or counting down: the battle's keys wait.
    bool HoldsTime() const { return m_state != State::Running; }
    /// Real seconds left of the countdown; 0 unless counting down.
    float CountdownLeft() const { return m_state == State::CountingDown ? m_countdownLeft : 0.0f; }

    static void ResetClassState() { instance = nullptr; }

private:
    /// What the panel made way for while paused.
    enum class Over { None, Settings, Leave };

    void Hold();
    void Release();
    void ShowPanel(bool shown);
    void ShowCountdown(bool shown);
    bool SettingsOpen() const;
    bool ConfirmationOpen() const;

    State m_state = State::Running;
    Over m_over = Over::None;
    bool m_leaveFromBattle = false;  // the confirmation came straight from the battle: "Stay" resumes
    bool m_pauseWanted = false;      // focus or gamepad lost while a video held the battle
    float m_heldScale = 1.0f;        // the time scale to give back
    float m_countdownLeft = 0.0f;    // real seconds
};
