/*
 * Resets seven dungeon classes through their own static methods; a class that gains static state
 * needs its own call here, and the DungeonLinks hooks are left as set.
 */
#include "dungeon/dungeon_class_state.h"

#include "dungeon/chest_script.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/fog_of_war.h"
#include "dungeon/level_seed.h"
#include "dungeon/portal_script.h"
#include "dungeon/wall_script.h"

void ResetDungeonClassState() {
    Dungeon::ResetClassState();  // also the floor count of MapTile
    WallScript::ResetClassState();
    ChestScript::ResetClassState();
    DungeonizerStarter::ResetClassState();
    PortalScript::ResetClassState();
    FogOfWar::ResetClassState();
    LevelSeed::ResetClassState();
}
