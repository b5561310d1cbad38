#pragma once
/// The battle screen's frame over the dungeon: joystick, attack buttons,
/// map button, level caption and progress.

void BuildBattleHud();
