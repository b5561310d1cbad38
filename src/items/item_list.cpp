/*
 * Empties the pending-reward sums and parallel lists together, so their entries stay matched.
 */
#include "items/item_list.h"

void ItemList::ClearPending() {
    sparePartsList = 0;
    goldList = 0.0f;
    runeUpgradeList = 0;
    itemRarity.clear();
    itemType.clear();
    itemLvl.clear();
}

void ItemList::ResetClassState() {
    instance = nullptr;
    ClearPending();
}
