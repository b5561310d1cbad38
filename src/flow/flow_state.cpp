/*
 * Chains the static resets of the flow classes and of the item classes that the flow relies on
 * into one call, which ResetGameClassState makes after the persistence reset and before the
 * dungeon one.
 */
#include "flow/flow_state.h"

#include "flow/battle_pause.h"
#include "flow/boss_type_data.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/panel_about_boss.h"
#include "flow/panel_arena.h"
#include "flow/panel_select_diff.h"
#include "flow/tutorial.h"
#include "items/char_stats.h"
#include "items/gear_upgrade.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/item_list.h"
#include "items/panel_craft.h"
#include "items/panel_disassemble.h"
#include "items/panel_modifiers.h"
#include "items/panel_new_item.h"
#include "items/probability_armor.h"
#include "items/store_data.h"

// Static values outlive scene changes, so a class that gains some needs its own reset called from
// this list. Without the PanelArena call, for example, a startLvl of 7 would carry over in place
// of 1.
void ResetFlowClassState() {
    GameManager::ResetClassState();
    CharacterControls::ResetClassState();
    LoadManager::ResetClassState();
    Tutorial::ResetClassState();
    BattlePause::ResetClassState();
    ItemList::ResetClassState();
    ProbabilityArmor::ResetClassState();
    PanelSelectDiff::ResetClassState();
    PanelArena::ResetClassState();
    PanelAboutBoss::ResetClassState();
    BossTypeData::ResetClassState();
    PanelModifiers::ResetClassState();
    PanelNewItem::ResetClassState();
    CharStats::ResetClassState();
    Inventory::ResetClassState();
    InventoryShop::ResetClassState();
    PanelCraft::ResetClassState();
    PanelDisassemble::ResetClassState();
    GearUpgrade::ResetClassState();
    StoreData::ResetClassState();
}
