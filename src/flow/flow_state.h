#pragma once
/// Puts every class-wide value of the scene flow back to a fresh process's:
/// the game manager, the battle controller's handle, the loading screen's
/// target, the tutorial's flags, the pending run rewards the flow pays out,
/// and the battle state it sets (the truce and respawn flags of the
/// combatants, the skill cooldowns and in-action flags, the bag and the
/// equipment panel's handles). Part of `ResetGameClassState()`.
void ResetFlowClassState();
