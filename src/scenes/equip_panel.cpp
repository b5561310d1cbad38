#include "scenes/equip_panel.h"

#include "items/inventory_shop.h"
#include "platform/engine/scene_object.h"

InventoryShop& BuildEquipPanel(bool inHub) {
    (void)inHub;
    return engine::SceneObject::Create("InventoryShop").AddComponent<InventoryShop>();
}
