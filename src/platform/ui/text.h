#pragma once
/// `Text`: a label. Rich text (colour and bold tags, line breaks; see
/// rich_text.h), a size in canvas units, one of nine alignments in its rect,
/// wrapping at the rect's width or not, bold and an outline for legibility
/// over the battlefield.
///
/// Texts do not catch the pointer unless asked (`catchesPointer`): a floating
/// number drifting over a button or the joystick must not swallow the tap.
///
/// The layout is measured with the renderer's fonts at the pixel size the
/// text is drawn at, and kept until the text, its size, box, colour, the
/// fonts, the text scale or the colour swaps change.
///
/// The player's text size (`textScale`, class-wide) enlarges every label on
/// top of the interface scale as far as the label's box holds it: a longer
/// text in a tight box grows less, down to its designed size, so a bigger
/// text never spills over the button or the panel beside it.

#include <string>

#include "platform/ui/text_layout.h"
#include "platform/ui/visual.h"

namespace render {
class FontMetrics;
}

namespace ui {

class Text : public Visual {
public:
    std::string text;        ///< UTF-8, rich text unless richText is off
    float fontSize = 36.0f;  ///< canvas units: the font's em height
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrapping = true;  ///< break lines at the rect's width
    bool bold = false;
    bool outline = false;      ///< a dark outline around the letters
    bool richText = true;      ///< read colour and bold tags
    float lineSpacing = 1.0f;  ///< multiple of the font's line height

    /// The player's text size, 1 the designed size; below 1 shrinks every label.
    static inline float textScale = 1.0f;

    Text() { catchesPointer = false; }

    /// A label that is a button's own graphic catches the pointer.
    void OnCreate() override;

    /// Width of the longest line without wrapping, canvas units.
    float preferredWidth() const;
    /// Height of all lines wrapped at the rect's width (when wrapping), canvas units.
    float preferredHeight() const;
    /// What the player reads: the text without its tags.
    std::string plainText() const;

    void Emit(const DrawContext& context, std::vector<render::ScreenItem>& out) override;
    /// The pixel size the text was last drawn at (after the text size and fitting), pixels.
    float drawnPixelSize() const { return m_cache.fittedSize; }

    static void ResetClassState() { textScale = 1.0f; }

private:
    std::vector<RichSpan> Spans(engine::Color base) const;
    float ScaleFactor() const;

    // The last layout, relative to the box's top-left corner, and what it was made from.
    struct Cache {
        std::string text;
        engine::Color color;
        bool bold = false, richText = true, wrapping = true, outline = false;
        float pixelSize = 0.0f, lineSpacing = 0.0f, width = -1.0f, height = -1.0f;
        float textScale = 1.0f, fittedSize = 0.0f;
        unsigned swaps = 0;  // the colour swaps' generation the runs were coloured with
        TextAlign alignment = TextAlign::UpperLeft;
        const render::FontMetrics* fonts = nullptr;  // a new renderer measures differently
        std::vector<render::ScreenText> runs;
    };
    bool CacheMatches(engine::Color color, float pixelSize, const engine::Rect& box) const;
    float FittedSize(const std::vector<RichSpan>& spans, float pixelSize, const engine::Rect& box) const;
    Cache m_cache;
};

}  // namespace ui
