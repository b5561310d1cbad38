#include "scenes/ads_views.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "economy/ask_for_ads.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/hud_window.h"

namespace hud {

namespace {

using engine::Vector2;
namespace k = art::keys;

// The offers sit just over the hub and battle HUDs and under every panel;
// the confirmation sits over the panels, under the new-item panel that
// announces the reward after the video.
constexpr int kOffersLayer = kHudLayer + 1;
constexpr int kAskLayer = kPanelLayer + 7;

// The hub's offers: a column at the right under the top bar, clear of the
// settings button above and the arena and fight buttons below on the lowest
// canvas (a 21:9 window's ~823 units).
constexpr float kHubTopBar = 116.0f;
constexpr float kHubEdge = 40.0f;
constexpr Vector2 kHubOffer{128.0f, 128.0f};
constexpr float kHubOfferGap = 20.0f;
constexpr float kHubOfferCaption = 24.0f;

// The battle's offer: a menu-sized button in the battle menu's second row,
// right of the bag, under the potion it refills. The menu's buttons are 100
// units with 12 between them, 30 in from the corner.
constexpr Vector2 kBattleOffer{100.0f, 100.0f};
constexpr Vector2 kBattleOfferAt{-30.0f - 2.0f * 112.0f, -30.0f - 112.0f};
constexpr float kBattleOfferCaption = 22.0f;

constexpr Vector2 kBadge{44.0f, 44.0f};  // the video mark in an offer's corner
constexpr float kGlowScale = 1.14f;      // the ring reaches a little past the disc
constexpr float kPulseSeconds = 1.4f;    // one breath of an offer
constexpr float kPulseGrowth = 0.06f;    // of its size, at the breath's fullest

// The confirmation: the reward's picture on the left, its range beside it.
constexpr Vector2 kAskSize{900.0f, 560.0f};
constexpr float kAskTitle = 52.0f;
constexpr Vector2 kAskPicture{200.0f, 200.0f};
constexpr float kAskRowY = 20.0f;  // the picture and the range, from the window's middle
constexpr float kAskAmount = 64.0f;
constexpr float kAskNote = 32.0f;
constexpr Vector2 kWatchButton{360.0f, 110.0f};
constexpr float kWatchCaption = 40.0f;

/// A gentle breath of an offer's button, so it catches the eye without
/// jumping about. It keeps its own time from when it shows.
class OfferPulse : public engine::Component {
public:
    void OnActivate() override { m_seconds = 0.0f; }
    void Tick() override {
        m_seconds += engine::Time::realStep();
        const float phase = 2.0f * std::numbers::pi_v<float> * m_seconds / kPulseSeconds;
        const float scale = 1.0f + kPulseGrowth * 0.5f * (1.0f - std::cos(phase));
        transform().localScale = {scale, scale, 1.0f};
    }

private:
    float m_seconds = 0.0f;
};

/// Esc closes the confirmation in the hub (in battle the battle's own keys close its top panel).
class AskForAdsKeys : public engine::Component {
public:
    engine::Ref<AskForAds> ask;
    void Tick() override {
        if (!input::Actions::Pressed(input::Action::Back)) return;
        if (AskForAds* panel = ask.Get(); panel && panel->IsOpen()) panel->ClosePanel();
    }
};

/// One offer: an icon button with the reward's range under the icon, the
/// video mark in its corner and the pulse; hidden until its wait has run.
engine::SceneObject& Offer(engine::Transform& root, const std::string& name, std::string_view icon, int id,
                           const Pin& pin, float captionSize) {
    const AdsManager::Range range = AdsManager::RewardRange(id);
    const std::string caption = std::to_string(range.lowest) + "-" + std::to_string(range.highest);
    MenuButton parts = IconButton(
        root, name, icon, caption, pin,
        [id] {
            if (AdsOnScene* offers = AdsOnScene::_internal.Get()) offers->ButtonClick(id);
        },
        k::Button("round"), captionSize);
    if (parts.caption) {
        parts.caption->color = kTextGold;
        parts.caption->bold = true;
    }
    // A glowing ring around the dark disc, under the icon and the words: the
    // disc keeps them readable over any part of the hall.
    const Vector2 ring{pin.size.x * kGlowScale, pin.size.y * kGlowScale};
    ui::Image& glow =
        Picture(parts.button->transform(), "Glow", k::Button("round_glow"), {kCenter, {}, ring});
    glow.transform().SetAsFirstSibling();
    Picture(parts.button->transform(), "VideoMark", k::kVideo, {kTopRight, {6.0f, 6.0f}, kBadge})
        .preserveAspect = true;
    engine::SceneObject& object = parts.button->object();
    object.AddComponent<OfferPulse>();
    object.SetActive(false);
    return object;
}

void BuildHubOffers(engine::Transform& root, AdsOnScene* offers) {
    struct Entry {
        const char* name;
        std::string_view icon;
        int id;
    };
    // Top to bottom: gold, which comes soonest, then rune upgrades, then gems.
    const Entry entries[] = {{"AdOfferGold", k::kGold, AdsManager::kGold},
                             {"AdOfferRunes", k::kRuneUpgrade, AdsManager::kRunes},
                             {"AdOfferGems", k::kGems, AdsManager::kGems}};
    float y = -(kHubTopBar + 24.0f);
    for (const Entry& e : entries) {
        engine::SceneObject& offer =
            Offer(root, e.name, e.icon, e.id, {kTopRight, {-kHubEdge, y}, kHubOffer}, kHubOfferCaption);
        y -= kHubOffer.y + kHubOfferGap;
        if (!offers) continue;
        if (e.id == AdsManager::kGold) offers->ButtonGold = &offer;
        if (e.id == AdsManager::kRunes) offers->ButtonRunes = &offer;
        if (e.id == AdsManager::kGems) offers->ButtonGems = &offer;
    }
}

void BuildAskForAds(bool inHub) {
    ui::Canvas& canvas = MakeCanvas("AskForAdsCanvas", kAskLayer);
    auto& ask = canvas.object().AddComponent<AskForAds>();
    Window window = MakeWindow(canvas.transform(), "AskForAdsPanel", "Free reward", kAskSize, {kAskTitle});
    ask.Panel = window.root;
    engine::Ref<AskForAds> ref(ask);
    CloseCross(*window.body, "AskForAdsCloseButton", Ticked([ref] {
        if (ref) ref->ClosePanel();
    }));

    const float pictureX = -kAskSize.x * 0.5f + kWindowMargin + 40.0f + kAskPicture.x * 0.5f;
    Picture(*window.body, "AskForAdsGlow", k::Panel("slot"),
            {kCenter, {pictureX, kAskRowY}, {kAskPicture.x + 30.0f, kAskPicture.y + 30.0f}}, true);
    ui::Image& avatar =
        Picture(*window.body, "AskForAdsImage", {}, {kCenter, {pictureX, kAskRowY}, kAskPicture});
    avatar.preserveAspect = true;
    ask.Avatar = avatar;

    const float textLeft = pictureX + kAskPicture.x * 0.5f + 50.0f;
    const float textWidth = kAskSize.x * 0.5f - kWindowMargin - textLeft;
    const float textX = textLeft + textWidth * 0.5f;
    ui::Text& amount =
        Label(*window.body, "AskForAdsText", "", kAskAmount,
              {kCenter, {textX, kAskRowY + 40.0f}, {textWidth, 90.0f}}, ui::TextAlign::MiddleLeft, kTextGold);
    amount.bold = true;
    amount.wrapping = false;
    ask.textCount = amount;
    Label(*window.body, "AskForAdsNote", "Watch a short video to get it.", kAskNote,
          {kCenter, {textX, kAskRowY - 50.0f}, {textWidth, 90.0f}}, ui::TextAlign::MiddleLeft);

    ui::Text* caption = nullptr;
    ui::Button& watch = WordButton(
        *window.body, "AskForAdsWatchButton", "Watch", "green",
        {kBottom, {0.0f, kWindowButtonsFromBottom}, kWatchButton},
        [ref] {
            if (ref) ref->Show();
        },
        kWatchCaption, "AskForAdsWatchText", &caption);
    // The video mark before the word, so the button says what it starts.
    Picture(watch.transform(), "VideoMark", k::kVideo, {kLeft, {24.0f, 0.0f}, {60.0f, 60.0f}})
        .preserveAspect = true;
    if (caption) caption->rectTransform().anchoredPosition.x = 30.0f;

    if (inHub) canvas.object().AddComponent<AskForAdsKeys>().ask = ask;
}

}  // namespace

void BuildAdOffers(bool inHub) {
    AdsOnScene* offers = engine::SceneObject::FindComponent<AdsOnScene>();
    ui::Canvas& canvas = MakeCanvas("AdOffers", kOffersLayer);
    if (inHub) {
        BuildHubOffers(canvas.transform(), offers);
    } else {
        engine::SceneObject& potion =
            Offer(canvas.transform(), "AdOfferPotion", k::kPotion, AdsManager::kPotion,
                  {kTopRight, {kBattleOfferAt.x, kBattleOfferAt.y}, kBattleOffer}, kBattleOfferCaption);
        if (offers) offers->ButtonPotion = &potion;
    }
    BuildAskForAds(inHub);
}

}  // namespace hud
