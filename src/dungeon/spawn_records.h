#pragma once
/// The records the Dungeonizer scatters by: candidate spawn points taken from
/// the map, the scatter rules the level sets, and per-room template overrides.
///
/// Templates are named by their resource path (see engine::Templates); an
/// empty path means "none".

#include <memory>
#include <string>

#include "dungeon/map_tile.h"

/// One candidate spawn point: a room floor tile or a door tile.
struct SpawnList {
    int x = 0;                   ///< grid column of the source tile
    int y = 0;                   ///< grid row
    bool byWall = false;         ///< the floor is on its room's border
    std::string wallLocation;    ///< the floor's edge letter ("n", "s", "w", "e" or empty)
    bool inTheMiddle = false;    ///< one tile east and one north of its room's centre
    bool byCorridor = false;     ///< just inside a door, or a door itself: never scattered on
    int asDoor = 0;              ///< a door's direction code (1 to 4); 0 for floors
    std::shared_ptr<Room> room;  ///< owner of the floor; none for doors
    bool spawnedObject = false;  ///< something has been placed here
};

/// One scatter rule: how many of a template to place, and where.
struct SpawnOption {
    int minSpawnCount = 0;          ///< lower bound of the count draw (included)
    int maxSpawnCount = 0;          ///< upper bound of the count draw (excluded)
    bool spawnByWall = false;       ///< only points on a room's border
    bool spawmInTheMiddle = false;  ///< only the points beside room centres (without spawnByWall or a room)
    bool spawnRotated = false;      ///< ground-plane mode: a random turn of 0 to 359 degrees
    float heightFix = 0.0f;         ///< ground-plane mode: height of the placed object, world units
    std::string spawnTemplate;      ///< what to place
    int spawnRoom = 0;              ///< 0: any room; k: only the room whose room_id is k
    int numFloor = 0;               ///< unused by the build
    bool isEnemy = false;           ///< an enemy group option
};

/// Templates that replace the Dungeonizer's own for one room.
struct CustomRoom {
    int roomId = 1;            ///< the room_id it applies to
    std::string floorPrefab;   ///< floor template of that room
    std::string wallPrefab;    ///< wall template of that room
    std::string doorPrefab;    ///< door template of doors owned by that room
    std::string cornerPrefab;  ///< corner template; unset falls back to the Dungeonizer's wall
};
