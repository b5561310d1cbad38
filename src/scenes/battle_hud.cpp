#include "scenes/battle_hud.h"

void BuildBattleHud() {}
