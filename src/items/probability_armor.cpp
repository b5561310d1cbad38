#include "items/probability_armor.h"

void ProbabilityArmor::ResetClassState() {
    instance = nullptr;
    equipName.clear();
    typeFotHits.clear();
    lvlFinal = 0;
    typeFinal.clear();
    rarityFinal.clear();
}
