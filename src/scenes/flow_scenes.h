#pragma once
/// Builders of the four scenes: start-up, the loading screen, the hub and a battle.

void BuildInitScene();
void BuildLoadingScene();
void BuildHubScene();
void BuildBattleScene();
