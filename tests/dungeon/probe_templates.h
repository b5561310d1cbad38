#pragma once
// Stand-in templates for the builder and starter tests: the tags and
// components the dungeon relies on, no pictures. Each kind has its own path,
// so a test tells the objects apart by name.

#include <string>

class Dungeonizer;
class DungeonizerStarter;

namespace probe {

inline const std::string kFloor = "T/Floor";
inline const std::string kFloorB = "T/FloorB";
inline const std::string kCorridorFloor = "T/CorridorFloor";
inline const std::string kWall = "T/Wall";
inline const std::string kWallB = "T/WallB";
inline const std::string kCorridorWall = "T/CorridorWall";
inline const std::string kCorner = "T/Corner";
inline const std::string kDoor = "T/Door";
inline const std::string kStart = "T/Start";
inline const std::string kExit = "T/Exit";  // a combatant
inline const std::string kThing = "T/Thing";
inline const std::string kEnemy = "T/Enemy";  // a combatant tagged "Enemy"

/// Registers the stand-ins above, the starter's templates ("S/...") and 126 enemy stand-ins ("E/<index>").
void Register();

/// A builder object named "Dungeonizer" that does not build on its own, with every tile template set.
Dungeonizer& MakeBuilder();

/// The battle scene's dungeon objects over the stand-ins, as the game wires them.
DungeonizerStarter& MakeStarter();

/// The enemy stand-in path of a GoblinChoose index.
std::string EnemyAt(int index);

}  // namespace probe
