#pragma once
/// A small software compositor for the rig sheet: draws the SpriteRenderers
/// of object trees into a pixmap the way the game's renderer does (pivot,
/// rotation, flip, tint, far to near), with nearest-pixel sampling.

#include <vector>

#include "platform/art/pixmap.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace rig::tools {

/// A window onto the world, `scale` picture pixels per world pixel.
struct Frame {
    engine::Vector2 origin;  ///< world position of the picture's bottom-left corner
    int width = 0;           ///< picture pixels
    int height = 0;          ///< picture pixels
    int scale = 1;           ///< picture pixels per world pixel (1/32 unit)
};

/// Draws every enabled SpriteView on an active object under the roots.
void Composite(art::Pixmap& out, int left, int top, const Frame& frame,
               const std::vector<engine::SceneObject*>& roots);
/// Tiles a 32-pixel floor sprite under a frame (aligned to world units).
void Floor(art::Pixmap& out, int left, int top, const Frame& frame, const art::Pixmap& tile);

}  // namespace rig::tools
