// The item info panel: a bag stack or a worn item, its rarity, level and four
// stats (a bag item's compared with what its slot wears), the stack count,
// and the buttons that fit it.
#include <array>
#include <cmath>
#include <string>

#include "combat/character4d.h"
#include "economy/quests.h"
#include "flow/game_manager.h"
#include "items/equip_icon.h"
#include "items/gear_upgrade.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/panel_disassemble.h"
#include "items/store_data.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/art/art_library.h"
#include "platform/art/sprite.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/rig/item_catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/vt.h"

namespace {

// Stands in the title and the text while nothing is selected; ShopCancel writes it to both.
constexpr std::string_view kNoItem = "-- // --";
constexpr std::string_view kLegendary = "Legendary";
// Kept apart from the table below because the spare parts are a number per rarity, while essence
// is paid for the Legendary word alone, on top of that row's 65 parts.
constexpr int kLegendaryEssence = 1;  // a legendary item also gives one essence

/// What a template's rarity means here: its word, its info line, the spare
/// parts taking it apart gives and its background.
struct RarityRow {
    // Compared with the template's own rarity; the other fields follow from the row that matches.
    rig::ItemRarity rarity;
    std::string_view word;
    std::string_view line;
    // Paid per item taken apart, not per stack, since Disassemble removes one.
    int spareParts;
    // Index into avatarBGSprite and also the value handed to GearUpgrade::rarity, so the numbers
    // must stay in step with both.
    int background;
};
// An Epic template, for example, shows the purple line, is worth 40 parts and uses background 2.
// The word of the last row must stay equal to kLegendary, because ShowBagItem and Disassemble
// compare against that text to choose the button and pay the essence.
constexpr std::array<RarityRow, 4> kRarities{{
    {rig::ItemRarity::Basic, "Common", "<color=green>Common</color>", 10, 0},
    {rig::ItemRarity::Rare, "Rare", "<color=#4796FF>Rare</color>", 25, 1},
    {rig::ItemRarity::Epic, "Epic", "<color=#F848FF>Epic</color>", 40, 2},
    {rig::ItemRarity::Legendary, "Legendary", "<color=#FFA00D>Legendary</color>", 65, 3},
}};

// Looks the template up by its short name, without the "[7]" level suffix. Null means either an
// unknown template or a rarity with no row, so callers must check before using the row. The
// pointer refers to the constant table and stays valid.
const RarityRow* RarityOf(std::string_view shortName) {
    const rig::ItemTemplate* item = ItemTemplates().Find(shortName);
    if (!item) return nullptr;
    for (const RarityRow& row : kRarities)
        if (row.rarity == item->Rarity) return &row;
    return nullptr;
}

std::string F(double value) {
    return VT::StringTransformation(value);
}

/// "(<color=green>+X</color>)" for a difference above −1, else "(<color=red>-X</color>)".
std::string Comparison(float shown, float worn) {
    // The sign is written by hand, so the number goes through fabs to avoid a second one: 10
    // against a worn 12 gives d = -2, a red minus and then 2.
    const float d = shown - worn;
    return std::string(d > -1.0f ? "(<color=green>+" : "(<color=red>-") + F(std::fabs(d)) + "</color>)";
}

/// The level line and the four stat lines, each with its comparison when one is given.
std::string StatLines(int lvl, const item_names::ItemStats& s, const item_names::ItemStats* worn) {
    auto line = [&](const char* label, float value, float wornValue) {
        std::string text = std::string("\n") + label + ": <color=#83FBC5>" + F(value) + "</color>";
        if (worn) text += Comparison(value, wornValue);
        return text;
    };
    // All zeros, there only so that w has something to refer to when nothing is worn; line never
    // prints these values because it tests worn first.
    const item_names::ItemStats none;
    const item_names::ItemStats& w = worn ? *worn : none;
    return "\nLevel: " + std::to_string(lvl) + line("Damage", s.damage, w.damage) +
           line("Defense", s.def, w.def) + line("Agility", s.agility, w.agility) +
           line("Intelligence", s.intellect, w.intellect);
}

// Counts by long name, so the same item at another level is not included. Zero gives an empty
// label rather than "0", which is what a worn item with no twin in the bag shows.
std::string BagCount(const std::string& longName) {
    const int count = Inventory::CountItem(longName);
    return count == 0 ? std::string() : std::to_string(count);
}

bool InBattle() {
    return GameManager::GetNameScene() == SceneNames::SampleScene;
}

void Show(const engine::Ref<ui::Button>& button, bool shown) {
    // The handle gives null when the scene has no such button, and then nothing happens; the
    // screen code can call this without checking each widget.
    if (auto* b = button.Get()) b->object().SetActive(shown);
}
void SetText(const engine::Ref<ui::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->text = std::move(text);
}

}  // namespace

// Must run before Focus can reach this panel, since it sets _internal. It binds the buttons and
// then leaves the panel closed and empty.
void InventoryShop::Setup(Inventory& bag) {
    inventory = bag;
    _internal = this;
    const engine::Ref<InventoryShop> self(this);  // the bag's buttons hold a handle, never a pointer
    if (auto* b = exitButton.Get())
        b->onClick.Bind([self] {
            if (self) self->Hide();
        });
    if (auto* b = sortButton.Get())
        b->onClick.Bind([self] {
            if (self) self->Sort();
        });
    if (auto* b = cancelButton.Get())
        b->onClick.Bind([self] {
            if (self) self->ShopCancel();
        });
    if (auto* slider = sliderDrop.Get()) slider->wholeNumbers = true;
    // The picture to return to has to be read before Hide below, because Hide runs ShopCancel,
    // which puts avatarDropDef back into the same image.
    if (auto* icon = avatarDrop.Get(); icon && icon->sprite) avatarDropDef = icon->sprite->key;
    Hide();
    ShopCancel();
}

void InventoryShop::Focus(InventoryIcon* curIcon) {
    // Before Setup has set _internal a tap on a row is simply ignored.
    if (auto shop = _internal) shop->ItemInfo(curIcon);
}

void InventoryShop::Hide() {
    if (auto* panel = shopping.Get()) panel->SetActive(false);
    if (auto* panel = parentDrop.Get()) panel->SetActive(false);
    ShopCancel();
}

// Empties the display only. The selection itself (inventorySaveInfo, itemToDisassemble,
// sparePartsNum) is left alone, which is why Disassemble can call Hide and still pay sparePartsNum
// afterwards.
void InventoryShop::ShopCancel() {
    if (auto* b = applyButton.Get()) b->interactable = false;
    if (auto* b = cancelButton.Get()) b->interactable = false;
    if (auto* slider = sliderDrop.Get()) slider->object().SetActive(false);
    if (auto* label = textDrop.Get()) label->object().SetActive(false);
    SetText(priceDrop, std::string(kNoItem));
    SetText(textTitle, std::string(kNoItem));
    // Without a remembered default the current picture stays, instead of being set from an empty
    // key.
    if (auto* icon = avatarDrop.Get(); icon && !avatarDropDef.empty()) icon->SetSprite(avatarDropDef);
}

void InventoryShop::Sort() {
    if (auto* bag = inventory.Get()) bag->Sort();
}

// ---- a bag stack -------------------------------------------------------------------------

void InventoryShop::ItemInfo(InventoryIcon* curIcon) {
    // Cleared before any early return, so a tap that finds no stack does not leave the previous
    // selection marked as filled.
    inventorySaveInfo.filled = false;
    if (!curIcon) return;
    InventorySaveInfo* stack = Inventory::FindStack(curIcon->item);
    if (!stack) return;  // the row outlived its stack
    const bool wasNew = stack->isNew;
    // Written through the pointer into the bag before the copy is taken, so both the bag's stack
    // and the panel's copy count as seen. The old value is kept in wasNew, as it decides whether
    // the bag is sorted again.
    stack->isNew = false;
    // From here on the panel works on its own copy, and stack is not used again after the Sort
    // below.
    inventorySaveInfo = *stack;
    inventorySaveInfo.filled = true;
    if (wasNew) Sort();  // its badge turns from new to seen

    // While gear upgrade is open the row becomes its item instead.
    if (isUpgradeOpen) {
        PickForUpgrade(*curIcon);
        return;
    }

    if (inventorySaveInfo.name == item_names::kPotion)
        ShowBagPotion(*curIcon);
    else
        ShowBagItem(*curIcon);
}

void InventoryShop::ShowBagPotion(const InventoryIcon& row) {
    const InventorySaveInfo& info = inventorySaveInfo;
    // The potion shows its plain description; it has no rarity line or stat lines.
    ShowInfoPanel(row._iconImage ? row._iconImage->sprite : nullptr, info.namepublic, info.description,
                  info.item);
    Show(buttonEquip, false);
    Show(buttonEquipOff, false);
    HideDisassembleOutsideBattle();
    SetEquipButtons(true, true);
}

void InventoryShop::ShowBagItem(const InventoryIcon& row) {
    const InventorySaveInfo& info = inventorySaveInfo;
    // What the slot wears, at its level, to compare with.
    item_names::ItemStats worn;
    bool compare = false;
    // The slot holds a long name, so it is cut and rebuilt as a store key:
    // "Delve.Helmet.Cap.Rare[7]" becomes "Delve.Helmet.Cap.Rare" and then
    // "Delve.Helmet.Cap.Rare[1]". The base stats found there are grown to the slot's own level.
    // With an empty slot, or a worn item the store does not know, compare stays false and the
    // stats appear without differences.
    if (const EquipIcon* slot = SlotIcon(info.type); slot && !slot->nameIcon.empty()) {
        const std::string search = item_names::SearchName(item_names::ShortNameOf(slot->nameIcon));
        if (const StoreItem* entry = StoreData::Current().Find(search)) {
            worn = item_names::StatsAt(*entry, slot->lvl);
            compare = true;
        }
    }
    // RarityLine(true) also sets rarityItem and sparePartsNum, which the disassembly buttons below
    // read, so this line has to come before them.
    const std::string text = RarityLine(true) + StatLines(info.lvl, ShownStats(), compare ? &worn : nullptr);
    ShowInfoPanel(row._iconImage ? row._iconImage->sprite : nullptr, info.namepublic, text, info.item);

    Show(buttonEquip, true);
    Show(buttonEquipOff, false);
    // During a battle the disassembly buttons and their labels are left exactly as they are.
    if (!InBattle()) {
        const bool legendary = rarityItem == kLegendary;
        // The two buttons exclude each other: the legendary one has room for parts and essence,
        // the ordinary one for parts only.
        Show(disassembleButton, !legendary);
        Show(disassembleButtonLeg, legendary);
        if (legendary) {
            SetText(textPartsLeg, F(sparePartsNum));
            SetText(textEssence, F(kLegendaryEssence));
        } else {
            SetText(textParts, sparePartsNum == 0 ? std::string() : std::to_string(sparePartsNum));
        }
    }
    SetEquipButtons(true, true);
    // The long name, so Disassemble takes one from this very level's stack; the icon key is for
    // the confirm question.
    itemToDisassemble = info.item;
    spriteItem = info.icon;
}

void InventoryShop::PickForUpgrade(const InventoryIcon& row) {
    const RarityRow* rarity = RarityOf(inventorySaveInfo.name);
    // A name with no rarity row falls back to background 0, the Common one.
    GearUpgrade::rarity = rarity ? rarity->background : 0;
    const art::Sprite* icon = row._iconImage ? row._iconImage->sprite : nullptr;
    // Prefers the key of the sprite the row is showing and uses the stack's stored icon only when
    // the row has none.
    GearUpgrade::imageArmor = icon ? icon->key : inventorySaveInfo.icon;
    GearUpgrade::isAppoint = true;
    GearUpgrade::inventorySaveInfo = inventorySaveInfo;
    // Comes last, once all four shared fields describe the new item.
    GearUpgrade::Refresh();
}

// ---- disassembly -------------------------------------------------------------------------

void InventoryShop::OpenPanelDisassemble() {
    // Uses the icon key left by the last gear item shown from the bag.
    PanelDisassemble::_OpenPanel(art::ArtLibrary::Get().Find(spriteItem));
}

void InventoryShop::Disassemble() {
    PanelDisassemble* question = PanelDisassemble::instance.Get();
    // Only a gear stack that is still in the bag is taken apart: a confirm
    // with nothing to take pays nothing.
    if (itemToDisassemble.empty() || itemToDisassemble == item_names::kPotion ||
        Inventory::CountItem(itemToDisassemble) <= 0) {
        engine::Log::Warning("disassembly: \"{}\" is not in the bag", itemToDisassemble);
        if (question) question->Hide();
        return;
    }
    // Paid in addition to the parts: a legendary item gives 65 parts and one essence, an epic one
    // 40 parts and no essence.
    if (rarityItem == kLegendary) Currency::PlusEssence(kLegendaryEssence);
    Inventory::UseItem(itemToDisassemble, 1);
    Hide();
    Currency::PlusSpare(sparePartsNum);
    // Amount and name are cleared together, so a second confirm without a new selection meets the
    // empty-name check above and pays nothing.
    sparePartsNum = 0;
    itemToDisassemble.clear();
    if (question) question->Hide();
    Quests::Count(Quests::kDisassemblies);
    // Saved after the bag, the balances and the quest count have all changed, so the save holds
    // the whole exchange.
    GameGPS::Save();
    Quests::RefreshNotif();
    SoundManager::_PlaySound(Sound::dissSound);
}

// ---- a worn item -------------------------------------------------------------------------

void InventoryShop::Click(const std::string& type) {
    // An unknown slot word gives no icon, and the panel stays as it was.
    const EquipIcon* slot = SlotIcon(type);
    if (!slot) return;
    if (slot->nameIcon.empty()) {
        const ui::Image* image = slot->GetComponent<ui::Image>();
        std::string text = "Is not equipped yet\n";
        if (type == "Shield") text += "<color=#FF7474>Don't use shield with bow</color>";
        if (type == "Weapon") text += "<color=#FF7474>Don't use bow with shield</color>";
        // The empty key keeps BagCount from being asked about an item that does not exist; the
        // slot word serves as the title.
        ShowInfoPanel(image ? image->sprite : nullptr, type, text, {});
        SetText(CountText, {});
        Show(buttonEquip, false);
        Show(buttonEquipOff, false);
        HideDisassembleOutsideBattle();
        return;
    }
    // The panel opens only when the store entry was found and the selection is complete.
    if (FillFromStore(slot->nameIcon, slot->lvl)) ShowWorn();
}

// Rebuilds the selection for a worn item from its store entry and level instead of a bag stack.
// The filled flag goes down first and up last, so a failed lookup returns false with the selection
// marked as not filled.
bool InventoryShop::FillFromStore(const std::string& longName, int lvl) {
    InventorySaveInfo& info = inventorySaveInfo;
    info.filled = false;
    const std::string shortName = item_names::ShortNameOf(longName);
    const std::string search = item_names::SearchName(shortName);
    const StoreItem* entry = StoreData::Current().Find(search);
    if (!entry) return false;  // a worn item the store does not know opens nothing
    // Grown from level 1: base damage 10 at level 3 is 10 × 1.2 × 1.2 = 14.4.
    const item_names::ItemStats s = item_names::StatsAt(*entry, lvl);
    info.counter = 1;
    info.damage = s.damage;
    info.def = s.def;
    info.agility = s.agility;
    info.intellect = s.intellect;
    info.description = entry->description;
    info.namepublic = entry->namepublic;
    info.type = entry->type;
    info.subtype = entry->subtype;
    info.icon = std::string(entry->icon());
    info.name = shortName;
    info.searchName = search;
    // Kept with its level, so the count shown is that of bag copies at the same level.
    info.item = longName;
    info.lvl = lvl;
    info.isNew = false;
    info.filled = true;
    return true;
}

void InventoryShop::ShowWorn() {
    const InventorySaveInfo& info = inventorySaveInfo;
    // Passing false keeps rarityItem and sparePartsNum from the last bag item, because a worn item
    // is not offered for disassembly. No comparison is given, since this is the worn item itself.
    const std::string text =
        RarityLine(false) +
        StatLines(info.lvl, {info.damage, info.def, info.agility, info.intellect}, nullptr);
    // The null sprite leaves the picture alone; the next line sets it from the icon key.
    ShowInfoPanel(nullptr, info.namepublic, text, info.item);
    if (auto* icon = avatarDrop.Get()) icon->SetSprite(info.icon);
    Show(buttonEquip, false);
    Show(buttonEquipOff, true);
    SetEquipButtons(true, true);
    HideDisassembleOutsideBattle();
}

// ---- shared pieces -----------------------------------------------------------------------

std::string InventoryShop::RarityLine(bool setDisassemble) {
    // Besides returning the text, this recolours the background and, when asked, records what
    // disassembly would pay.
    const RarityRow* row = RarityOf(inventorySaveInfo.name);
    if (!row) return {};  // the background and the parts stay as they were
    if (auto* bg = avatarBGImage.Get()) {
        // Rows use indexes 0 to 3, so avatarBGSprite needs an entry for each; an empty key keeps
        // the present background.
        const std::string& key = avatarBGSprite[static_cast<std::size_t>(row->background)];
        if (!key.empty()) bg->SetSprite(key);
    }
    if (setDisassemble) {
        rarityItem = std::string(row->word);
        sparePartsNum = row->spareParts;
    }
    return std::string(row->line);
}

void InventoryShop::ShowInfoPanel(const art::Sprite* icon, const std::string& title, const std::string& text,
                                  const std::string& countKey) {
    // A null icon keeps the current picture rather than blanking it.
    if (auto* image = avatarDrop.Get(); image && icon) image->sprite = icon;
    SetText(textTitle, title);
    if (auto* panel = parentDrop.Get()) panel->SetActive(true);
    SetText(priceDrop, text);
    SetText(CountText, countKey.empty() ? std::string() : BagCount(countKey));
}

void InventoryShop::SetEquipButtons(bool equip, bool unequip) {
    // Nothing can be put on or taken off while there is no hero.
    const bool hero = FindHero() != nullptr;
    // Sets only whether a tap is taken; which of the two buttons is visible is decided separately
    // through Show.
    if (auto* b = buttonEquip.Get()) b->interactable = equip && hero;
    if (auto* b = buttonEquipOff.Get()) b->interactable = unequip && hero;
}

void InventoryShop::HideDisassembleOutsideBattle() {
    if (InBattle()) return;  // the battle keeps their state
    Show(disassembleButton, false);
    Show(disassembleButtonLeg, false);
}
