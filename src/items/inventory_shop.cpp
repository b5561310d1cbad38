#include "items/inventory_shop.h"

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
bool InventoryShop::AddItemToMainInventory(std::string_view, int, std::string_view, std::string_view) {
    return false;
}

void InventoryShop::ResetClassState() {
    _internal = nullptr;
    isFirstEnter = true;
    spriteItem.clear();
    isInit = false;
}
