#pragma once
/// Puts every class-wide value of the presentation back to a fresh process's:
/// the camera follower and map view, the joystick's knob, the sound manager
/// and its mute choices, the settings panel, the HUD's flags and registries.
/// Part of `ResetGameClassState()`.
void ResetPresentationClassState();
