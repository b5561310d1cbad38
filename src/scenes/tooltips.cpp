/*
 * Gives the buttons named in two tables a Tooltip each, then shows one shared box beside whichever
 * of them has the player's attention. Every Tick looks first for a Tooltip under the focus frame
 * and only then for one under the pointer, and counts how long the same one stays there. The count
 * and the button being waited on live in m_rested and m_candidate, while m_shown holds the button
 * the box now describes. ShowFor measures, places and opens the box and Hide closes it. The box
 * and label made by BuildTooltipLayer must exist first, since ShowFor gives up without them.
 */
#include "scenes/tooltips.h"

#include <algorithm>
#include <vector>

#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_widgets.h"

namespace {

using input::Action;

constexpr int kTooltipLayer = 48;  // over the pause (45) and its settings (46), under the alerts (50)
constexpr float kTextSize = 30.0f;
constexpr float kPadding = 18.0f;  // canvas units round the text
constexpr float kHeight = 52.0f;
constexpr float kGap = 10.0f;  // between the button and its tooltip

// The button field is compared with whole object names, so renaming an object means changing its
// row too. A row with no action shows its text alone.
struct Tip {
    const char* button;
    const char* text;
    std::optional<Action> action;
};

// clang-format off
constexpr Tip kBattleTips[] = {
    {"AttackButton0", "Attack", Action::Attack},
    {"SkillButton1", "Skill 1", Action::Skill1},
    {"SkillButton2", "Skill 2", Action::Skill2},
    {"SkillButton3", "Skill 3", Action::Skill3},
    {"SkillButton4", "Skill 4", Action::Skill4},
    {"PotionButton", "Drink a potion", Action::Potion},
    {"MapButton", "Map: again for the whole level", Action::Map},
    {"ExitButton", "Go to the portal", Action::Exit},
    {"LeaveButton", "Leave the level", Action::Back},
    {"BagButton", "Bag", Action::Bag},
    {"MinimapButton", "Minimap: tap to enlarge", std::nullopt},
};
// Only the bag has an action here, so the other lines read the same on every device.
constexpr Tip kHubTips[] = {
    {"Skills", "Skills", std::nullopt},
    {"Bag", "Bag and equipment", Action::Bag},
    {"Stats", "The hero's stats", std::nullopt},
    {"Runes", "Runes", std::nullopt},
    {"Shop", "Shop", std::nullopt},
    {"Crafting", "Crafting", std::nullopt},
    {"Upgrade", "Upgrade gear", std::nullopt},
    {"Quests", "Quests", std::nullopt},
    {"Fight", "Choose a level and fight", std::nullopt},
    {"Arena", "The arena", std::nullopt},
    {"SettingsButton", "Settings", std::nullopt},
};
// clang-format on

void Collect(engine::Transform& t, std::string_view name, std::vector<engine::SceneObject*>& out) {
    // A match does not end the search: the walk goes on into the children, so all objects of that
    // name under the root are gathered.
    if (t.object().name == name) out.push_back(&t.object());
    for (engine::SceneObject* child : t.children()) Collect(child->transform(), name, out);
}

// N is deduced from the table, so a row can be added without keeping a count. A name not found
// under the root is passed over.
template <std::size_t N>
void Attach(engine::Transform& root, const Tip (&tips)[N]) {
    for (const Tip& tip : tips) {
        std::vector<engine::SceneObject*> found;
        Collect(root, tip.button, found);
        for (engine::SceneObject* object : found) {
            // Other objects may share a button's name, so those without a Button are skipped.
            // Skipping those that already have a Tooltip makes a second call harmless and keeps
            // the first text.
            if (!object->GetComponent<ui::Button>() || object->GetComponent<Tooltip>()) continue;
            auto& t = object->AddComponent<Tooltip>();
            t.text = tip.text;
            t.action = tip.action;
        }
    }
}

}  // namespace

// The prompt is asked for on each call, so the line can change with the device. With the prompt
// "Q", "Drink a potion" becomes "Drink a potion  [Q]"; an empty prompt leaves out the brackets.
std::string Tooltip::Line() const {
    if (!action) return text;
    const std::string prompt = input::Actions::Prompt(*action);
    return prompt.empty() ? text : text + "  [" + prompt + "]";
}

const Tooltip* TooltipLayer::UnderFocus() {
    // A scene has one navigator: remembered once found, since a search of
    // every object of a battle each frame is most of what this would cost.
    static engine::Ref<ui::FocusNavigator> known;
    // The static outlives a single call and is shared by all layers, so it is tested before each
    // use; while it is empty, the search runs again.
    if (!known) known = engine::SceneObject::FindComponent<ui::FocusNavigator>();
    const ui::FocusNavigator* navigator = known.Get();
    if (!navigator || !navigator->isRunning()) return nullptr;
    const ui::Control* framed = navigator->focusedControl();
    if (!framed) return nullptr;
    // The climb starts at the framed control itself, and the nearest Tooltip wins over one further
    // up.
    for (const engine::Transform* t = &framed->transform(); t; t = t->parent())
        if (const Tooltip* tip = t->object().GetComponent<Tooltip>()) return tip;
    return nullptr;
}

const Tooltip* TooltipLayer::UnderPointer() {
    const ui::PointerHit hit = ui::PointerRouter::HitTest(input::Input::pointerPosition());
    // The hit may be a picture or caption inside a button, so the search climbs through the
    // parents. With nothing hit the loop does not run.
    for (engine::SceneObject* o = hit.object.Get(); o;) {
        if (const Tooltip* tip = o->GetComponent<Tooltip>()) return tip;
        engine::Transform* up = o->transform().parent();
        o = up ? &up->object() : nullptr;
    }
    return nullptr;
}

void TooltipLayer::Tick() {
    // While the focus frame shows, the player walks the buttons with the pad or
    // the keys: the framed button says what it does, as a hovered one would.
    const Tooltip* framed = GameOptions::Current().tooltips ? UnderFocus() : nullptr;
    // A framed Tooltip needs no pointer, so a player who has only used the pad still gets one.
    // Clearing the candidate makes the wait start from zero afterwards.
    if (!GameOptions::Current().tooltips || (!framed && !input::Input::pointerSeen())) {
        Hide();
        m_candidate = nullptr;
        return;
    }
    const Tooltip* under = framed ? framed : UnderPointer();
    // Moving to another button, or off all of them, restarts the count and closes the old tooltip
    // at once. One already opened for this button through ShowFor stays.
    if (under != m_candidate.Get()) {
        m_candidate = const_cast<Tooltip*>(under);
        m_rested = 0.0f;
        if (m_shown.Get() != under) Hide();
    }
    if (!under) return;
    // A shown tooltip follows the device: a pad picked up says its button.
    if (m_shown.Get() == under) {
        // The lines are compared first, so the box is measured and placed again only when the
        // wording has changed.
        if (ui::Text* text = label.Get(); text && text->text != under->Line()) ShowFor(*under);
        return;
    }
    m_rested += engine::Time::realStep();
    // The longer wait holds only for a pressed pointer with no framed Tooltip. The tick that
    // resets the count also adds its own step: at 0.1 s a step, a hover shows on the fourth tick,
    // at 0.4 s.
    const float wait = !framed && input::Input::GetPointer() ? kHoldSeconds : kHoverSeconds;
    if (m_rested >= wait && m_shown.Get() != under) ShowFor(*under);
}

void TooltipLayer::ShowFor(const Tooltip& owner) {
    engine::SceneObject* shown = box.Get();
    ui::Text* text = label.Get();
    const ui::Canvas* canvas = GetComponent<ui::Canvas>();
    auto* rect = owner.GetComponent<ui::RectTransform>();
    if (!shown || !text || !canvas || !rect) return;
    // Set before the width is worked out, because preferredWidth measures the current text.
    text->text = owner.Line();
    // The floor keeps the divisions below from dividing by zero. At a scale of 1.5, a screen 1920
    // pixels wide is 1280 canvas units.
    const float scale = std::max(0.01f, canvas->scaleFactor());
    const float screenW = static_cast<float>(render::RenderSystem::screenWidth()) / scale;
    const float screenH = static_cast<float>(render::RenderSystem::screenHeight()) / scale;
    const float width = std::min(screenW, text->preferredWidth() + 2.0f * kPadding);
    // The button's rectangle in canvas units from the lower-left corner.
    const engine::Rect r = rect->screenRect();
    const float left = r.x / scale, right = (r.x + r.width) / scale;
    // screenRect counts down from the top, so y is flipped. At scale 1 on a 720 high screen, a
    // button at y 600 and 80 high has its top at 120 and its bottom at 40.
    const float top = screenH - r.y / scale, bottom = screenH - (r.y + r.height) / scale;
    // Above the button when there is room, else below it; kept on the screen.
    float y = top + kGap;
    // A button with its top at 710 and bottom at 630 on that screen would need 772, so the box
    // goes to 568 instead.
    if (y + kHeight > screenH) y = bottom - kGap - kHeight;
    const float x = std::clamp((left + right) * 0.5f - width * 0.5f, 0.0f, std::max(0.0f, screenW - width));
    auto* boxRect = shown->GetComponent<ui::RectTransform>();
    // The inner max keeps the upper bound from falling below zero on a screen lower than the box,
    // as std::clamp requires ordered bounds.
    boxRect->anchoredPosition = {x, std::clamp(y, 0.0f, std::max(0.0f, screenH - kHeight))};
    boxRect->sizeDelta = {width, kHeight};
    shown->SetActive(true);
    m_shown = const_cast<Tooltip*>(&owner);
}

// Can be called repeatedly. It leaves m_candidate and m_rested alone, so if the wait was already
// served and the pointer still rests there, the next Tick opens the tooltip again.
void TooltipLayer::Hide() {
    if (engine::SceneObject* shown = box.Get(); shown && shown->isActive()) shown->SetActive(false);
    m_shown = nullptr;
}

namespace hud {

TooltipLayer& BuildTooltipLayer() {
    ui::Canvas& canvas = MakeCanvas("TooltipCanvas", kTooltipLayer, false);
    auto& layer = canvas.object().AddComponent<TooltipLayer>();
    // Anchored to the lower-left corner because ShowFor computes positions from there. The width
    // of 200 is a placeholder that ShowFor replaces.
    ui::Image& back = Picture(canvas.transform(), "TooltipBox", art::keys::Panel("banner"),
                              {kBottomLeft, {}, {200.0f, kHeight}}, true);
    back.color = {0.08f, 0.06f, 0.05f, 0.92f};
    ui::Text& text = Label(back.transform(), "TooltipText", "", kTextSize, {kCenter, {}, {200.0f, kHeight}});
    // The box has one fixed height, so the text must stay on a single line.
    text.wrapping = false;
    ui::RectTransform& textRect = text.rectTransform();
    // Stretched anchors with a zero sizeDelta make the label follow the box each time ShowFor
    // changes its width.
    textRect.anchorMin = {0.0f, 0.0f};
    textRect.anchorMax = {1.0f, 1.0f};
    textRect.sizeDelta = {};
    layer.box = &back.object();
    layer.label = &text;
    back.object().SetActive(false);
    return layer;
}

void AttachBattleTooltips(engine::Transform& root) {
    Attach(root, kBattleTips);
}

void AttachHubTooltips(engine::Transform& root) {
    Attach(root, kHubTips);
}

}  // namespace hud
