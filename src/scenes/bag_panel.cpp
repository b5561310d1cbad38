#include "scenes/bag_panel.h"

#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/engine/scene_object.h"

void BuildBagPanel(InventoryShop& shop, bool inHub) {
    (void)inHub;
    auto& bag = engine::SceneObject::Create("Inventory").AddComponent<Inventory>();
    bag.shop = shop;
    shop.inventory = bag;
}
