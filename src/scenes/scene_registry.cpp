#include "scenes/scene_registry.h"

#include "platform/engine/scene_manager.h"
#include "scenes/dungeon_templates.h"
#include "scenes/flow_scenes.h"
#include "scenes/scene_wiring.h"

namespace {
SceneContext g_context;
}

const SceneContext& CurrentSceneContext() { return g_context; }

void RegisterScenes(const SceneContext& context) {
    g_context = context;
    RegisterDungeonTemplates();
    ConnectGameLinks();
    engine::SceneManager::Register("Init", BuildInitScene);
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register("Hub", BuildHubScene);
    engine::SceneManager::Register("SampleScene", BuildBattleScene);
}
