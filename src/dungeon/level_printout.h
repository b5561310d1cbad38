#pragma once
/// The text picture of a built level for the `delve dungeon` tool: the
/// layout with the objects the builder placed drawn over it, and the counts
/// of rooms, tiles and each kind of scattered object. It reads what the last
/// build left under the Dungeonizer, so it shows what a player would meet.
///
///     B boss   E entrance   C chest   b barrel   * crystal   $ coin   e enemy group

#include <map>
#include <ostream>
#include <string>

class Dungeonizer;
class DungeonizerStarter;

struct LevelCounts {
    int rooms = 0;        ///< rooms of the layout
    int tiles = 0;        ///< tiles of the map
    int tileObjects = 0;  ///< floor, wall, corner and corridor objects made from them
    int chests = 0;
    int barrels = 0;
    int crystals = 0;
    int coins = 0;
    int enemyGroups = 0;
    int doors = 0;
    std::map<std::string, int> enemies;  ///< enemies in the groups, by template name
};

/// Counts what the last build placed under the builder; objects are told apart by template name.
LevelCounts CountBuiltLevel(const Dungeonizer& builder, const DungeonizerStarter& starter);
/// The layout with the placed objects, a legend and the counts.
void PrintBuiltLevel(std::ostream& out, const Dungeonizer& builder, const DungeonizerStarter& starter);
