/*
 * Builds the five end panels, hidden, on one canvas, and stores their root objects, changeable
 * labels and respawn button in the controller's fields. Each builder takes the same path:
 * MakePanel makes the backdrop and frame, texts and a row of buttons are hung on the frame, and
 * the root goes to the controller. After that the code here runs on button clicks and in the tick
 * that sizes the scrolled list. A click calls the controller, the game manager or the ad offers,
 * or just hides its own panel.
 */
#include "scenes/battle_panels.h"

#include <algorithm>
#include <functional>
#include <string>

#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace {

using engine::Vector2;
using hud::Pin;

// Every panel fits the lowest canvas a window gives (a 21:9 screen: about
// 2200 by 935 canvas units), with room for the frame's shadow.
constexpr Vector2 kPanelSize{1000.0f, 560.0f};
// On the lowest canvas, 935 units high, this leaves 57.5 units above and below for the shadow; a
// taller summary eats into that.
constexpr Vector2 kSummarySize{1100.0f, 820.0f};
constexpr float kBackdropAlpha = 0.62f;
constexpr float kTitleSize = 60.0f;
constexpr float kTitleHeight = 84.0f;
constexpr float kBodySize = 38.0f;
constexpr float kListSize = 34.0f;
constexpr Vector2 kButtonSize{320.0f, 104.0f};
constexpr float kButtonCaption = 38.0f;
// Places the button row and is also taken twice from the body text's height, as the gap under the
// buttons and the gap above them.
constexpr float kButtonsFromBottom = 44.0f;
constexpr float kButtonGap = 30.0f;
constexpr float kSideMargin = 60.0f;

constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.05f, kBackdropAlpha};

/// A panel: the dim backdrop over the whole screen (the object the controller
/// shows and hides) and the framed body in its middle.
struct PanelParts {
    // Holds everything else in the panel as descendants, so switching this one object shows or
    // hides the lot.
    engine::SceneObject* root = nullptr;
    engine::Transform* body = nullptr;
};

// The frame is a child of the backdrop, and the title plate a child of the frame. Callers add
// their content to `body` and hand `root` to the controller. `size` must also be the size they
// give BodyText, which works out its own box from it.
PanelParts MakePanel(engine::Transform& canvas, const std::string& name, const std::string& title,
                     Vector2 size) {
    namespace k = art::keys;
    PanelParts parts;
    ui::RectTransform& backdrop = hud::Fill(canvas, name);
    auto& dim = backdrop.object().AddComponent<ui::Image>();
    dim.SetSprite(k::kWhite);
    dim.color = kBackdrop;
    dim.catchesPointer = true;  // a tap beside the panel does not reach the battle
    parts.root = &backdrop.object();

    ui::Image& frame =
        hud::Picture(backdrop.transform(), name + "Frame", k::Panel("frame"), {hud::kCenter, {}, size}, true);
    frame.catchesPointer = true;
    parts.body = &frame.transform();
    ui::Image& plate =
        hud::Picture(frame.transform(), "TitlePlate", k::Panel("title"),
                     {hud::kTop, {0.0f, -24.0f}, {size.x - 2.0f * kSideMargin, kTitleHeight}}, true);
    ui::Text& caption = hud::Label(plate.transform(), "Title", title, kTitleSize,
                                   {hud::kCenter, {}, {size.x - 2.0f * kSideMargin, kTitleHeight}},
                                   ui::TextAlign::MiddleCenter, hud::kTextGold);
    caption.bold = true;
    caption.wrapping = false;
    // Hidden last, with the frame and title already inside; content the builders add afterwards
    // hangs under the inactive root and stays hidden with it.
    backdrop.object().SetActive(false);
    return parts;
}

/// A worded button in a panel's bottom row; `slot` counts from the left of `slots`.
ui::Button& RowButton(engine::Transform& body, const std::string& name, const std::string& caption,
                      std::string_view face, int slot, int slots, std::function<void()> onClick) {
    // Centres the whole row on the panel. Two slots make a row of 2 * 320 + 30 = 670, so the
    // button centres fall at -335 + 160 = -175 and at +175; a single slot lands on 0.
    const float row = slots * kButtonSize.x + (slots - 1) * kButtonGap;
    const float x = -row * 0.5f + kButtonSize.x * 0.5f + slot * (kButtonSize.x + kButtonGap);
    // The caller's action is moved into the handler and lives as long as the button does. The
    // click sound is started before the action, which may leave the scene.
    ui::Button& button =
        hud::PlainButton(body, name, art::keys::Button(face),
                         {hud::kBottom, {x, kButtonsFromBottom}, kButtonSize}, [action = std::move(onClick)] {
                             SoundManager::_PlaySound(Sound::selectMenu);
                             action();
                         });
    ui::Text& label =
        hud::Label(button.transform(), "Caption", caption, kButtonCaption,
                   {hud::kCenter, {0.0f, 2.0f}, {kButtonSize.x - 20.0f, kButtonSize.y - 16.0f}});
    label.bold = true;
    label.wrapping = false;
    return button;
}

/// A text under the title, filling the panel down to its buttons.
ui::Text& BodyText(engine::Transform& body, const std::string& name, const std::string& text, Vector2 size) {
    // What remains of the panel after the title, the buttons, their two gaps and 40 spare units:
    // for a height of 560 that is 560 - 84 - 104 - 88 - 40 = 244.
    const float height = size.y - kTitleHeight - kButtonSize.y - 2.0f * kButtonsFromBottom - 40.0f;
    ui::Text& label =
        hud::Label(body, name, text, kBodySize,
                   {hud::kTop, {0.0f, -(kTitleHeight + 50.0f)}, {size.x - 2.0f * kSideMargin, height}});
    return label;
}

// Looked up at each click, not while building, so the panels do not depend on the manager existing
// first. The result can be null, and the callers test it.
GameManager* Manager() {
    return engine::SceneObject::FindComponent<GameManager>();
}

/// Keeps a scrolled text's box as tall as its lines, so every line can be scrolled to.
class FitTextHeight : public engine::Component {
public:
    engine::Ref<ui::Text> text;
    engine::Ref<ui::RectTransform> viewport;

    // Runs on each late tick because the text may be replaced at any time after building. If
    // either object is gone it does nothing.
    void LateTick() override {
        ui::Text* label = text.Get();
        ui::RectTransform* view = viewport.Get();
        if (!label || !view) return;
        auto& box = label->rectTransform();
        // Never shorter than the view: in a 380-unit view, text needing 200 gets 380 and text
        // needing 900 gets 900. The width is left alone, since the anchors set it.
        box.sizeDelta.y = std::max(view->size().y, label->preferredHeight());
    }
};

/// The summary's scrolled list of items.
ui::Text& ItemList(engine::Transform& body, Vector2 at, Vector2 size) {
    ui::RectTransform& view = hud::Box(body, "ItemsView", {hud::kTop, at, size});
    auto& back = view.object().AddComponent<ui::Image>();
    back.SetSprite(art::keys::Panel("inset"));
    back.type = ui::Image::Type::Sliced;
    back.catchesPointer = true;  // the drag that scrolls starts anywhere in the view
    // Box pins it at a fixed size first; the lines below then override that with anchors stretched
    // along the view's top edge.
    ui::RectTransform& content = hud::Box(view.transform(), "ItemsContent", {hud::kTop, {}, size});
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {1.0f, 1.0f};
    // The pivot sits on the top edge so that extra height grows downwards and the first line stays
    // in place.
    content.pivot = {0.5f, 1.0f};
    // With stretched anchors the width is relative to the view: a 980-unit view gives 940 units of
    // text, 20 free on each side.
    content.sizeDelta = {-40.0f, size.y};
    content.anchoredPosition = {0.0f, -16.0f};
    // The text sits on the content object itself, so when FitTextHeight grows the text's box it
    // grows the very box the scroll view moves.
    auto& list = content.object().AddComponent<ui::Text>();
    list.fontSize = kListSize;
    list.alignment = ui::TextAlign::UpperLeft;
    list.color = hud::kTextLight;
    list.outline = true;
    auto& scroll = view.object().AddComponent<ui::ScrollView>();
    scroll.content = &content;
    scroll.viewport = &view;
    auto& fit = view.object().AddComponent<FitTextHeight>();
    fit.text = list;
    fit.viewport = &view;
    return list;
}

/// One collected amount of the summary: its icon and "X" and the amount.
ui::Text& Amount(engine::Transform& body, const std::string& name, std::string_view icon, float x, float y) {
    // The box is 300 wide, so neighbours must be placed more than 300 apart. The returned text
    // shows "X0" until the controller writes the real amount.
    ui::Image& box =
        hud::Picture(body, name, art::keys::Panel("inset"), {hud::kTop, {x, y}, {300.0f, 84.0f}}, true);
    hud::Picture(box.transform(), "Icon", icon, {hud::kLeft, {10.0f, 0.0f}, {68.0f, 68.0f}}).preserveAspect =
        true;
    ui::Text& value = hud::Label(box.transform(), name + "Value", "X0", 40.0f,
                                 {hud::kRight, {-18.0f, 0.0f}, {200.0f, 64.0f}}, ui::TextAlign::MiddleRight,
                                 hud::kTextGold);
    value.bold = true;
    value.wrapping = false;
    return value;
}

void BuildWin(engine::Transform& canvas, CharacterControls& controls) {
    PanelParts win = MakePanel(canvas, "PanelWin", "Victory!", kPanelSize);
    BodyText(*win.body, "WinText", "The level is yours. Take what you found home?", kPanelSize);
    // Held as a checked reference, not a plain pointer, so a click after the controller is gone
    // does nothing.
    engine::Ref<CharacterControls> ref(controls);
    RowButton(*win.body, "ItemsReceivedButton", "Items", "blue", 0, 2, [ref] {
        if (ref) ref->PanelItemsReceived();
    });
    RowButton(*win.body, "WinContinueButton", "Continue", "green", 1, 2, [] {
        if (GameManager* manager = Manager()) manager->LoadSceneHub(true);
    });
    // The root is handed over, not the body; showing just the frame would leave the hidden
    // backdrop above it inactive and nothing would appear.
    controls.PanelWin = win.root;
}

void BuildNextStage(engine::Transform& canvas, CharacterControls& controls) {
    PanelParts stage = MakePanel(canvas, "PanelNextStage", "Stage cleared!", kPanelSize);
    BodyText(*stage.body, "NextStageText",
             "Go on to a harder stage, or leave the arena with everything won so far.", kPanelSize);
    engine::Ref<CharacterControls> ref(controls);
    // Makes the same call as the win panel's items button, so both open the one shared summary.
    RowButton(*stage.body, "StageItemsButton", "Items", "blue", 0, 3, [ref] {
        if (ref) ref->PanelItemsReceived();
    });
    RowButton(*stage.body, "ArenaCollectButton", "Collect", "gold", 1, 3, [] {
        if (GameManager* manager = Manager()) manager->ExitBattle();
    });
    RowButton(*stage.body, "NextStageButton", "Next stage", "green", 2, 3, [ref] {
        if (ref) ref->NextStageArena();
    });
    controls.PanelNextStage = stage.root;
}

void BuildLose(engine::Transform& canvas, CharacterControls& controls) {
    PanelParts lose = MakePanel(canvas, "PanelLose", "You have fallen", kPanelSize);
    // Built empty and given to the controller as textRespawnLeft, so its wording comes from there.
    ui::Text& left = BodyText(*lose.body, "RespawnsLeft", "", kPanelSize);
    left.alignment = ui::TextAlign::MiddleCenter;
    left.fontSize = 44.0f;
    controls.textRespawnLeft = left;
    // A respawn is a rewarded video: the hero comes back once it has been watched to the end.
    ui::Button& respawn = RowButton(*lose.body, "RespawnButton", "Respawn", "green", 0, 2, [] {
        // The click asks for the respawn offer and nothing more: it neither revives the hero nor
        // closes this panel. With no offers object in the scene it does nothing beyond the sound.
        if (AdsOnScene* offers = AdsOnScene::_internal.Get()) offers->ButtonClick(AdsManager::kRespawn);
    });
    // Leaving a lost level pays nothing; leaving a lost arena run ends it as
    // its own exit does, with the stages won paid and the carried health
    // cleared, so the next arena run starts fresh.
    RowButton(*lose.body, "LoseExitButton", "Leave", "red", 1, 2, [] {
        if (GameManager* manager = Manager()) manager->ExitBattle();
    });
    // The controller gets this button as well as the panel, so it can control the button
    // separately.
    controls.btnRespawn = respawn;
    controls.PanelLose = lose.root;
}

void BuildExit(engine::Transform& canvas, CharacterControls& controls) {
    PanelParts exit = MakePanel(canvas, "ExitPanel", "Leave the battle?", kPanelSize);
    // The wording is picked once, while building. GameManager::arena must therefore be set before
    // the panels are built; changing it later leaves the old text.
    BodyText(*exit.body, "ExitText",
             GameManager::arena ? "The arena pays out what you have won so far."
                                : "Everything found on this level stays behind.",
             kPanelSize)
        .alignment = ui::TextAlign::MiddleCenter;
    engine::Ref<engine::SceneObject> panel(exit.root);
    RowButton(*exit.body, "ExitCancelButton", "Stay", "normal", 0, 2, [panel] {
        if (panel) panel->SetActive(false);
    });
    RowButton(*exit.body, "ExitConfirmButton", "Leave", "red", 1, 2, [] {
        if (GameManager* manager = Manager()) manager->ExitBattle();
    });
    controls.exitPanel = exit.root;
}

void BuildItemsReceived(engine::Transform& canvas, CharacterControls& controls) {
    namespace k = art::keys;
    PanelParts items = MakePanel(canvas, "PanelItemsRec", "Items received", kSummarySize);
    // The contents are stacked downwards from the panel's top edge: the list starts at -(84 + 44)
    // = -128 and, being 380 high, ends at -508; 26 units lower, at -534, come the amounts.
    const float listTop = -(kTitleHeight + 44.0f);
    const Vector2 listSize{kSummarySize.x - 2.0f * kSideMargin, 380.0f};
    controls.TextItemsRec = ItemList(*items.body, {0.0f, listTop}, listSize);
    const float amountsY = listTop - listSize.y - 26.0f;
    // Centres at -320, 0 and 320 leave 20 units between the 300-wide boxes.
    controls.TextGold = Amount(*items.body, "Gold", k::kGold, -320.0f, amountsY);
    controls.TextRuneUpg = Amount(*items.body, "RuneUpg", k::kRuneUpgrade, 0.0f, amountsY);
    controls.TextSpare = Amount(*items.body, "Spare", k::kSpareParts, 320.0f, amountsY);
    engine::Ref<engine::SceneObject> panel(items.root);
    // Hides the summary alone, so a win or stage panel that was open beneath it is there again.
    RowButton(*items.body, "ItemsRecCloseButton", "Close", "normal", 0, 1, [panel] {
        if (panel) panel->SetActive(false);
    });
    controls.PanelItemsRec = items.root;
}

}  // namespace

namespace hud {

// Fills the controller's panel, label and button fields, so it has to run before the controller
// uses any of them. A second call would point those fields at a new set of panels.
void BuildBattlePanels(CharacterControls& controls) {
    ui::Canvas& canvas = MakeCanvas("BattlePanels", kPanelLayer);
    engine::Transform& root = canvas.transform();
    // Built bottom to top: the summary opens over the win and stage panels.
    BuildWin(root, controls);
    BuildNextStage(root, controls);
    BuildLose(root, controls);
    BuildExit(root, controls);
    BuildItemsReceived(root, controls);
}

}  // namespace hud
