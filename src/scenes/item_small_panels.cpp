/*
 * Builds three hidden windows, for runes, stats and new items, and wires each to its component. A
 * builder adds the component, makes the window, then stores the labels, images and buttons in the
 * component's fields. Taps go the other way, through lambdas that test an engine::Ref before
 * calling the component. The first two windows share one canvas and host object; the new-item
 * panel has its own canvas on a higher layer. Once all three exist, ItemPanelKeys receives them
 * and turns the Back action into a close.
 */
#include "scenes/item_small_panels.h"

#include <array>
#include <string>

#include "items/char_stats.h"
#include "items/panel_modifiers.h"
#include "items/panel_new_item.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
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

// Over the bag, the equipment and the battle panels, under the item info
// popup; the new-item panel over all of them, as it answers whatever panel
// gave the item (crafting, the shop).
constexpr int kSmallPanelsLayer = kPanelLayer + 2;
constexpr int kNewItemLayer = kPanelLayer + 8;

constexpr float kTitleSize = 52.0f;
constexpr Vector2 kWordButton{300.0f, 100.0f};
constexpr float kWordCaption = 38.0f;

// The rune panel: three cards side by side, each a rune, its name, its stock
// and its button.
constexpr Vector2 kRunePanelSize{1240.0f, 760.0f};
constexpr Vector2 kRuneCard{360.0f, 560.0f};
constexpr float kRuneCardGap = 30.0f;
constexpr float kRuneCardTop = -(kWindowTitleHeight + 70.0f);
constexpr Vector2 kRuneIcon{190.0f, 190.0f};
constexpr float kRuneName = 40.0f;
constexpr float kRuneCount = 34.0f;
constexpr std::array<engine::Color, PanelModifiers::kRunes> kRuneColors{{
    {0.28f, 0.59f, 1.0f, 1.0f},  // rare, #4796FF
    {0.97f, 0.28f, 1.0f, 1.0f},  // epic, #F848FF
    {1.0f, 0.63f, 0.05f, 1.0f},  // legendary, #FFA00D
}};

// The stats panel: the worn items on the left, the stat lines on the right.
constexpr Vector2 kStatsPanelSize{1260.0f, 740.0f};
constexpr float kStatsTop = -(kWindowTitleHeight + 60.0f);
constexpr Vector2 kGearInset{360.0f, 360.0f};
constexpr float kGearSlot = 150.0f;
constexpr float kGearIcon = 118.0f;
constexpr float kGearGap = 30.0f;
// The gear box's drop below counts the stat rows by hand: (8 * 66 + 24 - 360) / 2 = 96. Adding a
// stat line means changing that 8 as well, or the gear no longer sits level with the lines.
constexpr float kStatRow = 66.0f;
constexpr float kStatIcon = 52.0f;
constexpr float kStatFont = 36.0f;
constexpr float kStatsWidth = 720.0f;
// The worn items level with the middle of the stat lines.
constexpr float kGearDrop = (8.0f * kStatRow + 24.0f - kGearInset.y) * 0.5f;

// The new-item panel: a row of up to five framed icons, or one big picture
// beside its text.
constexpr Vector2 kNewItemSize{1160.0f, 640.0f};
constexpr float kChestSlot = 180.0f;
constexpr float kChestIcon = 140.0f;
constexpr float kChestGap = 26.0f;
constexpr float kChestRowY = 40.0f;  // above the window's middle
constexpr Vector2 kChestCaption{200.0f, 84.0f};
constexpr float kChestCaptionFont = 28.0f;
constexpr float kDefaultPicture = 240.0f;
constexpr float kDefaultText = 40.0f;

// ---- the rune panel

void BuildRuneCard(engine::Transform& body, PanelModifiers& panel, int i) {
    const auto at = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i);
    // Centres the row on the window: three cards and two gaps make 1140, so the cards' centres
    // fall at -390, 0 and 390, with 50 units left at either side.
    const float row = PanelModifiers::kRunes * kRuneCard.x + (PanelModifiers::kRunes - 1) * kRuneCardGap;
    const float x = -row * 0.5f + kRuneCard.x * 0.5f + static_cast<float>(i) * (kRuneCard.x + kRuneCardGap);
    ui::Image& card =
        Picture(body, "RuneCard" + n, k::Panel("inset"), {kTop, {x, kRuneCardTop}, kRuneCard}, true);
    engine::Transform& t = card.transform();

    // The background's number is one above the rune's, so rune 0 takes background 1. The icon is
    // 20 units smaller and hangs 10 lower, which centres it on the glow, and it is made second so
    // that it draws on top.
    Picture(t, "RuneGlow" + n, k::ItemBackground(i + 1), {kTop, {0.0f, -28.0f}, kRuneIcon}, true);
    Picture(t, "RuneIcon" + n, k::Rune(i), {kTop, {0.0f, -38.0f}, kRuneIcon - Vector2{20.0f, 20.0f}})
        .preserveAspect = true;
    ui::Text& name =
        Label(t, "RuneName" + n, "", kRuneName, {kTop, {0.0f, -240.0f}, {kRuneCard.x - 24.0f, 56.0f}},
              ui::TextAlign::MiddleCenter, kRuneColors[at]);
    name.bold = true;
    name.wrapping = false;
    Label(t, "RuneStockCaption" + n, "In stock:", kRuneCount, {kTop, {-46.0f, -310.0f}, {200.0f, 50.0f}},
          ui::TextAlign::MiddleRight);
    ui::Text& count = Label(t, "RuneCount" + n, "0", kRuneCount, {kTop, {116.0f, -310.0f}, {100.0f, 50.0f}},
                            ui::TextAlign::MiddleLeft, kTextGold);
    count.bold = true;
    count.wrapping = false;

    engine::Ref<PanelModifiers> ref(panel);
    ui::Text* caption = nullptr;
    ui::Button& button =
        WordButton(t, "RuneButton" + n, PanelModifiers::kUse, "green",
                   {kBottom, {0.0f, 36.0f}, {kRuneCard.x - 60.0f, kWordButton.y}}, Ticked([ref, i] {
                       if (ref) ref->SelectRune(i);
                   }),
                   kWordCaption, "RuneButton" + n + "Text", &caption);
    // These arrays use the same index that the tap passes to SelectRune, so a card's widgets and
    // its handler mean the same rune.
    panel.textModifier[at] = name;
    panel.countModifier[at] = count;
    panel.textButton[at] = caption;
    panel.btnModifier[at] = button;
}

// The component goes on the canvas's host object and not on the window, so hiding the window does
// not deactivate the object that carries it.
PanelModifiers& BuildRunePanel(engine::SceneObject& host, engine::Transform& canvas) {
    auto& panel = host.AddComponent<PanelModifiers>();
    Window window = MakeWindow(canvas, "RunePanel", "Runes", kRunePanelSize, {kTitleSize});
    panel.Panel = window.root;
    engine::Ref<PanelModifiers> ref(panel);
    CloseCross(*window.body, "RuneCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    Label(*window.body, "RuneHint", "Put a rune on the next run to raise its loot", 34.0f,
          {kTop, {0.0f, -(kWindowTitleHeight + 34.0f)}, {kRunePanelSize.x - 2.0f * kWindowMargin, 48.0f}});
    for (int i = 0; i < PanelModifiers::kRunes; ++i) BuildRuneCard(*window.body, panel, i);
    return panel;
}

// ---- the stats panel

/// A stat line: its symbol and its label.
struct StatLine {
    const char* name;  ///< the label's object
    std::string icon;  ///< art key of its symbol
    engine::Ref<ui::Text> CharStats::*label;
};

// Fills the icon fields of CharStats with four framed pictures. The drop of 96 puts the middle of
// this box 424 units below the window's top, the same as the middle of the taller stat box.
void BuildGearCopies(engine::Transform& body, CharStats& stats) {
    ui::Image& inset = Picture(body, "StatsGear", k::Panel("inset"),
                               {kTopLeft, {kWindowMargin, kStatsTop - kGearDrop}, kGearInset}, true);
    // Two by two, in the art's slot order: helmet and armour above, shield and weapon below.
    const float half = (kGearSlot + kGearGap) * 0.5f;
    struct Copy {
        const char* name;
        engine::Ref<ui::Image> CharStats::*icon;
        Vector2 at;
    };
    // An entry's position is the slot number given to k::SlotIcon, so move a picture by changing
    // its `at`, not by reordering. There must be one entry per slot. With half = 90 and frames of
    // 150, the group reaches 165 from the centre of a box that reaches 180.
    const std::array<Copy, k::kEquipSlots> copies{{
        {"StatsHelmetIcon", &CharStats::helmetIcon, {-half, half}},
        {"StatsArmorIcon", &CharStats::armorIcon, {half, half}},
        {"StatsShieldIcon", &CharStats::shieldIcon, {half, -half}},
        {"StatsWeaponIcon", &CharStats::weaponIcon, {-half, -half}},
    }};
    for (std::size_t slot = 0; slot < copies.size(); ++slot) {
        const Copy& c = copies[slot];
        ui::Image& frame = Picture(inset.transform(), std::string(c.name) + "Frame", k::Panel("slot"),
                                   {kCenter, c.at, {kGearSlot, kGearSlot}}, true);
        ui::Image& icon = Picture(frame.transform(), c.name, k::SlotIcon(static_cast<int>(slot)),
                                  {kCenter, {}, {kGearIcon, kGearIcon}});
        icon.preserveAspect = true;
        stats.*c.icon = icon;
    }
}

CharStats& BuildStatsPanel(engine::SceneObject& host, engine::Transform& canvas) {
    auto& stats = host.AddComponent<CharStats>();
    Window window = MakeWindow(canvas, "StatsPanel", "Character stats", kStatsPanelSize,
                               {kTitleSize, true, "StatsTitle"});
    stats.Panel = window.root;
    stats.textTitle = window.title;
    engine::Ref<CharStats> ref(stats);
    CloseCross(*window.body, "StatsCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    BuildGearCopies(*window.body, stats);

    // The art keys do not follow the field names: the damage line shows an attack icon, while the
    // "damage" symbol goes to strength. The lines appear from top to bottom in this order.
    const std::array<StatLine, 8> lines{{
        {"StatsHealth", k::StatIcon("health"), &CharStats::textHealth},
        {"StatsDamage", k::AttackIcon(0), &CharStats::textDamage},
        {"StatsStrength", k::StatIcon("damage"), &CharStats::textStrength},
        {"StatsDefense", k::StatIcon("defense"), &CharStats::textDefense},
        {"StatsAgility", k::StatIcon("agility"), &CharStats::textAgility},
        {"StatsIntelligence", k::StatIcon("intellect"), &CharStats::textIntelligence},
        {"StatsArmor", k::StatIcon("armor"), &CharStats::textArmor},
        {"StatsDodge", k::StatIcon("dodge"), &CharStats::textDodge},
    }};
    // Eight rows of 66 plus 12 units of padding above and below make 552; the last row ends at
    // -540.
    const float height = static_cast<float>(lines.size()) * kStatRow + 24.0f;
    ui::Image& inset = Picture(*window.body, "StatsLines", k::Panel("inset"),
                               {kTopRight, {-kWindowMargin, kStatsTop}, {kStatsWidth, height}}, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = -12.0f - static_cast<float>(i) * kStatRow;
        ui::RectTransform& row = Box(inset.transform(), std::string(lines[i].name) + "Row",
                                     {kTop, {0.0f, y}, {kStatsWidth - 40.0f, kStatRow}});
        Picture(row.transform(), "Icon", lines[i].icon, {kLeft, {}, {kStatIcon, kStatIcon}}).preserveAspect =
            true;
        ui::Text& label =
            Label(row.transform(), lines[i].name, "", kStatFont,
                  {kLeft, {kStatIcon + 18.0f, 0.0f}, {kStatsWidth - 40.0f - kStatIcon - 18.0f, kStatRow}},
                  ui::TextAlign::MiddleLeft);
        label.wrapping = false;
        stats.*lines[i].label = label;
    }
    return stats;
}

// ---- the new-item panel

/// One chest layout: `icons` framed icons in a row. Icon 1 (and 2 when
/// `items` is 2) shows an item; the rest keep their own pictures.
void BuildChestLayout(engine::Transform& body, int layout, int icons, int items) {
    // Amount icons take these in order after the items: with one item among four icons, icons 2, 3
    // and 4 get gold, potion and rune upgrade. A layout may have at most three icons beyond its
    // items, or the index runs past the array.
    static constexpr std::array<std::string_view, 3> kAmounts{k::kGold, k::kPotion, k::kRuneUpgrade};
    ui::RectTransform& box = Fill(body, PanelNewItem::LayoutName(layout));
    // Five icons make a row of 5 * 180 + 4 * 26 = 1004, the first centred at -412 and each next
    // one 206 further, which still fits the 1160-unit window.
    const float row = static_cast<float>(icons) * kChestSlot + static_cast<float>(icons - 1) * kChestGap;
    for (int i = 0; i < icons; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = -row * 0.5f + kChestSlot * 0.5f + static_cast<float>(i) * (kChestSlot + kChestGap);
        const bool item = i < items;
        Picture(box.transform(), "Frame" + n, item ? k::ItemBackground(3) : k::Panel("slot"),
                {kCenter, {x, kChestRowY}, {kChestSlot, kChestSlot}}, true);
        const std::string_view key =
            item ? std::string_view{} : kAmounts[static_cast<std::size_t>(i - items)];
        ui::Image& icon =
            Picture(box.transform(), "Image" + n, key, {kCenter, {x, kChestRowY}, {kChestIcon, kChestIcon}});
        icon.preserveAspect = true;
        // The caption is a child of its icon, so the same name can serve under each of them. Its
        // pivot is its bottom edge, so the offset includes its whole height: -20 - 10 - 84 = -114
        // puts its top 10 units under the frame, and the text is aligned to that top.
        ui::Text& caption = Label(
            icon.transform(), "Text1", "", kChestCaptionFont,
            {kBottom, {0.0f, -(kChestSlot - kChestIcon) * 0.5f - 10.0f - kChestCaption.y}, kChestCaption},
            ui::TextAlign::UpperCenter, item ? kTextLight : kTextGold);
        caption.bold = !item;
    }
    // The layouts fill the same body and would overlap if shown together, so each one starts
    // hidden.
    box.object().SetActive(false);
}

// Makes its own canvas, since its layer differs from that of the other two panels. An OK button
// takes the place of the close cross.
PanelNewItem& BuildNewItemPanel() {
    ui::Canvas& canvas = MakeCanvas("NewItemPanels", kNewItemLayer);
    auto& panel = canvas.object().AddComponent<PanelNewItem>();
    // With `inside` false the frame is the backdrop's sibling, so scaling the frame for the pop-in
    // leaves the dim backdrop at full size.
    Window window =
        MakeWindow(canvas.transform(), "NewItemPanel", "You got", kNewItemSize, {kTitleSize, false});
    panel.backdrop = window.root;
    engine::SceneObject& frame = window.body->object();
    panel.PanelItem = &frame;
    frame.transform().localScale = {PanelNewItem::kHiddenScale, PanelNewItem::kHiddenScale, 1.0f};
    // MakeWindow has hidden just the backdrop; the frame is not its child here and needs its own
    // call.
    frame.SetActive(false);

    engine::Ref<PanelNewItem> ref(panel);
    WordButton(
        *window.body, "NewItemCloseButton", "OK", "gold",
        {kBottom, {0.0f, kWindowButtonsFromBottom}, kWordButton},
        [ref] {
            if (ref) ref->ClosePanel();
        },
        kWordCaption, "NewItemCloseButtonText");
    // Icons and amounts of the three chests: 1 item and 2 amounts, 1 and 3, 2 and 3.
    BuildChestLayout(*window.body, 0, 3, 1);
    BuildChestLayout(*window.body, 1, 4, 1);
    BuildChestLayout(*window.body, 2, 5, 2);

    ui::RectTransform& single = Fill(*window.body, PanelNewItem::LayoutName(PanelNewItem::kDefaultLayout));
    // Measured from the window's middle: -580 + 60 + 40 + 120 = -360 for the picture's centre. The
    // text then starts at -360 + 120 + 50 = -190 and is 710 wide, so it ends at 520, one window
    // margin from the right side.
    const float pictureX = -kNewItemSize.x * 0.5f + kWindowMargin + 40.0f + kDefaultPicture * 0.5f;
    Picture(single.transform(), "NewItemGlow", k::Panel("slot"),
            {kCenter, {pictureX, kChestRowY}, {kDefaultPicture + 30.0f, kDefaultPicture + 30.0f}}, true);
    ui::Image& picture = Picture(single.transform(), "NewItemImage", {},
                                 {kCenter, {pictureX, kChestRowY}, {kDefaultPicture, kDefaultPicture}});
    picture.preserveAspect = true;
    panel.imageItem = picture;
    const float textLeft = pictureX + kDefaultPicture * 0.5f + 50.0f;
    const float textWidth = kNewItemSize.x * 0.5f - kWindowMargin - textLeft;
    panel.textItem = Label(single.transform(), "NewItemText", "", kDefaultText,
                           {kCenter, {textLeft + textWidth * 0.5f, kChestRowY}, {textWidth, 300.0f}},
                           ui::TextAlign::MiddleLeft);
    single.object().SetActive(false);
    return panel;
}

/// Esc closes the top of the three panels: the new-item panel, which opens
/// over the others, then the stats panel, then the rune panel. One press
/// closes one panel.
class ItemPanelKeys : public engine::Component {
public:
    engine::Ref<PanelModifiers> runes;
    engine::Ref<CharStats> stats;
    engine::Ref<PanelNewItem> newItem;

    // The else-if chain stops at the first open panel, so one press cannot close two of them. Each
    // reference is tested before IsOpen, and an unset one is skipped.
    void Tick() override {
        if (!input::Actions::Pressed(input::Action::Back)) return;
        if (newItem && newItem->IsOpen()) {
            newItem->ClosePanel();
        } else if (stats && stats->IsOpen()) {
            stats->ClosePanel();
        } else if (runes && runes->IsOpen()) {
            runes->ClosePanel();
        }
    }
};

}  // namespace

ItemSmallPanels BuildItemSmallPanels() {
    ui::Canvas& canvas = MakeCanvas("ItemSmallPanels", kSmallPanelsLayer);
    engine::SceneObject& host = canvas.object();
    ItemSmallPanels panels;
    // The stats window is built after the rune window on the same canvas, so it draws over it.
    // This matches the order in which Back closes them; swapping the two calls would break that.
    panels.runes = &BuildRunePanel(host, canvas.transform());
    panels.stats = &BuildStatsPanel(host, canvas.transform());
    panels.newItem = &BuildNewItemPanel();
    // Added once the three components exist, and on the host, which stays active while the windows
    // are hidden.
    auto& keys = host.AddComponent<ItemPanelKeys>();
    keys.runes = *panels.runes;
    keys.stats = *panels.stats;
    keys.newItem = *panels.newItem;
    return panels;
}

}  // namespace hud
