#include "bot/route_follower.h"

#include "bot/path_planner.h"

namespace bot {

using engine::Vector2;

void RouteFollower::Plan(const TileGrid& grid, Vector2 hero, double now) {
    m_nextPlan = now + kReplanSeconds;
    m_path.clear();
    m_index = 0;
    Cell from;
    if (!grid.NearestWalkable(grid.CellOf(hero), kSearchRadius, from)) {
        m_noPath = true;
        return;
    }
    m_path = FindPath(grid, from, m_goalCell);
    m_noPath = m_path.empty();
    // The first cell is where the hero stands; walk on to the next (or to the goal itself).
    m_index = m_path.size() > 1 ? 1 : 0;
}

Vector2 RouteFollower::Steer(const TileGrid& grid, Vector2 hero, Vector2 goal, double now) {
    m_arrived = false;
    Cell goalCell;
    if (!grid.NearestWalkable(grid.CellOf(goal), kSearchRadius, goalCell)) {
        m_noPath = true;
        Idle(now);
        return {};
    }
    if (!m_hasGoal || !(goalCell == m_goalCell)) {
        m_goalCell = goalCell;
        m_hasGoal = true;
        m_stuckOnGoal = 0;
        m_nextPlan = 0.0;
    }
    if (now >= m_nextPlan) Plan(grid, hero, now);
    if (m_noPath) {
        Idle(now);
        return {};
    }

    // On along the path: past the cells the hero has reached, or is nearer the next one than.
    const std::size_t last = m_path.size() - 1;
    while (m_index < last) {
        const float here = Vector2::Distance(hero, grid.Centre(m_path[m_index]));
        const float next = Vector2::Distance(hero, grid.Centre(m_path[m_index + 1]));
        if (here >= kPassRadius && next > here) break;
        ++m_index;
    }
    // The last cell is walked to the goal's own point when the goal stands on it.
    const Vector2 target =
        m_index == last && grid.CellOf(goal) == m_path[last] ? goal : grid.Centre(m_path[m_index]);
    const Vector2 push = target - hero;
    if (m_index == last && push.magnitude() < kArriveRadius) {
        m_arrived = true;
        Idle(now);
        return {};
    }
    return WatchForStuck(push, hero, now);
}

Vector2 RouteFollower::WatchForStuck(Vector2 push, Vector2 hero, double now) {
    if (now < m_asideUntil) return m_aside;
    if (m_watchStart < 0.0) {
        m_watchStart = now;
        m_watchFrom = hero;
    } else if (now - m_watchStart >= kStuckWindowSeconds) {
        const bool stuck = Vector2::Distance(hero, m_watchFrom) < kStuckDistance;
        m_watchStart = now;
        m_watchFrom = hero;
        if (stuck) {
            ++m_stuckOnGoal;
            ++m_stuckTotal;
            wantsFreshGrid = true;
            m_nextPlan = 0.0;
            // Square to the way it wanted to go, one side then the other.
            const Vector2 way = push.normalized();
            m_aside = Vector2{-way.y, way.x} * static_cast<float>(m_asideSide);
            m_asideSide = -m_asideSide;
            m_asideUntil = now + kAsideSeconds;
            return m_aside;
        }
    }
    return push;
}

void RouteFollower::Idle(double /*now*/) {
    m_watchStart = -1.0;  // the next push starts a fresh window
}

}  // namespace bot
