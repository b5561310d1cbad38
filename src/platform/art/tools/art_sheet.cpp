/// art_sheet: draws the whole art library and writes contact sheets (PNG) of
/// every sprite with its key, one sheet per family, plus a mock room for each
/// dungeon tile set, so the art can be judged the way a player will see it.
///
///   art_sheet [--out DIR]      (default /tmp/delve_art)

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/art/draw.h"
#include "platform/art/noise.h"
#include "platform/art/tools/sheet_font.h"

namespace {

using namespace art;

constexpr int kSheetWidth = 1500;
constexpr int kPad = 8;
constexpr Rgba kBack{34, 32, 44, 255};
constexpr Rgba kCheckA{58, 56, 70, 255};
constexpr Rgba kCheckB{70, 68, 84, 255};
constexpr Rgba kLabel{220, 220, 230, 255};

bool SavePng(const Pixmap& p, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width, p.height,
                                                        32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::string FamilyOf(const std::string& key) {
    const auto first = key.find('/');
    const std::string head = key.substr(0, first);
    if (head == "tile" || head == "item") return key.substr(0, key.find('/', first + 1));
    if (head == "fx" && key.rfind("fx/hit/", 0) == 0) return "fx_hit";
    if (head == "fx" && key.rfind("fx/bolt/", 0) == 0) return "fx_hit";
    return head;
}

int DisplayScale(const Sprite& s) {
    if (s.pixelsPerUnit == kCanvasPixelsPerUnit) return s.pixels.width <= 40 ? 2 : 1;
    const int side = std::max(s.pixels.width, s.pixels.height);
    return side <= 32 ? 3 : (side <= 64 ? 2 : 1);
}

void Checker(Pixmap& p, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) p.Set(x, y, ((x / 8 + y / 8) & 1) ? kCheckA : kCheckB);
}

Pixmap Sheet(const std::string& family, const std::vector<const Sprite*>& sprites) {
    struct Cell {
        const Sprite* s;
        Pixmap img;
        std::string label;
        int w, h;
    };
    std::vector<Cell> cells;
    for (const Sprite* s : sprites) {
        Cell c{s, s->pixels.Upscaled(DisplayScale(*s)), s->key, 0, 0};
        if (c.label.size() > family.size() + 1 && c.label.rfind(family, 0) == 0) c.label = c.label.substr(family.size() + 1);
        c.w = std::max(c.img.width, static_cast<int>(c.label.size()) * tools::kGlyphWidth) + kPad;
        c.h = c.img.height + tools::kGlyphHeight + kPad + 2;
        cells.push_back(std::move(c));
    }
    // Lay out in rows.
    int x = kPad, y = 24, rowH = 0;
    std::vector<std::pair<int, int>> pos;
    for (const Cell& c : cells) {
        if (x + c.w > kSheetWidth) {
            x = kPad;
            y += rowH;
            rowH = 0;
        }
        pos.emplace_back(x, y);
        x += c.w;
        rowH = std::max(rowH, c.h);
    }
    Pixmap sheet(kSheetWidth, y + rowH + kPad, kBack);
    tools::DrawLabel(sheet, kPad, 6, family, Rgba{255, 210, 120, 255}, 2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        Checker(sheet, pos[i].first, pos[i].second, c.img.width, c.img.height);
        sheet.Blit(c.img, pos[i].first, pos[i].second);
        tools::DrawLabel(sheet, pos[i].first, pos[i].second + c.img.height + 2, c.label, kLabel);
    }
    return sheet;
}

// Puts a tile at grid cell (gx, gy) of the room picture, turned by `quarters`
// quarter turns counter-clockwise, the way the dungeon builder turns walls.
void PutTile(Pixmap& room, const Pixmap& tile, int gx, int gy, int quarters) {
    Pixmap t = tile;
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) t = t.Rotated90();
    room.Blit(t, gx * 32, gy * 32);
}

void PutSprite(Pixmap& room, const ArtLibrary& lib, std::string_view key, float gx, float gy) {
    const Sprite* s = lib.Find(key);
    if (!s) return;
    // Grid cell centre, then the sprite's pivot (measured from its bottom-left).
    const float cx = gx * 32 + 16, cy = gy * 32 + 16;
    const int x = static_cast<int>(cx - s->pivotX * s->pixels.width);
    const int y = static_cast<int>(cy - (1.0f - s->pivotY) * s->pixels.height);
    room.Blit(s->pixels, x, y);
}

// A small room, a corridor out of its east wall and a few props: the tiles
// placed and turned exactly as a battle level places them (rows grow downwards
// here, so the room's north wall is the top row).
Pixmap Room(const ArtLibrary& lib, int set) {
    constexpr int W = 9, H = 7;        // floor size
    constexpr int GW = W + 2 + 5, GH = H + 2;
    Pixmap room(GW * 32, GH * 32, Rgba{8, 8, 12, 255});
    auto tile = [&](const std::string& key) -> const Pixmap& { return lib.Find(key)->pixels; };
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) {
            const std::uint32_t h = Hash(x, y, 99u) % 10u;
            const std::string key = h < 7 ? keys::TileFloor(set) : keys::TileFloorAlt(set, static_cast<int>(h % 3));
            PutTile(room, tile(key), x, y, 0);
        }
    // Walls: north 0°, east 90°, south 180°, west 270° (counter-clockwise).
    for (int x = 1; x <= W; ++x) {
        PutTile(room, tile(keys::TileWall(set)), x, 0, 0);
        PutTile(room, tile(keys::TileWall(set)), x, H + 1, 2);
    }
    const int doorY = 4;
    for (int y = 1; y <= H; ++y) {
        PutTile(room, tile(keys::TileWall(set)).FlippedY(), 0, y, 3);
        // The east and west runs are mirrored so their fronts face into the room.
        if (y != doorY) PutTile(room, tile(keys::TileWall(set)).FlippedY(), W + 1, y, 1);
    }
    // Corners with their turns: SW 0, NW 270, NE 180, SE 90 (rows flipped: top is north).
    PutTile(room, tile(keys::TileCorner(set)), 0, H + 1, 0);
    PutTile(room, tile(keys::TileCorner(set)), 0, 0, 1);
    PutTile(room, tile(keys::TileCorner(set)), W + 1, 0, 2);
    PutTile(room, tile(keys::TileCorner(set)), W + 1, H + 1, 3);
    // The corridor out through the east wall, with its side walls.
    for (int x = W + 1; x < GW; ++x) {
        PutTile(room, tile(keys::TileFloorCorridor(set)), x, doorY, 0);
        if (x > W + 1) {
            PutTile(room, tile(keys::TileWallCorridor(set)), x, doorY - 1, 0);
            PutTile(room, tile(keys::TileWallCorridor(set)), x, doorY + 1, 2);
        }
    }
    // A door on the east wall of a room: the corridor walker stepped east (code 4), turned 90°.
    PutTile(room, lib.Find(keys::kDoor)->pixels, W + 1, doorY, 1);
    // Props and decorations.
    PutSprite(room, lib, keys::Deco(set * 2 % keys::kDecorations), 2, 2);
    PutSprite(room, lib, keys::Deco((set * 2 + 5) % keys::kDecorations), 7, 6);
    PutSprite(room, lib, keys::Deco((set + 9) % keys::kDecorations), 5, 1);
    PutSprite(room, lib, keys::kChestClosed, 2, 5);
    PutSprite(room, lib, keys::kChestOpen, 3, 6);
    PutSprite(room, lib, keys::kBarrel, 8, 2);
    PutSprite(room, lib, keys::Frame(keys::kCoin, 0), 4, 3);
    PutSprite(room, lib, keys::Frame(keys::kCoin, 2), 5, 3);
    PutSprite(room, lib, keys::kCrystal, 8, 6);
    PutSprite(room, lib, keys::kPortal, 5.5f, 4.5f);
    PutSprite(room, lib, keys::WallDeco(0), 3, 0);
    PutSprite(room, lib, keys::Frame(keys::kTorch, 1), 7, 0);
    return room.Upscaled(2);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "/tmp/delve_art";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--out" && i + 1 < argc) out = argv[++i];
    std::filesystem::create_directories(out);

    const auto t0 = std::chrono::steady_clock::now();
    const ArtLibrary lib = ArtLibrary::Build();
    const auto t1 = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (const Sprite& s : lib.Sprites()) bytes += s.pixels.rgba.size();
    std::printf("drew %zu sprites (%.1f MB of pixels) in %.1f ms\n", lib.Count(), bytes / 1048576.0,
                std::chrono::duration<double, std::milli>(t1 - t0).count());

    std::map<std::string, std::vector<const Sprite*>> families;
    for (const Sprite& s : lib.Sprites()) families[FamilyOf(s.key)].push_back(&s);
    int failures = 0;
    for (const auto& [family, sprites] : families) {
        std::string name = family;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string path = out + "/sheet_" + name + ".png";
        if (!SavePng(Sheet(family, sprites), path)) ++failures;
        std::printf("  %-14s %3zu sprites -> %s\n", family.c_str(), sprites.size(), path.c_str());
    }
    Pixmap rooms;
    for (int set = 0; set < keys::kTileSets; ++set) {
        if (!lib.Find(keys::TileFloor(set))) break;
        const Pixmap room = Room(lib, set);
        const std::string path = out + "/room_" + std::to_string(set) + ".png";
        if (!SavePng(room, path)) ++failures;
        // All six side by side at true size, two rows of three.
        const int w = room.width / 2, h = room.height / 2;
        if (rooms.width == 0) rooms = Pixmap(w * 3, h * 2, kBack);
        Pixmap small(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) small.Set(x, y, room.Get(x * 2, y * 2));
        rooms.Blit(small, (set % 3) * w, (set / 3) * h);
    }
    if (rooms.width && !SavePng(rooms, out + "/rooms.png")) ++failures;
    if (failures) std::fprintf(stderr, "art_sheet: %d PNG files could not be written to %s\n", failures, out.c_str());
    return failures ? 1 : 0;
}
