#pragma once
// A small corner of a dungeon with a HUD over it, built through the engine,
// for the tests that look at real pictures: tiles and walls, props, turned
// arrows, a tinted ghost, a missing sprite, a nine-slice panel, a radial
// cooldown, a half-full health bar and text in the three styles.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"

struct SDL_Surface;

namespace rendertest {

/// Where the showcase puts things on a 1280 x 720 screen, for the checks.
struct ShowcaseLayout {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    /// The gold title text, drawn over the dark panel.
    static constexpr engine::Rect kTitle{70, 486, 420, 56};
    static constexpr engine::Color kTitleColor{1.0f, 0.85f, 0.2f, 1.0f};
};

/// Builds the scene in the active engine scene: a camera, the world sprites and
/// a screen submitter. The render system must be installed.
void BuildShowcase();

/// An RGB picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  ///< width * height * 3 bytes

    struct Rgb {
        int r, g, b;
    };
    Rgb At(int x, int y) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    /// Number of different colours in the picture.
    int DistinctColours() const;
    /// Pixels inside the area within `tolerance` (per channel, 0..255) of the colour.
    int CountNear(engine::Rect area, engine::Color color, int tolerance) const;
};

/// Loads a PNG with SDL2_image; an empty picture when it cannot.
Picture LoadPicture(const std::string& path);
Picture FromSurface(SDL_Surface* surface);

}  // namespace rendertest
