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

/// The starter's stand-ins, one per template field of DungeonizerStarter.
namespace starter {
inline const std::string kChest = "S/Chest";
inline const std::string kBarrel = "S/Barrel";
inline const std::string kCrystal = "S/Crystal";
inline const std::string kCoin = "S/Coin";
inline const std::string kPortal = "S/Portal";
inline const std::string kGoblinGroup = "S/GoblinGroup";
inline const std::string kWall = "S/Wall";
inline const std::string kWall1 = "S/Wall1";
inline const std::string kCorner = "S/Corner";
inline const std::string kWallBlue = "S/WallBlue";
inline const std::string kWall1Blue = "S/Wall1Blue";
inline const std::string kCornerBlue = "S/CornerBlue";
inline const std::string kWallStone = "S/WallStone";
inline const std::string kWall1Stone = "S/Wall1Stone";
inline const std::string kCornerStone = "S/CornerStone";
inline const std::string kWallWood = "S/WallWood";
inline const std::string kCornerWood = "S/CornerWood";
inline const std::string kWallDirt = "S/WallDirt";
inline const std::string kWallGreen = "S/WallGreen";
inline const std::string kWall1Green = "S/Wall1Green";
inline const std::string kCornerGreen = "S/CornerGreen";
inline constexpr int kFirstFloor = 2;  ///< the starter's floor002 ...
inline constexpr int kLastFloor = 7;   ///< ... to floor007
inline constexpr int kExtras = 5;

/// The stand-in of the starter's floor00n (n = 2 to 7).
std::string Floor(int n);
/// The stand-in of extra floor n (0 to 4).
std::string Extra(int n);
}  // namespace starter

/// Registers the stand-ins above, the starter's and 126 enemy stand-ins ("E/<index>").
void Register();

/// A builder object named "Dungeonizer" that does not build on its own, with every tile template set.
Dungeonizer& MakeBuilder();

/// The battle scene's dungeon objects over the stand-ins, as the game wires them.
DungeonizerStarter& MakeStarter();

/// The enemy stand-in path of a GoblinChoose index.
std::string EnemyAt(int index);

}  // namespace probe
