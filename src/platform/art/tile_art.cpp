/*
 * Collects the dungeon tiles set by set, pairing each key with a freshly painted pixmap and
 * appending both as a centre-anchored world sprite.
 */
#include "platform/art/tile_art.h"

#include "platform/art/art_keys.h"
#include "platform/art/floor_art.h"
#include "platform/art/wall_art.h"

namespace art {

void DrawTileArt(std::vector<Sprite>& out) {
    for (int set = 0; set < keys::kTileSets; ++set) {
        out.push_back(WorldSprite(keys::TileFloor(set), DrawRoomFloor(set, 0)));
        // Variant 0 is the plain room floor above, so alternative n is painted as variant n + 1;
        // without the shift the first alternative would repeat it.
        for (int n = 0; n < keys::kFloorAltVariants; ++n)
            out.push_back(WorldSprite(keys::TileFloorAlt(set, n), DrawRoomFloor(set, n + 1)));
        out.push_back(WorldSprite(keys::TileFloorCorridor(set), DrawCorridorFloor(set)));
        out.push_back(WorldSprite(keys::TileWall(set), DrawWall(set)));
        out.push_back(WorldSprite(keys::TileWallCorridor(set), DrawCorridorWall(set)));
        out.push_back(WorldSprite(keys::TileCorner(set), DrawCorner(set)));
        for (int n = 0; n < keys::kFloorExtras; ++n)
            out.push_back(WorldSprite(keys::TileFloorExtra(set, n), DrawExtraFloor(set, n)));
    }
}

}  // namespace art
