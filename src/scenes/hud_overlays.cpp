#include "scenes/hud_overlays.h"

#include "scenes/hud_health.h"
#include "scenes/map_view.h"
#include "scenes/message_line.h"
#include "scenes/minimap.h"
#include "scenes/tooltips.h"

namespace {

constexpr float kBattleMessageTop = -262.0f;  // under the target's bar, canvas units
constexpr float kHubMessageTop = -136.0f;     // under the top bar

}  // namespace

namespace hud {

void BuildBattleOverlays(engine::Transform& root) {
    BuildHealthHud(root);
    BuildMinimap(root);
    BuildMessageLine(root, kBattleMessageTop);
    BuildMapView();
    BuildTooltipLayer();
    AttachBattleTooltips(root);
}

void BuildHubOverlays(engine::Transform& root) {
    BuildMessageLine(root, kHubMessageTop);
    BuildTooltipLayer();
    AttachHubTooltips(root);
}

}  // namespace hud
