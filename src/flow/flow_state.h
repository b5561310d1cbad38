#pragma once
/// Puts every class-wide value of the scene flow back to a fresh process's:
/// the game manager (and its links), the loading screen's target, the
/// tutorial's flags, and the pending run rewards the flow pays out. Part of
/// `ResetGameClassState()`.
void ResetFlowClassState();
