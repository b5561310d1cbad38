// The layout generator's growth, tile and corridor rules.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "dungeon/dungeon.h"
#include "flow/game_class_state.h"
#include "platform/engine/random.h"

namespace {

using Cell = std::pair<int, int>;

/// The battle levels' settings: 13 by 13 rooms, 6 to 10 tiles apart.
Dungeon BattleDungeon(int rooms) {
    // With bounds of 12 and 14 DrawSide gives 13, as SideRuleMakesOddSides checks, so the tests
    // below write 13 as a plain number. Other bounds here would break those literals.
    Dungeon d;
    d.min_size = 12;
    d.max_size = 14;
    d.roomMargin = 6;
    d.minimumRoomMargin = 6;
    d.maximumRoomCount = rooms;
    return d;
}

// A cell can hold more than one tile, hence the multimap. The pointers lead into Dungeon::map, so
// call this after Generate and drop the result before the next one.
std::multimap<Cell, const MapTile*> ByCell() {
    std::multimap<Cell, const MapTile*> cells;
    for (const auto& t : Dungeon::map) cells.emplace(Cell{t.x, t.y}, &t);
    return cells;
}

// Rooms, tiles, start and goal are static members of Dungeon and outlive a single test, hence the
// reset before each one.
class DungeonLayoutTest : public ::testing::Test {
protected:
    // The generator needs no engine running, only a fresh game.
    void SetUp() override { ResetGameClassState(); }
};

TEST_F(DungeonLayoutTest, SideRuleMakesOddSides) {
    engine::Random::InitState(3);
    Dungeon d;
    d.min_size = 5;
    d.max_size = 10;
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[d.DrawSide()];
    // The shares match five equally likely draws, 5 to 9, with even ones raised to the next odd
    // number: 5 stays 5 (one in five), 6 and 7 give 7, 8 and 9 give 9 (two in five each).
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[5] / 10000.0, 0.2, 0.03);
    EXPECT_NEAR(counts[7] / 10000.0, 0.4, 0.03);
    EXPECT_NEAR(counts[9] / 10000.0, 0.4, 0.03);
    d.min_size = 12;
    d.max_size = 14;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(d.DrawSide(), 13);
}

TEST_F(DungeonLayoutTest, OneRoomSitsAtTheOriginWithoutCorridors) {
    Dungeon d = BattleDungeon(1);
    d.Generate();
    ASSERT_EQ(Dungeon::rooms.size(), 1u);
    EXPECT_EQ(Dungeon::startRoom, Dungeon::goalRoom);
    EXPECT_EQ(Dungeon::startRoom->x, 0);
    EXPECT_EQ(Dungeon::startRoom->y, 0);
    int floors = 0, corridors = 0;
    for (const auto& t : Dungeon::map) {
        floors += t.type == TileKind::Floor;
        corridors += t.type == TileKind::Corridor;
        // The room covers 0 to 12 on both axes, so these are its four corner floors. Each touches
        // two walls but carries a single edge letter.
        if (t.type == TileKind::Floor && ((t.x == 0 || t.x == 12) && (t.y == 0 || t.y == 12))) {
            EXPECT_TRUE(t.edgeLocation == "w" || t.edgeLocation == "e");  // corners read west or east
        }
    }
    EXPECT_EQ(floors, 169);
    EXPECT_EQ(corridors, 0);
    // 169 floors, 4 corners and 52 side walls make 225, the full 15 by 15 square of a room with
    // its wall ring.
    EXPECT_EQ(Dungeon::map.size(), 169u + 4u + 4u * 13u);
}

TEST_F(DungeonLayoutTest, BattleRoomsAreThirteenSquareWithGapsOfSixToTenAndTwoMatchingDoors) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        Dungeon d = BattleDungeon(11);
        d.Generate();
        auto cells = ByCell();
        for (const auto& room : Dungeon::rooms) {
            ASSERT_EQ(room->w, 13);
            ASSERT_EQ(room->h, 13);
            const auto& parent = room->connectedTo;
            // A room without a parent has no corridor to measure.
            if (!parent) continue;
            // The corridor's line between the two facing walls, walked from parent to child.
            int dx = (room->x > parent->x) - (room->x < parent->x);
            int dy = (room->y > parent->y) - (room->y < parent->y);
            // Rooms are joined in a straight line, so parent and child differ on exactly one axis.
            ASSERT_TRUE((dx == 0) != (dy == 0));
            // Takes off the 13 tiles of one room and the two facing walls. A parent at x 0 and a
            // child at x 21 have walls at 13 and 20, which leaves 14 to 19, a gap of 6.
            int gap = dx ? std::abs(room->x - parent->x) - 13 - 2 : std::abs(room->y - parent->y) - 13 - 2;
            ASSERT_GE(gap, 6);
            ASSERT_LE(gap, 10);
            int expectedDirection = dx > 0   ? DoorDirection::East
                                    : dx < 0 ? DoorDirection::West
                                    : dy > 0 ? DoorDirection::North
                                             : DoorDirection::South;
            int cx = parent->centerX(), cy = parent->centerY();
            // Starts on the parent's own wall: with the parent at 0 and a gap of 6, the walk
            // covers 13 to 20 and ends on the child's wall.
            int startX = dx ? (dx > 0 ? parent->x + 13 : parent->x - 1) : cx;
            int startY = dy ? (dy > 0 ? parent->y + 13 : parent->y - 1) : cy;
            int corridorCells = 0, doors = 0;
            for (int i = 0; i < gap + 2; ++i) {
                Cell c{startX + dx * i, startY + dy * i};
                bool corridor = false;
                // The flag counts a cell once however many corridor tiles it holds, while doors
                // are counted per tile.
                for (auto [it, end] = cells.equal_range(c); it != end; ++it) {
                    const MapTile& t = *it->second;
                    if (t.type != TileKind::Corridor) continue;
                    corridor = true;
                    if (t.isDoor) {
                        ++doors;
                        // Both doors of a corridor carry the direction from parent to child, so
                        // the far door does not face back.
                        EXPECT_EQ(t.doorDirection, expectedDirection) << "seed " << seed;
                    }
                }
                corridorCells += corridor;
            }
            EXPECT_EQ(corridorCells, gap + 2) << "seed " << seed;
            EXPECT_GE(corridorCells, 8);
            EXPECT_LE(corridorCells, 12);
            EXPECT_EQ(doors, 2) << "seed " << seed << " room " << room->room_id;
        }
    }
}

TEST_F(DungeonLayoutTest, AnAttemptChangesDirectionExceptRightAfterADeadEnd) {
    std::vector<Dungeon::Attempt> log;
    Dungeon::attemptLog = &log;
    int deadEnds = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        // Emptied for each seed, so the last attempt of one layout is not compared with the first
        // of the next.
        log.clear();
        Dungeon d = BattleDungeon(11);
        d.Generate();
        // Starting at 2 makes log[1] the earliest attempt used as a predecessor.
        for (std::size_t i = 2; i < log.size(); ++i) {  // log[0] is the first room
            if (log[i - 1].madeDeadEnd) {
                ++deadEnds;
                EXPECT_EQ(log[i].direction, log[i - 1].direction);
            } else {
                EXPECT_NE(log[i].direction, log[i - 1].direction);
            }
        }
    }
    EXPECT_GT(deadEnds, 0);  // the rule was exercised
}

TEST_F(DungeonLayoutTest, CollisionAcceptsRoomsOneTileApartAndRejectsTouchingOnes) {
    auto placed = std::make_shared<Room>();
    placed->w = placed->h = 5;
    // Puts one hand-made room in the shared list instead of generating. Its position is left unset
    // and the cases below take it as 0, 0, covering 0 to 4 on both axes.
    Dungeon::rooms = {placed};
    auto at = [](int x, int y) {
        Room r;
        r.x = x;
        r.y = y;
        r.w = r.h = 5;
        return r;
    };
    EXPECT_FALSE(Dungeon::DoesCollide(at(6, 0), 0));  // one empty column between
    EXPECT_TRUE(Dungeon::DoesCollide(at(5, 0), 0));   // adjacent floors
    EXPECT_TRUE(Dungeon::DoesCollide(at(2, 2), 0));
    // Covers rows -6 to -2, so row -1 stays empty: the one-tile rule holds on the y axis and on
    // the negative side too.
    EXPECT_FALSE(Dungeon::DoesCollide(at(0, -6), 0));
}

/// Every room can be walked to from the start room on floors, corridors and doors;
/// no floor lies outside a room; the goal is the last room; generation ends.
TEST_F(DungeonLayoutTest, PropertyEveryRoomReachableAndFloorsInsideRooms) {
    for (int rooms = 1; rooms <= 11; ++rooms) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // The room count stays below 977, so no two pairs share a seed: seed 1 with 3 rooms
            // gives 980.
            engine::Random::InitState(seed * 977u + static_cast<std::uint32_t>(rooms));
            Dungeon d = BattleDungeon(rooms);
            d.Generate();
            ASSERT_EQ(static_cast<int>(Dungeon::rooms.size()), rooms);
            ASSERT_EQ(Dungeon::goalRoom, Dungeon::rooms.back());
            std::set<Cell> walkable, walls;
            for (const auto& t : Dungeon::map) {
                if (t.type == TileKind::Floor) {
                    ASSERT_TRUE(t.room);
                    ASSERT_TRUE(t.x >= t.room->x && t.x < t.room->x + t.room->w && t.y >= t.room->y &&
                                t.y < t.room->y + t.room->h);
                    walkable.insert({t.x, t.y});
                } else if (t.type == TileKind::Corridor) {
                    walkable.insert({t.x, t.y});
                }
            }
            // Flood fill from the start room's centre. A cell is marked as seen when it is queued,
            // so it enters the queue at most once and the loop ends.
            std::set<Cell> seen{{Dungeon::startRoom->centerX(), Dungeon::startRoom->centerY()}};
            std::queue<Cell> open;
            open.push(*seen.begin());
            while (!open.empty()) {
                auto [x, y] = open.front();
                open.pop();
                // Four neighbours only: cells that touch at a corner do not count as connected.
                for (Cell n : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
                    if (walkable.count(n) && seen.insert(n).second) open.push(n);
                }
            }
            for (const auto& room : Dungeon::rooms) {
                ASSERT_TRUE(seen.count({room->centerX(), room->centerY()}))
                    << "room " << room->room_id << " of " << rooms << ", seed " << seed;
            }
        }
    }
}

TEST_F(DungeonLayoutTest, ExhaustedLayoutsStillEnd) {
    // Tiny gaps and many rooms make dead ends likely; the run must still end.
    Dungeon d;
    d.min_size = 3;
    d.max_size = 4;
    d.roomMargin = 1;
    d.minimumRoomMargin = 0;
    d.maximumRoomCount = 400;
    engine::Random::InitState(5);
    d.Generate();
    // The number of rooms is not compared with 400, because a layout that runs out of space may
    // stop early. The goal must still be the last room placed.
    EXPECT_FALSE(Dungeon::rooms.empty());
    EXPECT_EQ(Dungeon::goalRoom, Dungeon::rooms.back());
}

}  // namespace
