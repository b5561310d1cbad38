/*
 * Turns a sprite or a plain colour and its layout rectangle into at most one screen quad per Emit
 * call. Emit first works in local units, choosing the face and fitting or enlarging the rectangle
 * to its shape, then maps the result to the screen, snaps and clips it, and last adds the border
 * and the fill. Each early return leaves the output list as it was. The reported keys and the
 * sprite swaps are shared by all images, and a swap applies after the override has been chosen.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/rect_transform.h"

namespace ui {
namespace {

constexpr float kSmallestMultiplier = 1e-3f;

render::FillMethod ToRender(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return render::FillMethod::Horizontal;
        case Image::FillMethod::Vertical:
            return render::FillMethod::Vertical;
        case Image::FillMethod::Radial360:
            break;
    }
    return render::FillMethod::Radial360;
}

/// The largest rectangle of the sprite's shape that fits in `r`, centred on it.
engine::Rect FitAspect(const engine::Rect& r, const art::Sprite& sprite) {
    // A sprite without pixels or a rectangle without height would mean a division by zero, so the
    // rectangle comes back unchanged.
    if (sprite.pixels.width <= 0 || sprite.pixels.height <= 0 || r.height <= 0.0f) return r;
    float aspect = static_cast<float>(sprite.pixels.width) / static_cast<float>(sprite.pixels.height);
    engine::Rect out = r;
    // A 200 by 100 rectangle with a square sprite has 2 > 1: the width shrinks to 100 and x moves
    // right by 50.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

/// The smallest rectangle of the sprite's shape that covers `r`, centred on it.
engine::Rect CoverAspect(const engine::Rect& r, const art::Sprite& sprite) {
    if (sprite.pixels.width <= 0 || sprite.pixels.height <= 0 || r.height <= 0.0f) return r;
    float aspect = static_cast<float>(sprite.pixels.width) / static_cast<float>(sprite.pixels.height);
    engine::Rect out = r;
    // The same test as in FitAspect with the outcomes exchanged: 200 by 100 with a square sprite
    // grows to 200 by 200, and y moves by -50.
    if (r.width / r.height > aspect) {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    } else {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    }
    return out;
}

/// Whether a filled image reveals its sprite from one side, so that the
/// sprite's border can be kept as in a sliced image.
bool FillsFromASide(Image::Type type, Image::FillMethod method) {
    return type == Image::Type::Filled &&
           (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical);
}

// Rounds the edges rather than the size, so rectangles that share an edge still share it
// afterwards. With x 10.4 and width 5.2 the edges become 10 and 16, a width of 6. A thin sliver
// can round to zero width, which Emit checks for.
engine::Rect SnapToPixels(const engine::Rect& r) {
    float left = std::round(r.x), top = std::round(r.y);
    float right = std::round(r.x + r.width), bottom = std::round(r.y + r.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

bool Image::SetSprite(std::string_view key) {
    sprite = art::ArtLibrary::Get().Find(key);
    if (sprite) return true;
    // The insert succeeds only the first time a key is seen, by whichever image, so later lookups
    // of it fail silently.
    if (s_reportedKeys.insert(std::string(key)).second) {
        engine::Log::Warning("Image on '{}': no sprite \"{}\"; drawing a plain rectangle", object().name,
                             key);
    }
    return false;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform().SetSizeDelta(
        {static_cast<float>(sprite->pixels.width), static_cast<float>(sprite->pixels.height)});
}

void Image::Emit(const DrawContext& context, std::vector<render::ScreenItem>& out) {
    engine::Color drawn = drawnColor();
    if (drawn.a <= 0.0f) return;
    float amount = engine::math::Clamp01(fillAmount);
    if (type == Type::Filled && amount <= 0.0f) return;
    engine::Rect local = rectTransform().rect();
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const art::Sprite* face = Swapped(activeSprite());
    // Kept before the cover step enlarges `local`, because the crop further down needs the
    // original rectangle.
    const engine::Rect frame = local;
    const bool covering = cover && face && type == Type::Simple;
    if (covering) {
        local = CoverAspect(local, *face);
    } else if (preserveAspect && face && type != Type::Sliced) {
        local = FitAspect(local, *face);
    }

    ScreenBox box = BoxOnScreen(local, context);
    render::ScreenQuad quad;
    quad.sprite = face;
    quad.rect = box.rect();
    // Snapping, cropping and the visibility test below work on axis-aligned rectangles, so they
    // apply only to a box that is not turned.
    const bool upright = box.rotation == 0.0f;
    if (context.pixelPerfect && upright) quad.rect = SnapToPixels(quad.rect);
    if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) return;
    quad.clip = context.clip;
    quad.clipRect = context.clipRect;
    if (covering && upright) {
        // The picture reaches past its rect; only the rect shows.
        engine::Rect shown = BoxOnScreen(frame, context).rect();
        if (context.pixelPerfect) shown = SnapToPixels(shown);
        // Intersecting with a clip already in force keeps the picture inside that one too, such as
        // that of a scrolled list.
        quad.clipRect = quad.clip ? CanvasWalk::Intersect(shown, quad.clipRect) : shown;
        quad.clip = true;
    }
    if (quad.clip && upright) {
        engine::Rect visible = CanvasWalk::Intersect(quad.rect, quad.clipRect);
        if (visible.width <= 0.0f || visible.height <= 0.0f) return;  // a row scrolled out of view
    }
    quad.color = drawn;
    quad.rotation = box.rotation;
    quad.flipX = box.flipX;
    quad.flipY = box.flipY;
    if ((type == Type::Sliced || FillsFromASide(type, fillMethod)) && face && face->border.IsSet()) {
        engine::Vector3 scale = transform().worldScale();
        // The smaller axis scale is used for both directions, so uneven scaling does not distort
        // the corners; the absolute value allows for mirrored objects.
        float objectScale = std::min(std::fabs(scale.x), std::fabs(scale.y));
        quad.nineSlice = true;
        // With a scale factor of 2, an object scale of 1 and a multiplier of 4, the border is
        // drawn at 0.5.
        quad.borderScale =
            context.scaleFactor * objectScale / std::max(pixelsPerUnitMultiplier, kSmallestMultiplier);
    }
    // At a full amount there is nothing to cut, so the quad keeps its default fill.
    if (type == Type::Filled && amount < 1.0f) {
        quad.fill = ToRender(fillMethod);
        quad.fillAmount = amount;
    }
    out.emplace_back(quad);
}

}  // namespace ui
