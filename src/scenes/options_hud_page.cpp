// The HUD page of the settings: what the battle shows. Each row names a
// piece and carries a button that switches it (the minimap steps through
// hidden, small and enlarged); the warning's threshold steps by 5% between
// its bounds. A change is applied and stored at once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/notices.h"
#include "presentation/sound_manager.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace {

using engine::Vector2;

// Builds rows of buttons that edit the options in force and keeps their labels up to date. A tap
// goes through Change, which edits a copy and applies it only if something differs; it never
// touches a label. HudPageView instead compares the options' generation on every Tick and, when it
// has moved, asks each registered value for its text again. A new control therefore needs both a
// handler that calls Change and an entry in the view's values.
constexpr float kFirstRow = -100.0f;  // canvas units below the page's top
constexpr float kRowStep = 104.0f;
constexpr Vector2 kRowSize{640.0f, 84.0f};
// Columns 640 wide centred at -345 and 345 leave 50 units between them.
constexpr float kColumnX = 345.0f;  // each column's middle from the page's middle
constexpr Vector2 kButtonSize{200.0f, 76.0f};
constexpr Vector2 kStepSize{76.0f, 76.0f};
constexpr float kCaptionSize = 34.0f;
// The threshold's controls take 76 + 90 + 76 and two gaps of 4, 250 in all, so 370 + 250 = 620
// fits the row's 640.
constexpr float kCaptionWidth = 370.0f;  // leaves the threshold its three controls
constexpr float kShareWidth = 90.0f;     // "30%"
constexpr float kThresholdStep = 0.05f;

/// Reads the options, changes one thing, applies them.
void Change(const std::function<void(GameOptions&)>& edit) {
    GameOptions options = GameOptions::Current();
    edit(options);
    // An edit that changes nothing, such as a threshold step already at its bound, ends here
    // without a store, sound or notice.
    if (options == GameOptions::Current()) return;
    GameOptions::Apply(options);
    SoundManager::_PlaySound(Sound::selectMenu);
    Notices::Post("Settings changed");
}

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

const char* MinimapWord(int size) {
    switch (size) {
        case GameOptions::kMinimapHidden:
            return "Hidden";
        case GameOptions::kMinimapLarge:
            return "Large";
        // Any value other than hidden or large also reads as small.
        default:
            return "Small";
    }
}

std::string Percent(float share) {
    // Rounds rather than truncates, so a float a hair under 35 still reads "35%".
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

}  // namespace

/// Keeps the page's buttons saying what is in force (the minimap's tap in a battle changes it too).
class HudPageView : public engine::Component {
public:
    struct Value {
        engine::Ref<ui::Text> text;
        // Makes the label's text from the options; it is kept and called long after the builder
        // returns, so it must not capture the builder's locals by reference.
        std::function<std::string(const GameOptions&)> say;
    };
    std::vector<Value> values;

    void Tick() override {
        // m_shown forces the first fill, since the generation may equal the initial 0 while the
        // labels are still empty.
        if (m_generation == GameOptions::Generation() && m_shown) return;
        m_generation = GameOptions::Generation();
        m_shown = true;
        const GameOptions& options = GameOptions::Current();
        for (Value& v : values)
            if (ui::Text* t = v.text.Get()) t->text = v.say(options);
    }

private:
    unsigned m_generation = 0;
    bool m_shown = false;
};

namespace hud {

void BuildHudPage(ui::RectTransform& page) {
    namespace k = art::keys;
    Label(page.transform(), "Heading", "What the HUD shows", 40.0f, {kTop, {0.0f, -20.0f}, {1200.0f, 60.0f}});
    auto& view = page.object().AddComponent<HudPageView>();

    // The box gets the name with "Row" added, which leaves the plain name free for the button
    // inside it.
    auto row = [&](const std::string& name, const char* caption, int column,
                   int index) -> ui::RectTransform& {
        const float x = column == 0 ? -kColumnX : kColumnX;
        ui::RectTransform& box =
            Box(page.transform(), name + "Row", {kTop, {x, kFirstRow - kRowStep * index}, kRowSize});
        Label(box.transform(), "Caption", caption, kCaptionSize, {kLeft, {}, {kCaptionWidth, kRowSize.y}},
              ui::TextAlign::MiddleLeft);
        return box;
    };
    // The label starts empty; registering it with the view is what gives it text, even for the
    // fixed "+" and "-".
    auto valueButton = [&](ui::RectTransform& box, const std::string& name, Vector2 at, Vector2 size,
                           std::function<void()> onClick,
                           std::function<std::string(const GameOptions&)> say) {
        ui::Button& button =
            PlainButton(box.transform(), name, k::Button("normal"), {kRight, at, size}, std::move(onClick));
        ui::Text& text = Label(button.transform(), name + "Value", "", kCaptionSize, {kCenter, {}, size});
        text.bold = true;
        text.wrapping = false;
        view.values.push_back({&text, std::move(say)});
    };
    // `field` selects which bool of GameOptions to flip and show. The inner lambdas copy it
    // because the buttons outlive this call.
    auto toggle = [&](const std::string& name, const char* caption, int column, int index,
                      bool GameOptions::*field) {
        ui::RectTransform& box = row(name, caption, column, index);
        valueButton(
            box, name, {}, kButtonSize,
            [field] { Change([field](GameOptions& o) { o.*field = !(o.*field); }); },
            [field](const GameOptions& o) { return std::string(OnOff(o.*field)); });
    };

    toggle("HudHeroHealth", "Hero's health", 0, 0, &GameOptions::heroHealth);
    toggle("HudEnemyHealth", "Target's health", 0, 1, &GameOptions::enemyHealth);
    toggle("HudLowHealth", "Low-health warning", 0, 2, &GameOptions::lowHealthWarning);

    ui::RectTransform& threshold = row("HudThreshold", "Warn below", 0, 3);
    const auto step = [](float by) {
        Change([by](GameOptions& o) {
            // Snaps to a multiple of 5% so float errors don't pile up and an odd stored value
            // falls back in line: 0.32 up gives 0.37, 7.4 steps, rounded to 7, so 0.35. The clamp
            // comes last so the bounds always hold.
            const float next = std::round((o.lowHealthThreshold + by) / kThresholdStep) * kThresholdStep;
            o.lowHealthThreshold = std::clamp(next, GameOptions::kMinLowHealth, GameOptions::kMaxLowHealth);
        });
    };
    valueButton(
        threshold, "HudThresholdUp", {}, kStepSize, [step] { step(kThresholdStep); },
        [](const GameOptions&) { return std::string("+"); });
    ui::Text& shownShare = Label(threshold.transform(), "HudThresholdValue", "", kCaptionSize,
                                 {kRight, {-kStepSize.x - 4.0f, 0.0f}, {kShareWidth, kStepSize.y}});
    shownShare.bold = true;
    shownShare.wrapping = false;
    view.values.push_back({&shownShare, [](const GameOptions& o) { return Percent(o.lowHealthThreshold); }});
    // Placed from the right edge: "+" takes 0 to 76, the share 80 to 170, and this button starts
    // at 76 + 90 + 8 = 174.
    valueButton(
        threshold, "HudThresholdDown", {-(kStepSize.x + kShareWidth + 8.0f), 0.0f}, kStepSize,
        [step] { step(-kThresholdStep); }, [](const GameOptions&) { return std::string("-"); });

    ui::RectTransform& minimap = row("HudMinimap", "Minimap", 1, 0);
    valueButton(
        minimap, "HudMinimap", {}, kButtonSize,
        [] {
            // The remainder wraps the size after kMinimapLarge back to 0, so one button walks
            // through them all.
            Change([](GameOptions& o) { o.minimap = (o.minimap + 1) % (GameOptions::kMinimapLarge + 1); });
        },
        [](const GameOptions& o) { return std::string(MinimapWord(o.minimap)); });
    toggle("HudTooltips", "Tooltips", 1, 1, &GameOptions::tooltips);
    toggle("HudMessageLine", "Message line", 1, 2, &GameOptions::messageLine);
}

}  // namespace hud
