#pragma once
/// Every sprite of the game, drawn by code once and kept for the whole process.
///
/// The first call to Get() draws all families (tiles, props, decorations,
/// items, icons, skills, effects, HUD and UI) into CPU pixmaps; the renderer
/// uploads the ones it needs as textures. Drawing is deterministic: the same
/// build gives bit-identical pixels on every run, with no file read at all.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/art/sprite.h"

namespace art {

class ArtLibrary {
public:
    /// The process-wide library, drawn on first use (thread-safe) and never changed.
    static const ArtLibrary& Get();
    /// Draws a fresh library; Get() keeps one of these. Tests and benchmarks call it directly.
    static ArtLibrary Build();

    /// The sprite with this key, or nullptr when there is none (the renderer
    /// then draws its magenta placeholder).
    const Sprite* Find(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string_view> Keys() const;
    /// Every sprite, sorted by key.
    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    std::size_t Count() const { return m_sprites.size(); }

private:
    ArtLibrary() = default;
    std::vector<Sprite> m_sprites;  // sorted by key for binary search
};

}  // namespace art
