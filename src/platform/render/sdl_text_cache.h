#pragma once
/// Text for the SDL back end: each distinct run (text, pixel size, bold,
/// outline) is rendered once by SDL2_ttf into a white texture and reused;
/// colour and alpha are applied when it is drawn, so a label that changes
/// colour costs nothing new.
///
/// Why least-recently-used with two bounds: labels such as timers and damage
/// numbers make new runs every frame. The count bound keeps the cache from
/// growing without end; the pixel bound keeps a few huge banners from holding
/// a lot of texture memory. Runs drawn this frame are the most recent, so they
/// are never the ones evicted.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class SdlFonts;

class SdlTextCache {
public:
    static constexpr std::size_t kMostRuns = 1024;                ///< runs kept
    static constexpr std::size_t kMostPixels = 8u * 1024 * 1024;  ///< texture pixels kept, all runs together

    SdlTextCache(SDL_Renderer* renderer, const SdlFonts& fonts) : m_renderer(renderer), m_fonts(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// Draws one run at its position, tinted by its colour.
    void Draw(const ScreenText& text);
    void Clear();
    std::size_t size() const { return m_runs.size(); }
    std::size_t pixels() const { return m_pixels; }

private:
    struct Run {
        std::string key;
        SDL_Texture* texture = nullptr;  // nullptr: the text could not be rendered (logged once)
        int width = 0;                   // pixels
        int height = 0;                  // pixels
        int inset = 0;                   // outline width: the text itself starts this far in
    };
    using RunList = std::list<Run>;

    const Run& Lookup(const ScreenText& text, int pixels);
    Run Render(const ScreenText& text, int pixels) const;
    void Evict();

    SDL_Renderer* m_renderer;
    const SdlFonts& m_fonts;
    RunList m_runs;  // most recently drawn first
    std::unordered_map<std::string, RunList::iterator> m_index;
    std::size_t m_pixels = 0;
    std::string m_key;  // reused for lookups, so a hit allocates nothing
};

}  // namespace render
