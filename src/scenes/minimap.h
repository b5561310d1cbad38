#pragma once
/// The battle's minimap and the picture of the level it shares with the map
/// view. `MapPicture` draws the tiles the hero has seen (`FogOfWar`) around
/// a point of the level, with the hero and, once it opened, the portal. The
/// minimap ("MinimapButton", in the upper-left corner under the hero's
/// health) is small or enlarged as `GameOptions::minimap` says, hidden at 0;
/// tapping it switches between small and enlarged and keeps the choice.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/visual.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace ui {
class RectTransform;
}

namespace hud {

/// Where the level stands: the hero's and the open portal's world positions,
/// the world size of a tile. `portalOpen` false before the level is cleared.
struct LevelMarks {
    bool hero = false;
    engine::Vector2 heroAt;
    bool portalOpen = false;
    engine::Vector2 portalAt;
    float tile = 1.0f;  ///< world units
};
/// Looks the marks up in the running scene (and lets the fog see around the hero).
LevelMarks FindLevelMarks();

/// Builds the minimap on `root` (the battle HUD's canvas).
void BuildMinimap(engine::Transform& root);

}  // namespace hud

/// The seen tiles of the level, `tilesAcross` tiles over its rect's height,
/// centred on the hero.
class MapPicture : public ui::Visual {
public:
    float tilesAcross = 30.0f;  ///< tiles from the bottom edge to the top
    engine::Color back{0.04f, 0.03f, 0.06f, 0.72f};
    // Opaque on purpose: the software renderer blends a translucent rectangle
    // through a texture of its size, and the runs of a moving map change size
    // every frame.
    engine::Color floor{0.62f, 0.56f, 0.44f, 1.0f};
    engine::Color wall{0.28f, 0.22f, 0.18f, 1.0f};
    engine::Color hero{1.0f, 0.86f, 0.3f, 1.0f};
    engine::Color portal{0.62f, 0.36f, 1.0f, 1.0f};

    void Emit(const ui::DrawContext& context, std::vector<render::ScreenItem>& out) override;
};

/// Keeps the fog seeing around the hero and the minimap at its chosen size.
class Minimap : public engine::Component {
public:
    static constexpr float kSmallSide = 240.0f;  ///< canvas units
    static constexpr float kLargeSide = 400.0f;
    static constexpr float kSmallTiles = 28.0f;  ///< tiles across the small one
    static constexpr float kLargeTiles = 40.0f;

    engine::Ref<engine::SceneObject> box;  ///< "MinimapButton"
    engine::Ref<MapPicture> picture;

    void Tick() override;
    /// The minimap's tap: small to enlarged and back, stored with the options.
    static void ToggleSize();
};
