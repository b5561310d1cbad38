#include "flow/game_class_state.h"

#include "combat/combat_class_state.h"
#include "dungeon/dungeon_class_state.h"
#include "economy/economy_class_state.h"
#include "flow/flow_state.h"
#include "persistence/persistence_state.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/physics_query.h"
#include "platform/prefs/store.h"
#include "platform/render/render_system.h"
#include "platform/rig/item_catalogue.h"
#include "platform/services/ad_service.h"
#include "platform/services/games_services.h"
#include "platform/services/purchase_service.h"
#include "platform/ui/ui_reset.h"
#include "presentation/presentation_state.h"

void ResetGameClassState() {
    // The game, subsystem by subsystem (the flow's group includes the pending run rewards of items/).
    ResetPersistenceClassState();
    ResetFlowClassState();
    ResetDungeonClassState();
    ResetCombatClassState();
    ResetEconomyClassState();
    ResetPresentationClassState();

    // The platform above the engine. The render system goes before the UI,
    // whose overlay labels take their submitter out of it.
    engine::PhysicsQuery::ResetClassState();
    render::RenderSystem::ResetClassState();
    ui::ResetClassState();
    input::Input::ResetClassState();
    rig::ItemCatalogue::ResetClassState();

    // The outside services last: the store finishes its pending save as it closes.
    services::GamesServices::ResetClassState();
    services::PurchaseService::ResetClassState();
    services::AdService::ResetClassState();
    prefs::Store::ResetClassState();
    device::Device::ResetClassState();
}
