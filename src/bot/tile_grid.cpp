#include "bot/tile_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "dungeon/map_tile.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_query.h"

namespace bot {
namespace {

bool IsFloorKind(int type) {
    return type == TileKind::Floor || type == TileKind::Corridor;
}

}  // namespace

TileGrid::TileGrid(int x0, int y0, int width, int height, float tileSize)
    : m_x0(x0),
      m_y0(y0),
      m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_tileSize(tileSize > 0.0f ? tileSize : 1.0f),
      m_walkable(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0) {}

TileGrid TileGrid::FromMap(const std::vector<MapTile>& map, float tileSize, bool solidTilesBlock) {
    if (map.empty()) return TileGrid();
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const MapTile& t : map) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y);
        maxY = std::max(maxY, t.y);
    }
    TileGrid grid(minX, minY, maxX - minX + 1, maxY - minY + 1, tileSize);
    // Floors first, then whatever solid kind shares a point walls it up again:
    // a crossing corridor leaves the other corridor's side wall standing.
    for (const MapTile& t : map) {
        if (IsFloorKind(t.type)) grid.SetWalkable({t.x, t.y}, true);
    }
    if (!solidTilesBlock) return grid;
    for (const MapTile& t : map) {
        if (!IsFloorKind(t.type)) grid.SetWalkable({t.x, t.y}, false);
    }
    return grid;
}

Cell TileGrid::CellAt(std::size_t index) const {
    const int w = std::max(1, m_width);
    return {m_x0 + static_cast<int>(index % static_cast<std::size_t>(w)),
            m_y0 + static_cast<int>(index / static_cast<std::size_t>(w))};
}

void TileGrid::SetWalkable(Cell c, bool walkable) {
    if (Contains(c)) m_walkable[Index(c)] = walkable ? 1 : 0;
}

void TileGrid::MarkSolidColliders() {
    for (std::size_t i = 0; i < m_walkable.size(); ++i) {
        if (!m_walkable[i]) continue;
        for (engine::Collider* collider : engine::PhysicsQuery::OverlapPointAll(Centre(CellAt(i)))) {
            // Walls are solid colliders without a body; the fighters and props have one or are triggers.
            if (!collider->isTrigger && collider->isRunning() && collider->body() == nullptr) {
                m_walkable[i] = 0;
                break;
            }
        }
    }
}

Cell TileGrid::CellOf(engine::Vector2 world) const {
    return {static_cast<int>(std::lround(world.x / m_tileSize)),
            static_cast<int>(std::lround(world.y / m_tileSize))};
}

engine::Vector2 TileGrid::Centre(Cell c) const {
    return {static_cast<float>(c.x) * m_tileSize, static_cast<float>(c.y) * m_tileSize};
}

bool TileGrid::NearestWalkable(Cell c, int radius, Cell& found) const {
    // Rings of growing size; within a ring the first cell in row order wins, so the answer is stable.
    for (int r = 0; r <= radius; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const Cell candidate{c.x + dx, c.y + dy};
                if (Walkable(candidate)) {
                    found = candidate;
                    return true;
                }
            }
        }
    }
    return false;
}

bool TileGrid::ClearLine(engine::Vector2 from, engine::Vector2 to) const {
    constexpr float kSamplesPerCell = 4.0f;  // fine enough not to step over a wall's corner cell
    const float length = engine::Vector2::Distance(from, to);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / m_tileSize * kSamplesPerCell)));
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        if (!Walkable(CellOf(from + (to - from) * t))) return false;
    }
    return true;
}

}  // namespace bot
