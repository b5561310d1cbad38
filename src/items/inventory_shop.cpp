#include "items/inventory_shop.h"

#include "platform/engine/log.h"

void InventoryShop::StartEquip() {
    // Reached only through `_internal`, which nothing sets before the panel
    // is built; should something set it first, say so instead of pretending.
    engine::Log::Warning("equipment: StartEquip is not built yet; the hero keeps what it wears");
}
