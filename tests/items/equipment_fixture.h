#pragma once
// The hub with a small catalogue of our own: the starting kit (a sword, a
// round shield, leather armour, a cap), a bow, a long sword sold as an "Axe"
// (a weapon of a subtype the hero has no part for), and caps of every rarity
// whose stats sit just under the kit's cap, so each comparison sign shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "items/equip_icon.h"
#include "items/inventory.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"
#include "items/item_names.h"
#include "items/store_data.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/rig/item_catalogue.h"
#include "testing/game_harness.h"

namespace equiptest {

inline constexpr const char* kSword = "Delve.Sword.Short.Common";
inline constexpr const char* kShield = "Delve.Shield.Round.Common";
inline constexpr const char* kArmor = "Delve.Armor.Leather.Common";
inline constexpr const char* kCap = "Delve.Helmet.Cap.Common";
inline constexpr const char* kBow = "Delve.Bow.Short.Common";
inline constexpr const char* kAxe = "Delve.Sword.Long.Common";
inline constexpr const char* kRareCap = "Delve.Helmet.Cap.Rare";
inline constexpr const char* kEpicCap = "Delve.Helmet.Cap.Epic";
inline constexpr const char* kLegendaryCap = "Delve.Helmet.Cap.Legendary";

struct Entry {
    const char* id;
    rig::ItemRarity rarity;
    rig::ItemType type;
    rig::ItemClass cls;
    const char* subtype;  // the store's word
    item_names::ItemStats stats;
    art::keys::ItemSlot art;
};

// Template order matters: the kit is templates 3, 2, 1, 0.
inline const std::vector<Entry>& Entries() {
    using R = rig::ItemRarity;
    using T = rig::ItemType;
    using C = rig::ItemClass;
    using S = art::keys::ItemSlot;
    static const std::vector<Entry> table{
        {kSword, R::Basic, T::Weapon, C::Sword, "Sword", {6.0f, 0.0f, 1.0f, 0.0f}, S::Sword},
        {kShield, R::Basic, T::Shield, C::None, "", {0.0f, 5.0f, 0.0f, 0.0f}, S::Shield},
        {kArmor, R::Basic, T::Armor, C::None, "", {0.0f, 8.0f, 1.0f, 1.0f}, S::Armor},
        {kCap, R::Basic, T::Helmet, C::None, "", {10.0f, 10.0f, 2.0f, 1.0f}, S::Helmet},
        {kBow, R::Basic, T::Weapon, C::Bow, "Bow", {7.0f, 0.0f, 3.0f, 0.0f}, S::Bow},
        {kAxe, R::Basic, T::Weapon, C::Sword, "Axe", {9.0f, 0.0f, 0.0f, 0.0f}, S::Sword},
        // 0.5 and 1.5 under the kit's cap in Damage and Defense
        {kRareCap, R::Rare, T::Helmet, C::None, "", {9.5f, 8.5f, 2.0f, 1.0f}, S::Helmet},
        {kEpicCap, R::Epic, T::Helmet, C::None, "", {12.0f, 12.0f, 3.0f, 2.0f}, S::Helmet},
        {kLegendaryCap, R::Legendary, T::Helmet, C::None, "", {20.0f, 20.0f, 5.0f, 5.0f}, S::Helmet},
    };
    return table;
}

/// Installs the catalogue and its store as the game's.
inline void InstallCatalogues() {
    std::vector<rig::ItemTemplate> templates;
    StoreData store;
    store.storeName = "Main";
    auto object = [&](std::string name, std::string icon) {
        auto o = std::make_shared<InventoryComponent>();
        o->name = std::move(name);
        o->_icon = std::move(icon);
        store.templateObjects.push_back(o);
        return o;
    };
    for (const Entry& e : Entries()) {
        templates.push_back({e.id, e.rarity, e.type, e.cls, e.id});
        StoreItem item;
        item.name = std::string(e.id) + "[1]";
        item.namepublic = std::string("Name of ") + e.id;
        item.description = "An item of the tests";
        item.templateObject =
            object(e.id, art::keys::Item(e.art, std::max(0, static_cast<int>(e.rarity)), 0));
        item.damage = e.stats.damage;
        item.def = e.stats.def;
        item.agility = e.stats.agility;
        item.intellect = e.stats.intellect;
        item.type = std::string(rig::ItemTypeName(e.type));
        item.subtype = e.subtype;
        store.items.push_back(item);
    }
    StoreItem potion;
    potion.name = "HealthPotion";
    potion.namepublic = "Health Potion";
    potion.description = "Restores a third of your health";
    potion.templateObject = object("HealthPotion", std::string(art::keys::kPotion));
    store.items.push_back(potion);
    rig::ItemCatalogue::SetShared(rig::ItemCatalogue(std::move(templates)));
    StoreData::SetCurrent(std::move(store));
}

inline item_names::ItemStats Sums() {
    return {ActiveSpellManager::mainDamage, ActiveSpellManager::mainDef, ActiveSpellManager::mainAgility,
            ActiveSpellManager::mainIntellect};
}

/// The sums the worn items in the store give: each worn item's stats at its level.
inline item_names::ItemStats WornSums() {
    const keys::BoolKey* worn[] = {&keys::isHelmetEquip, &keys::isArmorEquip, &keys::isShieldEquip,
                                   &keys::isWeaponEquip};
    const keys::TextKey* names[] = {&keys::helmetName, &keys::armorName, &keys::shieldName,
                                    &keys::weaponName};
    item_names::ItemStats total;
    for (int s = 0; s < 4; ++s) {
        if (!GameGPS::Get(*worn[s])) continue;
        const std::string name = GameGPS::Get(*names[s]);
        const StoreItem* entry = StoreData::Current().FindByTemplate(item_names::ShortNameOf(name));
        if (!entry) continue;
        const item_names::ItemStats st = item_names::StatsAt(*entry, item_names::LevelOf(name));
        total.damage += st.damage;
        total.def += st.def;
        total.agility += st.agility;
        total.intellect += st.intellect;
    }
    return total;
}

/// The four sums within a float's rounding of a run of adds and subtracts.
inline ::testing::AssertionResult SumsAre(const item_names::ItemStats& want) {
    const item_names::ItemStats got = Sums();
    const float a[] = {got.damage, got.def, got.agility, got.intellect};
    const float b[] = {want.damage, want.def, want.agility, want.intellect};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-3f * std::max(1.0f, std::fabs(b[i])))
            return ::testing::AssertionFailure()
                   << "sum " << i << " is " << a[i] << ", the worn items give " << b[i];
    }
    return ::testing::AssertionSuccess();
}

class EquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.RegisterGameScenes();
        InstallCatalogues();
    }

    /// The hub as a scene start finds it, with the bag open.
    void StartHub() {
        harness.LoadScene("Hub");
        harness.StepFrames(2);
        OpenBag();
    }
    static void OpenBag() {
        if (Inventory* bag = Inventory::_internal.Get(); bag && !Inventory::_Active) bag->Show(false);
    }

    static InventoryShop& Shop() {
        InventoryShop* shop = InventoryShop::_internal.Get();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    static Character4D* Hero() {
        engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
        return tagged ? tagged->GetComponent<Character4D>() : nullptr;
    }
    static EquipIcon& Slot(const char* word) {
        EquipIcon* icon = Shop().SlotIcon(word);
        EXPECT_NE(icon, nullptr) << word;
        static EquipIcon none;
        return icon ? *icon : none;
    }

    /// Selects a bag stack as a tap on its row does.
    void Select(const std::string& longName) {
        engine::SceneObject& object = engine::SceneObject::Create("StandInRow");
        auto& row = object.AddComponent<InventoryIcon>();
        row.item = longName;
        row.isInventory = true;
        row.Select();
        engine::Destroy(&object);
    }
    /// Selects a bag stack and taps Equip.
    ::testing::AssertionResult Wear(const std::string& longName) {
        Select(longName);
        return delvetest::Click("EquipButton");
    }
    /// Taps a slot icon and Unequip.
    ::testing::AssertionResult TakeOffSlot(const std::string& word) {
        auto shown = delvetest::Click("Icon" + word);
        if (!shown) return shown;
        return delvetest::Click("UnequipButton");
    }

    static std::string Long(const char* id, int lvl) { return item_names::LongName(id, lvl); }

    delvetest::GameHarness harness;
};

}  // namespace equiptest
