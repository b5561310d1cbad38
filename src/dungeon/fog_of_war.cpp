/*
 * Keeps a grid over the bounding box of the current map that records what each cell holds and
 * whether it has been seen. The grid is built on the first query after a reset, not when the level
 * changes, and See then marks cells around a position along with the room it lies in. All state is
 * static and shared, so NewLevel must run for each new layout.
 */
#include "dungeon/fog_of_war.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dungeon/dungeon.h"
#include "dungeon/map_tile.h"

// Only throws the old grid away. Dungeonizer::Generate calls this before the layout exists, so
// building here would read the previous map.
void FogOfWar::NewLevel() {
    ResetClassState();
}

void FogOfWar::Build() {
    // Set before the empty-map exit too, so an empty map is not scanned again on each query until
    // the next reset.
    s_built = true;
    s_cells.clear();
    s_seen.clear();
    s_roomAt.clear();
    s_seenCount = 0;
    s_hasLast = false;
    const std::vector<MapTile>& map = Dungeon::map;
    if (map.empty()) {
        s_minX = s_minY = s_width = s_height = 0;
        return;
    }
    int maxX = map.front().x, maxY = map.front().y;
    s_minX = maxX;
    s_minY = maxY;
    for (const MapTile& t : map) {
        s_minX = std::min(s_minX, t.x);
        s_minY = std::min(s_minY, t.y);
        maxX = std::max(maxX, t.x);
        maxY = std::max(maxY, t.y);
    }
    s_width = maxX - s_minX + 1;
    s_height = maxY - s_minY + 1;
    const auto cells = static_cast<std::size_t>(s_width) * static_cast<std::size_t>(s_height);
    s_cells.assign(cells, kEmpty);
    s_seen.assign(cells, 0);
    s_roomAt.assign(cells, 0);
    for (const MapTile& t : map) {
        const int i = Index(t.x, t.y);
        const bool floor = t.type == TileKind::Floor || t.type == TileKind::Corridor;
        // A floor wins over a wall laid on the same cell (a door through a wall run).
        if (floor || s_cells[static_cast<std::size_t>(i)] == kEmpty)
            s_cells[static_cast<std::size_t>(i)] = floor ? kFloor : kWall;
        // Stored one higher than the room id so that 0 can mean "no room", even if a room has id
        // 0.
        if (t.type == TileKind::Floor && t.room) s_roomAt[static_cast<std::size_t>(i)] = t.room->room_id + 1;
    }
}

int FogOfWar::Index(int x, int y) {
    const int cx = x - s_minX, cy = y - s_minY;
    // Checked per axis, because a column past the right edge would otherwise land in the next row.
    if (cx < 0 || cy < 0 || cx >= s_width || cy >= s_height) return -1;
    return cy * s_width + cx;
}

void FogOfWar::Mark(int x, int y) {
    const int i = Index(x, y);
    if (i < 0) return;
    auto& seen = s_seen[static_cast<std::size_t>(i)];
    if (seen) return;
    seen = 1;
    // Empty cells are marked as seen but not counted, so the total covers only cells that hold a
    // tile.
    if (s_cells[static_cast<std::size_t>(i)] != kEmpty) ++s_seenCount;
}

void FogOfWar::See(int x, int y) {
    if (!s_built) Build();
    if (s_width == 0) return;
    // Repeated calls from the same tile cost nothing, as they could not reveal more.
    if (s_hasLast && s_lastX == x && s_lastY == y) return;
    s_hasLast = true;
    s_lastX = x;
    s_lastY = y;
    for (int dy = -kSightTiles; dy <= kSightTiles; ++dy)
        for (int dx = -kSightTiles; dx <= kSightTiles; ++dx) Mark(x + dx, y + dy);
    // Inside a room the whole room shows, its walls included.
    const int here = Index(x, y);
    const int room = here < 0 ? 0 : s_roomAt[static_cast<std::size_t>(here)];
    if (room == 0) return;
    for (const std::shared_ptr<Room>& r : Dungeon::rooms) {
        if (!r || r->room_id + 1 != room) continue;
        // Goes one tile beyond the room on each side: x = 3 with w = 5 covers columns 2 to 8.
        for (int ry = r->y - 1; ry <= r->y + r->h; ++ry)
            for (int rx = r->x - 1; rx <= r->x + r->w; ++rx) Mark(rx, ry);
        break;
    }
}

bool FogOfWar::Seen(int x, int y) {
    if (!s_built) Build();
    const int i = Index(x, y);
    return i >= 0 && s_seen[static_cast<std::size_t>(i)] != 0;
}

FogOfWar::Cell FogOfWar::At(int x, int y) {
    if (!s_built) Build();
    const int i = Index(x, y);
    return i < 0 ? kEmpty : s_cells[static_cast<std::size_t>(i)];
}

int FogOfWar::MinX() {
    if (!s_built) Build();
    return s_minX;
}
int FogOfWar::MinY() {
    if (!s_built) Build();
    return s_minY;
}
int FogOfWar::Width() {
    if (!s_built) Build();
    return s_width;
}
int FogOfWar::Height() {
    if (!s_built) Build();
    return s_height;
}
// Does not trigger a build, unlike the other getters; the count is 0 until See has marked
// something.
int FogOfWar::SeenCount() {
    return s_seenCount;
}

void FogOfWar::ResetClassState() {
    s_built = false;
    s_minX = s_minY = s_width = s_height = 0;
    s_cells.clear();
    s_seen.clear();
    s_roomAt.clear();
    s_seenCount = 0;
    s_lastX = s_lastY = 0;
    s_hasLast = false;
}
