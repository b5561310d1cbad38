/*
 * Breaks styled spans into lines and places them in a box. LineBuilder cuts the spans into words
 * and blanks and holds each word back until a blank, a line break or the end of the text completes
 * it; only then does it decide which line the word belongs to. LayoutText turns the finished lines
 * into positioned runs, while MeasureText only takes their extent. Both use the same builder, so
 * for the same positive wrapping width and settings the measured and the drawn breaks agree.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/render/renderer.h"

namespace ui {
namespace {

using engine::Color;

// A stretch of text in one style. Its width is in pixels at the layout's size, and is a sum of
// separate measurements once pieces have been merged.
struct Piece {
    std::string text;
    Color color;
    bool bold = false;
    bool space = false;
    float width = 0.0f;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
};

/// Bytes in the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
    // The highest threshold is tested first, since a four-byte lead would pass the lower tests
    // too. A lead of 0xC3 fails the first two and gives 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Anything else, a newline character included, counts as part of a word; line breaks arrive as
// spans of their own.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Holds the line being filled, the word being collected and the blanks seen before that word. The
// blanks wait because they are placed only if no wrap falls between them and the word. Build moves
// the lines out at the end, so use a builder for one call.
class LineBuilder {
public:
    LineBuilder(float maxWidth, float size, const render::FontMetrics& fonts)
        : m_maxWidth(maxWidth), m_size(size), m_fonts(fonts) {}

    std::vector<Line> Build(const std::vector<RichSpan>& spans) {
        for (const RichSpan& span : spans) {
            if (span.lineBreak) {
                // The word collected so far still belongs to the line that ends here, so it is
                // placed first.
                FlushWord();
                EndLine();
                continue;
            }
            std::size_t i = 0;
            while (i < span.text.size()) {
                bool space = IsSpace(span.text[i]);
                std::size_t j = i;
                while (j < span.text.size() && IsSpace(span.text[j]) == space) ++j;
                Piece piece{span.text.substr(i, j - i), span.color, span.bold, space, 0.0f};
                piece.width = Measure(piece);
                if (space) {
                    // A blank completes the word before it. Flushing must come before the new
                    // blank is queued, because FlushWord puts the queued blanks in front of the
                    // word.
                    FlushWord();
                    m_pendingSpaces.push_back(std::move(piece));
                } else {
                    m_word.push_back(std::move(piece));  // a word may cross colour changes
                }
                i = j;
            }
        }
        // The last word has no blank after it to flush it. The line is ended even when it is
        // empty, so empty input gives one line and a trailing break adds an empty one.
        FlushWord();
        EndLine();
        return std::move(m_lines);
    }

private:
    float Measure(const Piece& piece) const { return m_fonts.MeasureWidth(piece.text, m_size, piece.bold); }
    bool Wraps() const { return m_maxWidth > 0.0f; }

    void EndLine() {
        m_pendingSpaces.clear();  // trailing spaces take no room
        m_lines.push_back(std::move(m_line));
        m_line = Line{};
        m_lineHasWord = false;
    }

    void FlushWord() {
        // Without a word the queued blanks stay queued, so blanks from several spans add up.
        if (m_word.empty()) return;
        float wordWidth = 0.0f;
        for (const Piece& p : m_word) wordWidth += p.width;
        float spaceWidth = 0.0f;
        for (const Piece& p : m_pendingSpaces) spaceWidth += p.width;

        // With a limit of 100, a line at 60, a blank of 5 and a word of 40 come to 105, so the
        // word moves to the next line. A line without a word never wraps here, otherwise an indent
        // before an overlong word would leave an empty line.
        if (Wraps() && m_lineHasWord && m_line.width + spaceWidth + wordWidth > m_maxWidth) {
            EndLine();  // the spaces at the wrap go with it
            spaceWidth = 0.0f;
        }
        for (Piece& p : m_pendingSpaces) Add(std::move(p));
        m_pendingSpaces.clear();
        if (Wraps() && m_line.width + wordWidth > m_maxWidth) {
            BreakWord();
        } else {
            for (Piece& p : m_word) Add(std::move(p));
        }
        m_word.clear();
        m_lineHasWord = true;
    }

    /// A word that cannot fit on a line of its own: as many characters per line as fit, at least one.
    void BreakWord() {
        for (Piece& piece : m_word) {
            std::size_t i = 0;
            while (i < piece.text.size()) {
                // A sequence cut short at the end of the piece is taken as the bytes that are
                // left.
                std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(piece.text[i])),
                                         piece.text.size() - i);
                Piece glyph{piece.text.substr(i, n), piece.color, piece.bold, false, 0.0f};
                glyph.width = Measure(glyph);
                // With a limit of 25 and characters 10 wide, each line takes two. The test for a
                // non-empty line keeps a character wider than the limit from ending an empty line
                // first.
                if (m_line.width > 0.0f && m_line.width + glyph.width > m_maxWidth) EndLine();
                Add(std::move(glyph));
                i += n;
            }
        }
    }

    void Add(Piece piece) {
        m_line.width += piece.width;
        // Neighbours of one style become one run.
        if (!m_line.pieces.empty()) {
            Piece& last = m_line.pieces.back();
            if (last.color == piece.color && last.bold == piece.bold) {
                last.text += piece.text;
                last.width += piece.width;
                last.space = false;
                return;
            }
        }
        m_line.pieces.push_back(std::move(piece));
    }

    float m_maxWidth;
    float m_size;
    const render::FontMetrics& m_fonts;
    std::vector<Line> m_lines;
    Line m_line;
    bool m_lineHasWord = false;
    std::vector<Piece> m_word;
    std::vector<Piece> m_pendingSpaces;
};

float LineHeight(const TextLayoutSettings& settings, const render::FontMetrics& fonts) {
    return fonts.LineHeight(settings.size) * settings.lineSpacing;
}

}  // namespace

std::vector<render::ScreenText> LayoutText(const std::vector<RichSpan>& spans, const engine::Rect& box,
                                           const TextLayoutSettings& settings,
                                           const render::FontMetrics& fonts) {
    std::vector<render::ScreenText> out;
    if (settings.size <= 0.0f) return out;
    // A limit of 0 means no wrapping, so a wrapping box without width gets the smallest positive
    // normal float instead and breaks after each character that has a width.
    float maxWidth = settings.wrap ? std::max(box.width, std::numeric_limits<float>::min()) : 0.0f;
    std::vector<Line> lines = LineBuilder(maxWidth, settings.size, fonts).Build(spans);

    // Both values rely on the order of TextAlign: MiddleRight is 5, so 5 / 3 gives row 1 and 5 % 3
    // gives column 2.
    int row = static_cast<int>(settings.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
    float lineHeight = LineHeight(settings, fonts);
    float total = lineHeight * static_cast<float>(lines.size());
    float top = box.y;
    // Text taller than the box spills evenly over both edges: three lines of 20 in a box of 40
    // start 10 above it. Lower alignment spills over the top only.
    if (row == 1) top = box.y + (box.height - total) * 0.5f;
    if (row == 2) top = box.y + box.height - total;

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        float x = box.x;
        if (column == 1) x = box.x + (box.width - line.width) * 0.5f;
        if (column == 2) x = box.x + box.width - line.width;
        float y = top + lineHeight * static_cast<float>(index);
        for (const Piece& piece : line.pieces) {
            render::ScreenText run;
            run.text = piece.text;
            run.position = {x, y};
            run.size = settings.size;
            run.color = piece.color;
            run.bold = piece.bold;
            run.outline = settings.outline;
            x += piece.width;
            // Runs of blanks draw nothing; their width has moved the pen.
            if (piece.text.find_first_not_of(" \t") == std::string::npos) continue;
            out.push_back(std::move(run));
        }
    }
    return out;
}

engine::Vector2 MeasureText(const std::vector<RichSpan>& spans, float maxWidth,
                            const TextLayoutSettings& settings, const render::FontMetrics& fonts) {
    if (settings.size <= 0.0f) return {};
    std::vector<Line> lines = LineBuilder(maxWidth, settings.size, fonts).Build(spans);
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest, LineHeight(settings, fonts) * static_cast<float>(lines.size())};
}

}  // namespace ui
