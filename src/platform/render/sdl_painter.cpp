/*
 * Turns world sprites and screen quads into SDL draw calls. A world sprite is sized and placed
 * about its pivot through the view, while a quad first has its fill turned into a clip and then
 * goes to the radial, solid, nine-slice or plain path. Unturned pictures are snapped to whole
 * pixels and, when baked copies are in use, drawn from a copy already at its final size. Tint,
 * alpha and blend mode live on the shared textures and outlast a draw, so each path sets what it
 * needs before copying. BeginFrame must come first in a frame, since it brings the remembered clip
 * back in step with SDL.
 */
#include "platform/render/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/sprite.h"
#include "platform/render/sdl_baked_copies.h"
#include "platform/render/sdl_texture_cache.h"
#include "platform/render/sprite_lookup.h"

namespace render {
namespace {

// Values outside 0 to 1 are clamped first, so the result cannot wrap; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

/// A rectangle on whole pixels, each edge rounded on its own.
SDL_Rect Snap(float x, float y, float width, float height) {
    // The size comes from the rounded edges, not from the rounded width. A tile at 10.4 and 10.4
    // wide covers 10 to 21, and its neighbour at 20.8 starts at 21. A very thin rectangle can come
    // out with no width at all.
    int left = Round(x), top = Round(y);
    return {left, top, Round(x + width) - left, Round(y + height) - top};
}

// Whole turns such as 360 or -720 count as unturned, so they keep the pixel-snapped path.
bool Turned(float degrees) {
    return std::fmod(degrees, 360.0f) != 0.0f;
}

SDL_RendererFlip Flip(bool x, bool y) {
    return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

/// Sets a texture's tint and picks blending: an opaque picture at full alpha may be copied
/// outright. (The software renderer's unscaled copies are quicker blended than outright,
/// which is why the caller says.)
void Tint(SDL_Texture* texture, const engine::Color& color, bool opaque) {
    // Opacity is judged after rounding to a byte, so an alpha of 0.999 becomes 255 and counts as
    // full.
    std::uint8_t alpha = Byte(color.a);
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// Readies a texture to be drawn into a baked copy exactly as it is, alpha included.
void Raw(SDL_Texture* texture) {
    // Without blending the source alpha is written into the copy rather than mixed with what is
    // there. These settings stay on the shared texture, so a later direct draw must tint it again.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

/// Turns screen point p about c clockwise by degrees (screen y points down).
SDL_FPoint Turn(SDL_FPoint p, SDL_FPoint c, float degrees) {
    if (degrees == 0.0f) return p;
    // With y pointing down this matrix turns clockwise: at 90 degrees a point 10 above the centre
    // lands 10 to its right.
    float r = degrees * engine::math::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    float dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs};
}

}  // namespace

void SdlPainter::BeginFrame(int width, int height) {
    m_width = width;
    m_height = height;
    // Both flags are cleared together with SDL's own clip. If only one were, ApplyClip could take
    // an outdated clip for the current one and skip the call.
    m_clip = false;
    m_appliedClip = false;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlPainter::SetClip(const engine::Rect* rect) {
    m_clip = rect != nullptr;
    if (rect) m_clipRect = *rect;
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    // The rectangles matter only while clipping is on; with it off before and now, a differing old
    // rectangle is no change.
    if (m_clip == m_appliedClip && (!m_clip || m_clipRect == m_appliedRect)) return;
    m_appliedClip = m_clip;
    m_appliedRect = m_clipRect;
    if (!m_clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect rect = Snap(m_clipRect.x, m_clipRect.y, m_clipRect.width, m_clipRect.height);
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void SdlPainter::DrawWorld(const View& view, const WorldSprite& item) {
    const SdlTextureCache::Entry& entry = m_textures.Get(item.sprite);
    if (!entry.texture || item.color.a <= 0.0f) return;
    const art::Sprite& sprite = item.sprite ? *item.sprite : SpriteLookup::Placeholder();
    // Measured as the render system measured it when it culled.
    const float perUnit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : art::kWorldPixelsPerUnit;
    // Screen pixels per picture pixel: a 32-pixel sprite at 32 pixels per unit, in a view of 60
    // pixels per unit, is scaled by 1.875 and shown 60 pixels wide.
    const float toScreen = view.pixelsPerUnit() / perUnit;
    const float width = entry.width * std::fabs(item.scale.x) * toScreen;
    const float height = entry.height * std::fabs(item.scale.y) * toScreen;
    // Written as a negated test so that a NaN size is turned away along with zero.
    if (!(width > 0.0f && height > 0.0f)) return;

    // A flip or a negative scale mirrors the picture about its pivot.
    const bool mirrorX = item.flipX != (item.scale.x < 0.0f);
    const bool mirrorY = item.flipY != (item.scale.y < 0.0f);
    // Mirroring moves the pivot to the other side of the picture. With a pivot of 0.25 and a width
    // of 60, the left edge lies 45 pixels left of the pivot instead of 15, and the pivot itself
    // stays put on screen.
    const float pivotX = mirrorX ? 1.0f - sprite.pivotX : sprite.pivotX;
    const float pivotY = mirrorY ? 1.0f - sprite.pivotY : sprite.pivotY;
    const engine::Vector2 pivot = view.WorldToScreen(item.position.xy());
    const float left = pivot.x - pivotX * width;
    const float top = pivot.y - (1.0f - pivotY) * height;  // the pivot is measured from the bottom

    if (!Turned(item.rotation)) {
        Blit(&sprite, item.color, Snap(left, top, width, height), mirrorX, mirrorY);
        return;
    }
    Tint(entry.texture, item.color, entry.opaque && !m_baked);
    SDL_FRect at{left, top, width, height};
    // SDL wants the turning point relative to the target rectangle's corner, not to the screen.
    SDL_FPoint center{pivot.x - left, pivot.y - top};
    // World angles turn counter-clockwise with y up; SDL's turn clockwise on screen.
    SDL_RenderCopyExF(m_renderer, entry.texture, nullptr, &at, -item.rotation, &center,
                      Flip(mirrorX, mirrorY));
}

void SdlPainter::DrawQuad(const ScreenQuad& quad) {
    // The size test is negated so that NaN is rejected too. The paths below divide by the width
    // and height and rely on this.
    if (quad.color.a <= 0.0f || !(quad.rect.width > 0.0f && quad.rect.height > 0.0f)) return;
    const float amount = engine::math::Clamp01(quad.fillAmount);
    const bool filling = quad.fill != FillMethod::None && amount < 1.0f;
    // An empty fill draws nothing, and a full one no longer counts as filling, so DrawRadial gets
    // only amounts strictly between 0 and 1.
    if (filling && amount <= 0.0f) return;

    // Horizontal and vertical fills show the part of the quad they cover: a
    // clip, which works the same for stretched and nine-sliced pictures.
    bool clip = quad.clip;
    engine::Rect area = quad.clipRect;
    if (filling && (quad.fill == FillMethod::Horizontal || quad.fill == FillMethod::Vertical)) {
        engine::Rect part = quad.rect;
        if (quad.fill == FillMethod::Horizontal) {
            part.width *= amount;  // from the left
        } else {
            // A quad at y 20 and 100 high, filled to 0.25, keeps the strip from y 95 with height
            // 25.
            part.y += part.height * (1.0f - amount);  // from the bottom
            part.height *= amount;
        }
        // The quad's own clip still holds, so the two rectangles are intersected. If they merely
        // touch, nothing is left to draw.
        if (clip) {
            float x0 = std::max(area.x, part.x), y0 = std::max(area.y, part.y);
            float x1 = std::min(area.x + area.width, part.x + part.width);
            float y1 = std::min(area.y + area.height, part.y + part.height);
            if (x1 <= x0 || y1 <= y0) return;
            part = {x0, y0, x1 - x0, y1 - y0};
        }
        clip = true;
        area = part;
    }
    if (clip && !(area.width > 0.0f && area.height > 0.0f)) return;
    // Called for unclipped quads too, because the clip of the previous item would otherwise still
    // apply.
    SetClip(clip ? &area : nullptr);

    // Radial is tested before the sprite because that path handles both pictures and plain colour.
    // A nine-slice quad whose sprite has no border is simply stretched.
    if (filling && quad.fill == FillMethod::Radial360) {
        DrawRadial(quad, amount);
    } else if (!quad.sprite) {
        DrawSolid(quad);
    } else if (quad.nineSlice && quad.sprite->border.IsSet()) {
        DrawNineSlice(quad);
    } else {
        DrawSprite(quad);
    }
}

void SdlPainter::Blit(const art::Sprite* sprite, const engine::Color& color, SDL_Rect at, bool flipX,
                      bool flipY) {
    const SdlTextureCache::Entry& entry = m_textures.Get(sprite);
    if (!entry.texture || at.w <= 0 || at.h <= 0) return;
    // A picture at its own size and unmirrored needs no baked copy, as it is already a plain copy.
    const bool scaled = at.w != entry.width || at.h != entry.height;
    if (m_baked && (scaled || flipX || flipY)) {
        // The colour is left out of the key: the copy is baked untinted and tinted when drawn, so
        // one copy serves every colour and alpha.
        SdlBakedCopies::Key key{sprite, at.w, at.h, flipX, flipY, false, 1.0f};
        SDL_Texture* copy = m_baked->Get(key, [&] {
            Raw(entry.texture);
            // Drawing goes into the copy's own texture here, so the rectangle starts at 0, 0 and
            // not at the place on screen.
            SDL_Rect whole{0, 0, at.w, at.h};
            SDL_RenderCopyEx(m_renderer, entry.texture, nullptr, &whole, 0.0, nullptr, Flip(flipX, flipY));
        });
        if (copy) {
            Tint(copy, color, false);
            SDL_RenderCopy(m_renderer, copy, nullptr, &at);
            return;
        }
    }
    // Reached without baked copies, for a picture at its own size, or when no copy could be had.
    // Under the software renderer an unscaled picture is blended even if opaque, while a scaled
    // opaque one is copied outright.
    Tint(entry.texture, color, entry.opaque && (!m_baked || scaled));
    if (!flipX && !flipY) {
        SDL_RenderCopy(m_renderer, entry.texture, nullptr, &at);
    } else {
        SDL_RenderCopyEx(m_renderer, entry.texture, nullptr, &at, 0.0, nullptr, Flip(flipX, flipY));
    }
}

void SdlPainter::DrawSprite(const ScreenQuad& quad) {
    if (!Turned(quad.rotation)) {
        Blit(quad.sprite, quad.color, Snap(quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height),
             quad.flipX, quad.flipY);
        return;
    }
    const SdlTextureCache::Entry& entry = m_textures.Get(quad.sprite);
    if (!entry.texture) return;
    Tint(entry.texture, quad.color, entry.opaque && !m_baked);
    SDL_FRect at{quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height};
    // A null centre turns the picture about the middle of the rectangle. The angle is passed on
    // unchanged, so screen quads turn clockwise for positive angles, the opposite of world
    // sprites.
    SDL_RenderCopyExF(m_renderer, entry.texture, nullptr, &at, quad.rotation, nullptr,
                      Flip(quad.flipX, quad.flipY));
}

void SdlPainter::DrawSolid(const ScreenQuad& quad) {
    if (!Turned(quad.rotation)) {
        SDL_Rect at = Snap(quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height);
        if (m_baked && quad.color.a < 1.0f) {
            // The software renderer blends a texture of the colour far quicker than a filled rectangle.
            std::uint32_t rgb = static_cast<std::uint32_t>(Byte(quad.color.r)) << 16 |
                                static_cast<std::uint32_t>(Byte(quad.color.g)) << 8 | Byte(quad.color.b);
            if (SDL_Texture* solid = m_baked->Solid(at.w, at.h, rgb)) {
                // Only the alpha is set, since the colour is already in the copy's pixels. Fades
                // of one colour and size can therefore share a single copy.
                SDL_SetTextureAlphaMod(solid, Byte(quad.color.a));
                SDL_RenderCopy(m_renderer, solid, nullptr, &at);
                return;
            }
        }
        SDL_SetRenderDrawColor(m_renderer, Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b),
                               Byte(quad.color.a));
        SDL_RenderFillRect(m_renderer, &at);
        return;
    }
    // SDL's filled rectangles cannot be turned, so a turned one is built from its four corners.
    const SDL_Color color{Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b), Byte(quad.color.a)};
    const engine::Rect& r = quad.rect;
    const SDL_FPoint c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    std::array<SDL_FPoint, 4> corners = {SDL_FPoint{r.x, r.y}, SDL_FPoint{r.x + r.width, r.y},
                                         SDL_FPoint{r.x + r.width, r.y + r.height},
                                         SDL_FPoint{r.x, r.y + r.height}};
    std::array<SDL_Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{Turn(corners[i], c, quad.rotation), color, {0.0f, 0.0f}};
    // The corners run clockwise from the top left, and the two triangles share the diagonal from
    // corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), 4, indices, 6);
}

void SdlPainter::DrawNineSlice(const ScreenQuad& quad) {
    const SdlTextureCache::Entry& entry = m_textures.Get(quad.sprite);
    if (!entry.texture) return;
    const SDL_Rect at = Snap(quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height);
    if (at.w <= 0 || at.h <= 0) return;
    // A negative scale becomes 0, which gives the borders no room and stretches the middle piece
    // over the whole quad.
    const float borderScale = std::max(quad.borderScale, 0.0f);
    if (m_baked) {
        // The border scale is part of the key because the same picture at the same size is cut
        // differently under another scale.
        SdlBakedCopies::Key key{quad.sprite, at.w, at.h, false, false, true, borderScale};
        SDL_Texture* copy = m_baked->Get(key, [&] {
            Raw(entry.texture);
            DrawSlices(*quad.sprite, entry.texture, {0, 0, at.w, at.h}, borderScale);
        });
        if (copy) {
            Tint(copy, quad.color, false);
            SDL_RenderCopy(m_renderer, copy, nullptr, &at);
            return;
        }
    }
    // DrawSlices leaves the texture's state alone, so this one tint covers all the pieces.
    Tint(entry.texture, quad.color, entry.opaque);
    DrawSlices(*quad.sprite, entry.texture, at, borderScale);
}

// Cuts picture and target into three columns and three rows and copies piece by piece. Corners
// keep their scaled border size, edges stretch one way and the middle both ways: with borders of 8
// at scale 2, a 100-pixel-wide panel splits into 16, 68 and 16.
void SdlPainter::DrawSlices(const art::Sprite& sprite, SDL_Texture* texture, SDL_Rect at, float borderScale) {
    const art::NineSlice& border = sprite.border;
    const int tw = sprite.pixels.width, th = sprite.pixels.height;
    // Borders wider than the picture (bad data) are cut to fit it.
    const int sl = std::clamp(border.left, 0, tw), sr = std::clamp(border.right, 0, tw - sl);
    const int st = std::clamp(border.top, 0, th), sb = std::clamp(border.bottom, 0, th - st);
    float dl = sl * borderScale, dr = sr * borderScale, dt = st * borderScale, db = sb * borderScale;
    // A quad narrower than its two borders shrinks them alike rather than overlap them.
    if (dl + dr > at.w) {
        // Borders of 24 and 24 in a quad 36 wide give a factor of 0.75 and become 18 each, leaving
        // no middle.
        float f = at.w / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (dt + db > at.h) {
        float f = at.h / (dt + db);
        dt *= f;
        db *= f;
    }
    const int sx[4] = {0, sl, tw - sr, tw};
    const int sy[4] = {0, st, th - sb, th};
    // The far border is measured back from the far edge, so the outer edges stay exact and any
    // rounding falls to the middle.
    const int dx[4] = {at.x, at.x + Round(dl), at.x + at.w - Round(dr), at.x + at.w};
    const int dy[4] = {at.y, at.y + Round(dt), at.y + at.h - Round(db), at.y + at.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Zero borders, or a quad with no room for its middle, leave pieces without area.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_RenderCopy(m_renderer, texture, &from, &to);
        }
    }
}

void SdlPainter::DrawRadial(const ScreenQuad& quad, float amount) {
    // A fan of triangles from the centre, starting straight up and sweeping
    // clockwise through `amount` of a full turn; its rim runs along the quad's
    // edges, so the filled part is exactly the quad cut by the sweep.
    SDL_Texture* texture = nullptr;
    if (quad.sprite) {
        const SdlTextureCache::Entry& entry = m_textures.Get(quad.sprite);
        if (!entry.texture) return;
        texture = entry.texture;
        // The tint travels in the vertices, so the texture's own colour and alpha are put back to
        // neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    const engine::Rect& r = quad.rect;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const SDL_FPoint c{r.x + hw, r.y + hh};
    const float sweep = amount * 2.0f * engine::math::PI;
    // The rim: the top middle, the corners passed on the way, the sweep's end.
    const float cornerAngle = std::atan2(hw, hh);
    const float corners[4] = {cornerAngle, engine::math::PI - cornerAngle, engine::math::PI + cornerAngle,
                              2.0f * engine::math::PI - cornerAngle};
    const SDL_FPoint cornerPoints[4] = {
        {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}, {c.x - hw, c.y - hh}};
    // Six is the most the rim can hold: the top middle, four corners and the end of the sweep.
    std::array<SDL_FPoint, 6> rim;
    int count = 0;
    rim[count++] = {c.x, c.y - hh};
    for (int i = 0; i < 4; ++i) {
        // A sweep that ends exactly on a corner does not add that corner, because the end point
        // below lands there anyway.
        if (corners[i] < sweep) rim[count++] = cornerPoints[i];
    }
    const float dirX = std::sin(sweep), dirY = -std::cos(sweep);
    const float reach = std::min(std::fabs(dirX) > 1e-6f ? hw / std::fabs(dirX) : 1e30f,
                                 std::fabs(dirY) > 1e-6f ? hh / std::fabs(dirY) : 1e30f);
    rim[count++] = {c.x + dirX * reach, c.y + dirY * reach};

    const SDL_Color color{Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b), Byte(quad.color.a)};
    auto vertex = [&](SDL_FPoint p) {
        // Texture coordinates come from the unturned point, so the picture turns with the quad.
        // Flips mirror the picture only; the sweep still runs clockwise.
        float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
        if (quad.flipX) u = 1.0f - u;
        if (quad.flipY) v = 1.0f - v;
        return SDL_Vertex{Turn(p, c, quad.rotation), color, {u, v}};
    };
    std::array<SDL_Vertex, 3 * 5> triangles;
    int used = 0;
    // Each neighbouring pair of rim points makes one triangle with the centre. A square filled to
    // 0.25 has the top middle, the top right corner and the right middle as its rim, hence two
    // triangles and six vertices.
    for (int i = 0; i + 1 < count; ++i) {
        triangles[used++] = vertex(c);
        triangles[used++] = vertex(rim[i]);
        triangles[used++] = vertex(rim[i + 1]);
    }
    SDL_RenderGeometry(m_renderer, texture, triangles.data(), used, nullptr, 0);
}

}  // namespace render
