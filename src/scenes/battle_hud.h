#pragma once
/// The battle screen's frame over the dungeon: the joystick in the lower-left
/// corner (its knob's trigger and the eight sector triggers the battle reads),
/// the attack buttons' area in the lower-right corner, the map button (M) in
/// the upper-right group that also holds the potion and exit buttons, the
/// level caption with the progress bar and percentage at the top, the
/// floating texts, the alert banner, the camera's follow and the battle tour.
///
/// Object names, for the battle controller and the attack buttons that bind
/// to them: "Joystick", "AttackButtons" (an empty area), "BattleMenu",
/// "MapButton", "LevelCaption", "ProgressFill" (a filled image),
/// "ProgressPercent".

void BuildBattleHud();
