/*
 * Builds the equipment side of the bag screen: a paper doll of four slots above four stat sums,
 * and an item popup on a canvas of its own. Both are plain object trees whose pictures, labels and
 * buttons are written into fields of one InventoryShop, which the taps then call back into. The
 * stat labels go another way: a small component copies the static sums of ActiveSpellManager into
 * them in its late tick. Panel and popup start hidden, and the shop is returned for the caller to
 * drive.
 */
#include "scenes/equip_panel.h"

#include <array>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "items/equip_icon.h"
#include "items/inventory_shop.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/enemy_looks.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/vt.h"
#include "scenes/combat_templates.h"
#include "scenes/hub_hero.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace {

using engine::Vector2;
using hud::Pin;

// ---- the equipment panel, on the left under the top bar (canvas units)
constexpr float kTopBar = 116.0f;
constexpr float kEdge = 40.0f;
constexpr Vector2 kEquipSize{470.0f, 880.0f};
constexpr Vector2 kDollSize{440.0f, 460.0f};
constexpr float kSlotFrame = 150.0f;
constexpr float kSlotIcon = 118.0f;
// The slots just fit the 440 by 460 doll: helmet and armour reach 155 + 75 = 230, exactly half its
// height, and the side slots 140 + 75 = 215 of 220. Weapon and helmet overlap in x but keep 5
// units apart in y, so a larger kSlotFrame needs these distances and kDollSize changed too.
constexpr float kDollReach = 140.0f;  // from the doll's middle to a side slot's middle
constexpr float kDollHigh = 155.0f;   // … to the helmet's and the armour's
constexpr float kStatRow = 62.0f;
constexpr float kStatFont = 32.0f;
constexpr float kStatCaptionFont = 30.0f;  // "Intelligence" fits beside its value

// ---- the item info popup, centred low, over both panels
constexpr Vector2 kInfoSize{720.0f, 500.0f};
constexpr float kInfoBottom = 40.0f;
constexpr float kBigIconFrame = 230.0f;
constexpr Vector2 kActionButton{250.0f, 96.0f};
constexpr Vector2 kDisassembleButton{330.0f, 96.0f};
constexpr float kInfoFont = 30.0f;
constexpr int kInfoLayer = hud::kPanelLayer + 5;  // in front of the bag and the equipment panel

/// A slot of the paper doll: its word, where it sits from the doll's middle.
struct DollSlot {
    // Also the argument given to InventoryShop::Click and part of the slot's object names, so it
    // is more than a caption and can't be reworded freely.
    const char* word;
    Vector2 at;
};
// The order is shared by index with the icon fields listed in BuildEquipment and with the number
// passed to SlotIcon. Moving a row alone would put a picture in the wrong slot.
constexpr std::array<DollSlot, 4> kDoll{{
    {"Helmet", {0.0f, kDollHigh}},
    {"Armor", {0.0f, -kDollHigh}},
    {"Shield", {kDollReach, 0.0f}},
    {"Weapon", {-kDollReach, 0.0f}},
}};

/// A stat of the sums: its caption, icon and label name.
struct StatRow {
    const char* caption;
    const char* icon;
    const char* name;
};
// Row i shows sum i of EquipStatsView::LateTick, so both lists must keep the order damage,
// defense, agility, intellect.
constexpr std::array<StatRow, 4> kStats{{
    {"Damage", "damage", "EquipStatDamage"},
    {"Defense", "defense", "EquipStatDefense"},
    {"Agility", "agility", "EquipStatAgility"},
    {"Intelligence", "intellect", "EquipStatIntellect"},
}};

/// Keeps the four stat labels equal to the skill manager's equipment sums.
class EquipStatsView : public engine::Component {
public:
    std::array<engine::Ref<ui::Text>, 4> values;  ///< damage, defense, agility, intellect

    // Polls rather than waits for a change, so whatever alters the sums has no need to notify this
    // panel. Running in the late tick lets it pick up changes made in the same frame's ordinary
    // ticks.
    void LateTick() override {
        // The sums are static members, which is why the view needs no reference to a manager or to
        // the shop.
        const std::array<float, 4> sums{ActiveSpellManager::mainDamage, ActiveSpellManager::mainDef,
                                        ActiveSpellManager::mainAgility, ActiveSpellManager::mainIntellect};
        for (std::size_t i = 0; i < values.size(); ++i)
            if (auto* label = values[i].Get()) label->text = VT::StringTransformation(sums[i]);
    }
};

/// The disassembly buttons work once crafting comes; until then a tap says so.
/// A button with a caption over its face.
ui::Button& CaptionButton(engine::Transform& parent, const std::string& name, const char* face,
                          const char* caption, const Pin& pin, std::function<void()> onClick) {
    ui::Button& button = hud::PlainButton(parent, name, art::keys::Button(face), pin, std::move(onClick));
    // The caption box is a little smaller than the face and sits 2 units high: a 250 by 96 button
    // gets 234 by 84. With wrapping off below, a longer caption runs past the box instead of
    // breaking into a second line.
    ui::Text& text = hud::Label(button.transform(), "Caption", caption, 38.0f,
                                {hud::kCenter, {0.0f, 2.0f}, {pin.size.x - 16.0f, pin.size.y - 12.0f}});
    text.bold = true;
    text.wrapping = false;
    return button;
}

/// A currency icon with its amount, inside a button.
ui::Text& Reward(engine::Transform& parent, const std::string& name, std::string_view icon, const Pin& pin) {
    // The icon is a square as high as the box, and the amount takes the width left after a gap of
    // 6. A 150 by 40 pin gives a 40 unit icon and a text 104 wide starting at 46, so the pin must
    // be clearly wider than it is high.
    ui::RectTransform& box = hud::Box(parent, name, pin);
    hud::Picture(box.transform(), "Icon", icon, {hud::kLeft, {}, {pin.size.y, pin.size.y}}).preserveAspect =
        true;
    ui::Text& value =
        hud::Label(box.transform(), name + "Value", "", 30.0f,
                   {hud::kLeft, {pin.size.y + 6.0f, 0.0f}, {pin.size.x - pin.size.y - 6.0f, pin.size.y}},
                   ui::TextAlign::MiddleLeft, hud::kTextGold);
    value.bold = true;
    value.wrapping = false;
    return value;
}

// Fills the shop's four slot icon fields and hangs the doll and the stat rows under one frame, so
// that hiding the frame hides them all.
void BuildEquipment(InventoryShop& shop, engine::Transform& canvas) {
    namespace k = art::keys;
    // Half the top bar's height, 58 units, moves the panel down from the middle of the screen's
    // left edge, which centres it in the space below the bar.
    ui::Image& frame = hud::Picture(canvas, "EquipPanel", k::Panel("frame"),
                                    {hud::kLeft, {kEdge, -kTopBar * 0.5f}, kEquipSize}, true);
    frame.catchesPointer = true;  // a tap on the panel is not a tap on the hall
    engine::Transform& panel = frame.transform();
    ui::Image& ribbon =
        hud::Picture(panel, "Title", k::Panel("title"), {hud::kTop, {0.0f, 36.0f}, {380.0f, 92.0f}}, true);
    hud::Label(ribbon.transform(), "TitleText", "Equipment", 46.0f,
               {hud::kCenter, {0.0f, 4.0f}, {360.0f, 80.0f}})
        .bold = true;

    ui::Image& doll =
        hud::Picture(panel, "Doll", k::Panel("inset"), {hud::kTop, {0.0f, -80.0f}, kDollSize}, true);
    // The click handlers keep this reference instead of a bare one and test it before use, so a
    // tap does nothing to a shop that no longer exists.
    const engine::Ref<InventoryShop> owner(shop);
    // Pointers to the shop's fields, in kDoll's order, let the loop below assign each new icon to
    // its own field.
    std::array<engine::Ref<ui::Image>*, 4> icons{&shop.helmetIcon, &shop.armorIcon, &shop.shieldIcon,
                                                 &shop.weaponIcon};
    for (std::size_t s = 0; s < kDoll.size(); ++s) {
        const DollSlot& slot = kDoll[s];
        const std::string word = slot.word;
        ui::Image& holder = hud::Picture(doll.transform(), word + "Slot", k::Panel("slot"),
                                         {hud::kCenter, slot.at, {kSlotFrame, kSlotFrame}}, true);
        ui::Image& icon = hud::Picture(holder.transform(), "Icon" + word, k::SlotIcon(static_cast<int>(s)),
                                       {hud::kCenter, {}, {kSlotIcon, kSlotIcon}});
        icon.preserveAspect = true;
        icon.catchesPointer = true;
        icon.color = {1.0f, 1.0f, 1.0f, 0.5f};  // empty until the panel's first frame says otherwise
        icon.object().AddComponent<EquipIcon>();
        // The word is captured by value because the loop's string is gone by the time a tap comes.
        icon.object().AddComponent<ui::Button>().onClick.Bind([owner, word] {
            SoundManager::_PlaySound(Sound::selectMenu);
            if (owner) owner->Click(word);
        });
        *icons[s] = icon;
    }

    // Four rows of 62 make a box 248 high that ends 36 above the panel's bottom. Its top is 284
    // up, while the doll ends 340 up (880 - 80 - 460), leaving 56 units between them.
    ui::RectTransform& stats =
        hud::Box(panel, "EquipStats", {hud::kBottom, {0.0f, 36.0f}, {kEquipSize.x - 60.0f, 4 * kStatRow}});
    auto& view = stats.object().AddComponent<EquipStatsView>();
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const StatRow& row = kStats[i];
        // Offsets run down from the top of the box: 0, -62, -124, -186.
        const float y = -static_cast<float>(i) * kStatRow;
        ui::RectTransform& line = hud::Box(stats.transform(), std::string(row.name) + "Row",
                                           {hud::kTop, {0.0f, y}, {kEquipSize.x - 60.0f, kStatRow}});
        hud::Picture(line.transform(), "Icon", k::StatIcon(row.icon), {hud::kLeft, {}, {52.0f, 52.0f}})
            .preserveAspect = true;
        // The caption spans 66 to 266 and the value takes the last 140 of the row's 410, from 270
        // on. Only 4 units separate them, so neither can grow without the other shrinking.
        hud::Label(line.transform(), "Caption", row.caption, kStatCaptionFont,
                   {hud::kLeft, {66.0f, 0.0f}, {200.0f, kStatRow}}, ui::TextAlign::MiddleLeft)
            .wrapping = false;
        ui::Text& value =
            hud::Label(line.transform(), row.name, "0", kStatFont, {hud::kRight, {}, {140.0f, kStatRow}},
                       ui::TextAlign::MiddleRight, hud::kTextGold);
        value.bold = true;
        value.wrapping = false;
        view.values[i] = value;
    }
    // Hides the frame and not the canvas, because the canvas object carries the InventoryShop
    // itself.
    frame.object().SetActive(false);  // shown beside the bag
}

// Builds the popup once, with empty texts and placeholder pictures; the shop gets references to
// the parts that change with the item shown.
void BuildItemInfo(InventoryShop& shop, bool inHub) {
    namespace k = art::keys;
    ui::Canvas& canvas = hud::MakeCanvas("ItemInfoCanvas", kInfoLayer);
    ui::Image& frame = hud::Picture(canvas.transform(), "ItemInfoPanel", k::Panel("frame"),
                                    {hud::kBottom, {0.0f, kInfoBottom}, kInfoSize}, true);
    frame.catchesPointer = true;
    engine::Transform& panel = frame.transform();
    shop.parentDrop = frame.object();

    // One background per rarity, stored at the rarity's own index. The picture made next starts
    // with that of rarity 0.
    for (int r = 0; r < k::kRarities; ++r)
        shop.avatarBGSprite[static_cast<std::size_t>(r)] = k::ItemBackground(r);
    ui::Image& back = hud::Picture(panel, "ItemInfoBackground", k::ItemBackground(0),
                                   {hud::kTopLeft, {36.0f, -36.0f}, {kBigIconFrame, kBigIconFrame}}, true);
    shop.avatarBGImage = back;
    ui::Image& icon = hud::Picture(back.transform(), "ItemInfoIcon", k::kPlus,
                                   {hud::kCenter, {}, {kBigIconFrame - 40.0f, kBigIconFrame - 40.0f}});
    icon.preserveAspect = true;
    shop.avatarDrop = icon;
    // The same plus picture the icon starts with, kept as a key so the shop has the default at
    // hand after the icon has changed.
    shop.avatarDropDef = std::string(k::kPlus);
    ui::Text& count =
        hud::Label(back.transform(), "ItemInfoCount", "", 34.0f,
                   {hud::kBottomRight, {-10.0f, 6.0f}, {120.0f, 46.0f}}, ui::TextAlign::MiddleRight);
    count.bold = true;
    count.outline = true;
    shop.CountText = count;

    // The text column starts at 36 + 230 + 30 = 296. The title gets 720 - 296 - 100 = 324, since
    // the cross takes the last 94 units of that height.
    const float textLeft = 36.0f + kBigIconFrame + 30.0f;
    const float textWidth = kInfoSize.x - textLeft - 100.0f;  // clear of the close cross
    ui::Text& title =
        hud::Label(panel, "ItemInfoTitle", "", 38.0f, {hud::kTopLeft, {textLeft, -22.0f}, {textWidth, 96.0f}},
                   ui::TextAlign::MiddleLeft, hud::kTextGold);
    title.bold = true;
    shop.textTitle = title;
    // Starts below the cross, so it can be wider than the title: 720 - 296 - 30 = 394. It ends 364
    // down, 6 units above the buttons, whose top edge is 34 + 96 = 130 from the bottom.
    shop.priceDrop =
        hud::Label(panel, "ItemInfoText", "", kInfoFont,
                   {hud::kTopLeft, {textLeft, -124.0f}, {kInfoSize.x - textLeft - 30.0f, 240.0f}},
                   ui::TextAlign::UpperLeft);

    const engine::Ref<InventoryShop> owner(shop);
    // Equip and Unequip share this one place, so they cover each other when both are active.
    // Neither is hidden here; the shop holds both and can switch between them.
    const Pin action{hud::kBottomLeft, {36.0f, 34.0f}, kActionButton};
    shop.buttonEquip = CaptionButton(panel, "EquipButton", "green", "Equip", action, [owner] {
        if (owner) owner->Equip();
    });
    shop.buttonEquipOff = CaptionButton(panel, "UnequipButton", "red", "Unequip", action, [owner] {
        if (owner) owner->EquipOff();
    });

    // Shared in the same way by the plain and the legendary button, which differ in face and in
    // the rewards listed but ask the same question. At 330 wide it starts at 354, clear of the
    // left button's end at 286.
    const Pin take{hud::kBottomRight, {-36.0f, 34.0f}, kDisassembleButton};
    const auto ask = [owner] {
        if (owner) owner->OpenPanelDisassemble();
    };
    ui::Button& plain = hud::PlainButton(panel, "DisassembleButton", k::Button("blue"), take, ask);
    hud::Label(plain.transform(), "Caption", "Disassemble", 30.0f,
               {hud::kTop, {0.0f, -4.0f}, {310.0f, 42.0f}})
        .bold = true;
    shop.textParts =
        Reward(plain.transform(), "Parts", k::kSpareParts, {hud::kBottom, {0.0f, 6.0f}, {150.0f, 40.0f}});
    shop.disassembleButton = plain;
    ui::Button& legendary = hud::PlainButton(panel, "DisassembleLegButton", k::Button("gold"), take, ask);
    hud::Label(legendary.transform(), "Caption", "Disassemble", 30.0f,
               {hud::kTop, {0.0f, -4.0f}, {310.0f, 42.0f}})
        .bold = true;
    // Two rewards of 150 centred 80 to either side of the middle leave 10 units between them and
    // 10 at each edge of the 330 wide button.
    shop.textPartsLeg = Reward(legendary.transform(), "Parts", k::kSpareParts,
                               {hud::kBottom, {-80.0f, 6.0f}, {150.0f, 40.0f}});
    shop.textEssence = Reward(legendary.transform(), "Essence", k::kLegEssence,
                              {hud::kBottom, {80.0f, 6.0f}, {150.0f, 40.0f}});
    shop.disassembleButtonLeg = legendary;
    // Nothing is taken apart in battle: the popup there keeps them hidden.
    plain.object().SetActive(inHub);
    legendary.object().SetActive(inHub);

    // No Escape of its own: the bag's closes the bag, and the popup goes with it.
    hud::PlainButton(
        panel, "ItemInfoCloseButton", k::kClose, {hud::kTopRight, {-18.0f, -18.0f}, {76.0f, 76.0f}},
        [owner] {
            SoundManager::_PlaySound(Sound::selectMenu);
            if (owner) owner->Hide();
        },
        false);
    frame.object().SetActive(false);
}

}  // namespace

// The shop component is added first because both builders write into its fields. Outside the hub
// no hero is built and Character is left as the component made it, so code using it has to allow
// for that.
InventoryShop& BuildEquipPanel(bool inHub) {
    ui::Canvas& canvas = hud::MakeCanvas("EquipCanvas", hud::kPanelLayer);
    auto& shop = canvas.object().AddComponent<InventoryShop>();
    BuildEquipment(shop, canvas.transform());
    BuildItemInfo(shop, inHub);
    if (inHub) shop.Character = BuildHubHero();
    return shop;
}
