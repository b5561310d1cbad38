#pragma once
/// What one frame draws, as plain data: world sprites seen through the camera,
/// then screen items (canvases) in painter's order. Game components never
/// touch a back end; they fill this list through SpriteView and the UI.
///
/// Screen space is in window pixels, origin at the top-left corner, y down.
/// World space is in world units (one dungeon tile), y up, z is depth.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/math.h"

namespace art {
struct Sprite;
}

namespace render {

/// A sprite placed in the world. Its size is its pixels / pixelsPerUnit times scale.
struct WorldSprite {
    const art::Sprite* sprite = nullptr;  ///< nullptr draws the magenta placeholder
    engine::Vector3 position;             ///< world position of the sprite's pivot; z sorts
    engine::Vector2 scale{1.0f, 1.0f};    ///< world scale of the object
    float rotation = 0.0f;                ///< degrees, counter-clockwise
    engine::Color color;                  ///< tint and alpha
    bool flipX = false;
    bool flipY = false;
    int drawOrder = 0;           ///< breaks ties of equal depth; higher drawn later
    std::uint64_t sequence = 0;  ///< submission order, the last tie-breaker

    bool operator==(const WorldSprite&) const = default;
};

/// How an image is cut by its fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// A textured or solid rectangle on screen.
struct ScreenQuad {
    const art::Sprite* sprite = nullptr;  ///< nullptr: a solid rectangle of `color`
    engine::Rect rect;                    ///< pixels; x, y is the top-left corner
    engine::Color color;                  ///< tint and alpha
    float rotation = 0.0f;                ///< degrees, clockwise on screen, about the centre
    bool flipX = false;
    bool flipY = false;
    bool nineSlice = false;    ///< stretch by the sprite's border
    float borderScale = 1.0f;  ///< screen pixels per sprite pixel of the border
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  ///< 0..1; radial fills start at the top, clockwise
    bool clip = false;        ///< draw only inside clipRect (scroll views)
    engine::Rect clipRect;    ///< pixels

    bool operator==(const ScreenQuad&) const = default;
};

/// One run of text of a single colour on one line.
struct ScreenText {
    std::string text;          ///< UTF-8, no line breaks
    engine::Vector2 position;  ///< pixels, top-left of the run's line box
    float size = 24.0f;        ///< pixels: the font's em height
    engine::Color color;
    bool bold = false;
    bool outline = false;  ///< a dark outline for legibility over the world
    bool clip = false;
    engine::Rect clipRect;

    bool operator==(const ScreenText&) const = default;
};

using ScreenItem = std::variant<ScreenQuad, ScreenText>;

/// The camera's view for this frame.
struct View {
    engine::Vector2 center;         ///< world position at the middle of the screen
    float orthographicSize = 5.0f;  ///< half the view's height in world units
    int screenWidth = 1280;         ///< pixels
    int screenHeight = 720;         ///< pixels
    engine::Color background{0.05f, 0.05f, 0.08f, 1.0f};

    float pixelsPerUnit() const { return screenHeight / (2.0f * orthographicSize); }
    engine::Vector2 WorldToScreen(engine::Vector2 world) const {
        float ppu = pixelsPerUnit();
        return {(world.x - center.x) * ppu + screenWidth * 0.5f,
                (center.y - world.y) * ppu + screenHeight * 0.5f};
    }
    engine::Vector2 ScreenToWorld(engine::Vector2 screen) const {
        float ppu = pixelsPerUnit();
        return {(screen.x - screenWidth * 0.5f) / ppu + center.x,
                center.y - (screen.y - screenHeight * 0.5f) / ppu};
    }

    bool operator==(const View&) const = default;
};

struct DrawList {
    View view;
    std::vector<WorldSprite> world;  ///< sorted by the render system: far (large z) first
    std::vector<ScreenItem> screen;  ///< painter's order

    void Clear() {
        world.clear();
        screen.clear();
    }

    /// Two frames that draw the same picture: the window need not draw the second.
    bool operator==(const DrawList&) const = default;
};

}  // namespace render
