#pragma once
/// What the HUD adds over the battle and the hub beyond their buttons: the
/// health read-outs and their warning, the minimap and the map view's fog,
/// the message line and the tooltips. Each piece follows its switch in
/// `GameOptions` (the settings' HUD page).

namespace engine {
class Transform;
}

namespace hud {

/// On the battle HUD's canvas `root`, once its buttons are built.
void BuildBattleOverlays(engine::Transform& root);
/// On the hub's canvas `root`, once its buttons are built.
void BuildHubOverlays(engine::Transform& root);

}  // namespace hud
