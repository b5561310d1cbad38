#include "flow/flow_state.h"

#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/panel_select_diff.h"
#include "flow/tutorial.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/item_list.h"
#include "items/panel_craft.h"
#include "items/probability_armor.h"
#include "items/store_data.h"

void ResetFlowClassState() {
    GameManager::ResetClassState();
    CharacterControls::ResetClassState();
    LoadManager::ResetClassState();
    Tutorial::ResetClassState();
    ItemList::ResetClassState();
    ProbabilityArmor::ResetClassState();
    PanelSelectDiff::ResetClassState();
    Inventory::ResetClassState();
    InventoryShop::ResetClassState();
    PanelCraft::ResetClassState();
    StoreData::ResetClassState();
}
