#pragma once
/// The orthographic camera. The first enabled camera is `Camera::main()`;
/// its object's position is the middle of the view.
///
/// The view shows `orthographicSize` world units above and below the middle,
/// and as much to the sides as the screen's aspect gives, so a wider window
/// sees more of the dungeon rather than a stretched one.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/draw_list.h"

namespace render {

class Camera : public engine::Component {
public:
    float orthographicSize = 5.0f;                             ///< half the view's height, world units
    engine::Color backgroundColor{0.05f, 0.05f, 0.08f, 1.0f};  ///< fills the screen behind the world

    /// The camera that renders, or nullptr.
    static Camera* main();

    /// The view for a screen of the given size in pixels.
    View MakeView(int screenWidth, int screenHeight) const;
    /// Through the current screen size (the renderer's).
    engine::Vector2 WorldToScreenPoint(engine::Vector2 world) const;
    engine::Vector2 ScreenToWorldPoint(engine::Vector2 screen) const;
    /// Whether a world point is inside the view (with a margin in world units).
    bool IsVisible(engine::Vector2 world, float margin = 0.0f) const;

    /// Subclasses that override these must call them.
    void OnActivate() override;
    void OnDeactivate() override;

    static void ResetClassState() { m_enabledCameras.clear(); }

private:
    static inline std::vector<Camera*> m_enabledCameras;  // in the order they were enabled
};

}  // namespace render
