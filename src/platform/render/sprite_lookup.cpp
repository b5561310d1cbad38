/*
 * Turns sprite keys into sprites from the art library. The lookup and the record of missing keys
 * sit in FindOrNull; Find calls it and swaps a null result for the placeholder.
 */
#include "platform/render/sprite_lookup.h"

#include "platform/art/art_library.h"
#include "platform/art/sprite.h"
#include "platform/engine/log.h"

namespace render {
namespace {

constexpr int kPlaceholderPixels = 32;  // one world tile
constexpr int kCheckerSquare = 8;       // pixels per checker square

art::Sprite MakePlaceholder() {
    art::Pixmap pixels(kPlaceholderPixels, kPlaceholderPixels);
    const art::Rgba magenta{255, 0, 255, 255};
    const art::Rgba black{0, 0, 0, 255};
    for (int y = 0; y < kPlaceholderPixels; ++y) {
        for (int x = 0; x < kPlaceholderPixels; ++x) {
            // Pixel (8, 0) gives 1 + 0, odd, so black; (8, 8) gives 1 + 1, even, so magenta.
            bool odd = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 != 0;
            pixels.Set(x, y, odd ? black : magenta);
        }
    }
    return art::WorldSprite("render/placeholder", std::move(pixels));
}

}  // namespace

const art::Sprite& SpriteLookup::Placeholder() {
    // Built on the first call and kept until the program exits, so pointers handed out by Find
    // stay valid.
    static const art::Sprite placeholder = MakePlaceholder();
    return placeholder;
}

const art::Sprite* SpriteLookup::FindOrNull(std::string_view key) {
    if (const art::Sprite* found = art::ArtLibrary::Get().Find(key)) return found;
    if (m_reported.find(key) == m_reported.end()) {
        // Stores its own copy of the key, since the view's text may not outlive the call.
        m_reported.emplace(key);
        engine::Log::Warning("render: no sprite \"{}\" in the art library; drawing the placeholder", key);
    }
    return nullptr;
}

const art::Sprite* SpriteLookup::Find(std::string_view key) {
    const art::Sprite* found = FindOrNull(key);
    return found ? found : &Placeholder();
}

}  // namespace render
