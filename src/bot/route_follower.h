#pragma once
/// `bot::RouteFollower`: walks the hero to a point of the level. It plans a
/// path over the floor grid, re-plans every half second from where the hero
/// really is (enemies shove it about), and gives the way to push the joystick
/// towards the next cell of the path.
///
/// It also notices being stuck: when the hero, pushed all the while, has not
/// gone a third of a cell in two seconds, it steps aside for a moment (to one
/// side, then the other the next time), asks for the grid to be refreshed
/// from the colliders and plans again. The count of those moments tells the
/// caller when a goal is not worth more tries.

#include <cstddef>
#include <vector>

#include "bot/tile_grid.h"
#include "platform/engine/math.h"

namespace bot {

class RouteFollower {
public:
    static constexpr double kReplanSeconds = 0.5;  ///< game seconds between plans
    static constexpr float kPassRadius = 0.4f;     ///< a path cell this close counts as passed, world units
    static constexpr float kArriveRadius = 0.2f;   ///< the goal this close counts as reached
    static constexpr double kStuckWindowSeconds = 2.0;  ///< how long a push must go nowhere
    static constexpr float kStuckDistance = 0.33f;      ///< world units it must have gone by then
    static constexpr double kAsideSeconds = 0.45;       ///< the step aside
    static constexpr int kSearchRadius = 3;             ///< cells searched for a floor under a point

    /// The way to push the joystick this frame to walk from `hero` to `goal`
    /// (not normalised); zero once there, or when no path exists (`noPath`).
    engine::Vector2 Steer(const TileGrid& grid, engine::Vector2 hero, engine::Vector2 goal, double now);
    /// The hero stands on purpose: the stuck watch starts afresh.
    void Idle(double now);
    /// Plans afresh at the next step (the goal moved a lot, the grid changed).
    void Replan() { m_nextPlan = 0.0; }

    bool arrived() const { return m_arrived; }
    bool noPath() const { return m_noPath; }
    /// Times it was stuck since the goal last changed.
    int stuckOnGoal() const { return m_stuckOnGoal; }
    /// Times it was stuck in all.
    int stuckTotal() const { return m_stuckTotal; }
    /// Set when being stuck asked for the grid to be read again from the colliders; the caller clears it.
    bool wantsFreshGrid = false;
    /// Cells left to walk on the current path.
    std::size_t cellsLeft() const { return m_path.empty() ? 0 : m_path.size() - m_index; }

private:
    void Plan(const TileGrid& grid, engine::Vector2 hero, double now);
    engine::Vector2 WatchForStuck(engine::Vector2 push, engine::Vector2 hero, double now);

    std::vector<Cell> m_path;
    std::size_t m_index = 0;  // the path cell walked to
    Cell m_goalCell{};
    bool m_hasGoal = false;
    double m_nextPlan = 0.0;
    bool m_arrived = false;
    bool m_noPath = false;

    double m_watchStart = -1.0;  // start of the current stuck window; negative: not watching
    engine::Vector2 m_watchFrom;
    double m_asideUntil = -1.0;
    engine::Vector2 m_aside;
    int m_asideSide = 1;  // which side the next step aside takes
    int m_stuckOnGoal = 0;
    int m_stuckTotal = 0;
};

}  // namespace bot
