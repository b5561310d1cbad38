#include "dungeon/dungeon.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

constexpr int kFreshLayoutTries = 8;  // fresh starts after every room became a dead end
constexpr const char* kUnset = "set";

/// The tiles of the map being built, with an index by position. Removed tiles
/// are only marked, so positions in the list stay put while corridors are dug;
/// the finished map drops them and keeps creation order.
class TileGrid {
public:
    std::size_t Add(MapTile tile) {
        m_byCell[Key(tile.x, tile.y)].push_back(m_tiles.size());
        m_tiles.push_back(std::move(tile));
        m_removed.push_back(false);
        return m_tiles.size() - 1;
    }
    MapTile& operator[](std::size_t i) { return m_tiles[i]; }

    /// The first tile at a cell (in creation order) that passes the test, or -1.
    template <class Test>
    long First(int x, int y, Test test) const {
        auto it = m_byCell.find(Key(x, y));
        if (it == m_byCell.end()) return -1;
        for (std::size_t i : it->second) {
            if (!m_removed[i] && test(m_tiles[i])) return static_cast<long>(i);
        }
        return -1;
    }
    template <class Test>
    void RemoveAll(int x, int y, Test test) {
        auto it = m_byCell.find(Key(x, y));
        if (it == m_byCell.end()) return;
        for (std::size_t i : it->second) {
            if (!m_removed[i] && test(m_tiles[i])) m_removed[i] = true;
        }
    }
    std::vector<MapTile> Finish() {
        std::vector<MapTile> out;
        out.reserve(m_tiles.size());
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            if (!m_removed[i]) out.push_back(std::move(m_tiles[i]));
        }
        return out;
    }

private:
    static std::int64_t Key(int x, int y) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }
    std::vector<MapTile> m_tiles;
    std::vector<bool> m_removed;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_byCell;
};

bool IsRoomWall(const MapTile& t) { return t.isWall(); }
bool IsRoomFloor(const MapTile& t) { return t.type == TileKind::Floor; }

}  // namespace

MapTile Dungeon::createTile(int type, int x, int y, const std::shared_ptr<Room>& room) {
    MapTile tile;
    tile.type = type;
    tile.x = x;
    tile.y = y;
    tile.room = room;
    if (room) tile.z = tile.tile_height = room->room_height;
    return tile;
}

bool Dungeon::DoesCollide(const Room& c, int ignore) {
    (void)ignore;
    for (const auto& r : rooms) {
        if (c.x + c.w >= r->x && c.x <= r->x + r->w && c.y + c.h >= r->y && c.y <= r->y + r->h) return true;
    }
    return false;
}

int Dungeon::DrawSide() const {
    int side = engine::Random::Range(min_size, max_size);
    return side % 2 == 0 ? side + 1 : side;
}

void Dungeon::Generate() {
    for (int attempt = 0;; ++attempt) {
        if (PlaceRooms()) break;
        if (attempt + 1 >= kFreshLayoutTries) {
            engine::Log::Warning("dungeon: every room became a dead end; keeping the {} rooms placed",
                                 rooms.size());
            break;
        }
        engine::Log::Info("dungeon: every room became a dead end; starting a fresh layout");
    }
    BuildRoomTiles();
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
            roomMarginTemp = engine::Random::Range(0, roomMargin - 1);
            room->w = DrawSide();
            room->h = DrawSide();
            const int gap = roomMarginTemp + minimumRoomMargin;
            if (direction == "y") {  // east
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
            room->room_height = roomMarginTemp;
            attempt.direction = direction;
            attempt.parent = parent->room_id;
        }

        if (DoesCollide(*room, 0)) {
            ++collisions;
            attempt.collided = true;
            if (collisions < 4) {
                previous = direction;
                direction = kUnset;
            } else {
                // Four failures: this parent is exhausted; try the same way from an older room.
                parent->branch = 1;
                parent->dead_end = true;
                collisions = 0;
                attempt.madeDeadEnd = true;
            }
        } else {
            room->room_id = static_cast<int>(rooms.size());
            rooms.push_back(room);
            previous = direction;
            direction = kUnset;
        }
        if (attemptLog) attemptLog->push_back(attempt);
    }
    return true;
}

void Dungeon::BuildRoomTiles() {
    std::vector<MapTile> tiles;
    for (const auto& room : rooms) {
        const int x = room->x, y = room->y, w = room->w, h = room->h;
        for (int k = x; k < x + w; ++k) {
            for (int j = y; j < y + h; ++j) {
                MapTile floor = createTile(TileKind::Floor, k, j, room);
                if (j == y + h - 1) floor.edgeLocation = "n";
                if (j == y) floor.edgeLocation = "s";
                if (k == x) floor.edgeLocation = "w";
                if (k == x + w - 1) floor.edgeLocation = "e";
                floor.isEdge = !floor.edgeLocation.empty();
                if (k == x && j == y) tiles.push_back(createTile(TileKind::CornerSW, x - 1, y - 1, room));
                if (k == x && j == y + h - 1) tiles.push_back(createTile(TileKind::CornerNW, x - 1, y + h, room));
                if (k == x + w - 1 && j == y) tiles.push_back(createTile(TileKind::CornerSE, x + w, y - 1, room));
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
    map = std::move(tiles);
}

void Dungeon::BuildCorridors() {
    TileGrid grid;
    for (auto& tile : map) grid.Add(std::move(tile));

    for (const auto& room : rooms) {
        const auto& parent = room->connectedTo;
        if (!parent) continue;
        int ax = room->centerX(), ay = room->centerY();  // target: the room's centre
        int bx = parent->centerX(), by = parent->centerY();  // walker: the parent's centre
        const bool horizontal = std::abs(ax - bx) > std::abs(ay - by);
        // Line the corridor up with the middle row (column) of the smaller room.
        if (horizontal) {
            if (room->h <= parent->h) by = ay; else ay = by;
        } else {
            if (room->w <= parent->w) bx = ax; else ax = bx;
        }

        long remembered = -1;
        bool doorFlag = false;
        while (bx != ax || by != ay) {
            int step;
            if (bx > ax) { --bx; step = DoorDirection::West; }
            else if (bx < ax) { ++bx; step = DoorDirection::East; }
            else if (by > ay) { --by; step = DoorDirection::South; }
            else { ++by; step = DoorDirection::North; }

            const bool wallHere = grid.First(bx, by, IsRoomWall) >= 0;
            grid.RemoveAll(bx, by, IsRoomWall);
            if (remembered >= 0 && wallHere) grid[static_cast<std::size_t>(remembered)].byCorridor = true;

            remembered = grid.First(bx, by, IsRoomFloor);
            if (remembered >= 0) {
                if (doorFlag) {
                    grid[static_cast<std::size_t>(remembered)].byCorridor = true;
                    doorFlag = false;
                }
                continue;  // floors are never replaced
            }

            MapTile corridor = createTile(TileKind::Corridor, bx, by, nullptr);
            if (wallHere) {
                corridor.isDoor = true;
                corridor.doorDirection = step;
                doorFlag = true;
            }
            grid.Add(std::move(corridor));

            if (horizontal) {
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
    map = grid.Finish();
}

void Dungeon::ResetClassState() {
    map_size = map_size_x = map_size_y = 0;
    map.clear();
    rooms.clear();
    goalRoom.reset();
    startRoom.reset();
    attemptLog = nullptr;
    MapTile::numFloor = 0;
}
