#pragma once
/// Puts world sprites and screen quads on an SDL renderer: placement through
/// the view, pivots, flips and turns, tint, nine-slice panels, fills and clip
/// rectangles.
///
/// Pixel art stays crisp because every unturned picture lands on whole
/// pixels: each edge is rounded on its own, so neighbouring tiles share an
/// edge exactly (no seams, no overlaps) whatever the zoom. Turned pictures go
/// through SDL's rotating copy and keep their fractional placement.
///
/// Nine-slice panels and horizontal or vertical fills are drawn unturned (the
/// UI never turns them); radial fills and plain quads turn.

#include <SDL.h>

#include "platform/render/draw_list.h"

namespace art {
struct Sprite;
}

namespace render {

class SdlBakedCopies;
class SdlTextureCache;

class SdlPainter {
public:
    /// `baked` is given for the software renderer only (see sdl_baked_copies.h).
    SdlPainter(SDL_Renderer* renderer, SdlTextureCache& textures, SdlBakedCopies* baked = nullptr)
        : m_renderer(renderer), m_textures(textures), m_baked(baked) {}

    /// Resets the clip and the draw state for a new frame of the given size (pixels).
    void BeginFrame(int width, int height);
    void DrawWorld(const View& view, const WorldSprite& item);
    void DrawQuad(const ScreenQuad& quad);
    /// Limits drawing to a rectangle (pixels, top-left origin); nullptr draws everywhere.
    void SetClip(const engine::Rect* rect);

private:
    /// Copies a picture unturned onto whole pixels, through a baked copy when there is one.
    void Blit(const art::Sprite* sprite, const engine::Color& color, SDL_Rect at, bool flipX, bool flipY);
    void DrawSprite(const ScreenQuad& quad);
    void DrawNineSlice(const ScreenQuad& quad);
    /// The nine pieces of a sliced picture filling `at`, drawn as they are (no tint).
    void DrawSlices(const art::Sprite& sprite, SDL_Texture* texture, SDL_Rect at, float borderScale);
    void DrawSolid(const ScreenQuad& quad);
    void DrawRadial(const ScreenQuad& quad, float amount);
    void ApplyClip();

    SDL_Renderer* m_renderer;
    SdlTextureCache& m_textures;
    SdlBakedCopies* m_baked;
    int m_width = 0;   // pixels
    int m_height = 0;  // pixels
    // The clip asked for, and the one last given to SDL, so unchanged clips cost nothing.
    bool m_clip = false;
    engine::Rect m_clipRect;
    bool m_appliedClip = false;
    engine::Rect m_appliedRect;
};

}  // namespace render
