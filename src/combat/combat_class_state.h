#pragma once
/// Every class-wide value of the combat folder back to a fresh process's.
void ResetCombatClassState();
