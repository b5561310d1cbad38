/*
 * Changes scenes in two steps: a static call stores the target and loads the loading scene, whose
 * component then runs a routine that loads the target.
 */
#include "flow/load_manager.h"

#include "persistence/scene_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"

void LoadManager::OnFirstFrame() {
    StartRoutine("LoadTarget", LoadTarget());
}

void LoadManager::LoadThroughLoading(std::string_view target) {
    // Stored before the load, because LoadTarget reads it once the loading scene runs.
    NameScene = std::string(target);
    engine::Scenes::LoadScene(SceneNames::Loading);
}

engine::Routine LoadManager::LoadTarget() {
    auto loading = engine::Scenes::LoadSceneInBackground(NameScene);
    if (!loading) {
        engine::Log::Error("loading screen: there is no scene \"{}\" to load", NameScene);
        co_return;
    }
    loading->activationAllowed = false;
    co_await engine::WaitRealSeconds(minimumShowSeconds);
    loading->activationAllowed = true;
}
