#include "dungeon/supply_obj.h"

#include "combat/character4d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void SupplyObj::OnFirstFrame() {}
void SupplyObj::Tick() {}
void SupplyObj::SupplyHP() {}
