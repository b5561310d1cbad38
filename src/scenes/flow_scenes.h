#pragma once
/// Builders of the four scenes: start-up, the loading screen, the hub and a battle.

#include "platform/engine/math.h"

namespace render {
class Camera;
}

void BuildInitScene();
void BuildLoadingScene();
void BuildHubScene();
void BuildBattleScene();

/// The scene's main camera, tagged "MainCamera", at `at` (world units),
/// showing `size` world units from its centre to the top edge. The defaults
/// are the battle's view.
render::Camera& MakeCamera(engine::Vector3 at = {0.0f, 0.0f, -10.0f}, float size = 6.0f);
