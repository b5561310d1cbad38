#pragma once
/// `FogOfWar`: which tiles of the current level the hero has seen, for the
/// minimap and the map view. The level's tiles are laid on a grid the first
/// time it is asked after a build; every tile within `kSightTiles` of the
/// hero becomes seen, and so does the whole room the hero stands in. What
/// was seen stays seen for the rest of the level (a respawn keeps it); a new
/// build forgets it.

#include <cstdint>
#include <vector>

class FogOfWar {
public:
    static constexpr int kSightTiles = 5;  ///< tiles the hero sees around it in corridors, Chebyshev

    /// What a grid cell holds.
    enum Cell : std::uint8_t { kEmpty = 0, kFloor = 1, kWall = 2 };

    /// A new level was built: the old grid and what was seen go.
    static void NewLevel();
    /// Marks what the hero at tile (x, y) sees. Cheap when the hero stays on the same tile.
    static void See(int x, int y);
    /// Whether tile (x, y) was seen; false off the level.
    static bool Seen(int x, int y);
    /// The cell at tile (x, y); kEmpty off the level.
    static Cell At(int x, int y);
    /// The level's grid: lowest tile column and row, and its size in tiles (all 0 with no level).
    static int MinX();
    static int MinY();
    static int Width();
    static int Height();
    /// Seen tiles that hold floor or wall.
    static int SeenCount();

    static void ResetClassState();

private:
    static void Build();
    static int Index(int x, int y);  // -1 off the grid
    static void Mark(int x, int y);

    static inline bool s_built = false;
    static inline int s_minX = 0, s_minY = 0, s_width = 0, s_height = 0;
    static inline std::vector<Cell> s_cells;
    static inline std::vector<std::uint8_t> s_seen;
    static inline std::vector<int> s_roomAt;  // room index + 1 of room floors, 0 elsewhere
    static inline int s_seenCount = 0;
    static inline int s_lastX = 0, s_lastY = 0;
    static inline bool s_hasLast = false;
};
