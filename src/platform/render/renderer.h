#pragma once
/// The renderer seam: the SDL2 back end draws in a window, the null back end
/// draws nothing and costs nothing. `CreateRenderer` in renderer_factory.cpp
/// is the one place that picks.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/draw_list.h"

namespace render {

/// Text measurement, which the UI needs for wrapping and alignment.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// Width in pixels of a single line of UTF-8 text at an em size in pixels.
    virtual float MeasureWidth(std::string_view text, float size, bool bold) const = 0;
    /// Distance between baselines of consecutive lines, in pixels.
    virtual float LineHeight(float size) const = 0;
};

/// The estimate used without a window: close to DejaVu Sans, so headless
/// layouts match the window's within a few percent.
class ApproximateFontMetrics final : public FontMetrics {
public:
    float MeasureWidth(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.17f; }
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Draws one frame.
    virtual void Present(const DrawList& frame) = 0;
    /// Writes the last presented frame as a PNG; false (and a log line) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual int screenWidth() const = 0;   ///< pixels
    virtual int screenHeight() const = 0;  ///< pixels
    virtual const FontMetrics& fonts() const = 0;
    /// True for a back end that shows a window.
    virtual bool windowed() const = 0;
};

struct RendererOptions {
    int width = 1280;  ///< window or virtual screen, pixels
    int height = 720;
    std::string title = "Delve";
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;  ///< make the window but do not show it (screenshots, tests)
    /// Draw into memory with the software renderer: no window, no display and no
    /// video subsystem needed (screenshots, benchmarks, tools). `width` x `height`
    /// is then the picture's fixed size.
    bool offscreen = false;
    /// The text faces, TrueType files; DejaVu Sans as the desktop build ships it.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// "sdl" or "null". An SDL renderer that cannot start (no display) returns
/// nullptr with the reason in `error`, so the caller can say so and go headless.
/// "null" takes its screen size from the options. Defined in the
/// platform_render_sdl target (which, built without SDL, knows "null" only).
std::unique_ptr<Renderer> CreateRenderer(std::string_view kind, const RendererOptions& options,
                                         std::string* error = nullptr);

}  // namespace render
