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
