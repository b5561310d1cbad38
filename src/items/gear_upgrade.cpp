#include "items/gear_upgrade.h"

// Gear upgrade; built by the crafting engineer.

GearUpgrade::Price GearUpgrade::PriceFor(int, int) {
    return {};
}
int GearUpgrade::ChanceFor(int) {
    return 100;
}
void GearUpgrade::OnCreate() {
    instance = this;
}
void GearUpgrade::OnFirstFrame() {}
void GearUpgrade::Tick() {}
void GearUpgrade::Open() {}
void GearUpgrade::Upgrade() {}
bool GearUpgrade::Close(bool) {
    return false;
}
