#include "scenes/skills_panel_view.h"

#include <array>
#include <string>

#include "combat/attack_buttons.h"
#include "combat/skills_panel.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/hud_window.h"

namespace hud {

namespace {

using engine::Vector2;
namespace k = art::keys;

// Over the hub's bag and equipment and the small item panels; the new-item
// panel and the alert still draw over it.
constexpr int kSkillsLayer = kPanelLayer + 4;

// The window: the list of skills on the left, the chosen skill and the attack
// strip on the right. Sized for the narrowest canvas (1440) and the lowest (935).
constexpr Vector2 kWindowSize{1360.0f, 860.0f};
constexpr float kTitleSize = 52.0f;
constexpr float kContentTop = -(kWindowTitleHeight + 24.0f);
constexpr float kColumnGap = 30.0f;

// The list: rows of an icon, the name and the level line, the check mark on the right.
constexpr float kListWidth = 600.0f;
constexpr float kListBottom = 44.0f;  // from the window's bottom
constexpr float kListPadding = 8.0f;
constexpr float kRowHeight = 104.0f;
constexpr float kRowGap = 8.0f;
constexpr float kSelectBorder = 6.0f;  // the chosen row's gold edge
constexpr float kIconFrame = 84.0f;
constexpr float kIconSize = 68.0f;
constexpr float kTextLeft = 118.0f;  // from the row's left edge
constexpr float kNameFont = 30.0f;
constexpr float kLevelFont = 25.0f;
constexpr float kCheckSize = 52.0f;
constexpr engine::Color kLevelColour{0.80f, 0.76f, 0.66f, 1.0f};

// The right column.
constexpr float kRightWidth = kWindowSize.x - 2.0f * kWindowMargin - kListWidth - kColumnGap;
constexpr float kRightX = kWindowSize.x * 0.5f - kWindowMargin - kRightWidth * 0.5f;  // from the middle
constexpr float kSkillTitleFont = 42.0f;
constexpr float kSkillTitleHeight = 56.0f;
constexpr float kDescrTop = kContentTop - kSkillTitleHeight - 8.0f;
constexpr float kDescrHeight = 330.0f;
constexpr float kDescrFont = 27.0f;
constexpr float kBadgesTop = kDescrTop - kDescrHeight - 24.0f;
constexpr Vector2 kBadge{185.0f, 56.0f};
constexpr float kBadgeGap = 12.0f;
constexpr float kBadgeFont = 26.0f;
constexpr Vector2 kAppointButton{210.0f, 92.0f};
constexpr float kAppointCaption = 36.0f;

// The attack strip under it: the basic attack, then slots 1 to 4.
constexpr float kStripCaptionTop = kBadgesTop - kAppointButton.y - 18.0f;
constexpr float kStripCaptionFont = 28.0f;
constexpr float kStripTop = kStripCaptionTop - 40.0f;
constexpr float kStripHeight = 116.0f;
constexpr float kBasicSize = 112.0f;
constexpr float kSlotSize = 96.0f;
constexpr float kStripGap = 40.0f;  // between the basic attack and slot 1
constexpr float kGlowScale = 1.25f;
constexpr float kIconShare = 0.62f;
constexpr float kBasicMiddle = 0.8f;  // the basic attack's dark middle, of its side
constexpr float kBasicFrame = 0.62f;  // the frame round its icon
constexpr float kSlotNumberFont = 22.0f;

/// Keeps a one-line label inside its box: a name longer than the room is
/// written smaller rather than spilling over its neighbours.
class FitWidth : public engine::Component {
public:
    explicit FitWidth(float fullSize) : m_fullSize(fullSize) {}

    void LateTick() override {
        ui::Text* label = GetComponent<ui::Text>();
        if (!label) return;
        if (label->text != m_fitted) {
            m_fitted = label->text;
            label->fontSize = m_fullSize;
            const float width = label->preferredWidth();
            const float room = label->rectTransform().size().x;
            if (width > room && width > 0.0f) label->fontSize = m_fullSize * room / width;
        }
    }

private:
    float m_fullSize;
    std::string m_fitted;
};

/// Stretches `rt` over its parent, `inset` in from every edge.
void Stretch(ui::RectTransform& rt, float inset) {
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = kCenter;
    rt.anchoredPosition = {};
    rt.sizeDelta = {-2.0f * inset, -2.0f * inset};
}

/// One row of the list: the gold edge shown when chosen, the entry's button and what it shows.
void BuildEntry(engine::Transform& grid, SkillsPanel& panel, int p) {
    const auto at = static_cast<std::size_t>(p);
    const std::string n = std::to_string(p);
    ui::RectTransform& row = Box(grid, "SkillRow" + n, {kTopLeft, {}, {kListWidth, kRowHeight}});

    ui::Image& select = Picture(row.transform(), "SkillSelect" + n, k::Button("gold"), {}, true);
    Stretch(select.rectTransform(), 0.0f);
    select.catchesPointer = false;
    select.object().SetActive(false);
    panel.selectBG[at] = select;

    ui::Button& button = PlainButton(row.transform(), "SkillEntry" + n, k::Panel("row"), {}, {});
    Stretch(button.GetComponent<ui::Image>()->rectTransform(), kSelectBorder);
    auto& entry = button.object().AddComponent<SkillIdSet>();
    entry.idNum = p;
    engine::Ref<SkillIdSet> ref(entry);
    button.onClick.Bind(Ticked([ref] {
        if (ref) ref->SetIdSkill();
    }));
    engine::Transform& t = button.transform();

    ui::Image& frame = Picture(t, "SkillIconFrame" + n, k::Panel("slot"),
                               {kLeft, {14.0f, 0.0f}, {kIconFrame, kIconFrame}}, true);
    ui::Image& icon =
        Picture(frame.transform(), "SkillIcon" + n, k::Skill(0), {kCenter, {}, {kIconSize, kIconSize}});
    icon.preserveAspect = true;
    engine::SceneObject& dot = NotificationDot(frame.transform());
    dot.name = "SkillNew" + n;
    entry.Notif = &dot;

    const float textWidth =
        kListWidth - 2.0f * (kListPadding + kSelectBorder) - kTextLeft - kCheckSize - 24.0f;
    ui::Text& name = Label(t, "SkillName" + n, "", kNameFont, {kLeft, {kTextLeft, 18.0f}, {textWidth, 42.0f}},
                           ui::TextAlign::MiddleLeft);
    name.bold = true;
    name.wrapping = false;
    name.object().AddComponent<FitWidth>(kNameFont);
    ui::Text& level =
        Label(t, "SkillLevel" + n, "", kLevelFont, {kLeft, {kTextLeft, -22.0f}, {textWidth, 36.0f}},
              ui::TextAlign::MiddleLeft, kLevelColour);
    level.wrapping = false;
    ui::Image& check =
        Picture(t, "SkillCheck" + n, k::kCheck, {kRight, {-18.0f, 0.0f}, {kCheckSize, kCheckSize}});
    check.preserveAspect = true;
    check.object().SetActive(false);

    panel.SkillObj[at] = &button.object();
    panel.iconSkill[at] = icon;
    panel.nameSkill[at] = name;
    panel.textLvl[at] = level;
    panel.checkMark[at] = &check.object();
}

/// The scrolling list of the twenty-one entries: "SkillList" over "SkillGrid".
void BuildList(engine::Transform& body, SkillsPanel& panel) {
    const float height = kWindowSize.y + kContentTop - kListBottom;
    ui::Image& view = Picture(body, "SkillList", k::Panel("inset"),
                              {kTopLeft, {kWindowMargin, kContentTop}, {kListWidth, height}}, true);
    view.catchesPointer = true;  // a drag anywhere in the list scrolls it

    ui::RectTransform& grid = Box(view.transform(), "SkillGrid", {});
    grid.anchorMin = {0.0f, 1.0f};
    grid.anchorMax = {1.0f, 1.0f};
    grid.pivot = {0.5f, 1.0f};
    grid.sizeDelta = {0.0f, 0.0f};
    auto& layout = grid.object().AddComponent<ui::ListLayout>();
    layout.kind = ui::ListLayout::Kind::Vertical;
    layout.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
    layout.spacing = {0.0f, kRowGap};
    for (int p = 0; p < SkillsPanel::kEntries; ++p) BuildEntry(grid.transform(), panel, p);

    auto& scroll = view.object().AddComponent<ui::ScrollView>();
    scroll.content = grid;
    scroll.viewport = view.rectTransform();
    scroll.horizontal = false;
}

/// The chosen skill: its title, its words, its stat badges and the place / remove button.
void BuildDetails(engine::Transform& body, SkillsPanel& panel) {
    ui::Text& title = Label(body, "SkillTitle", "", kSkillTitleFont,
                            {kTop, {kRightX, kContentTop}, {kRightWidth, kSkillTitleHeight}},
                            ui::TextAlign::MiddleCenter, kTextGold);
    title.bold = true;
    title.wrapping = false;
    title.object().AddComponent<FitWidth>(kSkillTitleFont);
    panel.titleSkill = title;

    ui::Image& box = Picture(body, "SkillDescrBox", k::Panel("inset"),
                             {kTop, {kRightX, kDescrTop}, {kRightWidth, kDescrHeight}}, true);
    ui::Text& descr = Label(box.transform(), "SkillDescr", "", kDescrFont, {}, ui::TextAlign::UpperLeft);
    Stretch(descr.rectTransform(), 22.0f);
    panel.descrSkill = descr;

    const float left = kRightX - kRightWidth * 0.5f;
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        const float x = left + kBadge.x * 0.5f + static_cast<float>(i) * (kBadge.x + kBadgeGap);
        const float y = kBadgesTop - (kAppointButton.y - kBadge.y) * 0.5f;
        ui::Image& badge = Picture(body, "SkillStat" + n, k::Panel("inset"), {kTop, {x, y}, kBadge}, true);
        ui::Text& text =
            Label(badge.transform(), "SkillStatText" + n, "", kBadgeFont, {}, ui::TextAlign::MiddleCenter);
        Stretch(text.rectTransform(), 6.0f);
        text.bold = true;
        text.wrapping = false;
        badge.object().SetActive(false);
        panel.imageStat[at] = badge;
        panel.textStat[at] = text;
    }

    engine::Ref<SkillsPanel> ref(panel);
    ui::Text* caption = nullptr;
    ui::Button& appoint = WordButton(
        body, "SkillAppointButton", std::string(SkillsPanel::kPlace), "green",
        {kTop, {kRightX + kRightWidth * 0.5f - kAppointButton.x * 0.5f, kBadgesTop}, kAppointButton},
        [ref] {
            if (ref) ref->AppointSkill();
        },
        kAppointCaption, "SkillAppointCaption", &caption);
    appoint.interactable = false;
    panel.buttonAppoint = appoint;
    panel.captionAppoint = caption;
}

/// The strip's basic attack: its face and, drawn over it, the parts that dim
/// while a slot is to be picked ("BG", "Image1", "Image"). It is no slot to pick.
void BuildBasicSlot(engine::Transform& strip, AttackButtons& buttons) {
    ui::Image& face = Picture(strip, "SkillBasicSlot", k::Button("attack"),
                              {kLeft, {0.0f, 0.0f}, {kBasicSize, kBasicSize}});
    Picture(face.transform(), "BG", k::kCooldown,
            {kCenter, {}, {kBasicSize * kBasicMiddle, kBasicSize * kBasicMiddle}});
    Picture(face.transform(), "Image1", k::Panel("slot"),
            {kCenter, {}, {kBasicSize * kBasicFrame, kBasicSize * kBasicFrame}}, true);
    ui::Image& icon = Picture(face.transform(), "Image", k::AttackIcon(0),
                              {kCenter, {}, {kBasicSize * 0.46f, kBasicSize * 0.46f}});
    icon.preserveAspect = true;
    buttons.defaultAttackBG = face;
    buttons.imageSkill[0] = icon;
}

/// Slot `n` of the strip: its glow behind, the round button, the icon and the slot's number.
void BuildSlot(engine::Transform& strip, AttackButtons& buttons, int n, float x) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string number = std::to_string(n);
    ui::RectTransform& box = Box(strip, "SkillSlotBox" + number, {kLeft, {x, 0.0f}, {kSlotSize, kSlotSize}});
    ui::Image& glow = Picture(box.transform(), "SkillSlotGlow" + number, k::Button("round_glow"),
                              {kCenter, {}, {kSlotSize * kGlowScale, kSlotSize * kGlowScale}});
    glow.catchesPointer = false;
    glow.object().SetActive(false);
    ui::Button& button = PlainButton(box.transform(), "SkillSlot" + number, k::Button("round"),
                                     {kCenter, {}, {kSlotSize, kSlotSize}}, {}, false);
    auto& helper = button.object().AddComponent<SkillButtonChooseHelper>();
    helper.id = n;
    engine::Ref<SkillButtonChooseHelper> ref(helper);
    button.onClick.Bind([ref] {
        if (ref) ref->AppointSkillFinish();
    });
    button.interactable = false;
    ui::Image& icon = Picture(button.transform(), "SkillSlotIcon" + number, k::Skill(0),
                              {kCenter, {}, {kSlotSize * kIconShare, kSlotSize * kIconShare}});
    icon.preserveAspect = true;
    ui::Text& label = Label(button.transform(), "SkillSlotNumber" + number, number, kSlotNumberFont,
                            {kBottomRight, {-6.0f, 2.0f}, {kSlotNumberFont * 1.4f, kSlotNumberFont * 1.3f}},
                            ui::TextAlign::LowerRight, kTextGold);
    label.wrapping = false;
    buttons.specialAttack[i] = button.GetComponent<ui::Image>();
    buttons.BGLerp[i] = glow;
    buttons.imageSkill[i + 1] = icon;
}

/// The attack strip: what is slotted now, and the slots to pick while placing.
void BuildStrip(engine::Transform& body, SkillsPanel& panel) {
    ui::Text& caption = Label(body, "SkillStripCaption", "Attack panel", kStripCaptionFont,
                              {kTop, {kRightX, kStripCaptionTop}, {kRightWidth, 36.0f}},
                              ui::TextAlign::MiddleLeft, hud::kTextGold);
    caption.wrapping = false;
    ui::RectTransform& strip =
        Box(body, "SkillStrip", {kTop, {kRightX, kStripTop}, {kRightWidth, kStripHeight}});
    auto& buttons = strip.object().AddComponent<AttackButtons>();
    buttons.isSlotPicker = true;
    BuildBasicSlot(strip.transform(), buttons);
    // The four slots share the room right of the basic attack evenly.
    const float first = kBasicSize + kStripGap;
    const float step = (kRightWidth - first - kSlotSize) / static_cast<float>(AttackButtons::kSlots - 1);
    for (int n = 1; n <= AttackButtons::kSlots; ++n) {
        const float x = first + static_cast<float>(n - 1) * step;
        BuildSlot(strip.transform(), buttons, n, x);
    }
    panel.attackButtons = buttons;
}

}  // namespace

SkillsPanel& BuildSkillsPanel() {
    ui::Canvas& canvas = MakeCanvas("SkillsCanvas", kSkillsLayer);
    auto& panel = canvas.object().AddComponent<SkillsPanel>();
    Window window = MakeWindow(canvas.transform(), "SkillsPanel", "Skills", kWindowSize, {kTitleSize});
    panel.Panel = window.root;
    engine::Ref<SkillsPanel> ref(panel);
    ui::Button& close = CloseCross(*window.body, "SkillsCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    close.object().AddComponent<KeyShortcut>(input::Action::Back);
    BuildList(*window.body, panel);
    BuildDetails(*window.body, panel);
    BuildStrip(*window.body, panel);
    return panel;
}

}  // namespace hud
