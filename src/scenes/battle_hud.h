#pragma once
/// The battle screen's frame over the dungeon: the joystick in the lower-left
/// corner (its knob's trigger and the eight sector triggers the battle reads),
/// the attack panel in the lower-right corner, the battle menu in the
/// upper-right corner, the level caption with the progress bar and percentage
/// at the top, the floating texts, the alert banner, the end panels
/// (battle_panels.h), the camera's follow and the battle tour. It makes the
/// battle controller ("CharacterControls") and wires every control into it.
///
/// Object names, for the tests and the bot that press and read them:
/// - "Joystick"; "LevelCaption", "ProgressFill" (a filled image), "ProgressPercent";
/// - "AttackButtons" (the panel, with `AttackButtons`): "AttackButton0" (the
///   basic attack: held down it keeps attacking) and "SkillButton1" to
///   "SkillButton4", each with its "SkillIconN", "SkillTimerN" and "GlowN";
/// - "BattleMenu": "PotionButton" (with `SupplyObj`, "PotionCount",
///   "PotionRest"), "ExitButton" (shown once the level is clear), "MapButton"
///   and "LeaveButton" (two in one place: the ordinary one and the arena's);
/// - the HUD's read-outs (hud_overlays.h): "HeroHealth" ("HeroHealthText"),
///   "TargetHealth" ("TargetName", "TargetHealthText"), "LowHealthPulse",
///   "MinimapButton", "MessageLine", "MapFog", "TooltipBox" ("TooltipText").
///
/// Keys: Space holds the basic attack, 1 to 4 the slots, Q the potion, E the
/// exit, M the map (again: the whole level; a third time: back to the hero),
/// Esc closes the top panel or asks whether to leave.

void BuildBattleHud();
