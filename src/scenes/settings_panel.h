#pragma once
/// The settings panel: effects and music volume sliders, each with its mute
/// toggle icon, a title and a close button (Esc closes it too). Built hidden;
/// `OpenPanel` of the returned script shows it.

namespace engine {
class Transform;
}
class SettingsScript;

namespace hud {

/// Builds the panel on its own canvas above the screen's HUD.
SettingsScript& BuildSettingsPanel();

}  // namespace hud
