#include "flow/battle_pause.h"

#include <cmath>
#include <string>

#include "combat/active_spell_manager.h"
#include "flow/character_controls.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/services/ad_service.h"
#include "platform/ui/text.h"
#include "presentation/settings_script.h"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get(); o && o->isActive() != shown) o->SetActive(shown);
}

/// A rewarded video holds the battle itself, and gives the time back as it ends.
bool VideoPlaying() {
    return services::AdService::Current().Playing() != nullptr;
}

}  // namespace

void BattlePause::OnCreate() {
    instance = this;
    ShowPanel(false);
    ShowCountdown(false);
}

void BattlePause::Hold() {
    if (m_state != State::Running) return;
    // A scale of 0 here belongs to someone else; ours to give back is the running one.
    m_heldScale = engine::Time::scale > 0.0f ? engine::Time::scale : 1.0f;
    engine::Time::scale = 0.0f;
    // An attack held down as the battle stops is let go: it would strike again every frame.
    if (ActiveSpellManager* skills = ActiveSpellManager::instance.Get()) skills->PointerUp();
}

void BattlePause::Release() {
    engine::Time::scale = m_heldScale;
}

void BattlePause::ShowPanel(bool shown) {
    SetShown(panel, shown);
}

void BattlePause::ShowCountdown(bool shown) {
    SetShown(countdown, shown);
}

bool BattlePause::SettingsOpen() const {
    const SettingsScript* script = settings.Get();
    return script && script->Panel && script->Panel->isActive();
}

bool BattlePause::ConfirmationOpen() const {
    const CharacterControls* owner = controls.Get();
    return owner && owner->exitPanel && owner->exitPanel->isActive();
}

void BattlePause::Tick() {
    // The report lasts one frame: remembered, so a video playing now does not swallow it.
    if (input::Input::focusLost() || input::Input::gamepadLost()) m_pauseWanted = true;
    if (m_pauseWanted && !VideoPlaying()) {
        m_pauseWanted = false;
        if (m_state != State::Paused) Pause();
    }
    if (m_state == State::Running) return;

    // Held every frame: a video that ended meanwhile gives back a time that is ours to hold.
    engine::Time::scale = 0.0f;
    if (m_state != State::CountingDown) return;
    m_countdownLeft -= engine::Time::realStep();
    if (m_countdownLeft <= 0.0f) {
        m_countdownLeft = 0.0f;
        m_state = State::Running;
        ShowCountdown(false);
        Release();
        return;
    }
    if (ui::Text* label = countdownText.Get())
        label->text = std::to_string(static_cast<int>(std::ceil(m_countdownLeft)));
}

void BattlePause::LateTick() {
    if (m_state != State::Paused) return;
    // After every Tick, so an Esc that closed the settings or the confirmation
    // this frame is not read again as "resume" by the battle's keys.
    switch (m_over) {
        case Over::Settings:
            if (SettingsOpen()) return;
            m_over = Over::None;
            ShowPanel(true);
            return;
        case Over::Leave:
            if (ConfirmationOpen()) return;
            m_over = Over::None;
            if (m_leaveFromBattle) {
                m_leaveFromBattle = false;
                ShowPanel(true);  // Resume starts from the panel
                Resume();
            } else {
                ShowPanel(true);
            }
            return;
        case Over::None:
            // Closed some other way (a generic Back on the top panel): that is a resume.
            if (panel && !panel->isActive()) Resume();
            return;
    }
}

void BattlePause::OnDeactivate() {
    if (m_state != State::Running) Release();
    m_state = State::Running;
    m_over = Over::None;
    m_leaveFromBattle = false;
    m_pauseWanted = false;
}

void BattlePause::Pause() {
    if (VideoPlaying()) {
        m_pauseWanted = true;
        return;
    }
    if (m_state == State::Paused) return;
    Hold();
    m_state = State::Paused;
    m_over = Over::None;
    m_leaveFromBattle = false;
    ShowCountdown(false);
    ShowPanel(true);
}

void BattlePause::Resume() {
    if (m_state != State::Paused) return;
    if (SettingsOpen()) settings->ClosePanel();
    if (ConfirmationOpen()) controls->exitPanel->SetActive(false);
    m_over = Over::None;
    m_leaveFromBattle = false;
    ShowPanel(false);
    m_state = State::CountingDown;
    m_countdownLeft = kCountdownSeconds;
    if (ui::Text* label = countdownText.Get())
        label->text = std::to_string(static_cast<int>(std::ceil(m_countdownLeft)));
    ShowCountdown(true);
}

void BattlePause::OpenSettings() {
    if (m_state != State::Paused || m_over != Over::None || !settings) return;
    m_over = Over::Settings;
    ShowPanel(false);
    settings->OpenPanel();
}

void BattlePause::AskToLeave() {
    CharacterControls* owner = controls.Get();
    if (!owner || !owner->exitPanel || VideoPlaying()) return;
    if (m_state == State::Paused && m_over != Over::None) return;
    // From the battle or the countdown "Stay" goes on with the battle; from the panel, back to it.
    m_leaveFromBattle = m_state != State::Paused;
    Hold();
    m_state = State::Paused;
    m_over = Over::Leave;
    ShowCountdown(false);
    ShowPanel(false);
    if (owner->exitPanel) owner->exitPanel->SetActive(true);
}

bool BattlePause::Back() {
    switch (m_state) {
        case State::Running:
            return false;
        case State::CountingDown:
            Pause();
            return true;
        case State::Paused:
            break;
    }
    switch (m_over) {
        case Over::Settings:
            // The settings answer Esc themselves (their close button, or a key being rebound).
            return true;
        case Over::Leave:
            if (ConfirmationOpen()) controls->exitPanel->SetActive(false);
            return true;
        case Over::None:
            Resume();
            return true;
    }
    return true;
}
