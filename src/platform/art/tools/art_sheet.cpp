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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width,
                                                        p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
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
        if (c.label.size() > family.size() + 1 && c.label.rfind(family, 0) == 0)
            c.label = c.label.substr(family.size() + 1);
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
    constexpr int W = 9, H = 7;  // floor size
    constexpr int GW = W + 2 + 5, GH = H + 2;
    Pixmap room(GW * 32, GH * 32, Rgba{8, 8, 12, 255});
    auto tile = [&](const std::string& key) -> const Pixmap& { return lib.Find(key)->pixels; };
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) {
            const std::uint32_t h = Hash(x, y, 99u) % 10u;
            const std::string key =
                h < 7 ? keys::TileFloor(set) : keys::TileFloorAlt(set, static_cast<int>(h % 3));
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

// Stretches src into the w × h box at (x, y), nearest neighbour.
void BlitScaled(Pixmap& dst, const Pixmap& src, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || src.width == 0) return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) dst.Blend(x + i, y + j, src.Get(i * src.width / w, j * src.height / h));
}

// Draws a nine-sliced sprite into the box the way the renderer does.
void NineSliceInto(Pixmap& dst, const Sprite& s, int x, int y, int w, int h) {
    const NineSlice b = s.border;
    if (!b.IsSet()) return BlitScaled(dst, s.pixels, x, y, w, h);
    const int sw = s.pixels.width, sh = s.pixels.height;
    const int xs[4] = {0, b.left, sw - b.right, sw}, ys[4] = {0, b.top, sh - b.bottom, sh};
    const int xd[4] = {0, b.left, w - b.right, w}, yd[4] = {0, b.top, h - b.bottom, h};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Pixmap part(xs[c + 1] - xs[c], ys[r + 1] - ys[r]);
            for (int j = 0; j < part.height; ++j)
                for (int i = 0; i < part.width; ++i) part.Set(i, j, s.pixels.Get(xs[c] + i, ys[r] + j));
            BlitScaled(dst, part, x + xd[c], y + yd[r], xd[c + 1] - xd[c], yd[r + 1] - yd[r]);
        }
}

// The hub's bag and item panel over its background, and the battle HUD, on
// the 1920×1080 canvas: how the UI kit reads when it is put together.
Pixmap UiMock(const ArtLibrary& lib) {
    Pixmap c(1920, 1080);
    auto S = [&](std::string_view key) -> const Sprite& {
        static const Sprite kNone = UiSprite("none", Pixmap(8, 8, Rgba{255, 0, 255, 255}));
        const Sprite* s = lib.Find(key);
        return s ? *s : kNone;
    };
    auto Put = [&](std::string_view key, int x, int y) { c.Blit(S(key).pixels, x, y); };
    BlitScaled(c, S(keys::Background(0)).pixels, 0, 0, 1920, 1080);
    // Currency strip.
    NineSliceInto(c, S(keys::Panel("banner")), 0, 0, 1920, 84);
    Put(keys::kGold, 40, 10);
    Put(keys::kGems, 300, 10);
    Put(keys::kRuneUpgrade, 560, 10);
    Put(keys::kSpareParts, 820, 10);
    Put(keys::kLegEssence, 1080, 10);
    // The bag.
    NineSliceInto(c, S(keys::Panel("frame")), 120, 130, 760, 860);
    NineSliceInto(c, S(keys::Panel("title")), 300, 110, 400, 64);
    NineSliceInto(c, S(keys::Panel("inset")), 150, 200, 700, 640);
    int n = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col, ++n) {
            const int x = 170 + col * 112, y = 220 + row * 122;
            NineSliceInto(c, S(keys::Panel("slot")), x, y, 100, 100);
            const auto slot = static_cast<keys::ItemSlot>(n % keys::kItemSlots);
            Put(keys::Item(slot, (n / 5) % 4, (n / 3) % 4), x + 18, y + 18);
            if (n % 7 == 0) NineSliceInto(c, S(keys::kBadge), x + 64, y + 6, 30, 20);
        }
    NineSliceInto(c, S(keys::Button("green")), 170, 870, 300, 90);
    NineSliceInto(c, S(keys::Button("red")), 530, 870, 300, 90);
    Put(keys::kClose, 820, 140);
    // The item info panel.
    NineSliceInto(c, S(keys::Panel("frame")), 940, 130, 520, 700);
    Put(keys::ItemBackground(3), 1010, 200);
    Put(keys::ItemBackground(2), 1130, 200);
    Put(keys::ItemBackground(1), 1250, 200);
    Put(keys::Item(keys::ItemSlot::Sword, 3, 3), 1026, 216);
    Put(keys::Item(keys::ItemSlot::Helmet, 2, 3), 1146, 216);
    Put(keys::Item(keys::ItemSlot::Shield, 1, 1), 1266, 216);
    NineSliceInto(c, S(keys::Panel("tooltip")), 980, 330, 440, 300);
    for (int i = 0; i < 4; ++i)
        Put(keys::StatIcon(keys::StatIconNames()[static_cast<std::size_t>(i)]), 1000, 350 + i * 68);
    NineSliceInto(c, S(keys::Button("gold")), 990, 680, 200, 80);
    NineSliceInto(c, S(keys::Button("blue")), 1220, 680, 200, 80);
    NineSliceInto(c, S(keys::kSliderBack), 990, 790, 420, 24);
    NineSliceInto(c, S(keys::kSliderFill), 990, 790, 260, 24);
    Put(keys::kSliderKnob, 1236, 786);
    // The battle HUD on the right third: health bar, joystick, attack buttons.
    NineSliceInto(c, S(keys::kHpBarBack), 1500, 120, 380, 40);
    NineSliceInto(c, S(keys::kHpBarFill), 1506, 126, 250, 28);
    Put(keys::kJoystickBase, 1520, 820);
    Put(keys::JoystickHighlight(3), 1520, 820);
    Put(keys::kJoystickKnob, 1620, 850);
    Put(keys::Button("attack"), 1700, 420);
    Put(keys::AttackIcon(0), 1732, 452);
    for (int i = 0; i < 4; ++i) {
        const int x = 1500 + (i % 2) * 120, y = 220 + (i / 2) * 120;
        Put(keys::Button("round"), x, y);
        Put(i < 3 ? keys::Skill(i * 7 + 1) : std::string(keys::kLock), x, y);
    }
    for (int i = 0; i < 8; ++i)
        Put(keys::MenuIcon(keys::MenuIconNames()[static_cast<std::size_t>(i)]), 1500 + (i % 4) * 100,
            600 + (i / 4) * 90);
    Put(keys::kNotif, 1550, 598);
    NineSliceInto(c, S(keys::Panel("stage_frame")), 1490, 590, 200, 100);
    return c;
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
    if (!SavePng(UiMock(lib), out + "/ui_mock.png")) ++failures;
    if (failures)
        std::fprintf(stderr, "art_sheet: %d PNG files could not be written to %s\n", failures, out.c_str());
    return failures ? 1 : 0;
}
