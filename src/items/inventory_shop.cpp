#include "items/inventory_shop.h"

#include <string>

#include "items/item_names.h"
#include "items/store_data.h"
#include "platform/engine/log.h"

void InventoryShop::OnCreate() {
    _internal = this;
    isInit = true;
}
void InventoryShop::OnFirstFrame() {}
void InventoryShop::Tick() {}
void InventoryShop::StartEquip() {}
void InventoryShop::FirstEquip() {}
void InventoryShop::Equip() {}
void InventoryShop::EquipOff() {}
bool InventoryShop::AddItemToMainInventory(std::string_view shortName, int lvl, std::string_view,
                                           std::string_view) {
    // Only what the store knows goes into the bag.
    if (!StoreData::Current().Find(item_names::SearchName(shortName))) {
        engine::Log::Info("Предмет не существует {}[{}]", shortName, lvl);
        return false;
    }
    Inventory::AddItem(shortName, lvl, 1);
    return true;
}

void InventoryShop::ResetClassState() {
    _internal = nullptr;
    isFirstEnter = true;
    spriteItem.clear();
    isInit = false;
}
