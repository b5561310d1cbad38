/*
 * Keeps one process-wide copy of the run's context and gives the engine a builder for each scene
 * name.
 */
#include "scenes/scene_registry.h"

#include "platform/engine/scenes.h"
#include "scenes/combat_templates.h"
#include "scenes/dungeon_templates.h"
#include "scenes/flow_scenes.h"
#include "scenes/hit_layer.h"

namespace {
SceneContext g_context;
}

const SceneContext& CurrentSceneContext() {
    return g_context;
}

void ForgetSceneContext() {
    g_context = SceneContext{};
}

void RegisterGameTemplates() {
    RegisterDungeonTemplates();
    RegisterCombatTemplates();
    hud::RegisterHitTemplate();
}

void RegisterScenes(const SceneContext& context) {
    // Stored first, so anything that reads the context while registering sees the new one; before
    // this call its audio pointer is null.
    g_context = context;
    RegisterGameTemplates();
    engine::Scenes::Register("Init", BuildInitScene);
    engine::Scenes::Register("Loading", BuildLoadingScene);
    engine::Scenes::Register("Hub", BuildHubScene);
    engine::Scenes::Register("SampleScene", BuildBattleScene);
}
