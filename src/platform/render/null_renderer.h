#pragma once
/// The back end of headless runs (tests, the bot, tools without a display):
/// it draws nothing and costs nothing, reports a fixed screen size and
/// measures text with the approximate metrics, so the UI lays out as it would
/// in a window. Needs no SDL, so headless programs can make one directly.

#include <cstdint>
#include <string>

#include "platform/render/renderer.h"

namespace render {

class NullRenderer final : public Renderer {
public:
    /// Defaults to the UI's 1920 x 1080 reference canvas.
    explicit NullRenderer(int width = 1920, int height = 1080);

    void Present(const DrawList& frame) override;
    /// Always false: there is no picture. Says so in the log.
    bool SaveScreenshot(const std::string& path) override;
    int screenWidth() const override { return m_width; }    ///< pixels
    int screenHeight() const override { return m_height; }  ///< pixels
    const FontMetrics& fonts() const override { return m_fonts; }
    bool windowed() const override { return false; }

    /// Changes the reported screen size, as a window resize would (pixels, at least 1).
    void Resize(int width, int height);
    /// Frames presented so far.
    std::int64_t presentedFrames() const { return m_presented; }

private:
    int m_width;
    int m_height;
    std::int64_t m_presented = 0;
    ApproximateFontMetrics m_fonts;
};

}  // namespace render
