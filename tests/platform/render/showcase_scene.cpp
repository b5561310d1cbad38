/*
 * Stages one fixed picture for render tests and measures what comes out. BuildShowcase creates the
 * camera and world sprites as scene objects, then registers SubmitHud, which appends screen quads
 * and texts to the draw list the render system hands it. Positions and sprite choices come from
 * constants and index arithmetic, so repeated builds ask for the same picture. After drawing,
 * LoadPicture reads a saved image and passes it through FromSurface into packed RGB bytes, which
 * the Picture methods count.
 */
#include "showcase_scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"

namespace rendertest {
namespace {

using engine::SceneObject;

constexpr int kRoomWidth = 22;   // tiles
constexpr int kRoomHeight = 12;  // tiles
// Depths are world z. With the camera at z = -10, a prop at 5 is nearer than the floor at 10, and
// small offsets from kPropDepth set some props before or behind the others.
constexpr float kFloorDepth = 10.0f;
constexpr float kPropDepth = 5.0f;

// The sprite key doubles as the object's name. The returned reference lets the caller set flip,
// tint or transform afterwards.
render::SpriteView& Put(std::string_view key, engine::Vector3 at) {
    SceneObject& object = SceneObject::Create(std::string(key));
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<render::SpriteView>();
    renderer.SetSprite(key);
    return renderer;
}

const art::Sprite* Art(std::string_view key) {
    return render::SpriteLookup::Find(key);
}

/// Adds a quad to the frame, built in place.
render::ScreenQuad& Quad(render::DrawList& frame, const art::Sprite* sprite, engine::Rect rect) {
    // Callers finish with one returned reference before appending the next element, so growth of
    // the list cannot leave them writing to a moved one.
    auto& quad =
        std::get<render::ScreenQuad>(frame.screen.emplace_back(std::in_place_type<render::ScreenQuad>));
    quad.sprite = sprite;
    quad.rect = rect;
    return quad;
}

/// Adds a run of text to the frame, built in place.
render::ScreenText& Text(render::DrawList& frame, std::string_view text, engine::Vector2 at, float size,
                         engine::Color color) {
    auto& run =
        std::get<render::ScreenText>(frame.screen.emplace_back(std::in_place_type<render::ScreenText>));
    run.text = text;
    run.position = at;
    run.size = size;
    run.color = color;
    return run;
}

// A backing is appended before what lies on it: bar before fill, panel before title, icon before
// shade. Keep that order when adding elements.
void SubmitHud(render::DrawList& frame) {
    // The health bar: a nine-slice frame, its fill cut at 60 %.
    render::ScreenQuad& back = Quad(frame, Art(art::keys::kHpBarBack), {40, 30, 420, 40});
    back.nineSlice = true;
    back.borderScale = 2.0f;
    // Inset by 8 pixels on each side: 40 + 8 = 48 and 420 - 16 = 404. At 0.6 the visible part is
    // about 242 pixels wide, matching 600 of 1000 in the label.
    render::ScreenQuad& fill = Quad(frame, Art(art::keys::kHpBarFill), {48, 38, 404, 24});
    fill.nineSlice = true;
    fill.borderScale = 2.0f;
    fill.fill = render::FillMethod::Horizontal;
    fill.fillAmount = 0.6f;
    Text(frame, "HP 600 / 1000", {480, 34}, 26, engine::Color::white());

    // The level-clear panel with its title and lines.
    render::ScreenQuad& panel = Quad(frame, Art(art::keys::Panel("frame")), {40, 460, 540, 220});
    panel.nineSlice = true;
    panel.borderScale = 2.0f;
    // Position and colour come from ShowcaseLayout because the window test counts pixels of this
    // colour inside that rectangle.
    render::ScreenText& title =
        Text(frame, "Level clear!", {ShowcaseLayout::kTitle.x, ShowcaseLayout::kTitle.y}, 44,
             ShowcaseLayout::kTitleColor);
    title.bold = true;
    title.outline = true;
    Text(frame, "Gold +1,250   Rune stones +3", {72, 560}, 24, {0.9f, 0.9f, 0.85f, 1});
    Text(frame, "<the loot is waiting in the bag>", {72, 600}, 18, {0.6f, 0.8f, 1.0f, 1});

    // A skill slot cooling down: the icon under a dark sweep two-thirds round.
    Quad(frame, Art(art::keys::Skill(3)), {1080, 540, 144, 144});
    // With no sprite the quad has just its colour, black at 65 % opacity. It repeats the icon's
    // rectangle so the two coincide.
    render::ScreenQuad& shade = Quad(frame, nullptr, {1080, 540, 144, 144});
    shade.color = {0, 0, 0, 0.65f};
    shade.fill = render::FillMethod::Radial360;
    shade.fillAmount = 0.66f;
    render::ScreenText& seconds = Text(frame, "4", {1138, 586}, 40, engine::Color::white());
    seconds.bold = true;
    seconds.outline = true;

    // A scroll view's clip: the row of icons is cut at the frame.
    render::ScreenQuad& list = Quad(frame, Art(art::keys::Panel("inset")), {800, 40, 440, 120});
    list.nineSlice = true;
    list.borderScale = 2.0f;
    // The clip spans x from 812 to 1228. Icon 3 ends at 1196 and is whole, icon 4 runs from 1204
    // to 1292 and is cut, and icon 5 starts at 1300, wholly outside.
    for (int i = 0; i < 6; ++i) {
        const engine::Rect clipRect{812, 48, 416, 104};
        render::ScreenQuad& icon =
            Quad(frame, Art(art::keys::ItemBackground(i % 4)), {820.0f + i * 96, 56, 88, 88});
        icon.clip = true;
        icon.clipRect = clipRect;
        auto slot = static_cast<art::keys::ItemSlot>(i % 5);
        render::ScreenQuad& item =
            Quad(frame, Art(art::keys::Item(slot, i % 4, 0)), {828.0f + i * 96, 64, 72, 72});
        item.clip = true;
        item.clipRect = clipRect;
    }
}

}  // namespace

void BuildShowcase() {
    SceneObject& eye = SceneObject::Create("Main Camera");
    // Midpoints of the tile positions 0 to 21 and 0 to 11. The view is 12 tiles high and about
    // 21.3 wide, so slightly less than the 22 columns fit across.
    eye.transform().SetPosition({10.5f, 5.5f, -10.0f});
    auto& camera = eye.AddComponent<render::Camera>();
    camera.orthographicSize = 6.0f;  // 60 pixels to a tile on a 720-pixel screen

    for (int y = 0; y < kRoomHeight; ++y) {
        for (int x = 0; x < kRoomWidth; ++x) {
            // Walls fill row 11 and both side columns; row 0 is floor between them. The modulus
            // scatters alternate tiles without randomness: tile (1, 5) gives 22, a multiple of 11,
            // and takes variant 6 % 3 = 0.
            bool wall = y == kRoomHeight - 1 || x == 0 || x == kRoomWidth - 1;
            std::string key = wall                        ? art::keys::TileWall(0)
                              : (x * 7 + y * 3) % 11 == 0 ? art::keys::TileFloorAlt(0, (x + y) % 3)
                                                          : art::keys::TileFloor(0);
            Put(key, {static_cast<float>(x), static_cast<float>(y), kFloorDepth});
        }
    }
    Put(art::keys::kChestClosed, {4, 6, kPropDepth});
    Put(art::keys::kBarrel, {6, 7, kPropDepth});
    Put(art::keys::Frame(art::keys::kCoin, 2), {7.5f, 5.2f, kPropDepth});
    Put(art::keys::Frame(art::keys::kPortal, 0), {15, 8, kPropDepth});
    Put(art::keys::Frame(art::keys::kCrystal, 1), {12, 4, kPropDepth});
    Put(art::keys::Frame(art::keys::kTorch, 0), {9, 11, kPropDepth - 1});
    Put(art::keys::Deco(2), {17, 3, kPropDepth + 1});
    // Arrows stuck at angles about their tails, one mirrored, and a translucent red ghost.
    for (int i = 0; i < 4; ++i) {
        auto& arrow = Put(art::keys::kArrow, {9.0f + i * 0.6f, 6, kPropDepth});
        // Gives -60, -20, 20 and 60 for the four arrows.
        arrow.transform().localRotation = -60.0f + i * 40.0f;
        arrow.flipX = i == 3;
    }
    auto& ghost = Put(art::keys::Frame(art::keys::kCrystal, 0), {13, 6.5f, kPropDepth - 2});
    ghost.color = {1.0f, 0.3f, 0.3f, 0.5f};
    ghost.transform().localScale = {1.5f, 1.5f, 1};
    // A key nobody drew: the magenta checker.
    Put("prop/not_drawn_yet", {17, 7, kPropDepth});

    render::RenderSystem::AddSubmitter(0, SubmitHud);
}

int Picture::DistinctColours() const {
    std::unordered_set<std::uint32_t> seen;
    // Testing i + 2 rather than size - 2 keeps an empty picture from wrapping the unsigned size.
    // Each triple packs into 24 bits, so (1, 2, 3) becomes 0x010203 and equal colours collapse in
    // the set.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        seen.insert(static_cast<std::uint32_t>(rgb[i]) << 16 | static_cast<std::uint32_t>(rgb[i + 1]) << 8 |
                    rgb[i + 2]);
    }
    return static_cast<int>(seen.size());
}

int Picture::CountNear(engine::Rect area, engine::Color color, int tolerance) const {
    const int r = static_cast<int>(color.r * 255), g = static_cast<int>(color.g * 255),
              b = static_cast<int>(color.b * 255);
    int count = 0;
    // At() does no bounds check, so the area is clamped to the picture first. Right and bottom
    // edges are exclusive, and an area wholly outside counts 0.
    const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
    const int x1 = std::min(width, static_cast<int>(area.x + area.width));
    const int y1 = std::min(height, static_cast<int>(area.y + area.height));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgb p = At(x, y);
            if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
                std::abs(p.b - b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// The caller keeps ownership of the surface. A null surface or a failed conversion gives a 0 x 0
// picture with no bytes.
Picture FromSurface(SDL_Surface* surface) {
    Picture picture;
    if (!surface) return picture;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return picture;
    picture.width = rgb->w;
    picture.height = rgb->h;
    picture.rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are copied one by one because pitch may include padding: a 5-pixel row holds 15
        // bytes but can occupy 16. The picture stores rows without gaps, as At() expects.
        const auto* row =
            static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch;
        std::copy(row, row + rgb->w * 3, picture.rgb.begin() + static_cast<std::ptrdiff_t>(y) * rgb->w * 3);
    }
    SDL_FreeSurface(rgb);
    return picture;
}

Picture LoadPicture(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    Picture picture = FromSurface(surface);
    // FromSurface copies the pixels and does not free its argument, so the loaded surface is
    // released here.
    if (surface) SDL_FreeSurface(surface);
    return picture;
}

}  // namespace rendertest
