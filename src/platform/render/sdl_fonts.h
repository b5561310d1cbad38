#pragma once
/// The two text faces (regular and bold) opened through SDL2_ttf at the pixel
/// sizes the game asks for, and text measurement from them.
///
/// Each face's file is read into memory once; a font object per pixel size
/// (and outline width) is opened from that memory on first use and kept. Sizes
/// are whole pixels: a requested 23.6 px draws and measures at 24 px, exactly
/// as ApproximateFontMetrics rounds, so headless and windowed layouts agree.
/// A window dragged through many sizes could open many fonts; past a bound the
/// cache is emptied and refills with the sizes still in use.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/renderer.h"

struct _TTF_Font;

namespace render {

class SdlFonts final : public FontMetrics {
public:
    /// Largest text size drawn, pixels; larger requests draw at this size.
    static constexpr int kLargestPixels = 256;

    /// Reads both faces; a face that cannot be read logs an error, and its text
    /// then measures approximately and is not drawn. TTF_Init must have run.
    SdlFonts(const std::string& regularPath, const std::string& boldPath);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float MeasureWidth(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override;

    /// The font at a whole pixel size with an outline width in pixels (0: none);
    /// nullptr when the face is missing or the size is below one pixel.
    _TTF_Font* Font(int pixels, bool bold, int outline) const;
    /// Whether a face was read.
    bool HasFace(bool bold) const { return !m_faces[bold ? 1 : 0].empty(); }
    /// The whole pixel size text of `size` pixels is drawn at; 0 when too small to draw.
    static int PixelSize(float size);
    /// Width of the dark outline around text of this pixel size.
    static int OutlineWidth(int pixels);

private:
    static constexpr std::size_t kMostFonts = 48;
    using Key = std::tuple<int, bool, int>;  // pixels, bold, outline

    std::vector<std::uint8_t> m_faces[2];       // the TrueType files, regular and bold
    mutable std::map<Key, _TTF_Font*> m_fonts;  // opened on demand
    ApproximateFontMetrics m_approximate;
};

}  // namespace render
