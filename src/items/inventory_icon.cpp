/*
 * Routes a row's selection to the bag.
 */
#include "items/inventory_icon.h"

#include "items/inventory.h"

void InventoryIcon::Select() {
    // Rows without the flag ignore taps.
    if (isInventory) Inventory::Focus(this);
}
