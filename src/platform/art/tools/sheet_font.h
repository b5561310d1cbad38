#pragma once
/// A 5×7 pixel font for the contact-sheet labels (keys are lower-case ASCII).

#include <string_view>

#include "platform/art/pixmap.h"

namespace art::tools {

inline constexpr int kGlyphWidth = 6;   ///< pixels per character, spacing included
inline constexpr int kGlyphHeight = 8;  ///< pixels per line, spacing included

/// Writes text with its top-left corner at (x, y), scaled by `scale`.
void DrawLabel(Pixmap& p, int x, int y, std::string_view text, Rgba color, int scale = 1);

}  // namespace art::tools
