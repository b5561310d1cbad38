#pragma once
/// Paths over the level's floor: A* from one cell to another, and the
/// distance from one cell to every other, which the bot reads to pick the
/// nearest enemy or chest by the walk, not through a wall.
///
/// Steps go to the eight neighbours; a diagonal step needs both cells beside
/// it free, so a path never cuts the corner of a wall (the hero's body would
/// catch on it). Costs are in tenths of a cell: 10 straight, 14 diagonal.

#include <cstdint>
#include <vector>

#include "bot/tile_grid.h"

namespace bot {

inline constexpr int kStraightCost = 10;  ///< one cell straight, tenths of a cell
inline constexpr int kDiagonalCost = 14;  ///< one cell diagonally
inline constexpr int kUnreachable = -1;   ///< a distance field's mark for cells it cannot reach

/// The cells from `from` to `to`, both included; empty when either is a wall or
/// no path joins them. A path from a cell to itself is that one cell.
std::vector<Cell> FindPath(const TileGrid& grid, Cell from, Cell to);

/// The walking distance from `from` to every cell of the grid, in tenths of a cell.
class DistanceField {
public:
    DistanceField() = default;
    DistanceField(const TileGrid& grid, Cell from);

    /// Tenths of a cell to walk to `c`, or kUnreachable.
    int To(Cell c) const;
    bool Reaches(Cell c) const { return To(c) != kUnreachable; }
    Cell origin() const { return m_origin; }
    bool empty() const { return m_grid == nullptr; }

private:
    const TileGrid* m_grid = nullptr;
    Cell m_origin;
    std::vector<int> m_cost;
};

/// Drops the cells of a path that a straight walk between their neighbours
/// passes anyway (runs in one direction), keeping the turns and the end.
std::vector<Cell> Waypoints(const std::vector<Cell>& path);

}  // namespace bot
