#pragma once
/// Rich text: the markup of every player-facing text in the game.
///
///   <color=red>…</color>        a colour by name (see ColorFromName)
///   <color=#4796FF>…</color>    a colour as #RRGGBB or #RRGGBBAA
///   <b>…</b>                    bold
///   "\n"                        a line break
///
/// Tags nest. A tag left open runs to the end of the text. Anything that is not
/// one of these tags, well formed, is shown as it stands, so a stray "<" or a
/// misspelt tag reads as text instead of swallowing the line; a closing tag
/// with nothing open is text too. The colour of a tag replaces the base
/// colour's red, green and blue; alphas multiply, so a fading label fades its
/// coloured words with it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace ui {

/// A piece of text in one style, or a line break.
struct RichSpan {
    std::string text;  ///< UTF-8, never holds a line break
    engine::Color color;
    bool bold = false;
    bool lineBreak = false;  ///< a break between lines; text is empty

    bool operator==(const RichSpan&) const = default;
};

/// Colours a tag names and shows as another: the colour-blind palette swaps
/// the rarity colours of every label this way, wherever the text was written,
/// and of every widget painted in one (a rarity's frame, a rune's card), as
/// Visual::drawnColor asks.
class RichTextPalette {
public:
    struct Swap {
        engine::Color from;  ///< as the tag names it, compared on 8-bit channels (one step of give)
        engine::Color to;
    };
    /// Replaces the swaps (empty: every tag shows its own colour).
    static void SetSwaps(std::vector<Swap> swaps);
    /// The colour a tag naming `color` shows (alpha kept).
    static engine::Color Apply(engine::Color color);
    /// Counts changes of the swaps, so a label notices it must colour itself again.
    static unsigned Generation() { return s_generation; }
    static void ResetClassState();

private:
    static inline std::vector<Swap> s_swaps;
    static inline unsigned s_generation = 0;
};

/// The swaps' generation (see RichTextPalette).
inline unsigned ColorSwapsGeneration() {
    return RichTextPalette::Generation();
}

/// Splits marked-up text into styled spans and line breaks.
std::vector<RichSpan> ParseRichText(std::string_view source, engine::Color baseColor, bool baseBold = false);
/// The same without markup: only line breaks are read.
std::vector<RichSpan> ParsePlainText(std::string_view source, engine::Color baseColor, bool baseBold = false);
/// The text a player reads, tags removed (line breaks kept as "\n").
std::string StripRichText(std::string_view source);

/// A colour name (red, green, blue, white, black, yellow, orange, grey/gray,
/// cyan/aqua, magenta/fuchsia, purple, brown, lime, maroon, navy, olive, silver,
/// teal, lightblue, darkblue; any case) or #RRGGBB / #RRGGBBAA.
std::optional<engine::Color> ColorFromName(std::string_view value);

}  // namespace ui
