#pragma once
/// The dungeon's templates and the dungeon part of the battle scene.
///
/// Tiles of the six tile sets (floors, corridor floors, walls, corridor
/// walls, corners, extra floors), the door, the entrance, the props (chest,
/// barrel, crystal, coin, portal), the enemy group and the 126 enemy
/// templates, each registered under "Dungeon/..." or "Enemies/...".
///
/// Why the tiles are so bare: a level has about 3,000 of them, so a tile is
/// one object with a sprite renderer and at most one collider and one
/// WallScript, with its sprite looked up once per template rather than per
/// tile.

#include <cstdint>
#include <ostream>
#include <string>

class DungeonizerStarter;

// ---- template paths: what the builders here register, and what everything
// that creates from them names
/// The door: opens the walls on its own tile.
inline constexpr const char* kDoorTemplate = "Dungeon/Door";
/// Placed in the start room.
inline constexpr const char* kEntranceTemplate = "Dungeon/Entrance";
/// The scattered chests and the reward chest.
inline constexpr const char* kChestTemplate = "Dungeon/Props/Chest";
inline constexpr const char* kBarrelTemplate = "Dungeon/Props/Barrel";
inline constexpr const char* kCrystalTemplate = "Dungeon/Props/Crystal";
inline constexpr const char* kCoinTemplate = "Dungeon/Props/Coin";
/// A floor decoration that picks one of the art's looks (`EnvScript`).
inline constexpr const char* kDecorationTemplate = "Dungeon/Props/Decoration";
/// The sparkle of a chest that opens and the glint of a coin picked up: each plays once and is gone.
inline constexpr const char* kChestOpenEffectTemplate = "Dungeon/Effects/ChestOpen";
inline constexpr const char* kCoinPickupEffectTemplate = "Dungeon/Effects/CoinPickup";
/// The exit over the goal room.
inline constexpr const char* kPortalTemplate = "Dungeon/Props/Portal";
/// The enemy group: makes one enemy of the level.
inline constexpr const char* kGoblinGroupTemplate = "Dungeon/GoblinGroup";
/// A folder per tile set, named by the art (`TileSetPaths`, `FloorAltPath`, `ExtraFloorPath`).
inline constexpr const char* kTilesFolder = "Dungeon/Tiles";
/// The 126 enemy templates (`EnemyPath`).
inline constexpr const char* kEnemiesFolder = "Enemies";

/// The template paths of one tile set (art set 0 to 5).
struct TileSetTemplates {
    std::string floor;          ///< room floor (a WallScript numbers it)
    std::string corridorFloor;  ///< corridor ground
    std::string wall;           ///< room wall, tagged "Wall"
    std::string corridorWall;   ///< corridor wall, tagged "Corridor"
    std::string corner;         ///< corner pillar, tagged "Corner"
};

/// Paths of a tile set's templates; `set` is the art's set 0 to 5.
TileSetTemplates TileSetPaths(int set);
/// Path of extra floor n (0 to 4) of a tile set.
std::string ExtraFloorPath(int set, int n);
/// Path of the alternative room floor n (0 to 2) of a tile set.
std::string FloorAltPath(int set, int n);
/// Path of enemy template `index` (0 to 125), as GoblinChoose addresses them.
std::string EnemyPath(int index);
inline constexpr int kEnemyTemplates = 126;

/// Registers every dungeon template. Safe to call again (templates are replaced).
void RegisterDungeonTemplates();

/// The dungeon objects of the battle scene: "Dungeonizer" (the builder, not
/// building on its own), "GoblinChoose" with every enemy template,
/// "PortalPoint" and "DungeonizerStarter" wired to them and to the templates.
/// Call DungeonStarter() on the result to build the current level.
DungeonizerStarter& AddDungeonObjects();

/// `delve dungeon --level L --seed S [--arena]`: builds the level headless with
/// the game's own templates and prints it. Returns the process exit code.
int RunDungeonCommand(int level, std::uint32_t seed, bool arena, std::ostream& out);
