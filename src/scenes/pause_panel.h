#pragma once
/// The battle's pause screens: the pause panel ("Resume", "Settings",
/// "Leave" over a dimmed battle), the 3-2-1 that runs before the battle goes
/// on, and the settings panel of the battle, with the `BattlePause` that
/// drives them. Leave opens the battle's own exit confirmation.

class BattlePause;
class CharacterControls;

namespace hud {

/// Over the tour (40) and under the alert banner (50): a pause outranks
/// every other screen of the battle.
inline constexpr int kPauseLayer = 45;
/// The settings panel opened from the pause panel, over it.
inline constexpr int kPauseSettingsLayer = 46;

/// Builds the pause screens on their own canvas, hidden.
BattlePause& BuildPausePanel(CharacterControls& controls);

}  // namespace hud
