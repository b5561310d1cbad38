// The equipment panel: what the hero wears, in the save store, on the hero's
// rig, in the four slot icons and in the skill manager's stat sums.
//
// Why the sums are only ever rebuilt or moved by one item: every operation
// either zeroes them and adds every worn item (StartEquip, FirstEquip) or
// adds and subtracts exactly the items it puts on and takes off, so after any
// of them each sum is the sum over the worn items at their levels. Dressing
// the hero is kept apart from the sums: the battle's hero is made in the
// level's first frame, perhaps after this panel's, and again on a respawn, and
// dressing a new hero must never count its gear a second time.
#include <array>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "dungeon/dungeonizer_starter.h"
#include "flow/game_manager.h"
#include "items/equip_icon.h"
#include "items/inventory_shop.h"
#include "items/item_catalogues.h"
#include "items/item_names.h"
#include "items/store_data.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/rig/item_catalogue.h"
#include "platform/ui/image.h"
#include "presentation/sound_manager.h"

namespace {

constexpr int kKitPotions = 20;
constexpr int kKitGems = 250;            // the first start tops the gems up to at least this
constexpr int kKitLevel = 1;             // level of the starting gear
constexpr float kEmptySlotAlpha = 0.5f;  // an empty slot shows its silhouette faded

constexpr std::string_view kBow = "Bow";
constexpr std::string_view kSword = "Sword";

enum Slot { kHelmet = 0, kArmor = 1, kShield = 2, kWeapon = 3 };
constexpr int kSlots = 4;

/// A slot's word and its three stored keys.
struct SlotKeys {
    std::string_view word;
    const keys::BoolKey& worn;     // the slot holds an item
    const keys::TextKey& name;     // the worn item's long name
    const keys::IntKey& position;  // its template's place in the catalogue (written, never read)
};
const std::array<SlotKeys, kSlots>& Keys() {
    static const std::array<SlotKeys, kSlots> table{{
        {"Helmet", keys::isHelmetEquip, keys::helmetName, keys::HelmetEquip},
        {"Armor", keys::isArmorEquip, keys::armorName, keys::ArmorEquip},
        {"Shield", keys::isShieldEquip, keys::shieldName, keys::ShieldEquip},
        {"Weapon", keys::isWeaponEquip, keys::weaponName, keys::WeaponEquip},
    }};
    return table;
}

/// The slot of a slot word, or -1.
int SlotOf(std::string_view word) {
    for (int s = 0; s < kSlots; ++s)
        if (Keys()[s].word == word) return s;
    return -1;
}

/// The store entry of a template (the first whose template object has its name).
const StoreItem* EntryOf(std::string_view shortName) {
    return StoreData::Current().FindByTemplate(shortName);
}
const rig::ItemTemplate* TemplateOf(std::string_view shortName) {
    return ItemTemplates().Find(shortName);
}

using item_names::ItemStats;

ItemStats& operator+=(ItemStats& a, const ItemStats& b) {
    a.damage += b.damage;
    a.def += b.def;
    a.agility += b.agility;
    a.intellect += b.intellect;
    return a;
}

/// Adds (or, with `sign` −1, subtracts) stats to the skill manager's sums.
void AddToSums(const ItemStats& s, float sign = 1.0f) {
    if (auto* manager = ActiveSpellManager::instance.Get()) {
        manager->SetLoadStats(sign * s.damage, sign * s.def, sign * s.agility, sign * s.intellect);
        return;
    }
    // A scene always has its manager; without one the sums wait for the next StartEquip.
    engine::Log::Warning("equipment: no skill manager; the stat sums are not changed");
}

void ZeroSums() {
    ActiveSpellManager::mainDamage = 0.0f;
    ActiveSpellManager::mainDef = 0.0f;
    ActiveSpellManager::mainAgility = 0.0f;
    ActiveSpellManager::mainIntellect = 0.0f;
}

/// A worn item as the store names it: its long name, short name, level and entry.
struct Worn {
    std::string longName;
    std::string shortName;
    int lvl = 0;
    const StoreItem* entry = nullptr;
};
Worn ReadWorn(int slot) {
    Worn w;
    w.longName = GameGPS::Get(Keys()[slot].name);
    w.shortName = item_names::ShortNameOf(w.longName);
    w.lvl = item_names::LevelOf(w.longName);
    w.entry = EntryOf(w.shortName);
    return w;
}

/// Puts a slot's item on the hero. Helmet and armour are found by the item's
/// own name, shield and weapon by the template; false when nothing went on.
bool PutOn(Character4D& hero, int slot, const rig::ItemTemplate& item, bool bow) {
    switch (slot) {
        case kHelmet:
            return hero.EquipHelmet(item);
        case kArmor:
            return hero.EquipArmor(item);
        case kShield:
            return hero.EquipShield(item);
        default:
            hero.curClass = bow ? ClassChar::Archer : ClassChar::Warrior;
            return bow ? hero.EquipBow(item) : hero.EquipMeleeWeapon1H(item);
    }
}

/// Takes a slot's part off the hero (the weapon: both kinds, a missing one ignored).
void TakeOff(Character4D& hero, int slot) {
    switch (slot) {
        case kHelmet:
            hero.UnequipHelmet();
            return;
        case kArmor:
            hero.UnequipArmor();
            return;
        case kShield:
            hero.UnequipShield();
            return;
        default:
            hero.UnequipBow();
            hero.UnequipMeleeWeapon1H();
            hero.curClass = ClassChar::Warrior;
            return;
    }
}

}  // namespace

// ---- the slot icons ----------------------------------------------------------------------

ui::Image* InventoryShop::SlotImage(int slot) const {
    switch (slot) {
        case kHelmet:
            return helmetIcon.Get();
        case kArmor:
            return armorIcon.Get();
        case kShield:
            return shieldIcon.Get();
        case kWeapon:
            return weaponIcon.Get();
        default:
            return nullptr;
    }
}

EquipIcon* InventoryShop::SlotIcon(std::string_view type) const {
    const int slot = SlotOf(type);
    if (ui::Image* image = SlotImage(slot)) return image->GetComponent<EquipIcon>();
    // A panel wired without its images still finds the slot objects by name.
    engine::SceneObject* object = engine::SceneObject::Find("Icon" + std::string(type));
    return object ? object->GetComponent<EquipIcon>() : nullptr;
}

void InventoryShop::ResetSlot(int slot) {
    if (ui::Image* image = SlotImage(slot)) {
        image->SetSprite(art::keys::SlotIcon(slot));
        image->color = {1.0f, 1.0f, 1.0f, kEmptySlotAlpha};
    }
    if (EquipIcon* icon = SlotIcon(Keys()[slot].word)) {
        icon->nameIcon.clear();
        icon->isEquip = false;
        icon->subtype.clear();
        icon->lvl = 0;
    }
}

void InventoryShop::ShowSlot(int slot, std::string_view iconKey, const std::string& longName, int lvl) {
    if (ui::Image* image = SlotImage(slot)) {
        image->SetSprite(iconKey);
        image->color = engine::Color::white();
    }
    if (EquipIcon* icon = SlotIcon(Keys()[slot].word)) {
        icon->nameIcon = longName;
        icon->lvl = lvl;
        icon->isEquip = true;
    }
}

// ---- the hero ----------------------------------------------------------------------------

Character4D* InventoryShop::FindHero() {
    if (Character4D* hero = Character.Get(); hero && !hero->object().IsBeingDestroyed()) return hero;
    Character = nullptr;
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
    if (!tagged || tagged->IsBeingDestroyed()) return nullptr;  // a fallen hero on its way out
    Character = tagged->GetComponent<Character4D>();
    return Character.Get();
}

void InventoryShop::DressSlot(Character4D& hero, int slot) {
    if (!GameGPS::Get(Keys()[slot].worn)) {
        TakeOff(hero, slot);
        return;
    }
    const Worn w = ReadWorn(slot);
    const rig::ItemTemplate* item = w.entry ? TemplateOf(w.shortName) : nullptr;
    // An item the catalogues do not know is not put on, and the hero shows
    // nothing there rather than the outfit it was made with.
    if (!item || !PutOn(hero, slot, *item, slot == kWeapon && w.entry->subtype == kBow)) TakeOff(hero, slot);
}

void InventoryShop::DressHero(Character4D& hero) {
    for (int s = 0; s < kSlots; ++s) DressSlot(hero, s);
}

// ---- the engine's calls ------------------------------------------------------------------

void InventoryShop::OnCreate() {
    _internal = this;
    isInit = true;
    if (auto* ask = PanelAskDisassemble.Get()) ask->SetActive(true);
    const std::string scene = GameManager::GetNameScene();
    if (scene != SceneNames::Hub && scene != SceneNames::Init) {
        if (auto* starter = dungeonizerStarter.Get()) starter->DungeonStarter();
    }
}

void InventoryShop::OnFirstFrame() {
    FindHero();
    GameGPS::Restore(keys::isFirstEnter, isFirstEnter);
    if (!isFirstEnter) {
        StartEquip();
        return;
    }
    FirstEquip();
    isFirstEnter = false;
    GameGPS::Set(keys::isFirstEnter, false);
    // The kit's own save ran before the mark was set: without this one, a game
    // closed before the next timed save handed out the kit again at its next start.
    GameGPS::Save();
}

void InventoryShop::Tick() {
    if (!Character || Character->object().IsBeingDestroyed()) {
        Character4D* hero = FindHero();
        if (!hero) return;
        // A hero that came after the slots were read (the battle's, a
        // respawned one) shows what is worn; the sums already count it.
        DressHero(*hero);
    }
    if (Character->curHealth <= 0.0f) Hide();
    if (!Inventory::_Active) {
        if (auto* panel = parentDrop.Get(); panel && panel->isActive()) panel->SetActive(false);
    }
}

// ---- rebuilding and the kit --------------------------------------------------------------

void InventoryShop::StartEquip() {
    Character4D* hero = FindHero();
    ZeroSums();
    ItemStats totals;
    for (int s = 0; s < kSlots; ++s) {
        if (!GameGPS::Get(Keys()[s].worn)) {
            ResetSlot(s);
            if (hero) TakeOff(*hero, s);
            continue;
        }
        const Worn w = ReadWorn(s);
        if (!w.entry) {
            engine::Log::Warning("equipment: the worn {} \"{}\" is not in the store; it is not put on",
                                 Keys()[s].word, w.longName);
            if (hero) TakeOff(*hero, s);
            continue;
        }
        totals += item_names::StatsAt(*w.entry, w.lvl);
        if (hero) DressSlot(*hero, s);
        // A shield or weapon without a template counts but leaves its icon as it was.
        if (!TemplateOf(w.shortName) && (s == kShield || s == kWeapon)) continue;
        ShowSlot(s, w.entry->icon(), w.longName, w.lvl);
    }
    AddToSums(totals);
    GameGPS::Save();
}

void InventoryShop::FirstEquip() {
    Inventory::AddItem(item_names::kPotion, 0, kKitPotions);
    if (Currency::gems < kKitGems) Currency::PlusGems(kKitGems);
    Character4D* hero = FindHero();
    ZeroSums();

    // The kit: helmet, armour, shield and weapon from the catalogue's first four.
    constexpr std::array<int, kSlots> kKitTemplates{3, 2, 1, 0};
    const rig::ItemCatalogue& catalogue = ItemTemplates();
    ItemStats totals;
    for (int s = 0; s < kSlots; ++s) {
        const int position = kKitTemplates[s];
        if (position >= static_cast<int>(catalogue.size())) {
            engine::Log::Error("equipment: the catalogue has no template {} for the starting {}", position,
                               Keys()[s].word);
            continue;
        }
        const rig::ItemTemplate& item = catalogue[static_cast<std::size_t>(position)];
        const StoreItem* entry = EntryOf(item.Id);
        if (!entry) {
            engine::Log::Error("equipment: the starting {} \"{}\" is not in the store", Keys()[s].word,
                               item.Id);
            continue;
        }
        const std::string longName = item_names::LongName(item.Id, kKitLevel);
        totals += item_names::StatsAt(*entry, kKitLevel);
        if (hero) PutOn(*hero, s, item, s == kWeapon && entry->subtype == kBow);
        ShowSlot(s, entry->icon(), longName, kKitLevel);
        if (s == kWeapon)
            if (EquipIcon* icon = SlotIcon(Keys()[s].word)) icon->subtype = entry->subtype;
        GameGPS::Set(Keys()[s].name, longName);
        GameGPS::Set(Keys()[s].position, position);
        GameGPS::Set(Keys()[s].worn, true);
    }
    AddToSums(totals);
    GameGPS::Save();
}

// ---- putting on and taking off -----------------------------------------------------------

void InventoryShop::ReturnWorn(int slot) {
    const Worn w = ReadWorn(slot);
    if (!w.entry) return;  // never counted, nothing to give back
    AddItemToMainInventory(w.shortName, w.lvl);
    AddToSums(item_names::StatsAt(*w.entry, w.lvl), -1.0f);
}

void InventoryShop::TakeOffForOther(int slot) {
    if (!GameGPS::Get(Keys()[slot].worn)) return;
    const Worn w = ReadWorn(slot);
    if (!w.entry) return;
    // Only a bow makes way for a shield; a sword stays beside it.
    if (slot == kWeapon && w.entry->subtype != kBow) return;
    AddItemToMainInventory(w.shortName, w.lvl);
    AddToSums(item_names::StatsAt(*w.entry, w.lvl), -1.0f);
    ResetSlot(slot);
    if (Character4D* hero = FindHero())
        slot == kWeapon ? (void)hero->UnequipBow() : (void)hero->UnequipShield();
    GameGPS::Set(Keys()[slot].worn, false);
}

item_names::ItemStats InventoryShop::ShownStats() const {
    const InventorySaveInfo& info = inventorySaveInfo;
    // The store's figures at the item's level are what StartEquip will count
    // for it; a stack carried over from an older build may still hold others.
    if (const StoreItem* entry = EntryOf(info.name)) return item_names::StatsAt(*entry, info.lvl);
    return {info.damage, info.def, info.agility, info.intellect};
}

void InventoryShop::Equip() {
    const InventorySaveInfo info = inventorySaveInfo;  // Hide below may show another
    if (info.name == item_names::kPotion) return;
    const int slot = SlotOf(info.type);
    if (slot < 0) return;
    Character4D* hero = FindHero();

    if (GameGPS::Get(Keys()[slot].worn)) ReturnWorn(slot);
    if (slot == kShield) TakeOffForOther(kWeapon);
    Inventory::UseItem(info.item, 1);
    ShowSlot(slot, info.icon, info.item, info.lvl);

    const rig::ItemTemplate* item = TemplateOf(info.name);
    if (item) {
        const bool bow = slot == kWeapon && info.subtype == kBow;
        if (bow) TakeOffForOther(kShield);
        if (hero) {
            PutOn(*hero, slot, *item, bow);
            if (slot == kShield) hero->curClass = ClassChar::Warrior;
        }
        GameGPS::Set(Keys()[slot].name, info.item);
        GameGPS::Set(Keys()[slot].position, ItemTemplates().IndexOf(info.name));
        GameGPS::Set(Keys()[slot].worn, true);
    } else {
        engine::Log::Warning("equipment: \"{}\" has no template; the hero cannot wear it", info.name);
    }

    SoundManager::_PlaySound(Sound::appoint);
    AddToSums(ShownStats());
    Hide();
    GameGPS::Save();
}

void InventoryShop::EquipOff() {
    const InventorySaveInfo info = inventorySaveInfo;
    const int slot = SlotOf(info.type);
    if (slot < 0) return;  // only a worn item's panel has the button
    ResetSlot(slot);
    if (Character4D* hero = FindHero()) {
        if (slot != kWeapon) {
            TakeOff(*hero, slot);
        } else {
            // A weapon of another kind has no part of its own to take off.
            if (info.subtype == kBow) hero->UnequipBow();
            if (info.subtype == kSword) hero->UnequipMeleeWeapon1H();
            hero->curClass = ClassChar::Warrior;
        }
    }
    GameGPS::Set(Keys()[slot].worn, false);
    AddItemToMainInventory(info.name, info.lvl);
    AddToSums(ShownStats(), -1.0f);
    Hide();
}

// ---- the item grant ----------------------------------------------------------------------

bool InventoryShop::AddItemToMainInventory(std::string_view shortName, int lvl, std::string_view,
                                           std::string_view) {
    // Only what the store knows goes into the bag.
    const StoreItem* entry = StoreData::Current().Find(item_names::SearchName(shortName));
    if (!entry) {
        engine::Log::Info("Предмет не существует {}[{}]", shortName, lvl);
        return false;
    }
    Inventory::AddItem(shortName, lvl, 1);
    // The panels that announce the grant (the craft result) name it and show its icon.
    nameItem = entry->namepublic;
    spriteItem = std::string(entry->icon());
    return true;
}

void InventoryShop::ResetClassState() {
    _internal = nullptr;
    isFirstEnter = true;
    spriteItem.clear();
    nameItem.clear();
    isInit = false;
    isUpgradeOpen = false;
}
