#pragma once
/// Prints a dungeon map as text, one character per tile, north at the top:
///
///     #  room wall        o  room corner      %  corridor wall
///     .  room floor       =  corridor floor   +  door
///     S  start room mark  G  goal room mark   0-9/A-Z  room number at its centre
///
/// Objects placed by the builder (chests, enemies…) are drawn over the tiles
/// with the marks the caller gives, and a legend of them follows the map.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dungeon/map_tile.h"

struct LayoutMark {
    int x = 0;
    int y = 0;
    char symbol = '?';
};

struct LayoutLegendEntry {
    char symbol = '?';
    std::string meaning;
};

void PrintLayout(std::ostream& out, const std::vector<MapTile>& map,
                 const std::vector<std::shared_ptr<Room>>& rooms, const std::vector<LayoutMark>& marks = {},
                 const std::vector<LayoutLegendEntry>& legend = {});

/// The character of a tile kind in the printout.
char TileSymbol(const MapTile& tile);
