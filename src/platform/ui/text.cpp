/*
 * Draws a label by laying its text out once at the pixel size it appears at and replaying the
 * stored runs on later frames. Emit works out the colour, pixel size and screen box and compares
 * them with the cache; on a mismatch it parses the spans, picks a size that fits and lays the runs
 * out again. The runs are stored relative to the box's corner, so moving a label costs only an
 * offset per run. The preferred sizes use the same parser and measuring code, but bypass the cache
 * and ignore textScale.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace {
// A text too long for its box at the player's size tries smaller steps down to its designed size.
constexpr int kFitSteps = 6;
}  // namespace

void Text::OnCreate() {
    Visual::OnCreate();
    // Whichever of the two is added first, a label-only button stays tappable.
    if (GetComponent<Control>()) catchesPointer = true;
}

std::vector<RichSpan> Text::Spans(engine::Color base) const {
    return richText ? ParseRichText(text, base, bold) : ParsePlainText(text, base, bold);
}

float Text::ScaleFactor() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// Measures in screen pixels and divides back to canvas units, so the result follows the font's
// metrics at that size: fontSize 36 on a canvas scaled by 2 is measured at 72 and then halved.
float Text::preferredWidth() const {
    float scale = ScaleFactor();
    TextLayoutSettings settings{fontSize * scale, lineSpacing, false, alignment, outline};
    return MeasureText(Spans(color), 0.0f, settings, render::RenderSystem::fonts()).x / scale;
}

float Text::preferredHeight() const {
    float scale = ScaleFactor();
    TextLayoutSettings settings{fontSize * scale, lineSpacing, wrapping, alignment, outline};
    // A width of 0 tells MeasureText not to wrap, so only written line breaks add height.
    float maxWidth = wrapping ? rectTransform().size().x * scale : 0.0f;
    return MeasureText(Spans(color), maxWidth, settings, render::RenderSystem::fonts()).y / scale;
}

std::string Text::plainText() const {
    return richText ? StripRichText(text) : text;
}

// Compares sizes exactly, and leaves out the box's position because the runs do not depend on it.
// Any new field that affects the layout must be compared here and stored in Emit, or labels keep
// showing stale runs.
bool Text::CacheMatches(engine::Color drawn, float pixelSize, const engine::Rect& box) const {
    const Cache& c = m_cache;
    return c.text == text && c.color == drawn && c.bold == bold && c.richText == richText &&
           c.wrapping == wrapping && c.outline == outline && c.pixelSize == pixelSize &&
           c.lineSpacing == lineSpacing && c.width == box.width && c.height == box.height &&
           c.alignment == alignment && c.fonts == &render::RenderSystem::fonts() &&
           c.textScale == textScale && c.swaps == ColorSwapsGeneration();
}

float Text::FittedSize(const std::vector<RichSpan>& spans, float pixelSize, const engine::Rect& box) const {
    const float scale = std::clamp(textScale, 0.1f, 4.0f);
    if (scale <= 1.0f) return pixelSize * scale;
    const render::FontMetrics& fonts = render::RenderSystem::fonts();
    for (int step = 0; step < kFitSteps; ++step) {
        // The steps run evenly from the full scale towards 1. With pixelSize 20 and scale 1.6 the
        // sizes tried are 32, 30, 28, 26, 24 and 22; if none fits, 20 is returned without
        // measuring.
        const float tried = pixelSize * (scale - (scale - 1.0f) * static_cast<float>(step) / kFitSteps);
        TextLayoutSettings settings{tried, lineSpacing, wrapping, alignment, outline};
        const engine::Vector2 needs = MeasureText(spans, wrapping ? box.width : 0.0f, settings, fonts);
        // Half a pixel of give: a text that fits exactly at its designed size still counts as fitting.
        if (needs.x <= box.width + 0.5f && needs.y <= box.height + 0.5f) return tried;
    }
    return pixelSize;
}

void Text::Emit(const DrawContext& context, std::vector<render::ScreenItem>& out) {
    if (text.empty()) return;
    engine::Color drawn = drawnColor();
    if (drawn.a <= 0.0f) return;
    ScreenBox screenBox = BoxOnScreen(rectTransform().rect(), context);
    engine::Rect box = screenBox.rect();
    // A mirrored label has a negative scale, but its font size must stay positive.
    float pixelSize = fontSize * context.scaleFactor * std::fabs(transform().worldScale().y);
    if (pixelSize <= 0.0f) return;

    if (!CacheMatches(drawn, pixelSize, box)) {
        const std::vector<RichSpan> spans = Spans(drawn);
        const float fitted = FittedSize(spans, pixelSize, box);
        TextLayoutSettings settings{fitted, lineSpacing, wrapping, alignment, outline};
        // Only the box's size goes into the layout; its corner is added per frame below.
        engine::Rect origin{0.0f, 0.0f, box.width, box.height};
        Cache& c = m_cache;
        c.textScale = textScale;
        c.fittedSize = fitted;
        c.swaps = ColorSwapsGeneration();
        c.text = text;
        c.color = drawn;
        c.bold = bold;
        c.richText = richText;
        c.wrapping = wrapping;
        c.outline = outline;
        c.pixelSize = pixelSize;
        c.lineSpacing = lineSpacing;
        c.width = box.width;
        c.height = box.height;
        c.alignment = alignment;
        c.fonts = &render::RenderSystem::fonts();
        c.runs = LayoutText(spans, origin, settings, render::RenderSystem::fonts());
    }
    for (const render::ScreenText& cached : m_cache.runs) {
        // Works on a copy, so the cached run stays relative to the box and the offset does not add
        // up from frame to frame.
        render::ScreenText run = cached;
        run.position = {run.position.x + box.x, run.position.y + box.y};
        if (context.pixelPerfect) run.position = {std::round(run.position.x), std::round(run.position.y)};
        run.clip = context.clip;
        run.clipRect = context.clipRect;
        out.emplace_back(std::move(run));
    }
}

}  // namespace ui
