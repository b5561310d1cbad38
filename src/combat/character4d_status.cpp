#include "combat/character4d.h"

void Character4D::Tick() {}
void Character4D::PhysicsTick() {}
