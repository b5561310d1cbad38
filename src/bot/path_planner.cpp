/*
 * Searches the tile grid by cost, with one table of steps, one step rule and one queue type behind
 * both searches. FindPath is guided by Estimate and stops at the goal, then walks its predecessor
 * links back to the start. DistanceField spreads from its origin until the queue is empty and
 * answers later lookups from the stored costs. Waypoints needs no grid: it thins a finished path
 * to its ends and turns.
 */
#include "bot/path_planner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>

namespace bot {
namespace {

struct Step {
    int dx, dy, cost;
};
constexpr std::array<Step, 8> kSteps{{{1, 0, kStraightCost},
                                      {-1, 0, kStraightCost},
                                      {0, 1, kStraightCost},
                                      {0, -1, kStraightCost},
                                      {1, 1, kDiagonalCost},
                                      {-1, 1, kDiagonalCost},
                                      {1, -1, kDiagonalCost},
                                      {-1, -1, kDiagonalCost}}};

/// Whether the step from `c` is allowed: onto a free cell, and diagonally only past two free cells.
bool CanStep(const TileGrid& grid, Cell c, const Step& s) {
    // Both searches take the target's grid index only after this function has said yes, so the
    // check must stay ahead of any indexing.
    if (!grid.Walkable({c.x + s.dx, c.y + s.dy})) return false;
    if (s.dx != 0 && s.dy != 0) {
        return grid.Walkable({c.x + s.dx, c.y}) && grid.Walkable({c.x, c.y + s.dy});
    }
    return true;
}

/// The octile distance: exact on an open floor, never more than the real walk.
int Estimate(Cell a, Cell b) {
    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    // Diagonal steps cover the shorter side and straight ones the rest: for dx 5 and dy 2 that is
    // 50 + 8 = 58, the same as two diagonals (28) and three straights (30).
    return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

struct Open {
    int priority;
    int order;  // insertion order breaks ties, so equal paths come out the same every run
    std::size_t index;
    // Together with std::greater this puts the smallest priority on top of the queue, and the
    // earliest pushed among equals.
    bool operator>(const Open& o) const {
        return priority != o.priority ? priority > o.priority : order > o.order;
    }
};
using OpenQueue = std::priority_queue<Open, std::vector<Open>, std::greater<Open>>;

}  // namespace

std::vector<Cell> FindPath(const TileGrid& grid, Cell from, Cell to) {
    if (!grid.Walkable(from) || !grid.Walkable(to)) return {};
    if (from == to) return {from};
    const std::size_t cells =
        static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
    std::vector<int> cost(cells, kUnreachable);
    // The value `cells` is one past the last index and means "no predecessor".
    std::vector<std::size_t> cameFrom(cells, cells);
    std::vector<std::uint8_t> closed(cells, 0);
    OpenQueue open;
    int order = 0;
    const std::size_t start = grid.Index(from), goal = grid.Index(to);
    cost[start] = 0;
    open.push({Estimate(from, to), order++, start});
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        // A cell is pushed again when a cheaper way to it turns up, and its older entries stay
        // queued; they are dropped here.
        if (closed[top.index]) continue;
        closed[top.index] = 1;
        // The search ends when the goal is taken off the queue, not when it is first reached,
        // since a cheaper way may still be waiting.
        if (top.index == goal) break;
        const Cell c = grid.CellAt(top.index);
        for (const Step& s : kSteps) {
            if (!CanStep(grid, c, s)) continue;
            const Cell n{c.x + s.dx, c.y + s.dy};
            const std::size_t ni = grid.Index(n);
            const int g = cost[top.index] + s.cost;
            // kUnreachable is -1 and would pass for a cost below any `g`, so it has to be ruled
            // out before the comparison.
            if (closed[ni] || (cost[ni] != kUnreachable && cost[ni] <= g)) continue;
            cost[ni] = g;
            cameFrom[ni] = top.index;
            open.push({g + Estimate(n, to), order++, ni});
        }
    }
    if (cost[goal] == kUnreachable) return {};
    std::vector<Cell> path;
    // The start never gets a predecessor, so its `cells` mark ends the walk; the cells come out
    // goal first.
    for (std::size_t i = goal; i != cells; i = cameFrom[i]) path.push_back(grid.CellAt(i));
    std::reverse(path.begin(), path.end());
    return path;
}

// The field keeps a pointer to the grid, not a copy, so the grid must outlive it.
DistanceField::DistanceField(const TileGrid& grid, Cell from) : m_grid(&grid), m_origin(from) {
    const std::size_t cells =
        static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(grid.height());
    m_cost.assign(cells, kUnreachable);
    if (!grid.Walkable(from)) return;
    OpenQueue open;
    int order = 0;
    const std::size_t start = grid.Index(from);
    m_cost[start] = 0;
    open.push({0, order++, start});
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        // The priority here is the bare cost without an estimate, so comparing it with the stored
        // cost does the work of FindPath's closed flags.
        if (top.priority > m_cost[top.index]) continue;  // a shorter way here was found since
        const Cell c = grid.CellAt(top.index);
        for (const Step& s : kSteps) {
            if (!CanStep(grid, c, s)) continue;
            const std::size_t ni = grid.Index({c.x + s.dx, c.y + s.dy});
            const int g = top.priority + s.cost;
            if (m_cost[ni] != kUnreachable && m_cost[ni] <= g) continue;
            m_cost[ni] = g;
            open.push({g, order++, ni});
        }
    }
}

int DistanceField::To(Cell c) const {
    if (!m_grid || !m_grid->Contains(c)) return kUnreachable;
    return m_cost[m_grid->Index(c)];
}

std::vector<Cell> Waypoints(const std::vector<Cell>& path) {
    if (path.size() <= 2) return path;
    std::vector<Cell> kept{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const int inX = path[i].x - path[i - 1].x, inY = path[i].y - path[i - 1].y;
        const int outX = path[i + 1].x - path[i].x, outY = path[i + 1].y - path[i].y;
        // For (0,0), (1,0), (2,0), (3,1) the step stays (1,0) at the second cell, which is
        // dropped, and changes to (1,1) at the third, which is kept.
        if (inX != outX || inY != outY) kept.push_back(path[i]);
    }
    kept.push_back(path.back());
    return kept;
}

}  // namespace bot
