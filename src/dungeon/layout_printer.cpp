/*
 * Draws the map into a grid of characters sized to the tiles' bounds, then writes it out row by
 * row. Layers go on in a fixed order, each over the last: tiles by precedence, room numbers with
 * the start and goal letters, then the caller's marks. The legend closes the printout.
 */
#include "dungeon/layout_printer.h"

#include <algorithm>
#include <climits>

char TileSymbol(const MapTile& tile) {
    switch (tile.type) {
        case TileKind::Floor:
            return '.';
        case TileKind::Corridor:
            return tile.isDoor ? '+' : '=';
        case TileKind::CornerSW:
        case TileKind::CornerNW:
        case TileKind::CornerNE:
        case TileKind::CornerSE:
            return 'o';
        case TileKind::WallN:
        case TileKind::WallE:
        case TileKind::WallS:
        case TileKind::WallW:
            return '#';
        case TileKind::CorridorWallN:
        case TileKind::CorridorWallE:
        case TileKind::CorridorWallS:
        case TileKind::CorridorWallW:
            return '%';
        default:
            return '?';
    }
}

namespace {

/// Which tile shows when several share a cell: the walkable one wins, so a
/// door or a crossing reads as open ground.
int Precedence(const MapTile& tile) {
    // Doors rank above plain corridor so that an overlapping corridor tile cannot hide them.
    if (tile.type == TileKind::Corridor) return tile.isDoor ? 5 : 4;
    if (tile.type == TileKind::Floor) return 3;
    if (tile.isWall()) return 2;
    return 1;
}

char RoomNumber(int id) {
    // Ids 0 to 9 print as digits and 10 to 35 as A to Z, so 12 is C; higher ids share the star.
    if (id < 10) return static_cast<char>('0' + id);
    if (id < 36) return static_cast<char>('A' + id - 10);
    return '*';
}

}  // namespace

void PrintLayout(std::ostream& out, const std::vector<MapTile>& map,
                 const std::vector<std::shared_ptr<Room>>& rooms, const std::vector<LayoutMark>& marks,
                 const std::vector<LayoutLegendEntry>& legend) {
    // Without tiles the bounds below would keep their INT_MAX and INT_MIN start values and give no
    // usable size.
    if (map.empty()) {
        out << "(empty map)\n";
        return;
    }
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const auto& t : map) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y);
        maxY = std::max(maxY, t.y);
    }
    const int width = maxX - minX + 1, height = maxY - minY + 1;
    std::vector<std::string> rows(static_cast<std::size_t>(height),
                                  std::string(static_cast<std::size_t>(width), ' '));
    // 0 is below every precedence, so the first tile on a cell is always drawn.
    std::vector<int> shown(static_cast<std::size_t>(width * height), 0);
    // Rows are stored top first, so y is flipped: with maxY 12, y = 10 is row 2. There is no range
    // check; coordinates must lie within the bounds.
    auto cell = [&](int x, int y) -> char& {
        return rows[static_cast<std::size_t>(maxY - y)][static_cast<std::size_t>(x - minX)];
    };
    for (const auto& t : map) {
        int& current = shown[static_cast<std::size_t>((maxY - t.y) * width + (t.x - minX))];
        int p = Precedence(t);
        // Only a lower rank is skipped; on a tie the later tile in the map wins.
        if (p < current) continue;
        current = p;
        cell(t.x, t.y) = TileSymbol(t);
    }
    for (const auto& room : rooms) {
        int cx = room->centerX(), cy = room->centerY();
        cell(cx, cy) = RoomNumber(room->room_id);
        // The first room is the start and the last the goal. The letters sit on opposite sides of
        // the number, so a single room shows both.
        if (room == rooms.front()) cell(cx + 1, cy) = 'S';
        if (room == rooms.back()) cell(cx - 1, cy) = 'G';
    }
    for (const auto& mark : marks) {
        if (mark.x < minX || mark.x > maxX || mark.y < minY || mark.y > maxY) continue;
        cell(mark.x, mark.y) = mark.symbol;
    }
    for (const auto& row : rows) {
        // Trailing blanks are cut; a row with nothing in it still prints an empty line, which
        // keeps the rows aligned.
        std::size_t end = row.find_last_not_of(' ');
        out << (end == std::string::npos ? std::string() : row.substr(0, end + 1)) << '\n';
    }
    out << "\n# room wall  o corner  % corridor wall  . floor  = corridor  + door"
           "  0-9/A-Z room  S start  G goal";
    for (const auto& entry : legend) out << "  " << entry.symbol << ' ' << entry.meaning;
    out << '\n';
}
