#pragma once
/// The floating texts of a battle: the widget template ("UI/HitText", a
/// label with an icon beside it) and the canvas whose pool shows them. The
/// canvas lets every tap through, so a number drifting over a button never
/// swallows it.

namespace hud {

inline constexpr const char* kHitTextTemplate = "UI/HitText";
/// The canvas of floating texts and health bars; the combatants find it by this name.
inline constexpr const char* kHitCanvasName = "CanvasHits";

/// Registers the widget template (once per run).
void RegisterHitTemplate();
/// The hit canvas "CanvasHits" with its pool of widgets, below the HUD; the bars go under it too.
void BuildHitLayer();

}  // namespace hud
