#pragma once
/// The floating texts of a battle: the widget template ("UI/HitText", a
/// label with an icon beside it) and the canvas whose pool shows them. The
/// canvas lets every tap through, so a number drifting over a button never
/// swallows it.

namespace hud {

inline constexpr const char* kHitTextTemplate = "UI/HitText";

/// Registers the widget template (once per run).
void RegisterHitTemplate();
/// The hit canvas with its pool of widgets, below the HUD.
void BuildHitLayer();

}  // namespace hud
