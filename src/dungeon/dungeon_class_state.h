#pragma once
/// Puts every class-wide value of the dungeon back to its start, as a fresh
/// process has it: the layout's results and floor count, the goal centre,
/// the reward chest's landing point, the current starter and the portal flag.
/// Part of `ResetGameClassState()`.

void ResetDungeonClassState();
