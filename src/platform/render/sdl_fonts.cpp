/*
 * Loads two font files into memory and hands out SDL_ttf fonts opened from those bytes, one for
 * each mix of pixel size, weight and outline width. Measuring rounds the wanted size to whole
 * pixels, asks the shared cache for an unoutlined font and falls back to approximate metrics when
 * there is none. The bytes must stay in place while a font is open, because the fonts read from
 * them.
 */
#include "platform/render/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/engine/log.h"

namespace render {
namespace {

/// Outline width as a share of the text size: about a pixel at 14 px, two at 28 px.
constexpr float kOutlinePerPixel = 1.0f / 14.0f;

std::vector<std::uint8_t> ReadFace(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (file) bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        engine::Log::Error("render: cannot read the font {}; text will not show (install fonts-dejavu-core)",
                           path);
    }
    return bytes;
}

}  // namespace

SdlFonts::SdlFonts(const std::string& regularPath, const std::string& boldPath) {
    m_faces[0] = ReadFace(regularPath);
    m_faces[1] = ReadFace(boldPath);
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : m_fonts) {
        if (font) TTF_CloseFont(font);
    }
}

// NaN and infinity give 0, as does a negative size; 0.4 rounds to 0 and 300 is cut to 256.
int SdlFonts::PixelSize(float size) {
    if (!std::isfinite(size)) return 0;
    return std::clamp(static_cast<int>(std::lround(size)), 0, kLargestPixels);
}

// At 24 px the share is 1.71, so the outline is 2 pixels; at 4 px it rounds to 0 and is raised to
// 1.
int SdlFonts::OutlineWidth(int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * kOutlinePerPixel)));
}

TTF_Font* SdlFonts::Font(int pixels, bool bold, int outline) const {
    if (pixels < 1) return nullptr;
    const std::vector<std::uint8_t>& face = m_faces[bold ? 1 : 0];
    if (face.empty()) return nullptr;
    Key key{pixels, bold, outline};
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    // Emptying the cache closes every font in it, so a pointer from an earlier call must not be
    // kept across a later one.
    if (m_fonts.size() >= kMostFonts) {
        for (auto& [k, font] : m_fonts) {
            if (font) TTF_CloseFont(font);
        }
        m_fonts.clear();
    }
    // The stream reads the bytes in place without copying them. The 1 passed on opening makes
    // SDL_ttf close the stream, even when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(face.data(), static_cast<int>(face.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixels) : nullptr;
    if (!font) {
        engine::Log::Error("render: cannot open the {} font at {} px: {}", bold ? "bold" : "regular", pixels,
                           TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    // A failure is remembered too, so a broken face is reported once per size.
    m_fonts.emplace(key, font);
    return font;
}

float SdlFonts::MeasureWidth(std::string_view text, float size, bool bold) const {
    if (text.empty()) return 0.0f;
    TTF_Font* font = Font(PixelSize(size), bold, 0);
    if (!font) return m_approximate.MeasureWidth(text, size, bold);
    std::string line(text);  // SDL_ttf wants a terminated string
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0)
        return m_approximate.MeasureWidth(text, size, bold);
    return static_cast<float>(width);
}

float SdlFonts::LineHeight(float size) const {
    TTF_Font* font = Font(PixelSize(size), false, 0);
    if (!font) return m_approximate.LineHeight(size);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace render
