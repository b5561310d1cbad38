#include "scenes/quests_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "economy/quests.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/hud_window.h"

namespace hud {

namespace {

using engine::Vector2;
namespace k = art::keys;

// Over the hub's own panels like the level panels; nothing the quest panel
// opens stands above it.
constexpr int kQuestsLayer = kPanelLayer + 1;

// Seven rows under the title; the window fits the lowest canvas of a wide
// window (about 823 units tall) and the narrowest of a square one (1440 wide).
constexpr float kTitleSize = 56.0f;
constexpr Vector2 kPanelSize{1360.0f, 772.0f};
constexpr float kRowsTop = -(kWindowTitleHeight + 22.0f);
constexpr float kRowMargin = 48.0f;  // from the window's sides to the rows
constexpr float kRowHeight = 82.0f;
constexpr float kRowGap = 8.0f;
constexpr float kRowWidth = kPanelSize.x - 2.0f * kRowMargin;

// Inside a row, left to right: the quest's picture, its description, the
// progress bar with "n/goal" on it, the reward, the claim button.
constexpr float kInset = 14.0f;
constexpr float kQuestIcon = 64.0f;
constexpr float kTextX = kInset + kQuestIcon + 16.0f;
constexpr Vector2 kTextBox{420.0f, kRowHeight};
constexpr float kTextFont = 32.0f;
constexpr float kBarX = kTextX + kTextBox.x + 12.0f;
constexpr Vector2 kBar{340.0f, 40.0f};
constexpr float kProgressFont = 26.0f;
constexpr float kRewardX = kBarX + kBar.x + 28.0f;
constexpr Vector2 kRewardIcon{50.0f, 50.0f};
constexpr float kRewardAmount = 120.0f;     // the amount's width beside its picture
constexpr float kRewardPairAmount = 36.0f;  // the same when two rewards share the room
constexpr float kRewardGap = 4.0f;          // from a picture to its amount
constexpr float kRewardPairGap = 6.0f;      // between two rewards
constexpr float kRewardFont = 32.0f;
constexpr Vector2 kClaimButton{160.0f, 64.0f};
constexpr float kClaimFont = 32.0f;

/// The pictures of a quest's reward; the crafting quest pays two currencies.
struct RewardLook {
    std::string_view first;
    std::string_view second;  ///< empty: one currency
};

const std::array<RewardLook, Quests::kQuests>& RewardLooks() {
    static const std::array<RewardLook, Quests::kQuests> looks{{
        {k::kGems, {}},
        {k::kGold, {}},
        {k::kRuneUpgrade, {}},
        {k::kLegEssence, k::kSpareParts},
        {k::kGold, {}},
        {},  // the rare rune's key is built at run time, below
        {k::kGems, {}},
    }};
    return looks;
}

/// A currency's picture and an amount `width` wide beside it, from `x` of the row's left edge.
ui::Text& RewardPair(engine::Transform& row, const std::string& name, std::string_view icon, float x,
                     float width) {
    Picture(row, name + "Icon", icon, {kLeft, {x, 0.0f}, kRewardIcon}).preserveAspect = true;
    ui::Text& amount = Label(row, name, "", kRewardFont,
                             {kLeft, {x + kRewardIcon.x + kRewardGap, 0.0f}, {width, kRowHeight}},
                             ui::TextAlign::MiddleLeft, kTextGold);
    amount.bold = true;
    amount.wrapping = false;
    return amount;
}

/// The progress bar: a track and a fill the slider stretches; it only shows.
ui::Slider& ProgressBar(engine::Transform& row, const std::string& n) {
    ui::Image& track = Picture(row, "QuestSlider" + n, k::kSliderBack, {kLeft, {kBarX, 0.0f}, kBar}, true);
    auto& slider = track.object().AddComponent<ui::Slider>();
    slider.interactable = false;
    slider.transition = ui::Control::Transition::None;  // a bar, not a greyed-out control
    ui::RectTransform& area = Fill(track.transform(), "FillArea", 4.0f);
    ui::Image& fill = Picture(area.transform(), "Fill", k::kSliderFill, {}, true);
    ui::RectTransform& fillBox = fill.rectTransform();
    fillBox.anchorMin = {0.0f, 0.0f};
    fillBox.anchorMax = {0.0f, 1.0f};
    fillBox.pivot = {0.0f, 0.5f};
    fillBox.sizeDelta = {0.0f, 0.0f};
    slider.fillRect = &fillBox;
    return slider;
}

void BuildRow(engine::Transform& body, Quests& quests, int i) {
    const auto at = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i);
    const float y = kRowsTop - static_cast<float>(i) * (kRowHeight + kRowGap);
    ui::Image& back =
        Picture(body, "QuestRow" + n, k::Panel("row"), {kTop, {0.0f, y}, {kRowWidth, kRowHeight}}, true);
    engine::Transform& row = back.transform();

    Picture(row, "QuestIcon" + n, k::QuestIcon(i), {kLeft, {kInset, 0.0f}, {kQuestIcon, kQuestIcon}})
        .preserveAspect = true;
    quests.textInfo[at] = Label(row, "QuestText" + n, "", kTextFont, {kLeft, {kTextX, 0.0f}, kTextBox},
                                ui::TextAlign::MiddleLeft);

    quests.slider[at] = ProgressBar(row, n);
    ui::Text& progress = Label(quests.slider[at]->transform(), "QuestProgress" + n, "", kProgressFont,
                               {kCenter, {}, kBar}, ui::TextAlign::MiddleCenter);
    progress.bold = true;
    progress.outline = true;  // reads over the fill and the empty track alike
    progress.wrapping = false;
    quests.textProgress[at] = progress;

    const RewardLook& look = RewardLooks()[at];
    const std::string firstIcon = i == Quests::kDisassemblies ? k::Rune(0) : std::string(look.first);
    const bool pair = !look.second.empty();
    const float width = pair ? kRewardPairAmount : kRewardAmount;
    quests.textReward[at] = RewardPair(row, "QuestReward" + n, firstIcon, kRewardX, width);
    if (pair) {
        // The second currency pays the same amount; its label never changes.
        const float x = kRewardX + kRewardIcon.x + kRewardGap + width + kRewardPairGap;
        RewardPair(row, "QuestRewardSecond" + n, look.second, x, width).text =
            Quests::FloatText(Quests::reward[at]);
    }

    const engine::Ref<Quests> ref(quests);
    ui::Text* caption = nullptr;
    ui::Button& button = WordButton(
        row, "QuestClaimButton" + n, "Claim", "disabled", {kRight, {-kInset, 0.0f}, kClaimButton},
        [ref, i] {
            if (ref) ref->Claim(i);
        },
        kClaimFont, "QuestClaimText" + n, &caption);
    // The quest's colours show whether it can be claimed; the control's own
    // disabled tint would fade them both to the same grey.
    button.colors.disabledColor = engine::Color::white();
    quests.btn[at] = button;
    quests.btnImage[at] = button.GetComponent<ui::Image>();
    quests.btnText[at] = caption;
    engine::SceneObject& mark = NotificationDot(button.transform());
    mark.name = "QuestNotif" + n;
    quests.Notif[at] = &mark;
}

}  // namespace

Quests& BuildQuestsPanel() {
    ui::Canvas& canvas = MakeCanvas("QuestsCanvas", kQuestsLayer);
    auto& quests = canvas.object().AddComponent<Quests>();
    Window window = MakeWindow(canvas.transform(), "QuestsPanel", "Quests", kPanelSize, {kTitleSize});
    quests.Panel = window.root;
    const engine::Ref<Quests> ref(quests);
    ui::Button& close = CloseCross(*window.body, "QuestsCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    close.object().AddComponent<KeyShortcut>(input::Action::Back);
    for (int i = 0; i < Quests::kQuests; ++i) BuildRow(*window.body, quests, i);
    return quests;
}

}  // namespace hud
