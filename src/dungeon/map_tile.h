#pragma once
/// The dungeon map's records: rooms and typed tiles on the integer grid
/// (+x east, +y north). The layout generator fills them; the builder turns
/// them into scene objects.

#include <memory>
#include <string>

/// One rectangular room of the layout tree.
struct Room {
    int x = 0;                               ///< column of the south-west floor tile
    int y = 0;                               ///< row of that tile
    int w = 0;                               ///< width in floor tiles (odd)
    int h = 0;                               ///< height in floor tiles (odd)
    std::shared_ptr<Room> connectedTo;       ///< the parent it grew from; none for the first room
    int branch = 0;                          ///< a 5..19 marker, or 1 once it became a dead end
    std::string relative_positioning = "x";  ///< kept from the design, unread
    bool dead_end = false;                   ///< exhausted as a parent; never chosen again
    int room_id = 0;                         ///< index in the room list
    int room_height = 0;                     ///< the gap drawn when placed; copied to its tiles' z

    /// The middle tile (sides are odd, so integer halving lands on it).
    int centerX() const { return x + w / 2; }
    int centerY() const { return y + h / 2; }
};

/// Tile kinds of the map. There is no kind 2.
namespace TileKind {
inline constexpr int Floor = 1;     ///< room floor
inline constexpr int Corridor = 3;  ///< corridor floor, or a door when isDoor
inline constexpr int CornerSW = 4;
inline constexpr int CornerNW = 5;
inline constexpr int CornerNE = 6;
inline constexpr int CornerSE = 7;
inline constexpr int WallN = 8;  ///< room wall runs
inline constexpr int WallE = 9;
inline constexpr int WallS = 10;
inline constexpr int WallW = 11;
inline constexpr int CorridorWallN = 108;   ///< north of a horizontal corridor
inline constexpr int CorridorWallE = 109;   ///< east of a vertical corridor
inline constexpr int CorridorWallS = 1010;  ///< south of a horizontal corridor
inline constexpr int CorridorWallW = 1011;  ///< west of a vertical corridor
}  // namespace TileKind

/// The direction a corridor walker stepped onto a door tile.
namespace DoorDirection {
inline constexpr int South = 1;  ///< towards -y
inline constexpr int West = 2;   ///< towards -x
inline constexpr int North = 3;  ///< towards +y
inline constexpr int East = 4;   ///< towards +x
}  // namespace DoorDirection

/// One typed tile of the map.
struct MapTile {
    int x = 0;
    int y = 0;
    int z = 0;                   ///< the owning room's room_height; 0 without a room
    int type = 0;                ///< TileKind
    int orientation = 0;         ///< never set by the generator
    std::shared_ptr<Room> room;  ///< owner of room floors, corners and room walls
    int tile_height = 0;         ///< same as z
    bool isCorner = false;       ///< never set
    bool isEdge = false;         ///< room floor on the room's border
    bool isDoor = false;         ///< corridor floor that replaced a room wall
    int doorDirection = 0;       ///< DoorDirection of a door tile
    bool byCorridor = false;     ///< room floor just inside a door
    std::string edgeLocation;    ///< "n", "s", "w" or "e" on border floors

    /// Floor objects made so far by the builder; the level props count on it.
    static inline int numFloor = 0;

    /// Room walls only (kinds 8 to 11).
    bool isWall() const { return type >= TileKind::WallN && type <= TileKind::WallW; }
};
