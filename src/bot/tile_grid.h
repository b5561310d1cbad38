#pragma once
/// `bot::TileGrid`: the level's floor as the bot plans over it. A cell is
/// walkable when the layout put room floor (kind 1) or corridor floor or a
/// door (kind 3) there and nothing solid stands on it; every other cell is
/// wall. Cells are the layout's grid points: a tile is centred on its point
/// and is `tileSize` world units wide.
///
/// Why the grid can also ask the physics: the layout leaves a corridor's side
/// wall standing where a second corridor crosses it, and the doors open some
/// of those walls once the level runs. What stops the hero is the colliders,
/// so a grid refreshed from them (`MarkSolidColliders`) plans what the hero
/// can really walk.

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

struct MapTile;

namespace bot {

/// A cell of the layout grid (+x east, +y north).
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

class TileGrid {
public:
    TileGrid() = default;
    /// An all-wall grid covering columns x0..x0+width-1 and rows y0..y0+height-1.
    TileGrid(int x0, int y0, int width, int height, float tileSize = 1.0f);

    /// The walkable cells of a layout: floors and corridors, less (with `solidTilesBlock`)
    /// those where a wall, corner or corridor wall shares the point. A running level
    /// passes false and asks the colliders instead, since its doors open some of them.
    static TileGrid FromMap(const std::vector<MapTile>& map, float tileSize = 1.0f,
                            bool solidTilesBlock = true);

    /// Sets one cell walkable or wall; cells outside the grid are ignored.
    void SetWalkable(Cell c, bool walkable);
    /// Whether the hero can stand on the cell; false outside the grid.
    bool Walkable(Cell c) const;
    /// Turns the walkable cells whose centre lies inside a solid wall collider into walls.
    void MarkSolidColliders();

    bool empty() const { return m_width == 0 || m_height == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int x0() const { return m_x0; }
    int y0() const { return m_y0; }
    float tileSize() const { return m_tileSize; }
    bool Contains(Cell c) const;
    /// Index of a cell inside the grid (for per-cell tables); the grid must contain it.
    std::size_t Index(Cell c) const;
    Cell CellAt(std::size_t index) const;

    /// The cell under a world point.
    Cell CellOf(engine::Vector2 world) const;
    /// The world centre of a cell.
    engine::Vector2 Centre(Cell c) const;
    /// The walkable cell nearest to `c` within `radius` cells (itself when walkable); false when none.
    bool NearestWalkable(Cell c, int radius, Cell& found) const;
    /// Whether the straight line between two world points crosses only walkable cells
    /// (an arrow's flight: a wall cell on the way stops it).
    bool ClearLine(engine::Vector2 from, engine::Vector2 to) const;

private:
    int m_x0 = 0, m_y0 = 0, m_width = 0, m_height = 0;
    float m_tileSize = 1.0f;               // world units per cell
    std::vector<std::uint8_t> m_walkable;  // row by row from the south-west cell
};

// Inline: the path searches ask these for every neighbour of every cell they open.
inline bool TileGrid::Contains(Cell c) const {
    return c.x >= m_x0 && c.y >= m_y0 && c.x < m_x0 + m_width && c.y < m_y0 + m_height;
}

inline std::size_t TileGrid::Index(Cell c) const {
    return static_cast<std::size_t>(c.y - m_y0) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(c.x - m_x0);
}

inline bool TileGrid::Walkable(Cell c) const {
    return Contains(c) && m_walkable[Index(c)] != 0;
}

}  // namespace bot
