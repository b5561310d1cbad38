#pragma once
/// Every class-wide value of the economy (shop, ads, quests) back to a fresh process's.
void ResetEconomyClassState();
