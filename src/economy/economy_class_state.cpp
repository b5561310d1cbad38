#include "economy/economy_class_state.h"

#include "economy/quests.h"
#include "economy/shop.h"

void ResetEconomyClassState() {
    Quests::ResetClassState();
    Shop::ResetClassState();
}
