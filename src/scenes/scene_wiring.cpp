#include "scenes/scene_wiring.h"

#include "combat/character4d.h"
#include "dungeon/dungeon_links.h"
#include "flow/game_manager.h"
#include "items/probability_armor.h"
#include "persistence/game_gps.h"
#include "scenes/scene_registry.h"

void ConnectGameLinks() {
    GameGPS::developerResetSaveGame = [] { return CurrentSceneContext().resetSaveGame; };
}

void AddSoundManager() {}
