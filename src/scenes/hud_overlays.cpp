#include "scenes/hud_overlays.h"

#include "platform/ui/canvas.h"
#include "scenes/hud_health.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/map_view.h"
#include "scenes/message_line.h"
#include "scenes/minimap.h"
#include "scenes/tooltips.h"

namespace {

// Under the target's bar, on a canvas that reads with the battle HUD's.
constexpr hud::MessagePlace kBattleMessage{hud::kTop, -262.0f, hud::kBattleHudSmallestCanvas};
// Over the hub's panels, which stand in the middle of a canvas of their own
// size: up from the middle by this much, the line sits between the settings'
// title and its tabs (where a panel's title leaves room), and under the
// hub's top bar when nothing is open.
constexpr hud::MessagePlace kHubMessage{
    hud::kCenter, 331.0f, {ui::Canvas::kSmallestCanvasWidth, ui::Canvas::kSmallestCanvasHeight}};

}  // namespace

namespace hud {

void BuildBattleOverlays(engine::Transform& root) {
    BuildHealthHud(root);
    BuildMinimap(root);
    BuildMessageLine(kBattleMessage);
    BuildMapView();
    BuildTooltipLayer();
    AttachBattleTooltips(root);
}

void BuildHubOverlays(engine::Transform& root) {
    BuildMessageLine(kHubMessage);
    BuildTooltipLayer();
    AttachHubTooltips(root);
}

}  // namespace hud
