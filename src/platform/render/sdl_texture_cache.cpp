/*
 * Turns sprites into SDL textures on demand and remembers them by sprite address. A lookup tries
 * the sprite of the previous call, then the map, and uploads only when the entry is absent or no
 * longer matches the sprite's buffer and size. The pixel layout is chosen once, at construction,
 * and each upload converts to it where needed.
 */
#include "platform/render/sdl_texture_cache.h"

#include <SDL.h>

#include "platform/art/sprite.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_lookup.h"

namespace render {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer)
    : m_renderer(renderer), m_format(SDL_PIXELFORMAT_RGBA32) {
    // The pixmap's bytes are R, G, B, A in memory order, which SDL calls RGBA32
    // on every byte order. A renderer that prefers another layout (the software
    // renderer draws into ARGB8888) gets its own: converted once at upload,
    // every copy after that is a plain one.
    SDL_RendererInfo info;
    // On failure, or when neither layout is listed, the RGBA32 default stays.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        Uint32 format = info.texture_formats[i];
        if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGBA32) {
            m_format = format;
            return;
        }
    }
}

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

// The last-sprite shortcut points into the map, so it is reset along with the entries.
void SdlTextureCache::Clear() {
    for (auto& [sprite, slot] : m_entries) {
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    }
    m_entries.clear();
    m_lastSprite = nullptr;
    m_lastEntry = nullptr;
}

const SdlTextureCache::Entry& SdlTextureCache::Get(const art::Sprite* sprite) {
    if (!sprite) sprite = &SpriteLookup::Placeholder();
    // This shortcut skips the buffer and size check below, which is why BeginFrame resets it.
    if (sprite == m_lastSprite) return *m_lastEntry;
    auto found = m_entries.find(sprite);
    if (found != m_entries.end()) {
        const Slot& slot = found->second;
        // A failed upload keeps its width and height, so it still matches here and is not
        // repeated.
        bool same = slot.pixels == sprite->pixels.rgba.data() && slot.entry.width == sprite->pixels.width &&
                    slot.entry.height == sprite->pixels.height;
        if (!same) {
            if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
            m_entries.erase(found);
            found = m_entries.end();
        }
    }
    if (found == m_entries.end()) {
        Slot slot{Upload(*sprite), sprite->pixels.rgba.data()};
        found = m_entries.emplace(sprite, slot).first;
    }
    m_lastSprite = sprite;
    // Map elements stay put when the table grows, so this pointer holds until the entry is erased.
    m_lastEntry = &found->second.entry;
    return *m_lastEntry;
}

SdlTextureCache::Entry SdlTextureCache::Upload(const art::Sprite& sprite) {
    Entry entry;
    const art::Pixmap& pixels = sprite.pixels;
    entry.width = pixels.width;
    entry.height = pixels.height;
    // Four bytes a pixel: a 16x16 sprite needs at least 1024. Fewer would make the upload read
    // past the buffer.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        engine::Log::Error("render: sprite \"{}\" has no pixels ({}x{}); it is not drawn", sprite.key,
                           pixels.width, pixels.height);
        return entry;
    }
    const int pitch = pixels.width * 4;
    const void* data = pixels.rgba.data();
    // If the conversion fails, data still points at the sprite's own bytes and the texture is made
    // as RGBA32 instead.
    if (m_format != SDL_PIXELFORMAT_RGBA32) {
        m_scratch.resize(pixels.rgba.size());
        if (SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pitch,
                              m_format, m_scratch.data(), pitch) == 0) {
            data = m_scratch.data();
        }
    }
    // The format must describe the bytes actually uploaded, so it follows whichever buffer data
    // points to.
    const Uint32 format = data == pixels.rgba.data() ? static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32) : m_format;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, data, pitch) != 0) {
        engine::Log::Error("render: cannot upload sprite \"{}\" ({}x{}): {}", sprite.key, pixels.width,
                           pixels.height, SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return entry;
    }
    entry.opaque = true;
    // Reads alpha from the sprite's own RGBA bytes, where it is each fourth byte; in the converted
    // buffer it may sit elsewhere.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
        if (pixels.rgba[i] != 255) {
            entry.opaque = false;
            break;
        }
    }
    // An opaque sprite replaces what lies under it, so blending would cost time and change
    // nothing.
    SDL_SetTextureBlendMode(texture, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    entry.texture = texture;
    return entry;
}

}  // namespace render
