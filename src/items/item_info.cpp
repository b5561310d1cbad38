#include "items/equip_icon.h"
#include "items/inventory_icon.h"
#include "items/inventory_shop.h"

void InventoryShop::Setup(Inventory& bag) {
    inventory = bag;
}
void InventoryShop::Focus(InventoryIcon* curIcon) {
    if (auto shop = _internal) shop->ItemInfo(curIcon);
}
void InventoryShop::ItemInfo(InventoryIcon*) {}
void InventoryShop::Click(const std::string&) {}
void InventoryShop::Hide() {}
void InventoryShop::ShopCancel() {}
void InventoryShop::Sort() {}
EquipIcon* InventoryShop::SlotIcon(std::string_view) const {
    return nullptr;
}
