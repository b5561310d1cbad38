/*
 * Builds the crafting window, the gear upgrade window and the disassembly question, each on a
 * canvas of its own. The builders share one pattern: make the canvas, add the component that will
 * run the window, lay out the widgets, and store the widgets that component needs in its fields.
 * Data then flows out from the component into those labels, ticks and buttons, while taps flow
 * back through callbacks that hold an `engine::Ref` and test it before use. The crafting and
 * upgrade windows are built together, and the question is built separately because it also has to
 * be wired to a shop.
 */
#include "scenes/craft_panels.h"

#include <array>
#include <string>

#include "items/gear_upgrade.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/panel_craft.h"
#include "items/panel_disassemble.h"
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

// The crafting panel over the hub like the small item panels; gear upgrade
// beside the bag (whose hub backdrop keeps taps from the hall), over the
// equipment panel it replaces; the question over the item info popup, under
// the new-item panel.
constexpr int kCraftLayer = kPanelLayer + 2;
constexpr int kUpgradeLayer = kPanelLayer;
constexpr int kQuestionLayer = kPanelLayer + 6;

constexpr float kTitleSize = 52.0f;
constexpr float kHeading = 34.0f;
constexpr float kBodyFont = 32.0f;
constexpr float kPriceFont = 30.0f;
constexpr Vector2 kPriceIcon{48.0f, 48.0f};
constexpr float kOfferFont = 30.0f;
constexpr float kInfoFont = 28.0f;

// ---- the crafting panel: the choices on the left, the offer on the right
constexpr Vector2 kCraftSize{1360.0f, 720.0f};
// Negative because offsets from a top pin run downward: content starts 30 units below the title
// bar. The vertical positions in all three windows are counted from here.
constexpr float kContentTop = -(kWindowTitleHeight + 30.0f);
constexpr float kChoiceWidth = 740.0f;
constexpr float kSlotButton = 128.0f;
// Spreads the buttons so the row fills the choice column exactly. With five slots: (740 - 5 * 128)
// / 4 = 25 units between neighbours.
constexpr float kSlotGap = (kChoiceWidth - PanelCraft::kSlots * kSlotButton) / (PanelCraft::kSlots - 1);
constexpr Vector2 kRarityButton{170.0f, 96.0f};
// Same sum for the rarity row: with four rarities, (740 - 4 * 170) / 3 = 20 units.
constexpr float kRarityGap =
    (kChoiceWidth - PanelCraft::kRarities * kRarityButton.x) / (PanelCraft::kRarities - 1);
// Total growth, so 9 units show on each side of the button. Two neighbouring frames use 18 of the
// 20 units between buttons; a value above the gap would make them overlap.
constexpr float kRarityFrameGrow = 18.0f;
// What is left of the window after the choice column and three margins: left edge, between the
// columns, right edge.
constexpr float kOfferWidth = kCraftSize.x - 3.0f * kWindowMargin - kChoiceWidth;
constexpr Vector2 kCraftButton{kOfferWidth, 150.0f};

/// The slot buttons in the order of the panel's slot numbers, with their picture.
struct SlotChoice {
    const char* caption;
    k::ItemSlot art;
};
// The index here is also the number a tap passes to `ChooseArmor` and the place in `buttonArmor`
// and `checkMark`. Reordering the entries alone would make a button show one kind of item and
// choose another.
constexpr std::array<SlotChoice, PanelCraft::kSlots> kSlotChoices{{
    {"Helmet", k::ItemSlot::Helmet},
    {"Armor", k::ItemSlot::Armor},
    {"Sword", k::ItemSlot::Sword},
    {"Bow", k::ItemSlot::Bow},
    {"Shield", k::ItemSlot::Shield},
}};
// Indexed by rarity number, the same one given to `RarityWord` and `ChooseRarity`. The frames use
// these colours as they are; the words do too, except for entry 0.
constexpr std::array<engine::Color, PanelCraft::kRarities> kRarityColors{{
    {0.0f, 0.5f, 0.0f, 1.0f},    // green
    {0.28f, 0.59f, 1.0f, 1.0f},  // #4796FF
    {0.97f, 0.28f, 1.0f, 1.0f},  // #F848FF
    {1.0f, 0.63f, 0.05f, 1.0f},  // #FFA00D
}};
// Green reads poorly on the dark button; the word is drawn lighter than its tag.
constexpr engine::Color kCommonWord{0.35f, 0.85f, 0.35f, 1.0f};

// ---- gear upgrade, where the equipment panel stands
constexpr Vector2 kUpgradeSize{740.0f, 780.0f};
constexpr Vector2 kUpgradeAt{40.0f, -58.0f};  // from the left-centre point, level with the bag
constexpr float kUpgradeIcon = 200.0f;
// Clears the icon's full height plus a gap of 24, so a change of icon size moves the info box with
// it.
constexpr float kUpgradeInfoTop = kContentTop - kUpgradeIcon - 24.0f;
constexpr float kUpgradeInfoHeight = 290.0f;
constexpr Vector2 kUpgradeButton{280.0f, 100.0f};

// ---- the disassembly question
constexpr Vector2 kQuestionSize{760.0f, 560.0f};
constexpr float kQuestionIcon = 180.0f;
constexpr Vector2 kQuestionButton{280.0f, 96.0f};

/// A price: the currency's picture and its amount, named `name`.
ui::Text& Price(engine::Transform& parent, const std::string& name, std::string_view icon, const Pin& pin,
                engine::Color color = kTextGold) {
    // The row and the icon get suffixed names so that the plain `name` is left for the amount
    // label, which is the object looked up by name and the one returned to the caller.
    ui::RectTransform& box = Box(parent, name + "Row", pin);
    Picture(box.transform(), name + "Icon", icon, {kLeft, {}, kPriceIcon}).preserveAspect = true;
    // The amount gets the width left after the 48-unit icon and an 8-unit gap: a row 220 wide
    // leaves 164. It reads "0" until the owning component writes a value.
    ui::Text& amount =
        Label(box.transform(), name, "0", kPriceFont,
              {kLeft, {kPriceIcon.x + 8.0f, 0.0f}, {pin.size.x - kPriceIcon.x - 8.0f, pin.size.y}},
              ui::TextAlign::MiddleLeft, color);
    amount.bold = true;
    // Keeps a long amount on one line; a second line would not fit the row's height.
    amount.wrapping = false;
    return amount;
}

// Lays out one button, tick and caption per slot and files the button and tick under the slot's
// index in `craft`, which is how the panel reaches them later.
void BuildSlotButtons(engine::Transform& body, PanelCraft& craft) {
    Label(body, "CraftSlotHeading", "Type", kHeading,
          {kTopLeft, {kWindowMargin, kContentTop}, {kChoiceWidth, 46.0f}}, ui::TextAlign::MiddleLeft,
          kTextGold)
        .bold = true;
    // The callbacks outlive this function, so they copy this handle and test it on each tap
    // instead of keeping the bare reference.
    const engine::Ref<PanelCraft> ref(craft);
    for (int i = 0; i < PanelCraft::kSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        // Left edge of button `i`, counted from the margin. With five slots the last starts at 4 *
        // (128 + 25) = 612 and ends at 740, flush with the column's right edge.
        const float x = kWindowMargin + static_cast<float>(i) * (kSlotButton + kSlotGap);
        ui::Button& button =
            PlainButton(body, "CraftSlotButton" + n, k::Panel("slot"),
                        {kTopLeft, {x, kContentTop - 56.0f}, {kSlotButton, kSlotButton}}, Ticked([ref, i] {
                            if (ref) ref->ChooseArmor(i);
                        }));
        Picture(button.transform(), "Picture", k::Item(kSlotChoices[at].art, 0, 0),
                {kCenter, {}, {kSlotButton - 30.0f, kSlotButton - 30.0f}})
            .preserveAspect = true;
        // A child of the button, pushed 10 units out past its top right corner so that it covers
        // less of the picture. It starts hidden, as no slot is marked yet.
        ui::Image& tick = Picture(button.transform(), "CraftSlotTick" + n, k::kCheck,
                                  {kTopRight, {10.0f, 10.0f}, {52.0f, 52.0f}});
        tick.preserveAspect = true;
        tick.object().SetActive(false);
        // Parented to the body because it stands below the button. It is 140 wide, 6 units over on
        // each side, which still fits the 153-unit step between buttons.
        ui::Text& caption = Label(
            body, "CraftSlotCaption" + n, kSlotChoices[at].caption, 28.0f,
            {kTopLeft, {x - 6.0f, kContentTop - 56.0f - kSlotButton - 4.0f}, {kSlotButton + 12.0f, 40.0f}});
        caption.wrapping = false;
        craft.buttonArmor[at] = button;
        craft.checkMark[at] = &tick.object();
    }
}

// Works like the slot row, but marks a choice with a coloured frame around the button instead of a
// tick on it.
void BuildRarityButtons(engine::Transform& body, PanelCraft& craft) {
    // Steps down past the slot heading (56), the slot buttons (128) and their captions (70 with
    // spacing), so the rarity heading starts 254 below the content top.
    const float top = kContentTop - 56.0f - kSlotButton - 70.0f;
    Label(body, "CraftRarityHeading", "Rarity", kHeading,
          {kTopLeft, {kWindowMargin, top}, {kChoiceWidth, 46.0f}}, ui::TextAlign::MiddleLeft, kTextGold)
        .bold = true;
    const engine::Ref<PanelCraft> ref(craft);
    for (int i = 0; i < PanelCraft::kRarities; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        const float x = kWindowMargin + static_cast<float>(i) * (kRarityButton.x + kRarityGap);
        const Vector2 buttonAt{x, top - 66.0f};
        // The frame first, so it lies behind the button and shows round it.
        ui::Image& frame =
            Picture(body, "CraftRarityFrame" + n, k::kWhite,
                    {kTopLeft, buttonAt + Vector2{-kRarityFrameGrow * 0.5f, kRarityFrameGrow * 0.5f},
                     kRarityButton + Vector2{kRarityFrameGrow, kRarityFrameGrow}});
        frame.color = kRarityColors[at];
        // The frame is a sibling of the button, not its child, so it can be switched on and off
        // without touching the button.
        frame.object().SetActive(false);
        // Filled in by `WordButton` through its last argument. The word needs its own colour, and
        // the pointer is tested before that colour is set.
        ui::Text* caption = nullptr;
        ui::Button& button = WordButton(body, "CraftRarityButton" + n, PanelCraft::RarityWord(i), "normal",
                                        {kTopLeft, buttonAt, kRarityButton}, Ticked([ref, i] {
                                            if (ref) ref->ChooseRarity(i);
                                        }),
                                        30.0f, "Caption", &caption);
        if (caption) caption->color = i == 0 ? kCommonWord : kRarityColors[at];
        craft.buttonRarity[at] = button;
        craft.frameRarity[at] = &frame.object();
    }
}

// The stock line along the bottom of the choice column. Offsets are fixed: the caption ends at
// 180, parts run from 190 to 410 and essence from 430 to 630, all past the margin.
void BuildBalances(engine::Transform& body, PanelCraft& craft) {
    Label(body, "CraftBalanceCaption", "You have:", kBodyFont,
          {kBottomLeft, {kWindowMargin, 50.0f}, {180.0f, 56.0f}}, ui::TextAlign::MiddleLeft);
    craft.textCountParts = Price(body, "CraftParts", k::kSpareParts,
                                 {kBottomLeft, {kWindowMargin + 190.0f, 50.0f}, {220.0f, 56.0f}});
    craft.textCountEssence = Price(body, "CraftEssence", k::kLegEssence,
                                   {kBottomLeft, {kWindowMargin + 430.0f, 50.0f}, {200.0f, 56.0f}});
}

// Builds the offer text and two craft buttons that occupy the same place, one priced in parts and
// gold, the other in parts, essence and gold. Both cannot usefully be shown at once, so the panel
// gets a reference to each.
void BuildOffer(engine::Transform& body, PanelCraft& craft) {
    const float bottom = kWindowButtonsFromBottom;
    const float insetBottom = bottom + kCraftButton.y + 24.0f;
    // `kContentTop` is negative, so adding it takes the title area off the window's height. The
    // inset therefore ends 24 units above the craft button.
    const float insetHeight = kCraftSize.y + kContentTop - insetBottom;
    ui::Image& inset = Picture(body, "CraftOffer", k::Panel("inset"),
                               {kTopRight, {-kWindowMargin, kContentTop}, {kOfferWidth, insetHeight}}, true);
    craft.textDescr =
        Label(inset.transform(), "CraftDescr", "", kOfferFont,
              {kCenter, {}, {kOfferWidth - 40.0f, insetHeight - 40.0f}}, ui::TextAlign::MiddleLeft);

    const engine::Ref<PanelCraft> ref(craft);
    const Pin at{kBottomRight, {-kWindowMargin, bottom}, kCraftButton};
    // Shared by both buttons. `Craft` is given no argument, so what gets made depends on the
    // choices already held by the panel, not on which button was tapped.
    const auto craftIt = [ref] {
        if (ref) ref->Craft();
    };
    // Puts the price row 96 units below the button's top edge, clear of the caption, which ends at
    // 64.
    const float priceTop = -(kCraftButton.y - 54.0f);
    ui::Button& plain = PlainButton(body, "CraftButton", k::Button("green"), at, craftIt);
    Label(plain.transform(), "Caption", "Craft", 40.0f, {kTop, {0.0f, -8.0f}, {kOfferWidth - 20.0f, 56.0f}})
        .bold = true;
    // The plain button has two prices, so each gets one half of its width.
    const float half = kOfferWidth * 0.5f;
    craft.textPrice = Price(plain.transform(), "CraftPrice", k::kSpareParts,
                            {kTopLeft, {40.0f, priceTop}, {half - 50.0f, 56.0f}});
    craft.textGold = Price(plain.transform(), "CraftGold", k::kGold,
                           {kTopLeft, {half + 10.0f, priceTop}, {half - 50.0f, 56.0f}});
    craft.btnCraft = plain;

    ui::Button& legendary = PlainButton(body, "CraftLegButton", k::Button("gold"), at, craftIt);
    Label(legendary.transform(), "Caption", "Craft", 40.0f,
          {kTop, {0.0f, -8.0f}, {kOfferWidth - 20.0f, 56.0f}})
        .bold = true;
    // Parts and gold take up to five characters ("1.23K"), the essence one.
    const float inner = kOfferWidth - 40.0f;
    // Shares of the inner width: two wide prices and one narrow one take 0.38 + 0.2 + 0.38 = 0.96
    // of it. The gold price starts 16 units later and is 16 narrower, so the total stays the same.
    const float wide = inner * 0.38f, narrow = inner * 0.2f;
    craft.textLegPriceParts = Price(legendary.transform(), "CraftLegPriceParts", k::kSpareParts,
                                    {kTopLeft, {20.0f, priceTop}, {wide, 56.0f}}, kTextLight);
    craft.textLegPriceEssence = Price(legendary.transform(), "CraftLegPriceEssence", k::kLegEssence,
                                      {kTopLeft, {20.0f + wide, priceTop}, {narrow, 56.0f}}, kTextLight);
    craft.textGoldLeg =
        Price(legendary.transform(), "CraftLegGold", k::kGold,
              {kTopLeft, {36.0f + wide + narrow, priceTop}, {wide - 16.0f, 56.0f}}, kTextLight);
    craft.btnLegCraft = legendary;
    // Hidden from the start so that it does not cover the plain button, which lies at the same
    // spot and was created first.
    legendary.object().SetActive(false);
}

// The component goes on the canvas object, above the window, so hiding the window does not switch
// off the component itself.
PanelCraft& BuildCraftPanel() {
    ui::Canvas& canvas = MakeCanvas("CraftCanvas", kCraftLayer);
    auto& craft = canvas.object().AddComponent<PanelCraft>();
    Window window = MakeWindow(canvas.transform(), "CraftPanel", "Crafting", kCraftSize, {kTitleSize});
    craft.Panel = window.root;
    const engine::Ref<PanelCraft> ref(craft);
    CloseCross(*window.body, "CraftCloseButton", [ref] {
        if (ref) ref->ClosePanel();
    });
    BuildSlotButtons(*window.body, craft);
    BuildRarityButtons(*window.body, craft);
    BuildBalances(*window.body, craft);
    BuildOffer(*window.body, craft);
    return craft;
}

// Builds the upgrade window and leaves both it and its button hidden. `Panel` is the window's body
// here, while the crafting panel takes the window's root.
GearUpgrade& BuildUpgradePanel() {
    ui::Canvas& canvas = MakeCanvas("UpgradeCanvas", kUpgradeLayer);
    auto& upgrade = canvas.object().AddComponent<GearUpgrade>();
    // No dim of its own: the bag it opens with dims the hub and holds its taps.
    Window window =
        MakeWindow(canvas.transform(), "UpgradePanel", "Gear Upgrade", kUpgradeSize, {kTitleSize, false});
    ui::RectTransform& frame = ui::RectTransform::Of(window.body->object());
    // Anchors and pivot are all moved to the left-centre point first, because the offset set next
    // is measured from there: 40 units in from the left and 58 below the middle.
    frame.anchorMin = frame.anchorMax = frame.pivot = kLeft;
    frame.anchoredPosition = kUpgradeAt;
    upgrade.Panel = &window.body->object();
    engine::Transform& body = *window.body;

    const engine::Ref<GearUpgrade> ref(upgrade);
    // Tries the bag first. When there is no bag, or it is not active, the panel closes itself.
    CloseCross(body, "UpgradeCloseButton", [ref] {
        // The bag came with the panel and goes with it (and closes it).
        if (Inventory* bag = Inventory::_internal.Get(); bag && Inventory::_Active)
            bag->Hide(true);
        else if (ref)
            ref->Close(true);
    });

    ui::Image& back = Picture(body, "UpgradeIconFrame", k::Panel("slot"),
                              {kTopLeft, {kWindowMargin, kContentTop}, {kUpgradeIcon, kUpgradeIcon}}, true);
    ui::Image& icon = Picture(back.transform(), "UpgradeIcon", k::kPlus,
                              {kCenter, {}, {kUpgradeIcon - 40.0f, kUpgradeIcon - 40.0f}});
    icon.preserveAspect = true;
    upgrade.iconArmor = icon;
    // The title takes the rest of the row beside the icon and shares its height, so a long name
    // can wrap without reaching the info box.
    const float titleLeft = kWindowMargin + kUpgradeIcon + 30.0f;
    ui::Text& title = Label(
        body, "UpgradeTitle", "", 38.0f,
        {kTopLeft, {titleLeft, kContentTop}, {kUpgradeSize.x - titleLeft - kWindowMargin, kUpgradeIcon}},
        ui::TextAlign::MiddleLeft, kTextGold);
    title.bold = true;
    upgrade.textTitle = title;

    const float infoWidth = kUpgradeSize.x - 2.0f * kWindowMargin;
    ui::Image& inset =
        Picture(body, "UpgradeInfoBox", k::Panel("inset"),
                {kTopLeft, {kWindowMargin, kUpgradeInfoTop}, {infoWidth, kUpgradeInfoHeight}}, true);
    upgrade.textInfo =
        Label(inset.transform(), "UpgradeInfo", "", kInfoFont,
              {kCenter, {}, {infoWidth - 40.0f, kUpgradeInfoHeight - 24.0f}}, ui::TextAlign::MiddleLeft);

    const float rowY = kWindowButtonsFromBottom;
    // The rune price sits 52 units above the gold price. Rows are 50 high, which leaves 2 units
    // between them.
    upgrade.textPrice = Price(body, "UpgradePrice", k::kRuneUpgrade,
                              {kBottomLeft, {kWindowMargin, rowY + 52.0f}, {200.0f, 50.0f}});
    upgrade.textPriceGold =
        Price(body, "UpgradePriceGold", k::kGold, {kBottomLeft, {kWindowMargin, rowY}, {200.0f, 50.0f}});
    ui::Button& button = WordButton(
        body, "UpgradeButton", "Upgrade", "green", {kBottomRight, {-kWindowMargin, rowY}, kUpgradeButton},
        [ref] {
            if (ref) ref->Upgrade();
        },
        38.0f, "UpgradeButtonText");
    upgrade.btnUpgrade = button;
    // The button's own background picture, kept apart from the button so the component can change
    // its look directly.
    upgrade.btnUpgradeImage = button.GetComponent<ui::Image>();
    button.object().SetActive(false);
    upgrade.Panel->SetActive(false);
    return upgrade;
}

/// Esc closes the crafting panel (gear upgrade goes with the bag's Esc).
class CraftPanelKeys : public engine::Component {
public:
    // Set by `BuildCraftPanels` just after the component is added. `Tick` tests it, so an empty
    // handle does nothing.
    engine::Ref<PanelCraft> craft;

    void Tick() override {
        // The open check matters because this runs every frame even with the window hidden, and
        // the same key also serves other panels.
        if (input::Actions::Pressed(input::Action::Back) && craft && craft->IsOpen()) craft->ClosePanel();
    }
};

}  // namespace

// The returned pointers do not own anything: the panels belong to their scene objects and go when
// those are destroyed.
CraftPanels BuildCraftPanels() {
    CraftPanels panels;
    panels.craft = &BuildCraftPanel();
    // Added to the canvas object beside `PanelCraft`, so it keeps ticking whichever state the
    // window is in.
    auto& keys = panels.craft->object().AddComponent<CraftPanelKeys>();
    keys.craft = *panels.craft;
    panels.upgrade = &BuildUpgradePanel();
    return panels;
}

// Splits the wiring between two owners: the shop carries out the disassembly, while the question
// component handles its own picture and closing.
PanelDisassemble& BuildDisassembleQuestion(InventoryShop& shop) {
    ui::Canvas& canvas = MakeCanvas("DisassembleCanvas", kQuestionLayer);
    auto& question = canvas.object().AddComponent<PanelDisassemble>();
    Window window =
        MakeWindow(canvas.transform(), "DisassemblePanel", "Disassemble", kQuestionSize, {kTitleSize, false});
    question.backdrop = window.root;
    engine::SceneObject& frame = window.body->object();
    // `Panel` is static, so building another question points it at the newest frame. The backdrop
    // above is stored per instance.
    PanelDisassemble::Panel = &frame;
    // Shrunk to a hundredth of its size as well as inactive, so opening it takes both activating
    // and scaling up. Depth scale stays 1.
    frame.transform().localScale = {0.01f, 0.01f, 1.0f};
    frame.SetActive(false);
    // The shop is given the whole canvas object, not the frame inside it, which is hidden
    // separately.
    shop.PanelAskDisassemble = &canvas.object();
    engine::Transform& body = *window.body;

    ui::Image& back = Picture(body, "DisassembleIconFrame", k::Panel("slot"),
                              {kTop, {0.0f, kContentTop}, {kQuestionIcon, kQuestionIcon}}, true);
    ui::Image& icon = Picture(back.transform(), "DisassembleIcon", {},
                              {kCenter, {}, {kQuestionIcon - 36.0f, kQuestionIcon - 36.0f}});
    icon.preserveAspect = true;
    question.imageIcon = icon;
    Label(
        body, "DisassembleText", "Take this item apart for good?", kBodyFont,
        {kTop, {0.0f, kContentTop - kQuestionIcon - 20.0f}, {kQuestionSize.x - 2.0f * kWindowMargin, 90.0f}});

    const engine::Ref<InventoryShop> owner(shop);
    const engine::Ref<PanelDisassemble> ref(question);
    // Half a button plus 24, or 164: the two buttons are centred 164 units left and right of the
    // middle, leaving 48 between them.
    const float half = kQuestionButton.x * 0.5f + 24.0f;
    // Confirming calls the shop, which knows the item in question. The callback does not close the
    // question itself.
    WordButton(
        body, "DisassembleConfirmButton", "Disassemble", "green",
        {kBottom, {-half, kWindowButtonsFromBottom}, kQuestionButton},
        [owner] {
            if (owner) owner->Disassemble();
        },
        32.0f, "DisassembleConfirmButtonText");
    // Keeping the item just closes the question; the shop is not told.
    WordButton(
        body, "DisassembleCancelButton", "Keep", "red",
        {kBottom, {half, kWindowButtonsFromBottom}, kQuestionButton},
        [ref] {
            if (ref) ref->ClosePanel();
        },
        32.0f, "DisassembleCancelButtonText");
    return question;
}

}  // namespace hud
