// The Display page of the settings screen: the interface and text size as
// steppers over a few sizes, the colour-blind palette, floating numbers and
// screen flashes as on/off buttons, the frame-rate cap as three choices, and
// a line of the four rarity words with their marks to see the palette by.
// Every tap applies at once (the screen behind rescales while the page is
// open) and is stored with the other options.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace hud {
namespace {

// The sizes a stepper walks through; a stored value between two steps moves to the next one.
constexpr std::array<float, 8> kUiScales{0.75f, 0.9f, 1.0f, 1.1f, 1.25f, 1.5f, 1.75f, 2.0f};
constexpr std::array<float, 7> kTextScales{0.8f, 0.9f, 1.0f, 1.15f, 1.3f, 1.45f, 1.6f};
constexpr float kStepGive = 0.001f;  // a stored size this close to a step counts as that step

constexpr float kColumnWidth = 660.0f;  // canvas units; two columns fill the page
constexpr float kColumnX = 360.0f;      // a column's centre from the page's centre
constexpr float kRowHeight = 120.0f;
constexpr float kFirstRowY = -30.0f;  // the first row's top below the page's top
constexpr float kCaptionWidth = 270.0f;
constexpr float kCaptionFont = 30.0f;
constexpr engine::Vector2 kToggleSize{200.0f, 84.0f};
constexpr engine::Vector2 kStepSize{84.0f, 84.0f};
constexpr float kValueWidth = 150.0f;
constexpr engine::Vector2 kChoiceSize{120.0f, 84.0f};
constexpr float kChoiceGap = 10.0f;
constexpr float kButtonFont = 32.0f;
constexpr float kChoiceFont = 26.0f;
constexpr float kSampleFont = 34.0f;
constexpr float kSampleIcon = 88.0f;
constexpr float kSampleWidth = 300.0f;  // one rarity's icon and word

float NextStep(std::span<const float> steps, float now, int direction) {
    if (direction > 0) {
        for (float s : steps)
            if (s > now + kStepGive) return s;
        return steps.back();
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it < now - kStepGive) return *it;
    return steps.front();
}

std::string Percent(float scale) {
    return std::to_string(static_cast<int>(std::lround(scale * 100.0f))) + "%";
}

/// Changes a copy of the options in force and applies it.
void Change(const std::function<void(GameOptions&)>& edit) {
    GameOptions next = GameOptions::Current();
    edit(next);
    GameOptions::Apply(next);
}

/// Keeps the page's values and highlights in step with the options in force,
/// whoever changed them (this page, a restored record).
class DisplayPageView : public engine::Component {
public:
    struct Toggle {
        ui::Image* face = nullptr;
        ui::Text* caption = nullptr;
        bool GameOptions::*field = nullptr;
    };
    ui::Text* uiScaleValue = nullptr;
    ui::Text* textScaleValue = nullptr;
    std::array<Toggle, 3> toggles{};
    std::array<ui::Image*, 3> capFaces{};  // 30, 60, the display's rate
    static constexpr std::array<int, 3> kCaps{30, 60, GameOptions::kDisplayRate};

    void OnActivate() override { Refresh(); }
    void Tick() override {
        if (m_shown != GameOptions::Generation()) Refresh();
    }

    void Refresh() {
        const GameOptions& o = GameOptions::Current();
        m_shown = GameOptions::Generation();
        if (uiScaleValue) uiScaleValue->text = Percent(o.uiScale);
        if (textScaleValue) textScaleValue->text = Percent(o.textScale);
        for (const Toggle& t : toggles) {
            if (!t.face || !t.caption) continue;
            const bool on = o.*(t.field);
            t.face->SetSprite(art::keys::Button(on ? "green" : "normal"));
            t.caption->text = on ? "On" : "Off";
        }
        for (std::size_t i = 0; i < kCaps.size(); ++i)
            if (capFaces[i])
                capFaces[i]->SetSprite(art::keys::Button(o.frameCap == kCaps[i] ? "green" : "normal"));
    }

private:
    unsigned m_shown = ~0u;
};

/// A row of a column: its caption on the left, its box for the controls on the right.
ui::RectTransform& Row(engine::Transform& page, const std::string& name, const char* caption, int column,
                       int row) {
    const float x = column == 0 ? -kColumnX : kColumnX;
    ui::RectTransform& box =
        Box(page, name,
            {kTop, {x, kFirstRowY - kRowHeight * static_cast<float>(row)}, {kColumnWidth, kRowHeight}});
    Label(box.transform(), "Caption", caption, kCaptionFont,
          {kLeft, {0.0f, 0.0f}, {kCaptionWidth, kRowHeight}}, ui::TextAlign::MiddleLeft);
    return box;
}

/// A button with a caption on it; `caption` (when given) is set to the caption's label.
ui::Button& TextButton(engine::Transform& parent, const std::string& name, const std::string& text,
                       const Pin& pin, std::function<void()> onClick, float fontSize = kButtonFont,
                       ui::Text** caption = nullptr) {
    ui::Button& button = PlainButton(parent, name, art::keys::Button("normal"), pin, std::move(onClick));
    ui::Text& label = Label(button.transform(), name + "Text", text, fontSize, {kCenter, {}, pin.size},
                            ui::TextAlign::MiddleCenter);
    label.bold = true;
    if (caption) *caption = &label;
    return button;
}

void Stepper(engine::Transform& page, const std::string& name, const char* caption, int row,
             std::span<const float> steps, float GameOptions::*field, ui::Text*& value) {
    ui::RectTransform& box = Row(page, name, caption, 0, row);
    auto step = [steps, field](int direction) {
        return [steps, field, direction] {
            Change([&](GameOptions& o) { o.*field = NextStep(steps, o.*field, direction); });
        };
    };
    const float right = -(kStepSize.x + kValueWidth);
    TextButton(box.transform(), name + "Down", "-", {kRight, {right, 0.0f}, kStepSize}, step(-1));
    value = &Label(box.transform(), name + "Value", "", kCaptionFont,
                   {kRight, {-kStepSize.x, 0.0f}, {kValueWidth, kRowHeight}}, ui::TextAlign::MiddleCenter,
                   kTextGold);
    TextButton(box.transform(), name + "Up", "+", {kRight, {0.0f, 0.0f}, kStepSize}, step(1));
}

DisplayPageView::Toggle OnOff(engine::Transform& page, const std::string& name, const char* caption,
                              int column, int row, bool GameOptions::*field) {
    ui::RectTransform& box = Row(page, name, caption, column, row);
    ui::Text* state = nullptr;
    ui::Button& button = TextButton(
        box.transform(), name + "Toggle", "", {kRight, {0.0f, 0.0f}, kToggleSize},
        [field] { Change([field](GameOptions& o) { o.*field = !(o.*field); }); }, kButtonFont, &state);
    return {button.object().GetComponent<ui::Image>(), state, field};
}

/// The four rarities as the bag shows them: the icon with its mark, the word in its colour.
void RaritySamples(engine::Transform& page) {
    namespace k = art::keys;
    static constexpr std::array<const char*, 4> kWords{
        "<color=green>Common</color>", "<color=#4796FF>Rare</color>", "<color=#F848FF>Epic</color>",
        "<color=#FFA00D>Legendary</color>"};
    ui::RectTransform& strip =
        Box(page, "RaritySamples", {kBottom, {0.0f, 10.0f}, {4.0f * kSampleWidth, kSampleIcon}});
    for (int r = 0; r < 4; ++r) {
        const float x = (static_cast<float>(r) - 1.5f) * kSampleWidth;
        ui::RectTransform& cell = Box(strip.transform(), "Rarity" + std::to_string(r),
                                      {kCenter, {x, 0.0f}, {kSampleWidth, kSampleIcon}});
        Picture(cell.transform(), "Back", k::ItemBackground(r),
                {kLeft, {0.0f, 0.0f}, {kSampleIcon, kSampleIcon}});
        ui::Image& icon = Picture(cell.transform(), "Icon", k::Item(k::ItemSlot::Helmet, r, 0),
                                  {kLeft, {0.0f, 0.0f}, {kSampleIcon, kSampleIcon}});
        icon.preserveAspect = true;
        Label(cell.transform(), "Word", kWords[static_cast<std::size_t>(r)], kSampleFont,
              {kLeft, {kSampleIcon + 12.0f, 0.0f}, {kSampleWidth - kSampleIcon - 24.0f, kSampleIcon}},
              ui::TextAlign::MiddleLeft);
    }
}

}  // namespace

void BuildDisplayPage(ui::RectTransform& page) {
    engine::Transform& t = page.transform();
    auto& view = page.object().AddComponent<DisplayPageView>();
    Stepper(t, "UiScale", "Interface size", 0, kUiScales, &GameOptions::uiScale, view.uiScaleValue);
    Stepper(t, "TextScale", "Text size", 1, kTextScales, &GameOptions::textScale, view.textScaleValue);
    view.toggles[0] = OnOff(t, "ColorBlind", "Colour-blind", 0, 2, &GameOptions::colorBlindPalette);
    view.toggles[1] = OnOff(t, "FloatingNumbers", "Floating numbers", 1, 0, &GameOptions::floatingNumbers);
    view.toggles[2] = OnOff(t, "ScreenFlashes", "Screen flashes", 1, 1, &GameOptions::screenFlashes);

    ui::RectTransform& caps = Row(t, "FrameCap", "Frame rate", 1, 2);
    static constexpr std::array<const char*, 3> kCapNames{"FrameCap30", "FrameCap60", "FrameCapDisplay"};
    static constexpr std::array<const char*, 3> kCapTexts{"30", "60", "Display"};
    for (std::size_t i = 0; i < kCapNames.size(); ++i) {
        const float x = -static_cast<float>(kCapNames.size() - 1 - i) * (kChoiceSize.x + kChoiceGap);
        const int cap = DisplayPageView::kCaps[i];
        ui::Button& choice = TextButton(
            caps.transform(), kCapNames[i], kCapTexts[i], {kRight, {x, 0.0f}, kChoiceSize},
            [cap] { Change([cap](GameOptions& o) { o.frameCap = cap; }); }, kChoiceFont);
        view.capFaces[i] = choice.object().GetComponent<ui::Image>();
    }
    RaritySamples(t);
    view.Refresh();
}

}  // namespace hud
