/*
 * Builds one canvas with two full-screen layers, the pause panel and the countdown, and puts on it
 * the BattlePause that drives them. The builders create the objects and store pointers to them in
 * that component's fields. Both layers are left inactive, so nothing shows until they are
 * activated through those fields. Taps travel the other way: each button plays a click and then
 * calls back into the component. The settings panel comes from its own builder and is then raised
 * above this canvas.
 */
#include "scenes/pause_panel.h"

#include <functional>
#include <string>

#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/settings_script.h"
#include "presentation/sound_manager.h"
#include "scenes/hud_widgets.h"
#include "scenes/settings_panel.h"

namespace hud {

namespace {

using engine::Vector2;

// The column has to fit this height. The third button's centre is at -200 - 2 * 128 = -456, so it
// ends 508 below the top, and the note starts at 640 - 36 - 48 = 556. A fourth row would span 532
// to 636 and cover the note.
constexpr Vector2 kPanelSize{760.0f, 640.0f};
constexpr float kTitleHeight = 84.0f;
constexpr float kTitleSize = 60.0f;
constexpr float kSideMargin = 60.0f;
constexpr float kNoteSize = 32.0f;
constexpr Vector2 kButtonSize{420.0f, 104.0f};
constexpr float kCaptionSize = 42.0f;
constexpr float kFirstButtonY = -200.0f;  // from the frame's top to the first button's centre
constexpr float kButtonStep = 128.0f;     // from one button's centre to the next
constexpr float kCountdownSize = 180.0f;
constexpr float kCountdownRaise = 250.0f;  // canvas units above the screen's middle
constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.05f, 0.66f};

/// One worded button of the panel's column, `row` counted from the top.
ui::Button& ColumnButton(engine::Transform& frame, const std::string& name, const std::string& caption,
                         std::string_view face, int row, std::function<void()> onClick) {
    // The pin places the button's top edge, while the constants measure to its centre, hence the
    // added half height: row 1 gives -200 - 128 + 52 = -276. The step of 128 leaves a gap of 24
    // between buttons 104 tall.
    ui::Button& button =
        PlainButton(frame, name, art::keys::Button(face),
                    {kTop, {0.0f, kFirstButtonY - row * kButtonStep + kButtonSize.y * 0.5f}, kButtonSize},
                    [action = std::move(onClick)] {
                        SoundManager::_PlaySound(Sound::selectMenu);
                        action();
                    });
    ui::Text& label = Label(button.transform(), "Caption", caption, kCaptionSize,
                            {kCenter, {0.0f, 2.0f}, {kButtonSize.x - 20.0f, kButtonSize.y - 16.0f}});
    label.bold = true;
    label.wrapping = false;
    return button;
}

void BuildPanel(engine::Transform& canvas, BattlePause& pause) {
    namespace k = art::keys;
    ui::RectTransform& backdrop = Fill(canvas, "PausePanel");
    auto& dim = backdrop.object().AddComponent<ui::Image>();
    // A plain white sprite, so the colour set next is exactly the shade drawn.
    dim.SetSprite(k::kWhite);
    dim.color = kBackdrop;
    dim.catchesPointer = true;  // the battle behind takes no tap while it waits
    pause.panel = &backdrop.object();

    ui::Image& frame =
        Picture(backdrop.transform(), "PausePanelFrame", k::Panel("frame"), {kCenter, {}, kPanelSize}, true);
    frame.catchesPointer = true;
    ui::Image& plate =
        Picture(frame.transform(), "TitlePlate", k::Panel("title"),
                {kTop, {0.0f, -24.0f}, {kPanelSize.x - 2.0f * kSideMargin, kTitleHeight}}, true);
    ui::Text& title = Label(plate.transform(), "Title", "Paused", kTitleSize,
                            {kCenter, {}, {kPanelSize.x - 2.0f * kSideMargin, kTitleHeight}},
                            ui::TextAlign::MiddleCenter, kTextGold);
    title.bold = true;
    title.wrapping = false;

    // The callbacks copy this pointer, not the reference parameter. The buttons hang under the
    // same canvas that carries the component.
    BattlePause* owner = &pause;
    ColumnButton(frame.transform(), "PauseResumeButton", "Resume", "green", 0, [owner] { owner->Resume(); });
    ColumnButton(frame.transform(), "PauseSettingsButton", "Settings", "blue", 1,
                 [owner] { owner->OpenSettings(); });
    ColumnButton(frame.transform(), "PauseLeaveButton", "Leave", "red", 2, [owner] { owner->AskToLeave(); });
    Label(frame.transform(), "PauseNote", "The battle waits for you.", kNoteSize,
          {kBottom, {0.0f, 36.0f}, {kPanelSize.x - 2.0f * kSideMargin, 48.0f}});
    backdrop.object().SetActive(false);
}

/// The 3-2-1: a big figure over the battle, which shows as it is. The clear
/// catcher keeps taps off the controls until time runs.
void BuildCountdown(engine::Transform& canvas, BattlePause& pause) {
    ui::RectTransform& layer = Fill(canvas, "PauseCountdown");
    auto& catcher = layer.object().AddComponent<ui::Image>();
    catcher.SetSprite(art::keys::kWhite);
    // Zero alpha draws nothing, yet the image still covers the screen and takes the pointer.
    catcher.color = {0.0f, 0.0f, 0.0f, 0.0f};
    catcher.catchesPointer = true;
    // Above the middle, where the hero stands: the player watches both.
    ui::RectTransform& figure =
        Box(layer.transform(), "CountdownFigure",
            {kCenter, {0.0f, kCountdownRaise}, {kCountdownSize * 2.0f, kCountdownSize * 1.2f}});
    ui::Text& number = Caption(figure.object(), kCountdownSize);
    number.color = kTextGold;
    // Only the starting figure; later ones are written through the countdownText pointer stored
    // below.
    number.text = "3";
    pause.countdownText = &number;
    pause.countdown = &layer.object();
    layer.object().SetActive(false);
}

}  // namespace

BattlePause& BuildPausePanel(CharacterControls& controls) {
    ui::Canvas& canvas = MakeCanvas("PauseCanvas", kPauseLayer);
    auto& pause = canvas.object().AddComponent<BattlePause>();
    pause.controls = controls;
    BuildPanel(canvas.transform(), pause);
    BuildCountdown(canvas.transform(), pause);

    // The same settings as in the hub, over the pause panel.
    SettingsScript& settings = BuildSettingsPanel();
    // Layer 46 against 45 here. If the settings object carries no canvas of its own, its order
    // stays as built.
    if (auto* own = settings.GetComponent<ui::Canvas>()) own->drawOrder = kPauseSettingsLayer;
    pause.settings = settings;
    return pause;
}

}  // namespace hud
