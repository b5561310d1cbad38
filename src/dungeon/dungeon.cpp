/*
 * Grows a tree of rooms at random, turns them into a flat tile list, then cuts straight corridors
 * through the room walls. Generate runs three stages whose order matters: PlaceRooms fills the
 * static rooms list, BuildRoomTiles writes floors, corners and walls into the static map, and
 * BuildCorridors edits that map along each room's link to its parent. TileGrid gives the last
 * stage a lookup by cell over the map. Tiles are named there by index, and a removal is only a
 * mark until Finish compacts the list.
 */
#include "dungeon/dungeon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

constexpr int kFreshLayoutTries = 8;  // fresh starts after every room became a dead end
// Matches no entry of directions, so it can stand for "no direction chosen yet"; as the starting
// value of previous it also lets the first draw pass without a redraw.
constexpr const char* kUnset = "set";

/// An index by cell over the map while corridors are dug. The map stays the
/// one list: corridor tiles are appended to it, removed walls are only marked,
/// and the finished map drops them in place, keeping creation order.
///
/// Why a dense grid: a level spans a few thousand cells, and every corridor
/// step asks what stands on a cell; per-cell lists threaded through the tiles
/// (first and last per cell, next per tile) make that a walk of a tile or two
/// with no allocation. The buffers are kept between runs.
class TileGrid {
public:
    explicit TileGrid(std::vector<MapTile>& tiles) : m_tiles(tiles) {
        m_minX = m_minY = INT_MAX;
        int maxX = INT_MIN, maxY = INT_MIN;
        for (const MapTile& t : tiles) {
            m_minX = std::min(m_minX, t.x);
            m_minY = std::min(m_minY, t.y);
            maxX = std::max(maxX, t.x);
            maxY = std::max(maxY, t.y);
        }
        // Corridors run between room centres and their side walls stand one
        // tile beside them, so everything stays within the rooms' walls; one
        // more tile of margin costs nothing.
        m_minX -= kMargin;
        m_minY -= kMargin;
        // The minimum already includes its margin, so tiles from x = -1 to 7 give a minimum of -2
        // and a width of 11, covering -2 to 8. An empty list must skip the sum, because INT_MIN
        // minus a huge minimum would overflow.
        m_width = tiles.empty() ? 0 : maxX - m_minX + 1 + kMargin;
        m_height = tiles.empty() ? 0 : maxY - m_minY + 1 + kMargin;
        Scratch& s = scratch();
        s.first.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), kNone);
        s.last.assign(s.first.size(), kNone);
        s.next.clear();
        s.removed.clear();
        s.next.reserve(tiles.size() * 2);
        s.removed.reserve(tiles.size() * 2);
        for (std::size_t i = 0; i < tiles.size(); ++i) Link(i);
    }

    std::size_t Add(MapTile tile) {
        m_tiles.push_back(std::move(tile));
        Link(m_tiles.size() - 1);
        return m_tiles.size() - 1;
    }
    // The reference lasts only until the next Add, which may reallocate the list; callers keep the
    // index instead.
    MapTile& operator[](std::size_t i) { return m_tiles[i]; }

    /// The first tile at a cell (in creation order) that passes the test, or -1.
    template <class Test>
    long First(int x, int y, Test test) const {
        const Scratch& s = scratch();
        for (long i = s.first[Cell(x, y)]; i != kNone; i = s.next[static_cast<std::size_t>(i)]) {
            if (!s.removed[static_cast<std::size_t>(i)] && test(m_tiles[static_cast<std::size_t>(i)]))
                return i;
        }
        return -1;
    }
    template <class Test>
    void RemoveAll(int x, int y, Test test) {
        Scratch& s = scratch();
        for (long i = s.first[Cell(x, y)]; i != kNone; i = s.next[static_cast<std::size_t>(i)]) {
            if (test(m_tiles[static_cast<std::size_t>(i)])) s.removed[static_cast<std::size_t>(i)] = true;
        }
    }
    /// Drops the removed tiles, keeping the order of the rest.
    void Finish() {
        const Scratch& s = scratch();
        std::size_t kept = 0;
        // Compacting shifts the tiles, so the chains and any index held from before are stale
        // afterwards and the grid must not be queried again.
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            if (s.removed[i]) continue;
            // The test avoids moving a tile onto itself while nothing has been dropped yet.
            if (kept != i) m_tiles[kept] = std::move(m_tiles[i]);
            ++kept;
        }
        m_tiles.resize(kept);
    }

private:
    static constexpr long kNone = -1;
    static constexpr int kMargin = 1;
    struct Scratch {
        // first and last hold one entry per cell, next and removed one per tile, parallel to the
        // tile list.
        std::vector<long> first, last, next;
        std::vector<bool> removed;
    };
    static Scratch& scratch() {
        // One buffer set is shared by all grids, and the constructor overwrites it, so only one
        // grid may be in use at a time.
        static Scratch s;
        return s;
    }

    std::size_t Cell(int x, int y) const {
        DELVE_ASSERT(x >= m_minX && x < m_minX + m_width && y >= m_minY && y < m_minY + m_height);
        // Row by row from the minimum corner: with a minimum of (-2, -2) and a width of 11, cell
        // (0, 1) is 3 * 11 + 2 = 35.
        return static_cast<std::size_t>(y - m_minY) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x - m_minX);
    }
    void Link(std::size_t i) {
        Scratch& s = scratch();
        // These pushes keep both arrays in step with the tiles, so tiles must be linked once each
        // and in index order.
        s.next.push_back(kNone);
        s.removed.push_back(false);
        const std::size_t c = Cell(m_tiles[i].x, m_tiles[i].y);
        // New tiles join the tail of their cell's chain, which is why First finds the oldest
        // match.
        if (s.last[c] == kNone)
            s.first[c] = static_cast<long>(i);
        else
            s.next[static_cast<std::size_t>(s.last[c])] = static_cast<long>(i);
        s.last[c] = static_cast<long>(i);
    }

    std::vector<MapTile>& m_tiles;
    int m_minX = 0, m_minY = 0, m_width = 0, m_height = 0;
};

bool IsRoomWall(const MapTile& t) {
    return t.isWall();
}
bool IsRoomFloor(const MapTile& t) {
    return t.type == TileKind::Floor;
}

}  // namespace

MapTile Dungeon::createTile(int type, int x, int y, const std::shared_ptr<Room>& room) {
    MapTile tile;
    tile.type = type;
    tile.x = x;
    tile.y = y;
    tile.room = room;
    // Without an owner, as for corridor tiles, both heights keep the defaults of MapTile.
    if (room) tile.z = tile.tile_height = room->room_height;
    return tile;
}

bool Dungeon::DoesCollide(const Room& c, int ignore) {
    (void)ignore;
    for (const auto& r : rooms) {
        // The comparisons include equality: a room at x = 0 with width 5 collides on this axis
        // with one at x = 5, but not with one at x = 6. Both axes must meet for a collision.
        if (c.x + c.w >= r->x && c.x <= r->x + r->w && c.y + c.h >= r->y && c.y <= r->y + r->h) return true;
    }
    return false;
}

int Dungeon::DrawSide() const {
    int side = engine::Random::Range(min_size, max_size);
    // With the default limits the draw is 5 to 9 and the result 5, 7 or 9, since 6 and 8 move up.
    // An odd side has a single middle tile for a corridor to aim at.
    return side % 2 == 0 ? side + 1 : side;
}

void Dungeon::Generate() {
    for (int attempt = 0;; ++attempt) {
        if (PlaceRooms()) break;
        // Attempts count from 0, so the eighth failed layout is the one kept; PlaceRooms clears
        // its lists on entry, not on failure.
        if (attempt + 1 >= kFreshLayoutTries) {
            engine::Log::Warning("dungeon: every room became a dead end; keeping the {} rooms placed",
                                 rooms.size());
            break;
        }
        engine::Log::Info("dungeon: every room became a dead end; starting a fresh layout");
    }
    BuildRoomTiles();
    // The list is empty when the settings ask for no rooms, and front or back on an empty vector
    // is undefined.
    goalRoom = rooms.empty() ? nullptr : rooms.back();
    startRoom = rooms.empty() ? nullptr : rooms.front();
    BuildCorridors();
}

bool Dungeon::PlaceRooms() {
    map.clear();
    rooms.clear();
    int collisions = 0;
    std::string direction = kUnset;
    std::string previous = kUnset;

    // The loop must end: each pass either places a room or counts a failure, and every fourth
    // failure retires one parent until none is left and false is returned.
    while (static_cast<int>(rooms.size()) < maximumRoomCount) {
        auto room = std::make_shared<Room>();
        Attempt attempt;
        std::shared_ptr<Room> parent;
        if (rooms.empty()) {
            room->x = room->y = static_cast<int>(std::floor(map_size * 0.5));
            room->w = DrawSide();
            room->h = DrawSide();
        } else {
            room->branch = collisions == 0 ? engine::Random::Range(5, 20) : 0;
            // The newest room that is not a dead end is the parent.
            int p = static_cast<int>(rooms.size()) - 1;
            while (p >= 0 && rooms[static_cast<std::size_t>(p)]->dead_end) --p;
            if (p < 0) return false;
            parent = rooms[static_cast<std::size_t>(p)];
            if (direction == kUnset) {
                do {
                    direction = directions[static_cast<std::size_t>(engine::Random::Range(0, 4))];
                } while (direction == previous);
            }
            // The upper bound is excluded: a roomMargin of 3 draws 0 or 1, giving a gap of 4 or 5
            // with the default fixed part.
            roomMarginTemp = engine::Random::Range(0, roomMargin - 1);
            room->w = DrawSide();
            room->h = DrawSide();
            const int gap = roomMarginTemp + minimumRoomMargin;
            if (direction == "y") {  // east
                // The extra 2 leaves space for both facing walls. A parent at x = 0 with width 5
                // and a gap of 4 puts the child at 11: walls stand at 5 and 10, with four free
                // tiles between.
                room->x = parent->x + parent->w + gap + 2;
                room->y = parent->y;
            } else if (direction == "-y") {  // west
                room->x = parent->x - room->w - gap - 2;
                room->y = parent->y;
            } else if (direction == "x") {  // north
                room->x = parent->x;
                room->y = parent->y + parent->h + gap + 2;
            } else {  // "-x", south
                room->x = parent->x;
                room->y = parent->y - room->h - gap - 2;
            }
            room->connectedTo = parent;
            // The gap draw doubles as the room's height, which createTile copies to its tiles; a
            // separate draw here would change the layout every seed gives.
            room->room_height = roomMarginTemp;
            attempt.direction = direction;
            attempt.parent = parent->room_id;
        }

        // The first room cannot collide, as the list is still empty, so the failure branch below
        // always has a parent to mark.
        if (DoesCollide(*room, 0)) {
            ++collisions;
            attempt.collided = true;
            if (collisions < 4) {
                // Only the direction that has just failed is barred from the next draw; one that
                // failed earlier may come up again.
                previous = direction;
                direction = kUnset;
            } else {
                // Four failures: this parent is exhausted; try the same way from an older room.
                parent->branch = 1;
                parent->dead_end = true;
                // The direction stays set, so the next pass skips its direction draw, while the
                // zeroed count brings the branch draw back.
                collisions = 0;
                attempt.madeDeadEnd = true;
            }
        } else {
            room->room_id = static_cast<int>(rooms.size());
            rooms.push_back(room);
            previous = direction;
            direction = kUnset;
        }
        // The log runs on across fresh layouts. A pass that finds no parent returns earlier and
        // leaves no entry.
        if (attemptLog) attemptLog->push_back(attempt);
    }
    return true;
}

void Dungeon::BuildRoomTiles() {
    // The map is rebuilt in its own buffer, which keeps its size between runs.
    std::vector<MapTile>& tiles = map;
    tiles.clear();
    std::size_t count = 0;
    // This is the exact tile count of a room with its ring: 5 by 7 gives 35 floors, 24 walls and 4
    // corners, which is 7 * 9 = 63.
    for (const auto& room : rooms) count += static_cast<std::size_t>((room->w + 2) * (room->h + 2));
    tiles.reserve(count + count / 4);  // and the corridors to come
    for (const auto& room : rooms) {
        const int x = room->x, y = room->y, w = room->w, h = room->h;
        for (int k = x; k < x + w; ++k) {
            for (int j = y; j < y + h; ++j) {
                MapTile floor = createTile(TileKind::Floor, k, j, room);
                // The four tests are deliberately not exclusive and the last match wins, so a
                // floor tile in a room's corner ends up as "w" or "e", never "n" or "s".
                if (j == y + h - 1) floor.edgeLocation = "n";
                if (j == y) floor.edgeLocation = "s";
                if (k == x) floor.edgeLocation = "w";
                if (k == x + w - 1) floor.edgeLocation = "e";
                floor.isEdge = !floor.edgeLocation.empty();
                if (k == x && j == y) tiles.push_back(createTile(TileKind::CornerSW, x - 1, y - 1, room));
                if (k == x && j == y + h - 1)
                    tiles.push_back(createTile(TileKind::CornerNW, x - 1, y + h, room));
                if (k == x + w - 1 && j == y)
                    tiles.push_back(createTile(TileKind::CornerSE, x + w, y - 1, room));
                if (k == x + w - 1 && j == y + h - 1)
                    tiles.push_back(createTile(TileKind::CornerNE, x + w, y + h, room));
                tiles.push_back(std::move(floor));
            }
        }
        for (int i = 0; i < h; ++i) tiles.push_back(createTile(TileKind::WallW, x - 1, y + i, room));
        for (int i = 0; i < w; ++i) tiles.push_back(createTile(TileKind::WallS, x + i, y - 1, room));
        for (int i = 0; i < h; ++i) tiles.push_back(createTile(TileKind::WallE, x + w, y + i, room));
        for (int i = 0; i < w; ++i) tiles.push_back(createTile(TileKind::WallN, x + i, y + h, room));
    }
}

void Dungeon::BuildCorridors() {
    TileGrid grid(map);

    for (const auto& room : rooms) {
        const auto& parent = room->connectedTo;
        if (!parent) continue;
        int ax = room->centerX(), ay = room->centerY();      // target: the room's centre
        int bx = parent->centerX(), by = parent->centerY();  // walker: the parent's centre
        // A tie counts as vertical. The choice fixes which axis is levelled below and on which
        // sides the corridor gets its walls.
        const bool horizontal = std::abs(ax - bx) > std::abs(ay - by);
        // Line the corridor up with the middle row (column) of the smaller room.
        if (horizontal) {
            // Parent and child share their lower edge, not their centre, so unequal heights need
            // levelling. The smaller room's middle row also runs through the larger room, whereas
            // the reverse might miss the smaller one.
            if (room->h <= parent->h)
                by = ay;
            else
                ay = by;
        } else {
            if (room->w <= parent->w)
                bx = ax;
            else
                ax = bx;
        }

        long remembered = -1;
        bool doorFlag = false;
        // After levelling only one coordinate differs, so the walk is straight. The walker moves
        // before it looks, so the parent's centre is skipped and the target's centre is visited.
        while (bx != ax || by != ay) {
            int step;
            if (bx > ax) {
                --bx;
                step = DoorDirection::West;
            } else if (bx < ax) {
                ++bx;
                step = DoorDirection::East;
            } else if (by > ay) {
                --by;
                step = DoorDirection::South;
            } else {
                ++by;
                step = DoorDirection::North;
            }

            // This has to be asked before the removal, which hides the wall from First.
            const bool wallHere = grid.First(bx, by, IsRoomWall) >= 0;
            grid.RemoveAll(bx, by, IsRoomWall);
            // The index still belongs to the previous step: on leaving the parent it is the last
            // floor tile before the wall, which is marked as touched by a corridor.
            if (remembered >= 0 && wallHere) grid[static_cast<std::size_t>(remembered)].byCorridor = true;

            remembered = grid.First(bx, by, IsRoomFloor);
            if (remembered >= 0) {
                // The flag survives the plain corridor tiles, so the first floor reached after a
                // door gets the mark.
                if (doorFlag) {
                    grid[static_cast<std::size_t>(remembered)].byCorridor = true;
                    doorFlag = false;
                }
                continue;  // floors are never replaced
            }

            MapTile corridor = createTile(TileKind::Corridor, bx, by, nullptr);
            // In the example with walls at 5 and 10, the walk east makes doors at 5 and 10, plain
            // corridor from 6 to 9, and meets floor again at 11. Both doors take the walking
            // direction, parent towards child.
            if (wallHere) {
                corridor.isDoor = true;
                corridor.doorDirection = step;
                doorFlag = true;
            }
            grid.Add(std::move(corridor));

            if (horizontal) {
                // Beside a door the room's own wall still stands, so a side wall is added only
                // where the neighbouring cell has none.
                if (grid.First(bx, by + 1, IsRoomWall) < 0)
                    grid.Add(createTile(TileKind::CorridorWallN, bx, by + 1, nullptr));
                remembered = grid.First(bx, by - 1, IsRoomWall);
                if (remembered < 0) grid.Add(createTile(TileKind::CorridorWallS, bx, by - 1, nullptr));
            } else {
                if (grid.First(bx + 1, by, IsRoomWall) < 0)
                    grid.Add(createTile(TileKind::CorridorWallE, bx + 1, by, nullptr));
                remembered = grid.First(bx - 1, by, IsRoomWall);
                if (remembered < 0) grid.Add(createTile(TileKind::CorridorWallW, bx - 1, by, nullptr));
            }
        }
    }
    // This waits until all corridors are dug, because tile indices must hold until then; without
    // it the cut walls would stay in the map.
    grid.Finish();
}

void Dungeon::ResetClassState() {
    map_size = map_size_x = map_size_y = 0;
    map.clear();
    rooms.clear();
    goalRoom.reset();
    startRoom.reset();
    // The log belongs to whoever set it, so the pointer is dropped and nothing is freed.
    attemptLog = nullptr;
    MapTile::numFloor = 0;
}
