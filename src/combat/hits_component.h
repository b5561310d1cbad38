#pragma once
/// `HitsComponent`: one floating text of the pool. Once shown it follows its
/// world point on screen, rises at `speed` canvas units per second, fades out
/// over `lifeTime` and goes back to the pool by switching itself off.
///
/// The widget lives on a canvas rectangle anchored at its lower-left corner,
/// so its anchored position is a canvas point.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace render {
class Camera;
}
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class HitsComponent : public engine::Component {
public:
    float speed = 100.0f;                             ///< rise, canvas units per second
    engine::Ref<ui::Text> _Text;                      ///< the text
    engine::Ref<ui::RectTransform> _RectTransform;    ///< the rectangle that moves
    engine::Ref<engine::SceneObject> coinObj;         ///< the icon beside the text; shown for typed requests
    std::string type;                                 ///< the request's icon kind; empty for plain numbers
    engine::Ref<render::Camera> cameraMain;           ///< the main camera, taken at creation
    float lifeTime = 0.0f;                            ///< seconds the text shows
    engine::Vector3 hitPosition;                      ///< the world point it follows
    float curTime = 0.0f;                             ///< seconds since it was shown
    engine::Color clear;                              ///< the text colour; its alpha follows the fade
    engine::Color clearObj = engine::Color::white();  ///< the icon colour; its alpha follows the fade
    engine::Vector2 upPosition;                       ///< accumulated rise, canvas units
    engine::Ref<ui::RectTransform> rectTransform;     ///< own rectangle, taken at creation
    engine::Vector2 uiOffset;                         ///< half the canvas size, taken at start; not used
    engine::Ref<ui::RectTransform> canvas;            ///< the parent's rectangle, taken at creation

    /// Takes the camera and the rectangles.
    void OnCreate() override;
    void OnFirstFrame() override;
    /// After everything else moved: follow, rise, fade, and leave when the time is up.
    void LateTick() override;

    /// Prepares the widget for a request: colours, life, point, type; it
    /// stands on its point at once, and starts rising with the next frame.
    void SetOptions(engine::Color clearColor, float time, engine::Vector3 hitPos, std::string_view _type);

private:
    /// The canvas point under `hitPosition`.
    engine::Vector2 ScreenPoint() const;
    void Place();
    void Fade(float alpha);

    std::int64_t m_shownFrame = -1;  // the frame the request came in: it does not age then
};
