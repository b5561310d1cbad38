/*
 * Keeps the enabled canvases in a class-wide list and connects each to the render system.
 * Activation registers a canvas, LateTick lays it out and follows changes to its draw order, and
 * Submit lays it out once more before emitting its graphics. `scaleFactor` underlies the size and
 * all the point conversions, so these agree with one another within a frame. Nested canvases are
 * left out of layout, drawing and the active list, as the canvas above them covers them.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_transform.h"

namespace ui {

using engine::Vector2;

namespace {
constexpr float kSmallestScale = 1e-4f;  // keeps a zero-sized window from dividing by zero
}

void Canvas::OnCreate() {
    RectTransform::Of(object());
}

void Canvas::OnActivate() {
    Register();
    if (!isNested()) CanvasLayout::LayoutCanvas(*this);
}

void Canvas::OnDeactivate() {
    Unregister();
}

void Canvas::Tick() {
    PointerRouter::Process();
}

void Canvas::LateTick() {
    // `drawOrder` is a plain public field, so a change is noticed by comparing it here.
    if (drawOrder != m_registeredOrder) {
        // Re-registering puts the canvas last among its new equals, as a fresh one would be.
        Unregister();
        Register();
    }
    if (!isNested()) CanvasLayout::LayoutCanvas(*this);
}

void Canvas::Register() {
    // A nonzero id means registered, which makes a second call harmless to the list and the
    // sequence.
    if (m_submitterId != 0) return;
    m_registeredOrder = drawOrder;
    m_sequence = ++s_nextSequence;
    // The submitter holds a Ref instead of `this`, so a canvas that is gone is skipped.
    engine::Ref<Canvas> self(this);
    m_submitterId = render::RenderSystem::AddSubmitter(drawOrder, [self](render::DrawList& frame) {
        if (Canvas* canvas = self.Get()) canvas->Submit(frame);
    });
    s_canvases.emplace_back(this);
}

void Canvas::Unregister() {
    if (m_submitterId != 0) render::RenderSystem::RemoveSubmitter(m_submitterId);
    m_submitterId = 0;
    // References to canvases that no longer exist are swept out along with this one.
    std::erase_if(s_canvases, [this](const engine::Ref<Canvas>& c) { return !c || c.Get() == this; });
    // No canvas, no gesture: what was pressed cannot be released over anything.
    if (s_canvases.empty()) PointerRouter::CancelGesture();
}

void Canvas::Submit(render::DrawList& frame) {
    if (!isRunning() || isNested()) return;
    // Changes made since LateTick still reach this frame's picture.
    CanvasLayout::LayoutCanvas(*this);
    CanvasWalk::ForEachGraphic(*this, [&frame](Visual& graphic, const DrawContext& context) {
        graphic.Emit(context, frame.screen);
    });
}

float Canvas::scaleFactor() const {
    // This mode ignores the player's interface scale; the floor keeps the divisions by scale
    // finite.
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(constantScaleFactor, kSmallestScale);
    float sw = static_cast<float>(render::RenderSystem::screenWidth());
    float sh = static_cast<float>(render::RenderSystem::screenHeight());
    // A window or reference without area would break the logarithms below, so the scale falls back
    // to 1.
    if (sw <= 0.0f || sh <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    // Any new input to the scale must join this comparison and the memo stored below, or a change
    // to it would return the old scale.
    ScaleMemo& memo = m_scaleMemo;
    if (memo.valid && memo.screenWidth == sw && memo.screenHeight == sh &&
        memo.reference == referenceResolution && memo.match == matchWidthOrHeight &&
        memo.interfaceScale == interfaceScale && memo.smallestSize == smallestSize)
        return memo.scale;
    // Blending in log space: halfway between doubling and halving is "unchanged",
    // which a plain average of the two ratios would not give.
    float logWidth = std::log2(sw / referenceResolution.x);
    // For a 3840×1080 window and the 1920×1080 reference the logs are 1 and 0. Match 0.5 gives
    // 2^0.5, about 1.414, and a canvas of about 2715×764 units.
    float logHeight = std::log2(sh / referenceResolution.y);
    float match = engine::math::Clamp01(matchWidthOrHeight);
    const float fitted = std::exp2(logWidth + (logHeight - logWidth) * match);
    // An interface scale of zero or less counts as 1.
    float scale = fitted * (interfaceScale > 0.0f ? interfaceScale : 1.0f);
    if (scale > fitted) {
        // Larger, but never so large that the smallest laid-out canvas no longer fits the window.
        const float fits = std::min(sw / std::max(smallestSize.x, 1.0f), sh / std::max(smallestSize.y, 1.0f));
        // At 1920×1080 with interface scale 1.5, `fitted` is 1 and `fits` is min(1920/1600,
        // 1080/940), about 1.149, so the scale stops there. The outer max keeps `fitted` when even
        // that is above `fits`: the limit holds back growth but never shrinks the designed size.
        scale = std::max(fitted, std::min(scale, fits));
    }
    scale = std::max(scale, kSmallestScale);
    memo = {true, sw, sh, referenceResolution, matchWidthOrHeight, interfaceScale, smallestSize, scale};
    return scale;
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(render::RenderSystem::screenWidth()) / s,
            static_cast<float>(render::RenderSystem::screenHeight()) / s};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    float s = scaleFactor();
    // Flips y before scaling: at scale 2 in a window 1080 high, screen (200, 80) becomes canvas
    // (100, 500).
    return {screen.x / s, (static_cast<float>(render::RenderSystem::screenHeight()) - screen.y) / s};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    float s = scaleFactor();
    return {canvasPoint.x * s, static_cast<float>(render::RenderSystem::screenHeight()) - canvasPoint.y * s};
}

Vector2 Canvas::WorldToCanvasPoint(engine::Vector3 world) const {
    const render::Camera* camera = render::Camera::main();
    Vector2 screen = camera ? camera->WorldToScreenPoint(world.xy()) : world.xy();
    return ScreenToCanvasPoint(screen);
}

engine::Vector3 Canvas::CanvasToWorldPoint(Vector2 canvasPoint) const {
    Vector2 screen = CanvasToScreenPoint(canvasPoint);
    const render::Camera* camera = render::Camera::main();
    Vector2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    // Depth is not carried through canvas space, so a world point with another z comes back at 0.
    return {world.x, world.y, 0.0f};
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(object());
}

void Canvas::ForceLayout() {
    if (!isNested()) CanvasLayout::LayoutCanvas(*this);
}

bool Canvas::isNested() const {
    // The search starts at the parent, so a canvas does not find itself.
    engine::Transform* parent = transform().parent();
    return parent && parent->object().GetComponentInParent<Canvas>() != nullptr;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (const auto& ref : s_canvases) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->isRunning() && !canvas->isNested()) out.push_back(canvas);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // The field as it stands: a canvas given its order just after it was made
        // draws in that order from this frame's end, and takes the pointer so at once.
        if (a->drawOrder != b->drawOrder) return a->drawOrder < b->drawOrder;
        // Among equals the later registered canvas comes later, matching the draw order after a
        // re-registration.
        return a->m_sequence < b->m_sequence;
    });
    return out;
}

void Canvas::LayoutAll() {
    // The loop runs over a separate list, so canvases registering or leaving meanwhile do not
    // disturb it.
    for (Canvas* canvas : ActiveCanvases()) CanvasLayout::LayoutCanvas(*canvas);
}

void Canvas::ResetClassState() {
    interfaceScale = 1.0f;
    s_canvases.clear();
    s_nextSequence = 0;
}

}  // namespace ui
