/*
 * Lets the player raise a chosen bag item's level for gold and rune upgrades, with a chance that
 * falls as the level rises. A choice arrives through the fields `inventorySaveInfo`, `isAppoint`
 * and `isRefresh`; the next `Tick` with the panel open then works out price, chance and gains and
 * sets the button. `Upgrade` rolls and pays with those stored numbers, so they must be recomputed
 * after a new choice. The open state is mirrored into `InventoryShop::isUpgradeOpen`, which the
 * bag's rows depend on.
 */
#include "items/gear_upgrade.h"

#include <array>
#include <string_view>

#include "economy/quests.h"
#include "items/inventory_shop.h"
#include "items/item_names.h"
#include "items/panel_craft.h"
#include "items/panel_new_item.h"
#include "items/store_data.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"
#include "presentation/vt.h"

namespace {

/// Rune upgrades and gold an upgrade costs per level of the item, by rarity.
struct PriceRow {
    int runesPerLevel;
    int goldPerLevel;
};
// Indexed by rarity, 0 to 3; `ClampRarity` takes its limit from this table's size.
constexpr std::array<PriceRow, 4> kPrices{{{2, 4}, {3, 8}, {4, 12}, {6, 20}}};
constexpr int kRunesBase = 30;
constexpr int kGoldBase = 70;

// Items up to this level always upgrade; then the chance is 100 minus the
// level, but never below the floor.
constexpr int kSureUpToLevel = 10;
// At level 93 the formula itself gives 100 - 93 = 7, so the floor joins without a jump. Changing
// one of these two constants means changing the other.
constexpr int kFloorFromLevel = 93;
constexpr int kFloorChance = 7;
constexpr int kPercent = 100;

constexpr std::string_view kSelect = "Select Equipment";
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string F(double value) {
    return VT::StringTransformation(value);
}

void SetText(const engine::Ref<ui::Text>& label, std::string text) {
    if (ui::Text* t = label.Get()) t->text = std::move(text);
}

// An unknown rarity becomes 0, not the nearest row: 4 is priced like 0, not like 3.
int ClampRarity(int r) {
    return r >= 0 && r < static_cast<int>(kPrices.size()) ? r : 0;
}

}  // namespace

// For rarity 2 at level 10 this is 4 * 10 + 30 = 70 runes and 12 * 10 + 70 = 190 gold.
GearUpgrade::Price GearUpgrade::PriceFor(int rarity, int V) {
    const PriceRow& row = kPrices[static_cast<std::size_t>(ClampRarity(rarity))];
    return {row.runesPerLevel * V + kRunesBase, row.goldPerLevel * V + kGoldBase};
}

// Level 10 gives 100 and level 11 drops straight to 89; level 92 gives 8, and from 93 on it stays
// at 7.
int GearUpgrade::ChanceFor(int V) {
    if (V <= kSureUpToLevel) return kPercent;
    if (V >= kFloorFromLevel) return kFloorChance;
    return kPercent - V;
}

void GearUpgrade::OnCreate() {
    instance = this;
    if (!btnUpgradeImage)
        if (ui::Button* b = btnUpgrade.Get()) btnUpgradeImage = b->GetComponent<ui::Image>();
}

void GearUpgrade::OnFirstFrame() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    SyncOpen();
}

void GearUpgrade::OnDestroy() {
    // Only the published panel may clear the shared flags; otherwise an old panel destroyed late
    // would mark its successor as closed.
    if (instance.Get() != this) return;
    isOpen = false;
    InventoryShop::isUpgradeOpen = false;
}

bool GearUpgrade::IsShown() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

// Reads the state from the panel object itself, so the flags also follow a panel shown or hidden
// by other code once `Tick` runs.
void GearUpgrade::SyncOpen() {
    isOpen = IsShown();
    // The bag's rows pick the upgrade item instead of showing it while this is open.
    InventoryShop::isUpgradeOpen = isOpen;
}

void GearUpgrade::SetButton(bool shown, bool interactable) {
    if (ui::Button* b = btnUpgrade.Get()) {
        b->object().SetActive(shown);
        b->interactable = interactable;
    }
    if (ui::Image* image = btnUpgradeImage.Get()) image->color = interactable ? kWhite : kBlack;
}

// Compares against the price stored by the last `Recompute`, not one worked out afresh for the
// current choice.
bool GearUpgrade::CanPay() const {
    return Currency::gold >= static_cast<float>(priceGold) && Currency::runeUpgrade >= price;
}

void GearUpgrade::Tick() {
    SyncOpen();
    // A refresh asked for while the panel is closed or nothing is chosen stays pending. Changed
    // balances alone do not trigger one, so the button keeps its state until `isRefresh` is set.
    if (!isOpen || !isAppoint || !isRefresh) return;
    isRefresh = false;
    Recompute();
}

void GearUpgrade::Recompute() {
    const InventorySaveInfo& info = inventorySaveInfo;
    const int V = info.lvl;
    chanceToUpgrade = ChanceFor(V);
    const Price cost = PriceFor(rarity, V);
    price = cost.runes;
    priceGold = cost.gold;
    rar = PanelCraft::RarityLine(ClampRarity(rarity));

    // What the upgrade really adds: the item's stats at its new level less
    // those at its level now, by the growth every item follows.
    plusStat = {};
    // An item without a store entry keeps gains of 0 but can still be priced and upgraded.
    if (const StoreItem* entry = StoreData::Current().Find(item_names::SearchName(info.name))) {
        const item_names::ItemStats now = item_names::StatsAt(*entry, V);
        const item_names::ItemStats after = item_names::StatsAt(*entry, V + plusLevel);
        // The order damage, defense, agility, intelligence is what the text below relies on when
        // it indexes `plusStat`.
        plusStat = {after.damage - now.damage, after.def - now.def, after.agility - now.agility,
                    after.intellect - now.intellect};
    }

    if (ui::Image* icon = iconArmor.Get()) icon->SetSprite(imageArmor);
    SetText(textTitle, info.namepublic);
    SetText(textPrice, F(price));
    SetText(textPriceGold, F(priceGold));

    auto gain = [](double v) { return "<color=green> +" + F(v) + "</color>"; };
    std::string text = rar + "\nLevel: " + std::to_string(V) + "<color=green> +" + std::to_string(plusLevel) +
                       "</color>\nDamage: " + F(info.damage) + gain(plusStat[0]) +
                       "\nDefense: " + F(info.def) + gain(plusStat[1]) + "\nAgility: " + F(info.agility) +
                       gain(plusStat[2]) + "\nIntelligence: " + F(info.intellect) + gain(plusStat[3]);
    // A potion hides the button altogether, while gear that cannot be paid for keeps it visible
    // but black and inactive.
    if (info.name == item_names::kPotion) {
        text += "\nUpgrade not available";
        SetButton(false, false);
    } else if (CanPay()) {
        text += "\nUpgrade Chance: " + std::to_string(chanceToUpgrade) + "%";
        SetButton(true, true);
    } else {
        text += "\nNot enough resources";
        SetButton(true, false);
    }
    SetText(textInfo, std::move(text));
}

void GearUpgrade::Open() {
    // Drops the earlier choice first, so `Tick` cannot overwrite the empty panel with the previous
    // item's numbers.
    isAppoint = false;
    if (ui::Image* icon = iconArmor.Get()) {
        const SpriteCollector* sprites = SpriteCollector::instance.Get();
        if (sprites && sprites->spritePlus)
            icon->sprite = sprites->spritePlus;
        else
            icon->SetSprite(art::keys::kPlus);
    }
    SetText(textInfo, std::string(kSelect));
    SetText(textTitle, {});
    SetText(textPrice, "0");
    SetText(textPriceGold, "0");
    SetButton(false, false);
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    // The shared flag is set before the bag is shown, so its rows are already in picking mode.
    SyncOpen();
    SoundManager::_PlaySound(Sound::selectMenu);
    if (Inventory* bag = Inventory::_internal.Get()) bag->Show(true);
}

void GearUpgrade::Upgrade() {
    const InventorySaveInfo info = inventorySaveInfo;  // the bag's close below may change the choice
    // The button takes a tap only for a chosen, affordable piece of gear; the
    // same holds for any other caller, so nothing is upgraded unpaid.
    if (!isOpen || !isAppoint || info.name == item_names::kPotion || info.item.empty()) {
        engine::Log::Warning("gear upgrade: no item to upgrade");
        return;
    }
    // The item may have been used up or removed since it was chosen. Dropping the choice here
    // stops further tries until another is made.
    if (Inventory::CountItem(info.item) <= 0) {
        engine::Log::Warning("gear upgrade: {} is no longer in the bag", info.item);
        isAppoint = false;
        return;
    }
    if (!CanPay()) {
        engine::Log::Warning("gear upgrade: the balances do not cover the price");
        return;
    }

    const int roll = engine::Random::Range(1, kPercent + 1);
    // A roll equal to the chance still succeeds: at 89, a roll of 89 wins and 90 loses. Failure
    // costs the full price but leaves the item and its level untouched.
    if (roll > chanceToUpgrade) {
        UIScript::ShowAllert("Upgrade Failed");
        SoundManager::_PlaySoundDLC(ExtraSound::BadUpgrade, 0);
        Currency::MinusGold(static_cast<float>(priceGold));
        Currency::MinusRuneUpgrade(price);
    } else {
        const int newLvl = info.lvl + plusLevel;
        // Uses `imageArmor` before the bag closes, since closing may change the choice.
        if (PanelNewItem* panel = PanelNewItem::instance.Get())
            panel->OpenPanel("Upgrade Successfully! \nLevel: " + std::to_string(newLvl),
                             art::ArtLibrary::Get().Find(imageArmor));
        // An upgrade replaces the item: a copy at the new level is added, then one of the old is
        // used up. Both calls use the local `info`, so they refer to the same item whatever
        // happens to the field.
        InventoryShop::AddItemToMainInventory(info.name, newLvl);
        Inventory::UseItem(info.item, 1);
        if (Inventory* bag = Inventory::_internal.Get())
            bag->Hide(false);  // closes this panel too
        else
            Close(false);
        SoundManager::_PlaySound(Sound::upgrade);
        // Unlike `info`, the prices are read from the fields after the bag has closed, so nothing
        // run by that close may reset them.
        Currency::MinusGold(static_cast<float>(priceGold));
        Currency::MinusRuneUpgrade(price);
        Quests::Count(Quests::kUpgrades);
        Quests::RefreshNotif();
    }
    // Saved once after either outcome, so the payment and the changed item go into the record
    // together.
    GameGPS::Save();
    // After a failure the panel is still open, and the next `Tick` checks the reduced balances and
    // may switch the button off.
    isRefresh = true;
}

bool GearUpgrade::Close(bool _PlaySound) {
    // Returns false without a sound when already hidden, so a caller can tell whether this call
    // closed anything.
    if (!IsShown()) return false;
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    SyncOpen();
    if (_PlaySound) SoundManager::_PlaySound(Sound::selectMenu);
    return true;
}
