#pragma once
/// `Visual`: the base of everything a canvas draws (images and texts). It
/// owns the colour, whether the pointer stops on it, and the tint a button or
/// slider lays over it to show its pressed or disabled state.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/draw_list.h"
#include "platform/ui/rich_text.h"

namespace ui {

class Canvas;
class RectTransform;

/// What a graphic needs to turn itself into screen items.
struct DrawContext {
    const Canvas* canvas = nullptr;
    float scaleFactor = 1.0f;  ///< screen pixels per canvas unit
    bool pixelPerfect = true;  ///< snap to whole pixels
    bool clip = false;         ///< a mask is in force
    engine::Rect clipRect;     ///< pixels, x, y top-left
};

/// A drawn rectangle on screen: centre, size, turn and mirroring.
struct ScreenBox {
    engine::Vector2 center;  ///< pixels
    engine::Vector2 size;    ///< pixels, never negative
    float rotation = 0.0f;   ///< degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;

    /// The unturned rectangle, x, y top-left (pixels).
    engine::Rect rect() const { return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}; }
};

class Visual : public engine::Component {
public:
    engine::Color color;         ///< tint and alpha of the graphic
    bool catchesPointer = true;  ///< the pointer stops on it (and reaches its handlers)

    void OnCreate() override;

    RectTransform& rectTransform() const;
    /// The nearest canvas up the tree, or nullptr.
    Canvas* canvas() const;

    /// The colour a selectable lays over `color` (white when none).
    engine::Color tint() const { return m_tint; }
    void SetTint(engine::Color value) { m_tint = value; }
    /// color × tint: what is drawn.
    /// A colour that is a rarity's is drawn in the palette in force (see RichTextPalette).
    engine::Color drawnColor() const { return RichTextPalette::Apply(color) * m_tint; }

    /// Appends this frame's screen items.
    virtual void Emit(const DrawContext& context, std::vector<render::ScreenItem>& out) = 0;
    /// Whether a canvas point is on the graphic (inside its rectangle by default).
    virtual bool HitTest(engine::Vector2 canvasPoint) const;

protected:
    /// The box of a local rectangle (canvas units from the pivot) on screen.
    ScreenBox BoxOnScreen(const engine::Rect& local, const DrawContext& context) const;

private:
    engine::Color m_tint = engine::Color::white();
};

}  // namespace ui
