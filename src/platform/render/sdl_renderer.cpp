// The SDL2 back end.
//
// Why the subsystems are started here rather than by the program: the
// offscreen mode must work where no display exists, so only the window mode
// asks SDL for video, and each renderer starts what it needs and stops only
// what it started (SDL and SDL2_ttf count their starts). If no display can be
// opened, Create says why and returns nothing; the program then runs headless.

#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine/log.h"
#include "platform/render/sdl_baked_copies.h"
#include "platform/render/sdl_fonts.h"
#include "platform/render/sdl_painter.h"
#include "platform/render/sdl_text_cache.h"
#include "platform/render/sdl_texture_cache.h"

namespace render {
namespace {

constexpr int kSmallestScreen = 1;        // pixels; a minimised window reports zero
constexpr int kLargestOffscreen = 16384;  // pixels per side; beyond it the surface would not fit memory

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

/// SDL falls back to video drivers that show nothing when no display answers
/// ("offscreen", "dummy"). A window nobody can see is no window: the program
/// should hear that and play headless, unless the user asked for that driver.
bool HasDisplay(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string_view name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && name == asked) return true;
    error = "no display could be opened (SDL found only its invisible \"" + std::string(name) +
            "\" video driver; is DISPLAY set?)";
    return false;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const RendererOptions& options, std::string* error) {
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    std::string reason;
    if (!renderer->Open(options, reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    return renderer;
}

bool SdlRenderer::Open(const RendererOptions& options, std::string& error) {
    const int width = std::max(options.width, kSmallestScreen);
    const int height = std::max(options.height, kSmallestScreen);
    // Nearest-neighbour scaling keeps the pixel art crisp; it is read when textures are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");

    if (options.offscreen) {
        if (width > kLargestOffscreen || height > kLargestOffscreen) {
            error = "the offscreen picture " + std::to_string(width) + "x" + std::to_string(height) +
                    " is too large";
            return false;
        }
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m_surface) {
            error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
            return false;
        }
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_renderer) {
            error = std::string("cannot start the software renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display could be opened (") + SDL_GetError() + ")";
            return false;
        }
        m_videoStarted = true;
        if (!HasDisplay(error)) return false;
        // The software renderer draws into the window's own surface. Left to guess,
        // SDL shows that surface through OpenGL, which without a GPU (Mesa's
        // llvmpipe under Xvfb or a bare desktop) costs as much again as drawing
        // the frame; shown directly it is one copy. An accelerated renderer never
        // uses the surface. The environment variable of the same name still wins.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
        if (!m_window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        m_renderer = SDL_CreateRenderer(m_window, -1, rendererFlags);
        if (!m_renderer) {
            engine::Log::Warning("render: no accelerated renderer ({}); drawing in software", SDL_GetError());
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!m_renderer) {
            error = std::string("cannot start a renderer for the window: ") + SDL_GetError();
            return false;
        }
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name) m_driver = info.name;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    RefreshSize();

    if (TTF_Init() != 0) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return false;
    }
    m_ttfStarted = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        engine::Log::Warning("render: PNG support did not start ({}); screenshots may fail", IMG_GetError());
    }
    m_fonts = std::make_unique<SdlFonts>(options.fontPath, options.boldFontPath);
    m_textures = std::make_unique<SdlTextureCache>(m_renderer);
    m_texts = std::make_unique<SdlTextCache>(m_renderer, *m_fonts);
    if (m_driver == "software") m_baked = std::make_unique<SdlBakedCopies>(m_renderer, m_textures->format());
    m_painter = std::make_unique<SdlPainter>(m_renderer, *m_textures, m_baked.get());
    engine::Log::Info("render: {} {}x{} through the {} renderer", m_window ? "window" : "offscreen picture",
                      m_width, m_height, m_driver);
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Textures and fonts belong to the renderer and SDL2_ttf: free them first.
    m_painter.reset();
    m_texts.reset();
    m_baked.reset();
    m_textures.reset();
    m_fonts.reset();
    if (m_ttfStarted) TTF_Quit();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const FontMetrics& SdlRenderer::fonts() const {
    return *m_fonts;
}

std::size_t SdlRenderer::cachedTextures() const {
    return m_textures->size();
}
std::size_t SdlRenderer::cachedTextRuns() const {
    return m_texts->size();
}

void SdlRenderer::RefreshSize() {
    int width = 0, height = 0;
    if (m_surface) {
        width = m_surface->w;
        height = m_surface->h;
    } else if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) {
        return;
    }
    m_width = std::max(width, kSmallestScreen);
    m_height = std::max(height, kSmallestScreen);
}

bool SdlRenderer::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (!m_window || event.window.windowID != SDL_GetWindowID(m_window)) return false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESIZED) {
                RefreshSize();
                m_windowStale = true;
                return true;
            }
            // Uncovered or shown again: what the window showed may be gone.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                m_windowStale = true;
                return true;
            }
            return false;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            // The device lost its textures (a phone paused, a driver restart): make them anew on use.
            if (m_baked) m_baked->Clear();
            m_textures->Clear();
            m_texts->Clear();
            m_windowStale = true;
            return true;
        default:
            return false;
    }
}

std::size_t SdlRenderer::FirstUncovered(const DrawList& frame) {
    for (std::size_t i = frame.screen.size(); i-- > 0;) {
        const auto* quad = std::get_if<ScreenQuad>(&frame.screen[i]);
        if (!quad || !quad->sprite || quad->clip || quad->nineSlice || quad->color.a < 1.0f) continue;
        if (std::fmod(quad->rotation, 360.0f) != 0.0f) continue;
        if (quad->fill != FillMethod::None && quad->fillAmount < 1.0f) continue;
        const engine::Rect& r = quad->rect;
        if (r.x > 0.0f || r.y > 0.0f || r.x + r.width < m_width || r.y + r.height < m_height) continue;
        if (m_textures->Get(quad->sprite).opaque) return i;
    }
    return kNothingCovered;
}

void SdlRenderer::Draw(const DrawList& frame) {
    m_textures->BeginFrame();
    m_painter->BeginFrame(m_width, m_height);
    // A panel's opaque backdrop over the whole screen hides the world and every
    // item before it: the software renderer then fills the screen once, not twice.
    const std::size_t first = FirstUncovered(frame);
    if (first == kNothingCovered) {
        const engine::Color& background = frame.view.background;
        SDL_SetRenderDrawColor(m_renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderClear(m_renderer);
        for (const WorldSprite& item : frame.world) m_painter->DrawWorld(frame.view, item);
    }
    for (std::size_t i = first == kNothingCovered ? 0 : first; i < frame.screen.size(); ++i) {
        const ScreenItem& item = frame.screen[i];
        if (const auto* quad = std::get_if<ScreenQuad>(&item)) {
            m_painter->DrawQuad(*quad);
        } else if (const auto* text = std::get_if<ScreenText>(&item)) {
            if (text->clip && !(text->clipRect.width > 0.0f && text->clipRect.height > 0.0f)) continue;
            m_painter->SetClip(text->clip ? &text->clipRect : nullptr);
            m_texts->Draw(*text);
        }
    }
    m_painter->SetClip(nullptr);
}

void SdlRenderer::Present(const DrawList& frame) {
    if (m_window) {
        const int width = m_width;
        const int height = m_height;
        RefreshSize();
        if (width != m_width || height != m_height) m_windowStale = true;
        // A still screen keeps the picture it shows: drawing it again was most of
        // what an idle hub cost (three quarters of a core with the software renderer).
        if (m_presentedAny && !m_windowStale && frame == m_lastFrame) {
            ++m_framesUnchanged;
            return;
        }
    }
    Draw(frame);
    ++m_framesDrawn;
    if (m_window) {
        m_lastFrame = frame;
        m_windowStale = false;
        SDL_RenderPresent(m_renderer);
    } else {
        SDL_RenderFlush(m_renderer);
    }
    m_presentedAny = true;
}

int SdlRenderer::displayRefreshRate() const {
    if (!m_window) return 0;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(m_window, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!m_presentedAny) {
        engine::Log::Error("render: no frame has been drawn yet, so there is no screenshot for {}", path);
        return false;
    }
    if (m_window) Draw(m_lastFrame);  // the presented picture is gone; draw it again unseen
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_RGB24);
    if (!picture) {
        engine::Log::Error("render: cannot hold a {}x{} screenshot: {}", m_width, m_height, SDL_GetError());
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) !=
        0) {
        engine::Log::Error("render: cannot read the frame back for {}: {}", path, SDL_GetError());
    } else if (IMG_SavePNG(picture, path.c_str()) != 0) {
        engine::Log::Error("render: cannot write the screenshot {}: {}", path, IMG_GetError());
    } else {
        saved = true;
        engine::Log::Info("render: screenshot saved to {}", path);
    }
    SDL_FreeSurface(picture);
    return saved;
}

}  // namespace render
