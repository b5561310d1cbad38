#pragma once
/// The layout pass: turns the rect transforms of a canvas's tree into
/// Transform positions, and lets layout-driving widgets (lists, sliders,
/// scroll views, buttons' tints) adjust their children on the way.
///
/// Why a walk from the root instead of per-object caches: a stretched child
/// depends on its parent's size, and game code writes the fields directly.
/// The trees are small (a few hundred objects at most), so laying the whole
/// canvas out a few times a frame costs far less than tracking what changed.
///
/// Order for one object: its own rect and Transform; then `PreLayoutChildren`
/// of its layout hooks (a list places its rows, a slider its fill); then its
/// children, depth first; then `PostLayoutChildren` (a scroll view clamps its
/// content, which now has its final size). Inactive objects are positioned
/// too, so their Transforms are right when they are shown, but only hooks of
/// active and enabled components run.

namespace engine {
class SceneObject;
}

namespace ui {

class Canvas;

/// Implemented by components that drive the layout of their object's children.
class LayoutHook {
public:
    virtual ~LayoutHook() = default;
    /// The object's own rect is final; children are not laid out yet.
    virtual void PreLayoutChildren() {}
    /// The object's children have been laid out.
    virtual void PostLayoutChildren() {}
};

class CanvasLayout {
public:
    /// Sizes the canvas from the screen and lays out its whole tree.
    static void LayoutCanvas(Canvas& canvas);
    /// Lays out an object and its subtree in its parent's current rect.
    static void LayoutSubtree(engine::SceneObject& object);
};

}  // namespace ui
