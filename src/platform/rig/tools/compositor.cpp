/*
 * Paints a window of the world into a pixmap in software. Composite gathers the running sprites
 * under the roots, sorts them far to near, and for each picture pixel near a sprite works
 * backwards to the sprite pixel it shows, blending that over what is there. Floor overwrites its
 * whole window instead of blending, so it has to run before Composite.
 */
#include "platform/rig/tools/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/art/sprite.h"
#include "platform/render/sprite_view.h"

namespace rig::tools {
namespace {

constexpr float kPpu = 32.0f;

struct Item {
    const render::SpriteView* r;
    engine::Vector3 pos;
    float rotation;
    engine::Vector3 scale;
    std::size_t order;
};

// The clamp makes a tint factor above 1 saturate at 255 instead of wrapping round in the byte.
art::Rgba Tinted(art::Rgba c, const engine::Color& t) {
    auto ch = [](std::uint8_t v, float f) {
        return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f));
    };
    return {ch(c.r, t.r), ch(c.g, t.g), ch(c.b, t.b), ch(c.a, t.a)};
}

}  // namespace

void Composite(art::Pixmap& out, int left, int top, const Frame& frame,
               const std::vector<engine::SceneObject*>& roots) {
    std::vector<Item> items;
    for (engine::SceneObject* root : roots) {
        for (render::SpriteView* r : root->GetComponentsInChildren<render::SpriteView>()) {
            if (!r->isRunning() || !r->sprite) continue;
            const engine::Transform& t = r->transform();
            items.push_back({r, t.position(), t.rotation(), t.worldScale(), items.size()});
        }
    }
    // Larger z is farther away and is painted first, then lower drawOrder; remaining ties keep the
    // order of collection.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.pos.z != b.pos.z) return a.pos.z > b.pos.z;
        if (a.r->drawOrder != b.r->drawOrder) return a.r->drawOrder < b.r->drawOrder;
        return a.order < b.order;
    });
    const float unitPx = kPpu * static_cast<float>(frame.scale);  // picture pixels per unit
    for (const Item& it : items) {
        const art::Sprite& s = *it.r->sprite;
        const float w = static_cast<float>(s.pixels.width), h = static_cast<float>(s.pixels.height);
        const float rad = it.rotation * 3.14159265f / 180.0f;
        const float c = std::cos(rad), sn = std::sin(rad);
        // A zero scale counts as 1, since the mapping below divides by it.
        const float sx = it.scale.x == 0.0f ? 1.0f : it.scale.x, sy = it.scale.y == 0.0f ? 1.0f : it.scale.y;
        // With the pivot inside the sprite, no corner is farther from it than the diagonal, at
        // most 1.42 times the longer side, so 1.5 covers every rotation.
        const float reach = std::max(w, h) / s.pixelsPerUnit * std::max(std::fabs(sx), std::fabs(sy)) * 1.5f;
        const int px0 = static_cast<int>((it.pos.x - reach - frame.origin.x) * unitPx);
        const int px1 = static_cast<int>((it.pos.x + reach - frame.origin.x) * unitPx) + 1;
        const int py0 = static_cast<int>((it.pos.y - reach - frame.origin.y) * unitPx);
        const int py1 = static_cast<int>((it.pos.y + reach - frame.origin.y) * unitPx) + 1;
        for (int py = std::max(0, py0); py < std::min(frame.height, py1); ++py)
            for (int px = std::max(0, px0); px < std::min(frame.width, px1); ++px) {
                const float wx = frame.origin.x + (static_cast<float>(px) + 0.5f) / unitPx - it.pos.x;
                const float wy = frame.origin.y + (static_cast<float>(py) + 0.5f) / unitPx - it.pos.y;
                // The inverse of the sprite's transform: rotate back, undo the scale, then go from
                // units to sprite pixels.
                const float lx = (wx * c + wy * sn) / sx * s.pixelsPerUnit;
                const float ly = (-wx * sn + wy * c) / sy * s.pixelsPerUnit;
                int col = static_cast<int>(std::floor(s.pivotX * w + lx));
                // Sprite rows count down from the top while y points up: with h = 32, pivotY = 0
                // and ly = 0.5 this is row 31, the bottom one.
                const int row = static_cast<int>(std::floor((1.0f - s.pivotY) * h - ly));
                if (col < 0 || row < 0 || col >= s.pixels.width || row >= s.pixels.height) continue;
                if (it.r->flipX) col = s.pixels.width - 1 - col;
                const art::Rgba src = Tinted(s.pixels.Get(col, row), it.r->color);
                if (src.a == 0) continue;
                out.Blend(left + px, top + (frame.height - 1 - py), src);
            }
    }
}

void Floor(art::Pixmap& out, int left, int top, const Frame& frame, const art::Pixmap& tile) {
    for (int py = 0; py < frame.height; ++py)
        for (int px = 0; px < frame.width; ++px) {
            const float wx = frame.origin.x * kPpu + static_cast<float>(px) / static_cast<float>(frame.scale);
            const float wy = frame.origin.y * kPpu + static_cast<float>(py) / static_cast<float>(frame.scale);
            // The second modulo keeps negative world positions inside the tile: -5 with width 32
            // gives -5, then 27.
            const int tx = ((static_cast<int>(std::floor(wx)) % tile.width) + tile.width) % tile.width;
            const int ty = ((static_cast<int>(std::floor(wy)) % tile.height) + tile.height) % tile.height;
            out.Set(left + px, top + (frame.height - 1 - py), tile.Get(tx, tile.height - 1 - ty));
        }
}

}  // namespace rig::tools
