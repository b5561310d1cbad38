// The controls page: every action with its key and its pad button; a tap on
// either waits for the new key or button, "Defaults" brings all back. The
// bindings are stored with the player's options and StoredBindings applies
// them in every scene.
//
// Buttons: "Bind<Action>Key" and "Bind<Action>Pad" (Action as stored:
// "BindPotionKey"), their labels "Bind<Action>KeyText" / "...PadText";
// "ControlsDefaults"; the line at the top "ControlsHint".

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "persistence/game_options.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/actions.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace hud {
namespace {

using input::Action;
using input::Actions;

// Shows each action's bindings and lets the player replace one at a time. A tap on a bind button
// calls Wait, which suspends the actions and marks the row; Tick then polls the raw key and pad
// state until a press binds or cancels, stores the result and reports any action that lost the
// press. The wait lives in m_waiting, where Action::Count means none, and Refresh redraws every
// label from it and from Actions. The suspension must be lifted on each way out: a frame late
// after Finish, at once in StopWaiting.
constexpr std::string_view kFace = "ui/button/normal";
constexpr std::string_view kHint = "Tap a key or a pad button to change it.";
constexpr std::string_view kUnbound = "-";
// The builder draws headings for two columns only, so 8 rows each hold 16 actions; a 17th would
// land in a third column without headings.
constexpr std::size_t kRowsPerColumn = 8;
constexpr float kColumnWidth = 660.0f;
constexpr float kColumnGap = 40.0f;
constexpr float kRowsTop = -100.0f;
constexpr float kRowStep = 54.0f;
constexpr engine::Vector2 kBindSize{190.0f, 46.0f};
constexpr float kCaptionWidth = 250.0f;
constexpr float kTextSize = 28.0f;
constexpr engine::Color kWaitingColour{1.0f, 0.82f, 0.35f, 1.0f};

// clang-format off
constexpr std::array<std::string_view, input::kActionCount> kCaptions{
    "Move up", "Move down", "Move left", "Move right",
    "Attack", "Skill 1", "Skill 2", "Skill 3", "Skill 4",
    "Potion", "Map", "Bag", "Exit",
    "Pause", "Confirm", "Back",
};
// clang-format on

std::string KeyText(Action action) {
    // Key::Count marks an empty slot. An empty first slot reads as unbound without a look at the
    // second; two keys are joined with " / ".
    const std::array<input::Key, 2> keys = Actions::KeysFor(action);
    if (keys[0] == input::Key::Count) return std::string(kUnbound);
    std::string text(input::KeyName(keys[0]));
    if (keys[1] != input::Key::Count) text += " / " + std::string(input::KeyName(keys[1]));
    return text;
}

std::string PadText(Action action) {
    const input::PadButton button = Actions::PadFor(action);
    return button == input::PadButton::Count ? std::string(kUnbound)
                                             : std::string(input::PadButtonLabel(button));
}

/// The page's behaviour: the labels, the wait for a new key or button.
class ControlsPage : public engine::Component {
public:
    struct RowParts {
        engine::Ref<ui::Text> key;
        engine::Ref<ui::Text> pad;
    };
    std::array<RowParts, input::kActionCount> rows;
    engine::Ref<ui::Text> hint;

    void OnActivate() override { Refresh(); }
    // Leaving the page in the middle of a wait must lift the suspension here, or the actions would
    // stay silent after the page is gone.
    void OnDeactivate() override { StopWaiting(); }

    // Called by the bind buttons, also while another row waits: overwriting m_waiting moves the
    // wait, and Refresh gives the earlier row its binding text back.
    void Wait(Action action, bool pad) {
        m_waiting = action;
        m_waitingPad = pad;
        // Chosen in frame 100, the wait reads presses from frame 101 on.
        m_waitFrom = engine::Time::frame() + 1;  // not the press (the pad's A) that chose the row
        // Until the new key is in, no action answers: Esc binds rather than closes.
        Actions::Suspend(true);
        Refresh();
    }

    // Ends a wait first, so no row stays marked. Store reads the bindings back from Actions, so it
    // has to follow both resets.
    void Defaults() {
        StopWaiting();
        Actions::ResetKeys();
        Actions::ResetPad();
        Store();
        Refresh();
    }

    void Tick() override {
        // Runs one Tick after Finish. If a tap on another bind button has started a new wait
        // meanwhile, m_waiting is set again and the suspension stays.
        if (m_resume) {
            m_resume = false;
            if (m_waiting == Action::Count) Actions::Suspend(false);
        }
        if (m_waiting == Action::Count || engine::Time::frame() < m_waitFrom) return;
        // A tap elsewhere cancels (the tap on a bind button itself starts a new wait).
        if (input::Input::GetPointerDown()) {
            Finish();
            return;
        }
        const input::PadButton button = input::Gamepad::AnyPressed();
        const input::Key key = AnyKeyDown();
        // Taken before the bind, because binding may take the press away from another action;
        // comparing with the texts afterwards shows which one.
        const std::array<std::string, input::kActionCount> before = Texts();
        std::string pressed;
        // Only the awaited device can bind. If both devices are pressed in one frame, the awaited
        // one wins and the other is ignored.
        if (m_waitingPad && button != input::PadButton::Count) {
            Actions::BindPad(m_waiting, button);
            pressed = input::PadButtonLabel(button);
        } else if (!m_waitingPad && key != input::Key::Count) {
            Actions::BindKey(m_waiting, key);
            pressed = input::KeyName(key);
        } else if (button == input::PadButton::Count && key == input::Key::Count) {
            // Nothing was pressed on either device, so the wait goes on into the next frame.
            return;
        }
        // The other device cancels: a key while a pad button is awaited, or the reverse.
        const Action bound = pressed.empty() ? Action::Count : m_waiting;
        // Finish clears m_waiting, which is why the action was copied first. It also resets the
        // hint line, so the "moved from" message has to be written after it.
        Finish();
        if (bound == Action::Count) return;
        Store();
        // Say where the key came from, so a player notices the action left without it.
        const std::array<std::string, input::kActionCount> after = Texts();
        std::string from;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // The bound action's own text is expected to change; any other difference means that
            // action lost the press. Several losers are joined with " and ".
            if (static_cast<Action>(i) == bound || after[i] == before[i]) continue;
            from += (from.empty() ? "" : " and ") + std::string(kCaptions[i]);
        }
        ui::Text* line = hint.Get();
        if (line && !from.empty()) {
            line->text = pressed + " moved from " + from + " to " +
                         std::string(kCaptions[static_cast<std::size_t>(bound)]) + ".";
        }
    }

private:
    // Reads the keys directly, since the actions are suspended during a wait. If two keys go down
    // in one frame, the one earlier in the enum is returned; Key::Count means none.
    static input::Key AnyKeyDown() {
        for (std::size_t i = 0; i < static_cast<std::size_t>(input::Key::Count); ++i) {
            const auto key = static_cast<input::Key>(i);
            if (input::Input::GetKeyDown(key)) return key;
        }
        return input::Key::Count;
    }

    /// Ends the wait; the actions come back next frame, after the key that
    /// bound has had its frame.
    void Finish() {
        m_waiting = Action::Count;
        m_resume = true;
        Refresh();
    }

    // Drops the wait and gives the actions back immediately, without waiting for Tick. It leaves
    // the labels alone, so a caller that stays on the page must call Refresh.
    void StopWaiting() {
        m_waiting = Action::Count;
        m_resume = false;
        Actions::Suspend(false);
    }

    /// Every action's bindings on the device being bound, to see which one lost the press.
    std::array<std::string, input::kActionCount> Texts() const {
        std::array<std::string, input::kActionCount> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto action = static_cast<Action>(i);
            texts[i] = m_waitingPad ? PadText(action) : KeyText(action);
        }
        return texts;
    }

    // Starts from a copy of the current options so the other settings survive, and writes both
    // devices' bindings even when one changed.
    static void Store() {
        GameOptions options = GameOptions::Current();
        options.keyBindings = Actions::BindingsText();
        options.padBindings = Actions::PadBindingsText();
        GameOptions::Apply(options);
    }

    // Rewrites every row, not just the one that changed, because a bind can alter another action's
    // text too. Labels that are not set are skipped.
    void Refresh() {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto action = static_cast<Action>(i);
            // False for every row when no wait is on, as the rows stop short of Action::Count.
            const bool waitingHere = action == m_waiting;
            if (ui::Text* key = rows[i].key.Get()) {
                key->text = waitingHere && !m_waitingPad ? "Press a key" : KeyText(action);
                key->color = waitingHere && !m_waitingPad ? kWaitingColour : kTextLight;
            }
            if (ui::Text* pad = rows[i].pad.Get()) {
                pad->text = waitingHere && m_waitingPad ? "Press a button" : PadText(action);
                pad->color = waitingHere && m_waitingPad ? kWaitingColour : kTextLight;
            }
        }
        if (ui::Text* line = hint.Get()) {
            if (m_waiting == Action::Count) {
                line->text = std::string(kHint);
            } else {
                line->text = std::string(m_waitingPad ? "Press a pad button for " : "Press a key for ") +
                             std::string(kCaptions[static_cast<std::size_t>(m_waiting)]) +
                             " (a tap elsewhere cancels)";
            }
        }
    }

    Action m_waiting = Action::Count;
    bool m_waitingPad = false;
    bool m_resume = false;
    std::int64_t m_waitFrom = 0;  // the first frame whose presses count
};

// Makes a bind button inside its row and returns its label, left empty for Refresh to fill. `x` is
// measured from the row's left edge.
ui::Text& BindButton(engine::Transform& row, const std::string& name, float x,
                     std::function<void()> onClick) {
    ui::Button& button = PlainButton(row, name, kFace, {kLeft, {x, 0.0f}, kBindSize}, std::move(onClick));
    ui::Text& text = Label(button.transform(), name + "Text", "", kTextSize, {kCenter, {}, kBindSize});
    text.wrapping = false;
    return text;
}

}  // namespace

void BuildControlsPage(ui::RectTransform& page) {
    auto& controls = page.object().AddComponent<ControlsPage>();
    // The buttons keep this pointer after the builder returns, so the component has to live as
    // long as they do.
    ControlsPage* script = &controls;
    engine::Transform& box = page.transform();

    controls.hint = &Label(box, "ControlsHint", kHint, 30.0f, {kTopLeft, {10.0f, -6.0f}, {1000.0f, 50.0f}},
                           ui::TextAlign::MiddleLeft, kTextGold);
    ui::Button& defaults =
        PlainButton(box, "ControlsDefaults", kFace, {kTopRight, {-10.0f, 0.0f}, {240.0f, 60.0f}},
                    [script] { script->Defaults(); });
    Label(defaults.transform(), "Caption", "Defaults", 32.0f, {kCenter, {}, {230.0f, 56.0f}});

    // Left edge of the first column from the page's middle: -(660 + 20) = -680. The second starts
    // at -680 + 700 = 20, which leaves the 40-unit gap centred.
    const float firstColumn = -(kColumnWidth + kColumnGap / 2.0f);
    for (std::size_t column = 0; column < 2; ++column) {
        const float x = firstColumn + static_cast<float>(column) * (kColumnWidth + kColumnGap);
        const std::string suffix = std::to_string(column + 1);
        Label(box, "KeyHeading" + suffix, "Key", 26.0f,
              {kTop, {x + kCaptionWidth + kBindSize.x / 2.0f, -62.0f}, {kBindSize.x, 34.0f}},
              ui::TextAlign::MiddleCenter, kTextGold);
        // The pad button starts at 250 + 190 + 20 = 460 in its row, so its middle is 460 + 95 =
        // 555, the same as 250 + 285 + 20 here.
        Label(box, "PadHeading" + suffix, "Gamepad", 26.0f,
              {kTop, {x + kCaptionWidth + kBindSize.x * 1.5f + 20.0f, -62.0f}, {kBindSize.x, 34.0f}},
              ui::TextAlign::MiddleCenter, kTextGold);
    }
    for (std::size_t i = 0; i < input::kActionCount; ++i) {
        const auto action = static_cast<Action>(i);
        const std::string name(input::ActionName(action));
        const std::size_t column = i / kRowsPerColumn;
        const std::size_t line = i % kRowsPerColumn;
        const float x = firstColumn + static_cast<float>(column) * (kColumnWidth + kColumnGap);
        ui::RectTransform& row =
            Box(box, "Row" + name,
                {kTop,
                 {x + kColumnWidth / 2.0f, kRowsTop - static_cast<float>(line) * kRowStep},
                 {kColumnWidth, kRowStep}});
        // Captions are looked up by the action's number, so kCaptions must keep the order of the
        // Action enum.
        Label(row.transform(), "Caption", kCaptions[i], kTextSize,
              {kLeft, {0.0f, 0.0f}, {kCaptionWidth - 10.0f, kRowStep}}, ui::TextAlign::MiddleLeft);
        controls.rows[i].key = &BindButton(row.transform(), "Bind" + name + "Key", kCaptionWidth,
                                           [script, action] { script->Wait(action, false); });
        controls.rows[i].pad =
            &BindButton(row.transform(), "Bind" + name + "Pad", kCaptionWidth + kBindSize.x + 20.0f,
                        [script, action] { script->Wait(action, true); });
    }
}

}  // namespace hud
