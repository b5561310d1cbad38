// The bot's path planner over the floor grid: around walls, through a real
// level's corridors and doors, and nowhere when nothing joins two cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bot/path_planner.h"
#include "bot/route_follower.h"
#include "bot/tile_grid.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_tile.h"
#include "flow/game_class_state.h"
#include "platform/engine/random.h"

namespace {

using bot::Cell;
using bot::TileGrid;

/// A grid drawn as text, north row first: '.' floor, '#' wall.
TileGrid Draw(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so at least one row is needed and the others should be as
    // long.
    TileGrid grid(0, 0, static_cast<int>(rows.front().size()), h);
    // Text runs downwards and y upwards, so row r becomes y = h - 1 - r: of 4 rows, the first is y
    // = 3 and the last y = 0.
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++x)
            grid.SetWalkable({x, h - 1 - r},
                             rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '.');
    }
    return grid;
}

/// Every step of the path joins neighbours over floor, and no diagonal step cuts a wall's corner.
::testing::AssertionResult Walkable(const TileGrid& grid, const std::vector<Cell>& path) {
    // An empty path passes, so callers first check that there is one.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!grid.Walkable(path[i]))
            return ::testing::AssertionFailure() << "cell " << path[i].x << "," << path[i].y << " is wall";
        if (i == 0) continue;
        const int dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        // Staying on the same cell is refused too, so a path cannot hold a cell twice in a row.
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0))
            return ::testing::AssertionFailure() << "step " << i << " is not to a neighbour";
        // Both cells beside a diagonal must be floor: from (0, 0) to (1, 1) these are (1, 0) and
        // (0, 1).
        if (dx != 0 && dy != 0 &&
            (!grid.Walkable({path[i - 1].x + dx, path[i - 1].y}) ||
             !grid.Walkable({path[i - 1].x, path[i - 1].y + dy})))
            return ::testing::AssertionFailure() << "step " << i << " cuts a corner";
    }
    return ::testing::AssertionSuccess();
}

TEST(BotPlanner, PathsGoAroundWallsAndNeverCutCorners) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Cell from, to;
        std::size_t cells;  // the shortest path's length, ends included
    };
    // Lengths count cells, one more than the steps. Open floor takes 2 diagonal and 2 straight
    // steps, so 5 cells. The gap takes 3 steps up to (1, 3), 2 across the top and 3 down, so 9.
    // The corner has a wall at (1, 0), so the way goes through (0, 1) and has 3 cells instead of
    // 2.
    const std::vector<Case> cases = {
        {"open floor, diagonally", {".....", ".....", "....."}, {0, 0}, {4, 2}, 5},
        {"a wall with a gap at the top", {".....", "..#..", "..#..", "..#.."}, {0, 0}, {4, 0}, 9},
        {"a corner it may not cut", {"..", ".#"}, {0, 0}, {1, 1}, 3},
        {"a winding corridor", {"...#...", "##.#.#.", "...#.#.", ".###.#.", ".....#."}, {0, 4}, {6, 4}, 19},
        {"to itself", {"..."}, {1, 0}, {1, 0}, 1},
    };
    for (const Case& c : cases) {
        const TileGrid grid = Draw(c.rows);
        const std::vector<Cell> path = bot::FindPath(grid, c.from, c.to);
        // Must stop the test here, since front() and back() on an empty path are undefined.
        ASSERT_FALSE(path.empty()) << c.what;
        EXPECT_EQ(path.front(), c.from) << c.what;
        EXPECT_EQ(path.back(), c.to) << c.what;
        EXPECT_TRUE(Walkable(grid, path)) << c.what;
        EXPECT_EQ(path.size(), c.cells) << c.what;
        // The distance field agrees with the path's own cost.
        int cost = 0;
        // A step that changes both coordinates is diagonal, any other straight. The open floor
        // case adds up to two of each cost.
        for (std::size_t i = 1; i < path.size(); ++i)
            cost += path[i].x != path[i - 1].x && path[i].y != path[i - 1].y ? bot::kDiagonalCost
                                                                             : bot::kStraightCost;
        EXPECT_EQ(bot::DistanceField(grid, c.from).To(c.to), cost) << c.what;
    }
}

TEST(BotPlanner, NoPathWhereNothingJoinsTheCells) {
    // The wall fills column 2 from top to bottom, so x = 0 and 1 are cut off from x = 3 and 4, and
    // (2, 1) is itself wall.
    const TileGrid grid = Draw({"..#..", "..#..", "..#.."});
    EXPECT_TRUE(bot::FindPath(grid, {0, 0}, {4, 2}).empty()) << "two halves";
    EXPECT_TRUE(bot::FindPath(grid, {0, 0}, {2, 1}).empty()) << "to a wall";
    EXPECT_TRUE(bot::FindPath(grid, {2, 1}, {0, 0}).empty()) << "from a wall";
    EXPECT_TRUE(bot::FindPath(grid, {0, 0}, {9, 9}).empty()) << "off the grid";
    EXPECT_FALSE(bot::DistanceField(grid, {0, 0}).Reaches({4, 0}));
    // Reachable because it lies in the same half, which shows that the field does spread and not
    // just refuse.
    EXPECT_TRUE(bot::DistanceField(grid, {0, 0}).Reaches({1, 2}));
}

TEST(BotPlanner, ARealLevelIsWalkedFromTheStartRoomThroughCorridorsAndDoorsToTheGoal) {
    ResetGameClassState();
    for (std::uint32_t seed : {1u, 7u, 42u}) {
        // A fixed seed before each level makes a failure repeatable from the number in its
        // message.
        engine::Random::InitState(seed);
        Dungeon level;  // a battle level's settings: 13 by 13 rooms, 6 to 10 tiles apart
        level.min_size = 12;
        level.max_size = 14;
        level.roomMargin = level.minimumRoomMargin = 6;
        level.maximumRoomCount = 5;
        level.Generate();
        // The map and the two rooms are static members of Dungeon, so they are read before the
        // next round generates another level.
        const TileGrid grid = TileGrid::FromMap(Dungeon::map);
        const Cell start{Dungeon::startRoom->centerX(), Dungeon::startRoom->centerY()};
        const Cell goal{Dungeon::goalRoom->centerX(), Dungeon::goalRoom->centerY()};
        const std::vector<Cell> path = bot::FindPath(grid, start, goal);
        ASSERT_FALSE(path.empty()) << "seed " << seed;
        EXPECT_TRUE(Walkable(grid, path)) << "seed " << seed;

        int corridor = 0, doors = 0;
        for (const Cell& c : path) {
            bool isCorridor = false, isDoor = false;
            // Several tiles can lie on one point, so the whole map is searched and the flags are
            // gathered. Each path cell then adds at most 1 to either count, however many tiles
            // match.
            for (const MapTile& t : Dungeon::map) {
                if (t.x != c.x || t.y != c.y) continue;
                isCorridor |= t.type == TileKind::Corridor;
                isDoor |= t.isDoor;
            }
            corridor += isCorridor;
            doors += isDoor;
        }
        EXPECT_GE(corridor, 8) << "seed " << seed << ": a corridor is 8 to 12 tiles";
        EXPECT_GE(doors, 2) << "seed " << seed << ": out of one room's door and into the next";
    }
}

TEST(BotPlanner, ASolidTileOnAFloorPointWallsItUp) {
    // A crossing corridor leaves the other corridor's side wall on the crossing.
    std::vector<MapTile> map;
    // A single row of five floor tiles, so blocking the middle one leaves no way round.
    for (int x = 0; x < 5; ++x) map.push_back(Dungeon::createTile(TileKind::Corridor, x, 0, nullptr));
    // Shares the point (2, 0) with a corridor tile already in the list; the solid one has to win.
    map.push_back(Dungeon::createTile(TileKind::CorridorWallN, 2, 0, nullptr));
    EXPECT_FALSE(TileGrid::FromMap(map).Walkable({2, 0}));
    EXPECT_TRUE(bot::FindPath(TileGrid::FromMap(map), {0, 0}, {4, 0}).empty());
    // A running level asks the colliders instead: the doors may have opened it.
    EXPECT_TRUE(TileGrid::FromMap(map, 1.0f, false).Walkable({2, 0}));
}

TEST(BotPlanner, AnArrowFliesOnlyOverOpenFloor) {
    // North row first; cell (x, y) is centred on the point (x, y).
    const TileGrid grid = Draw({".....", "..#..", ".....", "....."});
    struct Case {
        const char* what;
        engine::Vector2 from, to;
        bool clear;
    };
    // The wall is cell (2, 2), which covers 1.5 to 2.5 both ways. A line along y = 2 runs through
    // its middle, one along y = 1 passes half a unit below it, and the diagonal from (1, 1) to (3,
    // 3) crosses its centre.
    const std::vector<Case> cases = {
        {"along an open row", {0.0f, 0.0f}, {4.0f, 0.0f}, true},
        {"through the wall", {0.0f, 2.0f}, {4.0f, 2.0f}, false},
        {"past the wall below it", {0.0f, 1.0f}, {4.0f, 1.0f}, true},
        {"across the wall's cell diagonally", {1.0f, 1.0f}, {3.0f, 3.0f}, false},
        {"to a spot off the floor", {0.0f, 0.0f}, {9.0f, 0.0f}, false},
        {"to itself", {1.0f, 1.0f}, {1.0f, 1.0f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.ClearLine(c.from, c.to), c.clear) << c.what;
}

TEST(BotRouteFollower, AHeroThatGoesNowhereStepsAsideAndAsksForAFreshGrid) {
    const TileGrid grid = Draw({".........", ".........", "........."});
    bot::RouteFollower route;
    const engine::Vector2 goal{8.0f, 1.0f};
    double now = 0.0;
    // The goal lies straight along the middle row, so the first push has no sideways part; the
    // later checks compare against this.
    engine::Vector2 push = route.Steer(grid, {0.0f, 1.0f}, goal, now);
    EXPECT_GT(push.x, 0.0f);
    EXPECT_FLOAT_EQ(push.y, 0.0f);
    // Shoved back to the same spot every frame, as if a body blocked the way.
    for (; now < bot::RouteFollower::kStuckWindowSeconds + 0.05; now += 1.0 / 60.0)
        push = route.Steer(grid, {0.0f, 1.0f}, goal, now);
    // The time is passed in by the test, and the loop ends just 0.05 s after the window, so the
    // hero counts as stuck once and not twice.
    EXPECT_EQ(route.stuckTotal(), 1);
    EXPECT_TRUE(route.wantsFreshGrid);
    EXPECT_FLOAT_EQ(push.x, 0.0f) << "the step aside is square to the way";
    // Either side will do, so only a push other than zero is asked for.
    EXPECT_NE(push.y, 0.0f);
    // A hero that walks on is never stuck; once there, the push stops.
    bot::RouteFollower walking;
    engine::Vector2 hero{0.0f, 1.0f};
    // At 5 units a second the 8 units take about 1.6 s; the limit of 6 s only keeps a failing run
    // from looping forever.
    for (now = 0.0; now < 6.0 && !walking.arrived(); now += 1.0 / 60.0) {
        const engine::Vector2 way = walking.Steer(grid, hero, goal, now);
        // A zero push has no direction to normalise, so the hero then stays where it is.
        if (way.magnitude() > 0.0f) hero = hero + way.normalized() * (5.0f / 60.0f);
    }
    EXPECT_TRUE(walking.arrived());
    EXPECT_EQ(walking.stuckTotal(), 0);
    // One frame moves the hero about 0.083, so the extra 0.1 allows for a single step.
    EXPECT_LT(engine::Vector2::Distance(hero, goal), bot::RouteFollower::kArriveRadius + 0.1f);
}

}  // namespace
