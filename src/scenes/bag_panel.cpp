#include "scenes/bag_panel.h"

#include <string>

#include "items/inventory.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace {

using engine::Vector2;

constexpr std::string_view kRowTemplate = "UI/BagRow";  ///< one row of the list

// The panel stands at the right edge, centred in the room under the hub's top
// bar, and fits a 4:3 window (a 1440 x 1080 canvas) beside the equipment
// panel on the left. In battle it is shorter, to stand clear of the battle
// menu and the bag button under it.
constexpr Vector2 kPanelSize{600.0f, 860.0f};
constexpr Vector2 kPanelAt{-30.0f, -58.0f};  // from the right-centre point of the screen
constexpr Vector2 kBattlePanelSize{600.0f, 760.0f};
constexpr Vector2 kBattlePanelAt{-30.0f, -110.0f};
constexpr float kTitleHeight = 96.0f;
constexpr float kListTop = 120.0f;    // from the panel's top to the list's
constexpr float kListBottom = 92.0f;  // from the panel's bottom to the list's: the money row
constexpr float kListSide = 34.0f;    // from the panel's sides to the list's
constexpr float kCloseSize = 80.0f;

// A row: the icon on its rarity background, the name over the level, the count badge.
constexpr float kRowHeight = 116.0f;
constexpr float kRowGap = 10.0f;
constexpr float kIconBack = 96.0f;
constexpr float kIconSize = 80.0f;
constexpr float kNameSize = 27.0f;
constexpr float kLevelSize = 25.0f;
constexpr float kLineHeight = 1.25f;  // of the font size
constexpr Vector2 kBadgeSize{72.0f, 50.0f};
constexpr float kCountSize = 28.0f;
// The currency strip of gear upgrade, left in the money row.
constexpr float kStripHeight = 44.0f;
constexpr float kStripAmount = 100.0f;
constexpr float kStripWidth = 2.0f * (kStripHeight + 6.0f + kStripAmount);
constexpr engine::Color kNewBadge{0.86f, 0.2f, 0.2f, 1.0f};     // red: not looked at yet
constexpr engine::Color kSeenBadge{0.26f, 0.23f, 0.32f, 1.0f};  // slate: seen

// The hub's backdrop: the sides, where the panels stand, dim; the middle,
// where the hero stands in the hall, clear. It takes every tap, so the hub
// behind stays still while the bag is open.
constexpr float kDimSide = 560.0f;                     // canvas units from each edge, fully dim
constexpr float kDimFade = 70.0f;                      // each of the two lighter steps beyond it
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.3f};  // three layers deep at the edge
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

/// The list's row: everything a row shows, wired to its `InventoryIcon`.
void BuildRow(engine::SceneObject& root) {
    namespace k = art::keys;
    ui::RectTransform& box = ui::RectTransform::Of(root);
    box.anchorMin = box.anchorMax = box.pivot = hud::kTopLeft;
    box.sizeDelta = {kPanelSize.x - 2.0f * kListSide, kRowHeight};
    auto& face = root.AddComponent<ui::Image>();
    face.SetSprite(k::Panel("row"));
    face.type = ui::Image::Type::Sliced;
    auto& button = root.AddComponent<ui::Button>();
    auto& icon = root.AddComponent<InventoryIcon>();
    icon.newColor = kNewBadge;
    icon.oldColor = kSeenBadge;
    engine::Ref<InventoryIcon> self(icon);
    button.onClick.Bind([self] {
        if (self) self->Select();
    });
    // A finger sliding onto a row shows it too. The mouse stands in for a
    // finger, so a pointer that only hovers (no finger down) selects nothing.
    root.AddComponent<ui::PointerEvents>().onPointerEnter.Bind([self] {
        if (self && input::Input::GetPointer()) self->Select();
    });

    engine::Transform& t = root.transform();
    ui::Image& back = hud::Picture(t, "IconBackground", k::ItemBackground(0),
                                   {hud::kLeft, {10.0f, 0.0f}, {kIconBack, kIconBack}});
    icon._iconBackground = back;
    ui::Image& picture =
        hud::Picture(back.transform(), "Icon", k::kPotion, {hud::kCenter, {}, {kIconSize, kIconSize}});
    picture.preserveAspect = true;
    icon._iconImage = picture;

    // The name and level between the icon and the badge, cut at the badge
    // rather than running under it when a name is long.
    ui::RectTransform& area = hud::Box(t, "Texts", {});
    area.anchorMin = {0.0f, 0.0f};
    area.anchorMax = {1.0f, 1.0f};
    area.pivot = {0.0f, 0.5f};
    const float textLeft = 10.0f + kIconBack + 14.0f;
    const float textRight = 12.0f + kBadgeSize.x + 10.0f;
    area.anchoredPosition = {textLeft, 0.0f};
    area.sizeDelta = {-(textLeft + textRight), 0.0f};
    area.object().AddComponent<ui::RectMask>();
    // A long name takes two lines, sitting on the level line like a short one.
    auto line = [&](const char* name, float fontSize, float top, int lines, ui::TextAlign align,
                    engine::Color color) -> ui::Text& {
        ui::Text& label = hud::Label(area.transform(), name, "", fontSize, {}, align, color);
        ui::RectTransform& rt = label.rectTransform();
        rt.anchorMin = {0.0f, 1.0f};
        rt.anchorMax = {1.0f, 1.0f};
        rt.pivot = {0.5f, 1.0f};
        rt.anchoredPosition = {0.0f, -top};
        rt.sizeDelta = {0.0f, fontSize * kLineHeight * static_cast<float>(lines)};
        label.wrapping = lines > 1;
        return label;
    };
    constexpr float kNameTop = 6.0f;
    constexpr float kNameHeight = kNameSize * kLineHeight * 2.0f;
    ui::Text& name = line("Name", kNameSize, kNameTop, 2, ui::TextAlign::LowerLeft, hud::kTextLight);
    name.bold = true;
    icon._nameText = name;
    icon._levelText =
        line("Level", kLevelSize, kNameTop + kNameHeight + 2.0f, 1, ui::TextAlign::UpperLeft, hud::kTextGold);

    ui::Image& badge =
        hud::Picture(t, "CountBadge", k::kBadge, {hud::kRight, {-12.0f, 0.0f}, kBadgeSize}, true);
    badge.color = kSeenBadge;
    icon._iconCountObject = &badge.object();
    icon.iconCountImage = badge;
    ui::Text& count = hud::Label(badge.transform(), "Count", "", kCountSize, {hud::kCenter, {}, kBadgeSize},
                                 ui::TextAlign::MiddleCenter);
    count.bold = true;
    count.wrapping = false;
    icon._iconCountText = count;
}

void RegisterRowTemplate() {
    if (!engine::Templates::Has(kRowTemplate))
        engine::Templates::Register(std::string(kRowTemplate), BuildRow);
}

/// The object named `name`, shown or hidden; nullptr when there is none.
engine::SceneObject* FindEvenHidden(std::string_view name) {
    for (const auto& object : engine::SceneObject::AllObjects())
        if (object && object->name == name && !object->IsBeingDestroyed()) return object.get();
    return nullptr;
}

/// The hub's backdrop on its own canvas under the item panels.
engine::SceneObject& BuildBackdrop() {
    ui::Canvas& canvas = hud::MakeCanvas("BagBackdrop", hud::kPanelLayer - 2);
    ui::RectTransform& area = hud::Fill(canvas.transform(), "overlapBG");
    auto& middle = area.object().AddComponent<ui::Image>();
    middle.color = kClear;
    // Three overlapping strips a side: dim at the edges, fading towards the middle.
    int n = 0;
    for (engine::Vector2 side : {hud::kLeft, hud::kRight}) {
        for (int step = 0; step < 3; ++step) {
            const float width = kDimSide + static_cast<float>(step) * kDimFade;
            ui::RectTransform& strip =
                hud::Box(area.transform(), "Dim" + std::to_string(n++), {side, {}, {width, 0.0f}});
            strip.anchorMin = {side.x, 0.0f};
            strip.anchorMax = {side.x, 1.0f};
            strip.pivot = {side.x, 0.5f};
            auto& dim = strip.object().AddComponent<ui::Image>();
            dim.color = kDim;
            dim.catchesPointer = false;
        }
    }
    return area.object();
}

/// The scrolling list: "InventoryList" (the view) over "InventoryGrid" (the rows).
ui::ScrollView& BuildList(engine::Transform& panel, Inventory& bag) {
    namespace k = art::keys;
    ui::RectTransform& view = hud::Box(panel, "InventoryList", {});
    view.anchorMin = {0.0f, 0.0f};
    view.anchorMax = {1.0f, 1.0f};
    view.pivot = hud::kCenter;
    view.sizeDelta = {-2.0f * kListSide + 16.0f, -(kListTop + kListBottom)};
    view.anchoredPosition = {0.0f, (kListBottom - kListTop) * 0.5f};
    auto& back = view.object().AddComponent<ui::Image>();
    back.SetSprite(k::Panel("inset"));
    back.type = ui::Image::Type::Sliced;
    back.catchesPointer = true;  // the drag that scrolls starts anywhere in the list

    ui::RectTransform& grid = hud::Box(view.transform(), "InventoryGrid", {});
    grid.anchorMin = {0.0f, 1.0f};
    grid.anchorMax = {1.0f, 1.0f};
    grid.pivot = {0.5f, 1.0f};
    grid.sizeDelta = {0.0f, 0.0f};
    auto& layout = grid.object().AddComponent<ui::ListLayout>();
    layout.kind = ui::ListLayout::Kind::Vertical;
    layout.padding = {8.0f, 8.0f, 8.0f, 8.0f};
    layout.spacing = {0.0f, kRowGap};

    // The first row is the template the list copies for more stacks; hidden until a stack needs it.
    engine::SceneObject* first = engine::CreateFrom(kRowTemplate, {}, &grid.transform());
    if (first) first->SetActive(false);

    auto& scroll = view.object().AddComponent<ui::ScrollView>();
    scroll.content = grid;
    scroll.viewport = view;
    scroll.horizontal = false;
    bag.contentNew = &view.object();
    bag.gridNew = &grid.object();
    bag.rowTemplate = std::string(kRowTemplate);
    return scroll;
}

/// The gold and rune-upgrade balances in the bag's bottom row, for gear
/// upgrade (and the battle), hidden: "BagCurrency" with "BagGold" and "BagRuneUpgrade".
void BuildCurrencyStrip(engine::Transform& panel, Inventory& bag) {
    namespace k = art::keys;
    ui::RectTransform& strip =
        hud::Box(panel, "BagCurrency", {hud::kBottomLeft, {kListSide, 26.0f}, {kStripWidth, kStripHeight}});
    struct Balance {
        const char* name;
        std::string_view icon;
        engine::Ref<ui::Text> Inventory::*label;
    };
    const Balance balances[] = {{"BagGold", k::kGold, &Inventory::textGold},
                                {"BagRuneUpgrade", k::kRuneUpgrade, &Inventory::textRuneUpgrade}};
    float x = 0.0f;
    for (const Balance& b : balances) {
        hud::Picture(strip.transform(), std::string(b.name) + "Icon", b.icon,
                     {hud::kLeft, {x, 0.0f}, {kStripHeight, kStripHeight}})
            .preserveAspect = true;
        ui::Text& amount =
            hud::Label(strip.transform(), b.name, "0", kCountSize,
                       {hud::kLeft, {x + kStripHeight + 6.0f, 0.0f}, {kStripAmount, kStripHeight}},
                       ui::TextAlign::MiddleLeft, hud::kTextGold);
        amount.bold = true;
        amount.wrapping = false;
        bag.*b.label = amount;
        x += kStripHeight + 6.0f + kStripAmount;
    }
    bag.currencyObj = &strip.object();
    strip.object().SetActive(false);
}

}  // namespace

void BuildBagPanel(InventoryShop& shop, bool inHub) {
    namespace k = art::keys;
    RegisterRowTemplate();

    ui::Canvas& canvas = hud::MakeCanvas("BagCanvas", hud::kPanelLayer - 1);
    auto& bag = canvas.object().AddComponent<Inventory>();
    bag.shop = shop;
    shop.inventory = bag;
    if (inHub) bag.overlapBG = &BuildBackdrop();
    bag.PersEquip = FindEvenHidden("EquipPanel");

    const Vector2 at = inHub ? kPanelAt : kBattlePanelAt;
    ui::Image& frame = hud::Picture(canvas.transform(), "InventoryPanel", k::Panel("frame"),
                                    {hud::kRight, at, inHub ? kPanelSize : kBattlePanelSize}, true);
    frame.catchesPointer = true;  // a tap on the panel is not a tap on what lies behind
    bag.inventory = &frame.object();
    bag.invCoord = at;  // gear upgrade, when it comes, gives its own place
    engine::Transform& panel = frame.transform();

    ui::Image& ribbon = hud::Picture(panel, "Title", k::Panel("title"),
                                     {hud::kTop, {0.0f, 30.0f}, {360.0f, kTitleHeight}}, true);
    hud::Label(ribbon.transform(), "TitleText", "Bag", 48.0f, {hud::kCenter, {0.0f, 4.0f}, {340.0f, 80.0f}})
        .bold = true;
    engine::Ref<Inventory> self(bag);
    hud::PlainButton(
        panel, "InventoryCloseButton", k::kClose,
        {hud::kTopRight, {-20.0f, -20.0f}, {kCloseSize, kCloseSize}},
        [self] {
            if (self) self->Hide(true);
        },
        false);

    bag.scrollRect = BuildList(panel, bag);

    // The money counter on the right of the row, the currency strip's room on its left.
    const float moneyWidth = kPanelSize.x - 2.0f * kListSide - kStripWidth - 10.0f;
    ui::Text& money = hud::Label(panel, "InventoryMoney", "", 26.0f,
                                 {hud::kBottomRight, {-kListSide, 26.0f}, {moneyWidth, 44.0f}},
                                 ui::TextAlign::MiddleRight, hud::kTextGold);
    money.wrapping = false;
    bag.textMoney = money;
    BuildCurrencyStrip(panel, bag);
}
