#pragma once
/// Turns styled spans into positioned runs of text: line breaks, word
/// wrapping at a width, and one of nine alignments in a box. Everything here
/// is in screen pixels, measured with the renderer's font metrics at the size
/// the text is drawn, so wrapping matches what the window shows.
///
/// Wrapping breaks at spaces; a word wider than the whole box is broken
/// between characters (UTF-8 aware) rather than running out of it. Spaces at
/// a wrap are dropped; spaces that start a written line are kept (indents).
/// Lines overflow the box vertically rather than being dropped, so a label
/// that is too small still shows all of its text.

#include <vector>

#include "platform/engine/math.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rich_text.h"

namespace render {
class FontMetrics;
}

namespace ui {

/// Where text sits in its box.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLayoutSettings {
    float size = 24.0f;        ///< pixels: the font's em height
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
    bool wrap = true;          ///< break lines at the box's width
    TextAlign alignment = TextAlign::UpperLeft;
    bool outline = false;  ///< passed on to every run
};

/// Runs of text for a box (pixels, x, y top-left), in reading order.
std::vector<render::ScreenText> LayoutText(const std::vector<RichSpan>& spans, const engine::Rect& box,
                                           const TextLayoutSettings& settings,
                                           const render::FontMetrics& fonts);

/// Width of the widest line and the height of all lines (pixels); maxWidth <= 0
/// measures without wrapping.
engine::Vector2 MeasureText(const std::vector<RichSpan>& spans, float maxWidth,
                            const TextLayoutSettings& settings, const render::FontMetrics& fonts);

}  // namespace ui
