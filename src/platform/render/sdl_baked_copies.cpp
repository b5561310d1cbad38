/*
 * Keeps ready-made textures, drawn by a callback or filled with one colour, so that a repeated
 * request costs a lookup. A list holds them with the most recently used in front, and an index
 * leads from key to list entry. Both request methods look first, then make and keep; going over
 * the pixel budget destroys textures from the back.
 */
#include "platform/render/sdl_baked_copies.h"

#include <SDL.h>

#include <bit>

#include "platform/engine/log.h"

namespace render {

// Must run before SDL_DestroyRenderer, which frees the renderer's textures itself.
SdlBakedCopies::~SdlBakedCopies() {
    Clear();
}

void SdlBakedCopies::Clear() {
    for (Copy& copy : m_copies) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
    m_copies.clear();
    m_index.clear();
    m_pixels = 0;
}

std::size_t SdlBakedCopies::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>()(key.sprite);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(key.width));
    mix(static_cast<std::size_t>(key.height));
    mix((key.flipX ? 1u : 0u) | (key.flipY ? 2u : 0u) | (key.nineSlice ? 4u : 0u));
    mix(std::bit_cast<std::uint32_t>(key.borderScale));
    // Adding 1 keeps solid black (0 + 1) from mixing the same value as a copy that is not solid.
    mix(key.solid ? key.rgb + 1u : 0u);
    return h;
}

SDL_Texture* SdlBakedCopies::Get(const Key& key, const std::function<void()>& draw) {
    if (key.width <= 0 || key.height <= 0 || key.width * key.height > kLargestPixels) return nullptr;
    if (SDL_Texture* found = Find(key)) return found;
    return Keep(key, Make(key, draw));
}

SDL_Texture* SdlBakedCopies::Solid(int width, int height, std::uint32_t rgb) {
    if (width <= 0 || height <= 0 || width * height > kLargestPixels) return nullptr;
    Key key;
    key.width = width;
    key.height = height;
    key.solid = true;
    // Dropping the top byte lets 0xFF102030 and 0x00102030 share one copy.
    key.rgb = rgb & 0xFFFFFFu;
    if (SDL_Texture* found = Find(key)) return found;
    return Keep(key, MakeSolid(key));
}

SDL_Texture* SdlBakedCopies::Find(const Key& key) {
    auto found = m_index.find(key);
    if (found == m_index.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterators in the index stay valid.
    m_copies.splice(m_copies.begin(), m_copies, found->second);
    return m_copies.front().texture;
}

SDL_Texture* SdlBakedCopies::Keep(const Key& key, SDL_Texture* texture) {
    if (!texture) return nullptr;
    m_copies.push_front({key, texture});
    m_index.emplace(key, m_copies.begin());
    m_pixels += static_cast<std::size_t>(key.width) * key.height;
    // The newest copy stays even when it alone exceeds the budget, since its texture is being
    // returned. Older pointers handed out earlier may die here, so callers must not hold them
    // across requests.
    while (m_copies.size() > 1 && m_pixels > kMostPixels) {
        Copy& oldest = m_copies.back();
        m_pixels -= static_cast<std::size_t>(oldest.key.width) * oldest.key.height;
        SDL_DestroyTexture(oldest.texture);
        // The index entry goes first, because `oldest` refers into the node that pop_back
        // destroys.
        m_index.erase(oldest.key);
        m_copies.pop_back();
    }
    return texture;
}

SDL_Texture* SdlBakedCopies::MakeSolid(const Key& key) {
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                             key.width, key.height);
    if (!texture) return nullptr;
    m_fill.assign(static_cast<std::size_t>(key.width) * key.height, key.rgb);
    // The pitch is in bytes, 4 per pixel: a row 100 wide takes 400.
    if (SDL_UpdateTexture(texture, nullptr, m_fill.data(), key.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    m_fill.clear();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SdlBakedCopies::Make(const Key& key, const std::function<void()>& draw) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // A new target's contents are undefined, so it starts fully transparent; whatever `draw`
    // leaves uncovered stays see-through.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    draw();
    // Puts back the caller's target, which may itself be a texture.
    SDL_SetRenderTarget(m_renderer, previous);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace render
