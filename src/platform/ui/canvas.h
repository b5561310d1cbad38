#pragma once
/// `Canvas`: the root of a screen UI. It scales a 1920×1080 reference layout
/// to the window, lays out its tree and draws it on top of the world.
///
/// Scaling: with `ScaleWithScreenSize`, one canvas unit is `scaleFactor()`
/// screen pixels, where scaleFactor blends the width ratio and the height
/// ratio in log space by `matchWidthOrHeight` (0 follows the width, 1 the
/// height, 0.5 the geometric mean). At 16:9 every match gives the same
/// 1920×1080 canvas; on another shape the canvas grows along one axis, so
/// anchored panels spread to the edges instead of being cut off. The default
/// 0.5 keeps both a wide phone and a 4:3 window usable. `ConstantPixelSize`
/// makes one canvas unit `constantScaleFactor` pixels, for overlays that place
/// things at screen points (floating numbers over the battlefield).
///
/// The player's interface scale (`interfaceScale`, class-wide) multiplies the
/// scale of every ScaleWithScreenSize canvas: above 1 buttons, panels and
/// their text grow, below 1 they shrink and the screen shows more around them.
/// Growing stops where the canvas would get smaller than its `smallestSize`,
/// the least its screen is laid out for (by default kSmallestCanvasWidth by
/// kSmallestCanvasHeight, where every panel fits): a big scale on a small
/// window grows as far as the panels still fit. A HUD whose controls sit in
/// the corners holds on a smaller canvas and sets a smaller size.
///
/// Drawing: each enabled canvas registers one screen submitter with the render
/// system under its `drawOrder` (higher draws later, on top). It walks its
/// children in tree order, so a later sibling draws over an earlier one;
/// inactive objects and disabled widgets are skipped.
///
/// Coordinates: canvas space is y up with the origin at the canvas's
/// lower-left corner; screen space is window pixels, y down from the top-left.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace render {
class Camera;
struct DrawList;
}  // namespace render

namespace ui {

class RectTransform;

class Canvas : public engine::Component {
public:
    enum class ScaleMode {
        ScaleWithScreenSize,  ///< the reference layout scaled to the window
        ConstantPixelSize,    ///< constantScaleFactor pixels per canvas unit
    };

    static constexpr float kReferenceWidth = 1920.0f;       ///< canvas units
    static constexpr float kReferenceHeight = 1080.0f;      ///< canvas units
    static constexpr float kSmallestCanvasWidth = 1600.0f;  ///< canvas units the interface scale keeps
    static constexpr float kSmallestCanvasHeight = 940.0f;  ///< canvas units the interface scale keeps

    /// The player's interface scale, 1 the designed size (see above). Read every
    /// frame, so a change shows at the next layout.
    static inline float interfaceScale = 1.0f;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    engine::Vector2 referenceResolution{kReferenceWidth, kReferenceHeight};  ///< canvas units at scale 1
    float matchWidthOrHeight = 0.5f;   ///< 0 follows the screen width, 1 the height
    float constantScaleFactor = 1.0f;  ///< pixels per canvas unit in ConstantPixelSize
    /// Canvas units the interface scale never shrinks this canvas below (see above).
    engine::Vector2 smallestSize{kSmallestCanvasWidth, kSmallestCanvasHeight};
    int drawOrder = 0;            ///< higher canvases draw later and get the pointer first
    bool receivesPointer = true;  ///< false: display only, the pointer passes through
    bool pixelPerfect = true;     ///< snaps drawn rectangles and text to whole pixels

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Routes this frame's pointer (once per frame for all canvases).
    void Tick() override;
    /// Lays out again so the Transforms are current for the next physics steps.
    void LateTick() override;

    /// Screen pixels per canvas unit for the current screen and interface scale.
    float scaleFactor() const;
    /// The canvas's size in canvas units for the current screen.
    engine::Vector2 size() const;
    /// Screen pixels (y down) to canvas units (y up) and back.
    engine::Vector2 ScreenToCanvasPoint(engine::Vector2 screen) const;
    engine::Vector2 CanvasToScreenPoint(engine::Vector2 canvasPoint) const;
    /// Through the main camera: a world point's canvas point, and back. Without a
    /// camera the point is taken as a screen point.
    engine::Vector2 WorldToCanvasPoint(engine::Vector3 world) const;
    engine::Vector3 CanvasToWorldPoint(engine::Vector2 canvasPoint) const;

    /// The canvas's root rect transform (on its own object).
    RectTransform& rectTransform() const;
    /// Lays the tree out now (the pass the canvas runs each frame).
    void ForceLayout();
    /// True when another canvas up the tree draws this one as part of itself.
    bool isNested() const;

    /// Order of registration among canvases of equal drawOrder (later draws later).
    std::uint64_t drawSequence() const { return m_sequence; }

    /// Enabled, top-level canvases, in the order they draw (lowest drawOrder first).
    static std::vector<Canvas*> ActiveCanvases();
    /// Lays out every enabled canvas.
    static void LayoutAll();
    static void ResetClassState();

private:
    void Register();
    void Unregister();
    void Submit(render::DrawList& frame);

    std::uint64_t m_submitterId = 0;
    int m_registeredOrder = 0;
    std::uint64_t m_sequence = 0;

    // The last blended scale and what it was blended from: every graphic asks
    // for it each frame, and the answer changes only with the screen or the settings.
    struct ScaleMemo {
        bool valid = false;
        float screenWidth = 0.0f, screenHeight = 0.0f;
        engine::Vector2 reference;
        float match = 0.0f;
        float interfaceScale = 1.0f;
        engine::Vector2 smallestSize;
        float scale = 1.0f;
    };
    mutable ScaleMemo m_scaleMemo;

    // ---- class-wide: the enabled canvases in registration order
    static inline std::vector<engine::Ref<Canvas>> s_canvases;
    static inline std::uint64_t s_nextSequence = 0;
};

}  // namespace ui
