#pragma once
/// A finished sprite: its key, its pixels and how the renderer places it.

#include <string>

#include "platform/art/pixmap.h"

namespace art {

/// World sprites: one dungeon tile is one world unit and 32 pixels wide.
inline constexpr float kWorldPixelsPerUnit = 32.0f;
/// UI sprites are drawn for the 1920×1080 reference canvas: one sprite pixel is
/// one canvas unit at native size.
inline constexpr float kCanvasPixelsPerUnit = 1.0f;
/// UI pixel art is drawn on a grid this many canvas units wide per art pixel,
/// close to the on-screen size of a world pixel, so icons and tiles match.
inline constexpr int kUiPixelScale = 2;

/// The fixed borders of a stretchable panel or button: the renderer keeps the
/// corners as they are, stretches the edges along one axis and the centre
/// along both. All four in pixels of the sprite; all zero means "not sliced".
struct NineSlice {
    int left = 0;    ///< pixels
    int top = 0;     ///< pixels
    int right = 0;   ///< pixels
    int bottom = 0;  ///< pixels

    bool IsSet() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Sprite {
    std::string key;  ///< e.g. "tile/0/floor"; see the folder README for every key
    Pixmap pixels;    ///< straight RGBA8, top row first
    /// The anchor, as fractions of the size measured from the bottom-left corner
    /// (x to the right, y upwards, like world space): (0.5, 0.5) is the centre.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = kWorldPixelsPerUnit;  ///< world sprites 32, UI sprites 1
    NineSlice border;                           ///< set on panels, buttons and bars
};

/// A world sprite (32 pixels per unit) anchored at (pivotX, pivotY).
inline Sprite WorldSprite(std::string key, Pixmap pixels, float pivotX = 0.5f, float pivotY = 0.5f) {
    return Sprite{std::move(key), std::move(pixels), pivotX, pivotY, kWorldPixelsPerUnit, {}};
}

/// A canvas sprite, centre-anchored, optionally nine-sliced.
inline Sprite UiSprite(std::string key, Pixmap pixels, NineSlice border = {}) {
    return Sprite{std::move(key), std::move(pixels), 0.5f, 0.5f, kCanvasPixelsPerUnit, border};
}

}  // namespace art
