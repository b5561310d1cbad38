#include "flow/load_manager.h"

#include "persistence/scene_names.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

void LoadManager::Start() { StartRoutine("LoadTarget", LoadTarget()); }

void LoadManager::LoadThroughLoading(std::string_view target) {
    NameScene = std::string(target);
    engine::SceneManager::LoadScene(SceneNames::Loading);
}

engine::Routine LoadManager::LoadTarget() {
    auto loading = engine::SceneManager::LoadSceneAsync(NameScene);
    if (!loading) {
        engine::Log::Error("loading screen: there is no scene \"{}\" to load", NameScene);
        co_return;
    }
    loading->allowSceneActivation = false;
    co_await engine::WaitForSecondsRealtime(minimumShowSeconds);
    loading->allowSceneActivation = true;
}
