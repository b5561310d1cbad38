/*
 * Collects text requests during a frame and hands them to the renderer as laid-out runs. Draw
 * queues a copy of the text and registers Submit on first use; Submit gets the runs from
 * PendingRuns, moves them into the draw list and empties the queue. The state is class-wide, and
 * DropStale ties the queue to one frame number before it is added to or read.
 */
#include "platform/ui/label.h"

#include <limits>

#include "platform/engine/time.h"
#include "platform/render/render_system.h"
#include "platform/ui/rich_text.h"

namespace ui {
namespace {

// Above every canvas, whatever drawOrder a scene gives them.
constexpr int kLabelOrder = std::numeric_limits<int>::max();

}  // namespace

void Label::Draw(std::string_view text, engine::Vector2 screenPosition, float size, engine::Color color) {
    LabelStyle style;
    style.size = size;
    style.color = color;
    // A rectangle of zero size carries just the point; PendingRuns never wraps text in it.
    Draw(engine::Rect{screenPosition.x, screenPosition.y, 0.0f, 0.0f}, text, style);
}

void Label::Draw(const engine::Rect& screenRect, std::string_view text, const LabelStyle& style) {
    DropStale();
    if (text.empty()) return;
    // An id of 0 means not registered, so one submitter serves all labels until ResetClassState.
    if (s_submitterId == 0) s_submitterId = render::RenderSystem::AddSubmitter(kLabelOrder, &Label::Submit);
    s_requests.push_back({std::string(text), screenRect, style});
}

void Label::DropStale() {
    // Requests live for the frame that made them; without a renderer nothing
    // would ever take them away otherwise.
    std::int64_t frame = engine::Time::frame();
    if (frame != s_frame) {
        s_requests.clear();
        s_frame = frame;
    }
}

// Leaves the queue in place, so asking for the runs does not stop them from being drawn.
std::vector<render::ScreenText> Label::PendingRuns() {
    DropStale();
    std::vector<render::ScreenText> runs;
    for (const Request& request : s_requests) {
        TextLayoutSettings settings;
        settings.size = request.style.size;
        settings.wrap = request.style.wrap && request.rect.width > 0.0f;
        settings.alignment = request.style.alignment;
        settings.outline = request.style.outline;
        auto spans = ParseRichText(request.text, request.style.color, request.style.bold);
        auto laid = LayoutText(spans, request.rect, settings, render::RenderSystem::fonts());
        runs.insert(runs.end(), laid.begin(), laid.end());
    }
    return runs;
}

std::size_t Label::pendingCount() {
    DropStale();
    return s_requests.size();
}

void Label::Submit(render::DrawList& frame) {
    for (render::ScreenText& run : PendingRuns()) frame.screen.emplace_back(std::move(run));
    // Emptied at once, so another submit in the same frame does not repeat the labels.
    s_requests.clear();
}

void Label::ResetClassState() {
    if (s_submitterId != 0) render::RenderSystem::RemoveSubmitter(s_submitterId);
    s_submitterId = 0;
    s_requests.clear();
    s_frame = -1;
}

}  // namespace ui
