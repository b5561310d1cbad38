/*
 * Draws text by keeping rendered runs in a list ordered by last use, with an index from key to
 * list node. A draw looks its run up, renders it on a miss and then trims the list from the old
 * end, so the list, the index and the pixel total must change together. Failed renders are kept
 * too, as runs without a texture, so they are not tried again on every draw.
 */
#include "platform/render/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/render/sdl_fonts.h"

namespace render {
namespace {

// Rounds to nearest rather than cutting off: 0.5 gives 127.5 and so 128; values outside 0 to 1 are
// clamped first.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlTextCache::~SdlTextCache() {
    Clear();
}

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
void SdlTextCache::Clear() {
    for (Run& run : m_runs) {
        if (run.texture) SDL_DestroyTexture(run.texture);
    }
    m_runs.clear();
    m_index.clear();
    m_pixels = 0;
}

void SdlTextCache::Draw(const ScreenText& text) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    int pixels = SdlFonts::PixelSize(text.size);
    if (pixels < 1) return;
    const Run& run = Lookup(text, pixels);
    if (!run.texture) return;
    // Runs with different tints share one texture, so colour and alpha are set again before each
    // copy.
    SDL_SetTextureColorMod(run.texture, Byte(text.color.r), Byte(text.color.g), Byte(text.color.b));
    SDL_SetTextureAlphaMod(run.texture, Byte(text.color.a));
    // Whole pixels keep the glyphs as sharp as they were rendered.
    SDL_Rect at{static_cast<int>(std::lround(text.position.x)) - run.inset,
                static_cast<int>(std::lround(text.position.y)) - run.inset, run.width, run.height};
    SDL_RenderCopy(m_renderer, run.texture, nullptr, &at);
}

const SdlTextCache::Run& SdlTextCache::Lookup(const ScreenText& text, int pixels) {
    // Bold, outlined "Hi" at 16 pixels gives "Hi", the separator, then "16bo". Colour and position
    // stay out of the key, so changing them still hits.
    m_key.assign(text.text);
    m_key.push_back('\x1f');
    m_key.append(std::to_string(pixels));
    m_key.push_back(text.bold ? 'b' : 'r');
    m_key.push_back(text.outline ? 'o' : '-');
    auto found = m_index.find(m_key);
    if (found != m_index.end()) {
        // Splicing relinks the node without moving it, so the iterator held in the index stays
        // valid.
        m_runs.splice(m_runs.begin(), m_runs, found->second);
        return m_runs.front();
    }
    Run run = Render(text, pixels);
    run.key = m_key;
    m_pixels += static_cast<std::size_t>(run.width) * run.height;
    m_runs.push_front(std::move(run));
    m_index.emplace(m_runs.front().key, m_runs.begin());
    Evict();
    return m_runs.front();
}

void SdlTextCache::Evict() {
    // The newest run always stays, even if it alone exceeds the pixel bound, because Lookup
    // returns a reference to it.
    while (m_runs.size() > 1 && (m_runs.size() > kMostRuns || m_pixels > kMostPixels)) {
        Run& oldest = m_runs.back();
        m_pixels -= static_cast<std::size_t>(oldest.width) * oldest.height;
        if (oldest.texture) SDL_DestroyTexture(oldest.texture);
        // The key belongs to the run, so the index entry goes before the node does.
        m_index.erase(oldest.key);
        m_runs.pop_back();
    }
}

SdlTextCache::Run SdlTextCache::Render(const ScreenText& text, int pixels) const {
    Run run;
    TTF_Font* font = m_fonts.Font(pixels, text.bold, 0);
    if (!font) return run;  // the missing face was reported when it was read
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), white);
    if (!surface) {
        engine::Log::Warning("render: cannot render the text \"{}\": {}", text.text, TTF_GetError());
        return run;
    }
    if (text.outline) {
        // The outline is the same text drawn with thickened glyphs in black, with
        // the white text laid over it; black stays black under any tint.
        int inset = SdlFonts::OutlineWidth(pixels);
        TTF_Font* outlined = m_fonts.Font(pixels, text.bold, inset);
        const SDL_Color black{0, 0, 0, 255};
        SDL_Surface* back = outlined ? TTF_RenderUTF8_Blended(outlined, text.text.c_str(), black) : nullptr;
        if (back) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            // With an inset of 2, text placed at x 100 is copied from x 98, so its glyphs start
            // where they would without an outline.
            SDL_Rect at{inset, inset, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, back, &at);
            SDL_FreeSurface(surface);
            surface = back;
            run.inset = inset;
        }
    }
    run.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    SDL_FreeSurface(surface);
    if (!run.texture) {
        engine::Log::Warning("render: cannot upload the text \"{}\": {}", text.text, SDL_GetError());
        // No texture is held, so the run must add nothing to the pixel total.
        run.width = run.height = 0;
        return run;
    }
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return run;
}

}  // namespace render
