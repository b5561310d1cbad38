#pragma once
/// GPU copies of art sprites for the SDL back end, made the first time a
/// sprite is drawn and kept while the renderer lives.
///
/// Sprites are found by address: the art library draws every sprite once and
/// never moves or changes it, so the address is the cheapest key there is. A
/// sprite made elsewhere must likewise outlive the renderer unchanged. As a
/// guard against a freed sprite whose address is reused, each entry also
/// remembers the pixel buffer and size it was made from.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace art {
struct Sprite;
}

namespace render {

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  ///< nullptr when the upload failed (logged once)
        int width = 0;                   ///< pixels
        int height = 0;                  ///< pixels
        bool opaque = false;             ///< no pixel is see-through: drawn without blending
    };

    /// Textures are made in the renderer's own pixel layout when it has a 32-bit
    /// one with alpha, so the software renderer copies them without converting.
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The texture of a sprite, uploaded on first use. nullptr gives the placeholder's.
    const Entry& Get(const art::Sprite* sprite);
    /// Called as a frame begins: the next lookup checks its entry afresh.
    void BeginFrame() {
        m_lastSprite = nullptr;
        m_lastEntry = nullptr;
    }
    /// Frees every texture (a lost device, a renderer shutting down).
    void Clear();
    std::size_t size() const { return m_entries.size(); }
    /// The SDL pixel format textures are made in.
    std::uint32_t format() const { return m_format; }

private:
    struct Slot {
        Entry entry;
        const std::uint8_t* pixels = nullptr;  // the buffer it was made from
    };

    Entry Upload(const art::Sprite& sprite);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;               // SDL pixel format of the textures
    std::vector<std::uint8_t> m_scratch;  // pixels converted for an upload
    std::unordered_map<const art::Sprite*, Slot> m_entries;
    // Neighbouring draws mostly share a sprite (runs of one floor tile).
    const art::Sprite* m_lastSprite = nullptr;
    const Entry* m_lastEntry = nullptr;
};

}  // namespace render
