#pragma once
/// Full-screen backgrounds behind the hub's panels and the loading screen:
/// 0 the hub's timber hall by the fire, 1 the dungeon gate under the night
/// sky, 2 a crystal cavern. 480×270 pictures with 0.25 pixels per canvas unit,
/// so at native size each fills the 1920×1080 canvas with 4-unit pixels.

#include <vector>

#include "platform/art/sprite.h"

namespace art {

inline constexpr int kBackgroundWidth = 480;   ///< pixels
inline constexpr int kBackgroundHeight = 270;  ///< pixels

/// A box in a picture: its top-left pixel and its size (pixels, y down).
struct PictureBox {
    int x = 0;                                      ///< pixels
    int y = 0;                                      ///< pixels
    int w = 0;                                      ///< pixels
    int h = 0;                                      ///< pixels
    constexpr int right() const { return x + w; }   ///< first column past the box
    constexpr int bottom() const { return y + h; }  ///< first row past the box
};

// Where the landmarks of the pictures stand. The painters draw from these,
// and the art tests look at the pictures there.

/// The hall (background 0): the hearth in the middle of the plank wall.
namespace hall {
inline constexpr PictureBox kHearth{190, 120, 100, 96};    ///< the brick surround under the mantel
inline constexpr PictureBox kFireMouth{204, 150, 72, 66};  ///< the mouth below the crown of its arch
inline constexpr PictureBox kFireBed{216, 206, 48, 9};     ///< the logs the fire burns on
inline constexpr float kGlowX = 240.0f;                    ///< centre of the fire's light, pixels
inline constexpr float kGlowY = 190.0f;                    ///< pixels
}  // namespace hall

/// The gate (background 1): a stone arch into the cliff around the portal.
namespace gate {
inline constexpr PictureBox kArch{200, 150, 80, 120};    ///< the arch's piers below its rounded top
inline constexpr PictureBox kPortal{214, 170, 52, 100};  ///< the opening below its rounded top
inline constexpr float kGlowX = 240.0f;                  ///< centre of the portal's light, pixels
inline constexpr float kGlowY = 210.0f;                  ///< pixels
}  // namespace gate

/// Draws background n (0..2); each one is a sizeable picture, so the library
/// draws them side by side.
void DrawBackgroundArt(std::vector<Sprite>& out, int n);

}  // namespace art
