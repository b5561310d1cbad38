#include "scenes/service_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "persistence/scene_names.h"
#include "platform/art/art_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/services/ad_service.h"
#include "platform/services/local_purchase_service.h"
#include "platform/services/purchase_service.h"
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

// Over the alert banner too: while the store or a video asks, nothing else
// in the scene may be tapped, and nothing may hide the question.
constexpr int kServiceLayer = kAlertLayer + 10;

constexpr Vector2 kWordButton{300.0f, 104.0f};
constexpr float kWordCaption = 40.0f;

// The purchase dialog: the pack's picture on the left, what it is and what
// it costs on the right, the two answers under them.
constexpr Vector2 kDialogSize{1000.0f, 580.0f};
constexpr Vector2 kPackIcon{220.0f, 220.0f};
constexpr float kDialogContentY = -(kWindowTitleHeight + 40.0f);
constexpr Vector2 kDialogText{560.0f, 220.0f};
constexpr float kDialogTextSize = 44.0f;
constexpr float kNoteSize = 28.0f;
constexpr float kAnswerX = 180.0f;  // each answer's centre from the dialog's middle

// The stand-in video: a dark screen with a picture that moves, a bar that
// fills and the countdown, "Skip" or "Close" under it.
constexpr engine::Color kVideoShade{0.0f, 0.0f, 0.02f, 0.94f};
constexpr Vector2 kVideoScreen{1100.0f, 560.0f};
constexpr float kVideoScreenY = 50.0f;
constexpr Vector2 kVideoPicture{260.0f, 260.0f};
constexpr float kPulse = 0.08f;  // the picture's growth at the top of its beat
constexpr float kPulsesPerSecond = 1.5f;
constexpr float kPictureSeconds = 1.0f;  // each chest of the reel shows this long
constexpr Vector2 kProgressBar{900.0f, 28.0f};
constexpr float kProgressY = 40.0f;  // from the screen's bottom
constexpr float kCountdownSize = 40.0f;
constexpr float kTitleSize = 36.0f;
constexpr float kVideoButtonY = -(kVideoScreen.y * 0.5f - kVideoScreenY + 40.0f + kWordButton.y * 0.5f);

/// The pack picture of a product of our store: gold or gem packs, small to large.
std::string PackIcon(const std::string& productId) {
    const auto& listing = services::LocalPurchaseService::Listing();
    const bool gems = productId.ends_with("gems");
    int index = 0;
    for (const services::StoreListing& entry : listing) {
        if (std::string_view(entry.id).ends_with(gems ? "gems" : "gold")) {
            if (productId == entry.id) break;
            ++index;
        }
    }
    index = std::clamp(index, 0, k::kPacks - 1);
    return gems ? k::GemPack(index) : k::GoldPack(index);
}

/// Shows each overlay while its service asks, keeps its texts current and
/// runs the video's countdown on real time. A video in a battle holds the
/// battle still beneath it, as a phone's video would: nothing can hurt a
/// hero whose player is watching something else.
class ServiceOverlayView : public engine::Component {
public:
    engine::SceneObject* dialog = nullptr;
    ui::Text* dialogText = nullptr;
    ui::Image* packIcon = nullptr;
    engine::SceneObject* video = nullptr;
    ui::Text* countdown = nullptr;
    ui::Image* progress = nullptr;
    ui::Image* picture = nullptr;
    engine::SceneObject* skip = nullptr;
    engine::SceneObject* close = nullptr;

    void Tick() override {
        ShowQuestion(services::PurchaseService::Current().Question());
        services::AdService& ads = services::AdService::Current();
        if (ads.Playing()) ads.Advance(engine::Time::realStep());
        ShowVideo(ads.Playing());
    }

    void OnDestroy() override { HoldBattle(false); }

private:
    void ShowQuestion(const services::PurchaseQuestion* question) {
        if (dialog->isActive() != (question != nullptr)) dialog->SetActive(question != nullptr);
        if (!question) return;
        const std::string text =
            question->product.title + "\n<color=#FFD15A>" + question->product.priceText + "</color>";
        if (dialogText->text != text) {
            dialogText->text = text;
            packIcon->SetSprite(PackIcon(question->product.id));
        }
    }

    void ShowVideo(const services::VideoInProgress* playing) {
        const bool shown = playing != nullptr;
        if (video->isActive() != shown) video->SetActive(shown);
        HoldBattle(shown && engine::Scenes::CurrentScene().name == SceneNames::SampleScene);
        if (!shown) {
            m_length = 0.0f;
            return;
        }
        m_length = std::max(m_length, playing->secondsLeft);
        m_watched += engine::Time::realStep();
        const float done = m_length > 0.0f ? 1.0f - playing->secondsLeft / m_length : 1.0f;
        progress->fillAmount = playing->canClose ? 1.0f : std::clamp(done, 0.0f, 1.0f);
        countdown->text =
            playing->canClose
                ? std::string("Reward earned!")
                : "Reward in " + std::to_string(static_cast<int>(std::ceil(playing->secondsLeft)));
        skip->SetActive(!playing->canClose);
        close->SetActive(playing->canClose);
        // The "video": the shop's chests in turn, each beating gently.
        const int frame = static_cast<int>(m_watched / kPictureSeconds) % k::kShopChests;
        picture->SetSprite(k::ShopChest(frame));
        const float beat = 1.0f + kPulse * std::sin(m_watched * kPulsesPerSecond * 2.0f * 3.14159265f);
        picture->transform().localScale = {beat, beat, 1.0f};
    }

    void HoldBattle(bool hold) {
        if (hold == m_holding) return;
        if (hold) {
            m_heldScale = engine::Time::scale;
            engine::Time::scale = 0.0f;
        } else if (engine::Time::scale == 0.0f) {
            engine::Time::scale = m_heldScale;  // unless something else has set it since
        }
        m_holding = hold;
    }

    float m_length = 0.0f;   // the playing video's whole length, seconds
    float m_watched = 0.0f;  // real seconds the overlay has shown, for the picture's motion
    bool m_holding = false;
    float m_heldScale = 1.0f;
};

void BuildPurchaseDialog(engine::Transform& canvas, ServiceOverlayView& view) {
    Window window = MakeWindow(canvas, "PurchaseDialog", "Confirm purchase", kDialogSize);
    engine::Transform& body = *window.body;
    const float left = -kDialogSize.x * 0.5f + kWindowMargin + kPackIcon.x * 0.5f + 20.0f;
    ui::Image& icon =
        Picture(body, "PurchaseDialogIcon", k::GoldPack(0), {kTop, {left, kDialogContentY}, kPackIcon});
    icon.preserveAspect = true;
    const float textX = left + kPackIcon.x * 0.5f + 40.0f + kDialogText.x * 0.5f;
    ui::Text& text = Label(body, "PurchaseDialogText", "", kDialogTextSize,
                           {kTop, {textX, kDialogContentY}, kDialogText}, ui::TextAlign::MiddleLeft);
    text.bold = true;
    Label(
        body, "PurchaseDialogNote", "Our own store: nothing is ever charged.", kNoteSize,
        {kTop, {0.0f, kDialogContentY - kPackIcon.y - 20.0f}, {kDialogSize.x - 2.0f * kWindowMargin, 44.0f}});
    WordButton(body, "PurchaseBuyButton", "Buy", "green",
               {kBottom, {-kAnswerX, kWindowButtonsFromBottom}, kWordButton},
               Ticked([] { services::PurchaseService::Current().Answer(true); }), kWordCaption, "Caption");
    WordButton(body, "PurchaseCancelButton", "Cancel", "normal",
               {kBottom, {kAnswerX, kWindowButtonsFromBottom}, kWordButton},
               Ticked([] { services::PurchaseService::Current().Answer(false); }), kWordCaption, "Caption");
    view.dialog = window.root;
    view.dialogText = &text;
    view.packIcon = &icon;
}

void BuildVideoOverlay(engine::Transform& canvas, ServiceOverlayView& view) {
    ui::RectTransform& root = Fill(canvas, "AdVideoOverlay");
    auto& shade = root.object().AddComponent<ui::Image>();
    shade.SetSprite(k::kWhite);
    shade.color = kVideoShade;
    shade.catchesPointer = true;  // the video takes every tap but its own buttons'

    ui::Image& screen = Picture(root.transform(), "AdVideoScreen", k::Panel("inset"),
                                {kCenter, {0.0f, kVideoScreenY}, kVideoScreen}, true);
    Label(screen.transform(), "AdVideoTitle", "Rewarded video", kTitleSize,
          {kTop, {0.0f, -20.0f}, {kVideoScreen.x - 80.0f, 56.0f}}, ui::TextAlign::MiddleCenter, kTextGold)
        .bold = true;
    ui::Image& picture = Picture(screen.transform(), "AdVideoPicture", k::ShopChest(0),
                                 {kCenter, {0.0f, 20.0f}, kVideoPicture});
    picture.preserveAspect = true;
    ui::Image& back = Picture(screen.transform(), "AdVideoProgress", k::kSliderBack,
                              {kBottom, {0.0f, kProgressY + 60.0f}, kProgressBar}, true);
    ui::Image& fill = Picture(back.transform(), "Fill", k::kSliderFill,
                              {kCenter, {}, {kProgressBar.x - 8.0f, kProgressBar.y - 8.0f}});
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    ui::Text& countdown = Label(screen.transform(), "AdVideoCountdown", "", kCountdownSize,
                                {kBottom, {0.0f, kProgressY - 20.0f}, {kVideoScreen.x - 80.0f, 56.0f}});
    countdown.bold = true;

    const Pin under{kCenter, {0.0f, kVideoButtonY}, kWordButton};
    ui::Button& skip =
        WordButton(root.transform(), "AdVideoSkipButton", "Skip", "normal", under,
                   Ticked([] { services::AdService::Current().Skip(); }), kWordCaption, "Caption");
    ui::Button& close =
        WordButton(root.transform(), "AdVideoCloseButton", "Close", "green", under,
                   Ticked([] { services::AdService::Current().Close(); }), kWordCaption, "Caption");
    root.object().SetActive(false);
    view.video = &root.object();
    view.countdown = &countdown;
    view.progress = &fill;
    view.picture = &picture;
    view.skip = &skip.object();
    view.close = &close.object();
}

}  // namespace

void BuildServiceOverlays() {
    ui::Canvas& canvas = MakeCanvas("ServiceOverlays", kServiceLayer);
    auto& view = canvas.object().AddComponent<ServiceOverlayView>();
    BuildPurchaseDialog(canvas.transform(), view);
    BuildVideoOverlay(canvas.transform(), view);
}

}  // namespace hud
