/*
 * Fills hooks with functions that look things up when called, so the reset switch follows the
 * context current at that moment.
 */
#include "scenes/scene_wiring.h"

#include "dungeon/dungeon_links.h"
#include "persistence/game_gps.h"
#include "presentation/sound_manager.h"
#include "scenes/hud_services.h"
#include "scenes/scene_registry.h"

void ConnectGameLinks() {
    GameGPS::developerResetSaveGame = [] { return CurrentSceneContext().resetSaveGame; };
    DungeonLinks::playSound = [](Sound id) { SoundManager::_PlaySound(id); };
    hud::LinkPresentation();
}

void AddSoundManager() { hud::EnsureSoundManager(); }
