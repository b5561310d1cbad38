#include "flow/flow_state.h"

#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/tutorial.h"
#include "items/item_list.h"
#include "items/probability_armor.h"

void ResetFlowClassState() {
    GameManager::ResetClassState();
    LoadManager::ResetClassState();
    Tutorial::ResetClassState();
    ItemList::ResetClassState();
    ProbabilityArmor::ResetClassState();
}
