#pragma once
/// The battle's map view. The map button (or its key) zooms the camera out
/// over the level; a second press fits the whole level on the screen; a
/// third goes back to the hero. Over the zoomed-out level the tiles the hero
/// has not seen yet lie in darkness ("MapFog"), and the hero and the open
/// portal carry markers that show at any zoom.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/visual.h"

namespace hud {

/// Builds the fog's canvas and the map view's controller.
void BuildMapView();
/// The map button: open, fit the whole level, close.
void PressMap();

}  // namespace hud

/// Darkness over the unseen tiles and the markers, drawn through the main camera while the map is open.
class MapFog : public ui::Visual {
public:
    engine::Color dark{0.02f, 0.02f, 0.04f, 1.0f};  ///< set to the camera's background as it draws
    engine::Color hero{1.0f, 0.86f, 0.3f, 1.0f};
    engine::Color portal{1.0f, 1.0f, 1.0f, 1.0f};  ///< the portal's own picture, untinted

    void Emit(const ui::DrawContext& context, std::vector<render::ScreenItem>& out) override;
};

/// What the map button has done: open, fitted, or closed (the camera's own flag).
class MapView : public engine::Component {
public:
    static constexpr float kFitMargin = 1.08f;     ///< the fitted view leaves this much room round the level
    static constexpr float kMarkerPixels = 18.0f;  ///< the smallest a marker is drawn, screen pixels

    /// The next stage of the map: open, fit, close.
    void Press();
    /// Whether the whole level is on the screen.
    bool fitted() const { return m_fitted; }
    /// Keeps the fog shown exactly while the map is open.
    void Tick() override;

    engine::Ref<engine::SceneObject> fog;  ///< the fog's canvas object

private:
    bool Fit();  // false when there is no level to fit
    bool m_fitted = false;
};
