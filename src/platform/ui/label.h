#pragma once
/// `Label`: immediate-mode text for overlays such as the frame counter. Any
/// component may call `Label::Draw` from its Tick (or later in the frame);
/// the text is drawn that frame on top of every canvas, then forgotten. No
/// object, no layout: positions are screen pixels from the top-left corner.
/// Rich text tags work as in `Text`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/draw_list.h"
#include "platform/ui/text_layout.h"

namespace ui {

struct LabelStyle {
    float size = 24.0f;  ///< pixels: the font's em height
    engine::Color color = engine::Color::white();
    bool bold = false;
    bool outline = true;  ///< readable over any background
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = false;  ///< break lines at the rectangle's width
};

class Label {
public:
    /// Draws text with its top-left corner at a screen point (pixels).
    static void Draw(std::string_view text, engine::Vector2 screenPosition, float size, engine::Color color);
    /// Draws text inside a screen rectangle (pixels, x, y top-left) with a style.
    static void Draw(const engine::Rect& screenRect, std::string_view text, const LabelStyle& style);

    /// The labels asked for this frame, as the renderer will get them.
    static std::vector<render::ScreenText> PendingRuns();
    /// Labels asked for this frame.
    static std::size_t pendingCount();
    static void ResetClassState();

private:
    struct Request {
        std::string text;
        engine::Rect rect;  // pixels, top-left; zero size: no box
        LabelStyle style;
    };
    static void Submit(render::DrawList& frame);
    static void DropStale();

    // ---- class-wide: this frame's requests and the render system's submitter
    static inline std::vector<Request> s_requests;
    static inline std::int64_t s_frame = -1;
    static inline std::uint64_t s_submitterId = 0;
};

}  // namespace ui
