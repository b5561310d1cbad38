#pragma once
/// The pad and keyboard parts every playable scene carries: the focus frame
/// that walks its buttons without a pointer, and the player's stored key and
/// pad bindings, applied when the scene starts and again whenever the
/// options change (the controls page, an earlier record restored).

namespace hud {

/// Adds "Focus" (the navigator; in a battle it walks panels only, as the
/// d-pad walks the hero otherwise) and "StoredBindings".
void AddSceneControls(bool inBattle);

/// Whether a battle panel (an end panel, the exit question, the bag, a video
/// offer, the pause and its settings) is open or time stands still: the d-pad
/// walks the panel then.
bool BattlePanelOpen();

}  // namespace hud
