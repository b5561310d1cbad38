#include "economy/economy_class_state.h"

#include "economy/quests.h"

void ResetEconomyClassState() {
    Quests::ResetClassState();
}
