#pragma once
/// The SDL2 back end: a desktop window (resizable, vsync, nearest-neighbour
/// scaling for pixel art) or an offscreen picture drawn by SDL's software
/// renderer, which needs no display at all (screenshots, benchmarks, tools).
///
/// The program pumps SDL events and forwards them to HandleEvent, which follows
/// window resizes (screenWidth/screenHeight change) and lost render devices.
/// Textures of sprites and of text runs are made on first use and cached.
///
/// A window is not drawn again for a frame equal to the last one it showed (a
/// still screen: the hub while the player reads it); it keeps its picture until
/// the frame changes or the window is uncovered, resized or loses its device.
/// Offscreen every frame is drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace render {

class SdlBakedCopies;
class SdlFonts;
class SdlPainter;
class SdlTextCache;
class SdlTextureCache;

class SdlRenderer final : public Renderer {
public:
    /// Opens the window (or the offscreen picture). nullptr with the reason in
    /// `error` when it cannot: no display, no usable render driver.
    static std::unique_ptr<SdlRenderer> Create(const RendererOptions& options, std::string* error = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Present(const DrawList& frame) override;
    /// Writes the last presented frame as a PNG; false (and a log line) on failure.
    bool SaveScreenshot(const std::string& path) override;
    int screenWidth() const override { return m_width; }    ///< pixels
    int screenHeight() const override { return m_height; }  ///< pixels
    const FontMetrics& fonts() const override;
    bool windowed() const override { return m_window != nullptr; }

    /// Takes an event from the program's loop. Returns true when the renderer
    /// used it (a resize of its window, a reset render device).
    bool HandleEvent(const SDL_Event& event);

    SDL_Window* window() const { return m_window; }  ///< nullptr offscreen
    /// Frames a second of the display the window is on; 0 when unknown (offscreen, or the system does not
    /// say).
    int displayRefreshRate() const;
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    /// The render driver SDL picked ("opengl", "software", ...), for the log.
    std::string_view driverName() const { return m_driver; }
    /// Sprite textures and text runs held, for tests and tools.
    std::size_t cachedTextures() const;
    std::size_t cachedTextRuns() const;
    /// Frames drawn and frames left out because they showed nothing new, for tests and tools.
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    std::uint64_t framesUnchanged() const { return m_framesUnchanged; }

private:
    SdlRenderer() = default;
    bool Open(const RendererOptions& options, std::string& error);
    void Draw(const DrawList& frame);
    static constexpr std::size_t kNothingCovered = static_cast<std::size_t>(-1);
    /// The last screen item that covers the whole screen with an opaque picture
    /// (nothing before it can show), or kNothingCovered.
    std::size_t FirstUncovered(const DrawList& frame);
    void RefreshSize();

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;  // the offscreen picture
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoStarted = false;
    bool m_ttfStarted = false;
    std::string m_driver;
    int m_width = 0;   // pixels
    int m_height = 0;  // pixels
    std::unique_ptr<SdlFonts> m_fonts;
    std::unique_ptr<SdlTextureCache> m_textures;
    std::unique_ptr<SdlBakedCopies> m_baked;  // the software renderer only
    std::unique_ptr<SdlTextCache> m_texts;
    std::unique_ptr<SdlPainter> m_painter;
    // A window's picture is gone once presented, so a screenshot draws the last
    // frame again; offscreen the picture stays and is read as it is.
    DrawList m_lastFrame;
    bool m_presentedAny = false;
    bool m_windowStale = true;  // the window's picture is lost or wrong: draw the next frame whatever it is
    std::uint64_t m_framesDrawn = 0;
    std::uint64_t m_framesUnchanged = 0;
};

}  // namespace render
