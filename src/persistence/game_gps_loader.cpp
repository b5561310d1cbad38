/*
 * Carries start-up from the save store's first report to the hub. A report runs the scene's bound
 * actions, and OnComplete among them starts the routine that restores sound settings, starts the
 * time keeper and then loads the hub.
 */
#include "persistence/game_gps_loader.h"

#include "flow/load_manager.h"
#include "persistence/game_gps.h"
#include "persistence/scene_names.h"
#include "persistence/time_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "presentation/sound_manager.h"

void GameGPSLoader::OnCreate() {
    engine::Scenes::KeepAcrossScenes(object());
    // The store keeps these callbacks in static members that can outlive this component, so they
    // hold a checked reference instead of a bare this.
    engine::Ref<GameGPSLoader> self(this);
    GameGPS::Initialize(
        cloudSaves,
        [self](const std::string& message) {
            if (auto* loader = self.Get()) {
                loader->OnLoaded(message);
            } else {
                engine::Log::Info("{}", message);
            }
        },
        [self](const std::vector<services::Achievement>& list) {
            if (auto* loader = self.Get()) loader->OnAchievements(list);
        });
}

void GameGPSLoader::OnLoaded(const std::string& message) {
    auto actions = complete;  // an action may change the list
    for (auto& action : actions) {
        // Calling an empty std::function throws, so unset entries are skipped.
        if (action) action();
    }
    engine::Log::Info("{}", message);
}

void GameGPSLoader::OnAchievements(const std::vector<services::Achievement>& list) {
    (void)list;
}

void GameGPSLoader::OnComplete() {
    if (m_continued) return;
    // Set before the routine starts, so a report arriving while it runs cannot start another.
    m_continued = true;
    StartRoutine("LoadInv", LoadInv());
}

engine::Routine GameGPSLoader::LoadInv() {
    // The sound manager woke before the record was loaded; the record is
    // settled now, so the player's volumes and mutes come back before the hub.
    if (auto* sound = SoundManager::_internal.Get()) sound->RestoreSettings();
    // A missing keeper costs only the offline time; the hub still opens.
    if (auto* keeper = _TimeManager.Get()) {
        keeper->StartSetTime();
    } else {
        engine::Log::Warning("start-up: no time keeper is set; offline time is not counted this run");
    }
    LoadManager::LoadThroughLoading(SceneNames::Hub);
    co_return;
}
