#pragma once
/// The battle's end panels over the battle screen, each on a dim backdrop
/// that keeps taps off the battle behind it, all hidden until the battle
/// controller opens one:
///
/// - "PanelWin": the level is won ("WinContinueButton" back to the hub with
///   the rewards, "ItemsReceivedButton" the run's summary);
/// - "PanelNextStage": an arena stage is won ("NextStageButton" on to the
///   next stage, "ArenaCollectButton" home with the winnings,
///   "StageItemsButton" the summary);
/// - "PanelLose": the hero fell ("RespawnButton" while respawns are left,
///   "LoseExitButton" back to the hub with nothing);
/// - "ExitPanel": leave the battle? ("ExitConfirmButton", "ExitCancelButton");
/// - "PanelItemsRec": what the run has collected so far, over the others
///   ("ItemsRecCloseButton").
///
/// The builder wires the panels, their labels and buttons into the controller.

class CharacterControls;

namespace hud {

/// Builds the panels on their own canvas and hands them to `controls`.
void BuildBattlePanels(CharacterControls& controls);

}  // namespace hud
