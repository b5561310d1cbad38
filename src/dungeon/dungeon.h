#pragma once
/// The layout generator: a tree of rooms grown off earlier rooms in four
/// directions, joined to their parents by straight one-tile corridors with a
/// door where a corridor crosses a room wall. It makes no scene objects; the
/// Dungeonizer builds them from `map` (and knows this class as
/// `Dungeonizer::Dungeon`).
///
/// Why the draws are ordered so carefully: a level is replayed from its seed,
/// so the order of Random draws is part of the layout. Per attempt: the branch
/// marker (only while no collision is pending), the direction (redrawn while
/// it repeats the previous one), the gap, then width and height.
///
/// When every placed room has become a dead end there is no parent left to
/// grow from. The generator then throws the attempt away and starts a fresh
/// layout (a few times), and if that keeps happening it keeps the rooms placed
/// so far, so a run always ends and never reads past the room list.

#include <memory>
#include <string>
#include <vector>

#include "dungeon/map_tile.h"

class Dungeon {
public:
    // Settings, from the Dungeonizer before each run.
    int min_size = 5;           ///< lower bound (included) of a room side draw
    int max_size = 10;          ///< upper bound (excluded) of a room side draw
    int maximumRoomCount = 10;  ///< rooms to place
    int minimumRoomMargin = 4;  ///< fixed part of the gap between a room and its parent, tiles
    int roomMargin = 3;         ///< the random part of the gap is 0 to roomMargin - 2
    int roomMarginTemp = 0;     ///< the gap drawn last
    int numFloor = 0;           ///< unused

    // The last run's results, shared by everyone who reads the dungeon.
    static inline int map_size = 0;  ///< never assigned: the first room sits at (0, 0)
    static inline int map_size_x = 0;
    static inline int map_size_y = 0;
    static inline std::vector<MapTile> map;                  ///< the tiles, in creation order
    static inline std::vector<std::shared_ptr<Room>> rooms;  ///< placement order
    static inline std::shared_ptr<Room> goalRoom;            ///< the last room
    static inline std::shared_ptr<Room> startRoom;           ///< the first room
    static inline const std::vector<int> roomsandfloors{1, 3};
    static inline const std::vector<int> corners{4, 5, 6, 7};
    static inline const std::vector<int> walls{8, 9, 10, 11};
    static inline const std::vector<int> corridor_walls{108, 109, 1010, 1011};
    static inline const std::vector<std::string> directions{"x", "y", "-y", "-x"};

    /// One placement attempt, for tools and tests that check the growth rules.
    struct Attempt {
        std::string direction;  ///< "" for the first room
        bool collided = false;
        bool madeDeadEnd = false;
        int parent = -1;  ///< room_id of the parent
    };
    /// When set, every attempt of the next runs is appended here.
    static inline std::vector<Attempt>* attemptLog = nullptr;

    /// Builds rooms, map, startRoom and goalRoom from the settings.
    void Generate();

    /// A new tile of a kind at a position; with an owner, z and tile_height take its room_height.
    static MapTile createTile(int type, int x, int y, const std::shared_ptr<Room>& room);
    /// True when the candidate touches or overlaps a placed room.
    static bool DoesCollide(const Room& candidate, int ignore);
    /// A side by the side rule: Range(min_size, max_size), made odd by adding one.
    int DrawSide() const;

    static void ResetClassState();

private:
    bool PlaceRooms();
    void BuildRoomTiles();
    void BuildCorridors();
};
