#pragma once
/// Pictures already scaled, mirrored or sliced to their size on screen, for
/// SDL's software renderer.
///
/// Why: the software renderer copies a picture at its own size with alpha
/// blending quickly, but a copy that also scales or mirrors it takes a slow
/// pixel-by-pixel path, several times slower. In a frame nearly every picture
/// is scaled (32-pixel tiles shown 60 or 72 pixels wide), yet each appears at
/// only one or two sizes. So the first time a picture is wanted at a size it is
/// drawn once, without blending, into a texture of exactly that size, and
/// every draw after that is a plain copy. A GPU renderer scales for free and
/// does not use this.
///
/// Kept least-recently-used within a pixel budget, so a window dragged through
/// many sizes does not hoard memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace art {
struct Sprite;
}

namespace render {

class SdlBakedCopies {
public:
    static constexpr std::size_t kMostPixels = 16u * 1024 * 1024;  ///< pixels kept, all copies together
    /// Pictures larger than a full-HD screen are drawn directly.
    static constexpr int kLargestPixels = 1920 * 1080;

    /// What a copy is of, and how it was cut.
    struct Key {
        const art::Sprite* sprite = nullptr;
        int width = 0;   ///< pixels on screen
        int height = 0;  ///< pixels on screen
        bool flipX = false;
        bool flipY = false;
        bool nineSlice = false;
        float borderScale = 1.0f;  ///< nine-slice only
        bool solid = false;        ///< a plain rectangle of colour `rgb` (no sprite)
        std::uint32_t rgb = 0;     ///< 0xRRGGBB, solid only
        bool operator==(const Key&) const = default;
    };

    SdlBakedCopies(SDL_Renderer* renderer, std::uint32_t format) : m_renderer(renderer), m_format(format) {}
    ~SdlBakedCopies();
    SdlBakedCopies(const SdlBakedCopies&) = delete;
    SdlBakedCopies& operator=(const SdlBakedCopies&) = delete;

    /// The copy for the key, made on first use by `draw`, which draws the picture
    /// filling the current render target (a cleared, fully transparent texture).
    /// nullptr when the copy is too large or cannot be made: draw directly then.
    SDL_Texture* Get(const Key& key, const std::function<void()>& draw);
    /// A rectangle of one colour without an alpha channel, for translucent fills:
    /// drawn with the fill's alpha, it takes the software renderer's quickest
    /// blending path. nullptr when too large.
    SDL_Texture* Solid(int width, int height, std::uint32_t rgb);
    void Clear();
    std::size_t size() const { return m_copies.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        Key key;
        SDL_Texture* texture = nullptr;
    };
    using CopyList = std::list<Copy>;

    SDL_Texture* Find(const Key& key);
    SDL_Texture* Keep(const Key& key, SDL_Texture* texture);
    SDL_Texture* Make(const Key& key, const std::function<void()>& draw);
    SDL_Texture* MakeSolid(const Key& key);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;
    CopyList m_copies;  // most recently used first
    std::unordered_map<Key, CopyList::iterator, KeyHash> m_index;
    std::size_t m_pixels = 0;
    std::vector<std::uint32_t> m_fill;  // pixels of a solid copy being made
};

}  // namespace render
