#pragma once
/// The pages of the settings screen beyond sound. Each builder fills `page`,
/// a box covering the settings window under its tabs (about 1380 by 560
/// canvas units); the settings script shows and hides the pages. A page
/// reads `GameOptions::Current()` when it opens and hands its changes to
/// `GameOptions::Apply`.

namespace ui {
class RectTransform;
}

namespace hud {

/// Key and gamepad bindings: every action with its keys and pad button, a tap to rebind, back to defaults.
void BuildControlsPage(ui::RectTransform& page);
/// Interface scale, text size, the colour-blind palette, floating numbers, screen flashes, the frame-rate
/// cap.
void BuildDisplayPage(ui::RectTransform& page);
/// What the HUD shows: health bars, the low-health warning and its threshold, the minimap, tooltips, the
/// message line.
void BuildHudPage(ui::RectTransform& page);
/// The earlier saved records, newest first, each with a "restore" button; the bug report.
void BuildSavesPage(ui::RectTransform& page);

}  // namespace hud
