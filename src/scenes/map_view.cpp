/*
 * A press runs through PressMap to MapView::Press, which either flips the follow camera's zoom or,
 * on an already opened map, has Fit frame the whole level. CameraFollow2D::isLargeSize is the
 * shared state: Press branches on it, and Tick copies it to the fog canvas's activity and drops
 * the fitted flag once the map is closed. While that canvas is shown, MapFog::Emit projects tiles
 * and markers through the main camera, so the fog follows each zoom or move without keeping a
 * position of its own.
 */
#include "scenes/map_view.h"

#include <algorithm>
#include <cmath>

#include "dungeon/dungeonizer.h"
#include "dungeon/fog_of_war.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/rect_transform.h"
#include "presentation/camera_follow_2d.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/minimap.h"

namespace {

constexpr int kFogLayer = hud::kHitLayer + 1;  // over the bars' map markers of unseen rooms, under the HUD
constexpr float kHeroMarker = 1.2f;            // world units
constexpr float kPortalMarker = 2.4f;

// Projects two opposite corners, then takes the minimum and the absolute difference, so the rect
// has a positive size whichever way the screen's y axis runs. This holds for a camera that is not
// rotated.
engine::Rect ScreenOf(const render::Camera& camera, float x0, float y0, float x1, float y1) {
    const engine::Vector2 a = camera.WorldToScreenPoint({x0, y0});
    const engine::Vector2 b = camera.WorldToScreenPoint({x1, y1});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void Quad(std::vector<render::ScreenItem>& out, engine::Rect rect, engine::Color color, float rotation = 0.0f,
          const art::Sprite* sprite = nullptr) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    render::ScreenQuad quad;
    quad.sprite = sprite;
    quad.rect = rect;
    quad.color = color;
    quad.rotation = rotation;
    out.emplace_back(quad);
}

/// A marker of at least `pixels` a side, centred on a world point.
void Marker(std::vector<render::ScreenItem>& out, const render::Camera& camera, engine::Vector2 at,
            float world, float pixels, engine::Color color, float rotation,
            const art::Sprite* sprite = nullptr) {
    // The world size wins while it is large enough on the screen; zoomed far out, the pixel
    // minimum takes over. A marker that projects to 10 pixels with a minimum of 18 becomes an 18
    // pixel square about the same middle.
    engine::Rect r =
        ScreenOf(camera, at.x - world * 0.5f, at.y - world * 0.5f, at.x + world * 0.5f, at.y + world * 0.5f);
    const float side = std::max({r.width, r.height, pixels});
    const engine::Vector2 mid{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Quad(out, {mid.x - side * 0.5f, mid.y - side * 0.5f, side, side}, color, rotation, sprite);
}

}  // namespace

namespace hud {

void BuildMapView() {
    ui::Canvas& canvas = MakeCanvas("MapFogCanvas", kFogLayer, false);
    ui::RectTransform& cover = Fill(canvas.transform(), "MapFog");
    cover.object().AddComponent<MapFog>().catchesPointer = false;
    // The controller gets an object of its own, outside the canvas, because the canvas starts
    // hidden and Tick is what shows it again.
    auto& view = engine::SceneObject::Create("MapView").AddComponent<MapView>();
    view.fog = &canvas.object();
    canvas.object().SetActive(false);
}

// Without a MapView in the scene a press still toggles the zoom, with no fit stage and no fog.
void PressMap() {
    if (MapView* view = engine::SceneObject::FindComponent<MapView>()) {
        view->Press();
    } else if (CameraFollow2D* follow = CameraFollow2D::_internal.Get()) {
        follow->SetSize();
    }
}

}  // namespace hud

void MapView::Press() {
    CameraFollow2D* follow = CameraFollow2D::_internal.Get();
    if (!follow) return;
    // With no level to fit (a screen without a dungeon) the second press closes.
    if (CameraFollow2D::isLargeSize && !m_fitted && Fit()) return;
    // Cleared on closing so that the next opening begins at the plain zoom and its second press
    // can fit again.
    m_fitted = false;
    follow->SetSize();  // opens, or closes back onto the hero
    // Matches the fog to the new zoom at once instead of leaving it for the next frame's Tick.
    Tick();
}

// All the checks come before the first write, so a false result leaves the camera untouched and
// Press can go on to close the map.
bool MapView::Fit() {
    CameraFollow2D* follow = CameraFollow2D::_internal.Get();
    const Dungeonizer* level = engine::SceneObject::FindComponent<Dungeonizer>();
    render::Camera* camera = follow ? follow->cam.Get() : nullptr;
    if (!follow || !level || !camera) return false;
    const engine::Rect bounds = level->WorldBounds();
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
    // At least 1, so the division by the width below is defined. For a level of 80 by 30 on a 1600
    // by 800 screen, the larger of 15 and 40 * 0.5 is 20, and the margin makes it 21.6: a view
    // 86.4 wide and 43.2 high.
    const float w = static_cast<float>(std::max(1, render::RenderSystem::screenWidth()));
    const float h = static_cast<float>(std::max(1, render::RenderSystem::screenHeight()));
    // Half the view's height must hold half the level's height, and its width at the screen's shape.
    camera->orthographicSize = kFitMargin * std::max(bounds.height * 0.5f, bounds.width * 0.5f * h / w);
    const engine::Vector2 middle{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    // The follow target and the transform get the same point, so the view jumps there now and the
    // target agrees with it. The depth is kept.
    follow->targetPosX = middle.x;
    follow->targetPosY = middle.y;
    const engine::Vector3 at = follow->transform().position();
    follow->transform().SetPosition({middle.x, middle.y, at.z});
    m_fitted = true;
    return true;
}

void MapView::Tick() {
    // The zoom flag is static and can change without Press, so a stale fitted state is dropped
    // here too.
    if (!CameraFollow2D::isLargeSize) m_fitted = false;
    if (engine::SceneObject* shown = fog.Get(); shown && shown->isActive() != CameraFollow2D::isLargeSize)
        shown->SetActive(CameraFollow2D::isLargeSize);
}

void MapFog::Emit(const ui::DrawContext& /*context*/, std::vector<render::ScreenItem>& out) {
    const render::Camera* camera = render::Camera::main();
    if (!camera) return;
    // The darkness is the camera's own background: an unseen room leaves no outline.
    dark = {camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1.0f};
    const hud::LevelMarks marks = hud::FindLevelMarks();
    const float s = marks.tile;
    // The bounds are inclusive; an empty fog grid gives a maximum below the minimum and the loops
    // do not run.
    const int minX = FogOfWar::MinX(), minY = FogOfWar::MinY();
    const int maxX = minX + FogOfWar::Width() - 1, maxY = minY + FogOfWar::Height() - 1;
    // Unseen tiles in runs along each row.
    for (int y = minY; y <= maxY; ++y) {
        int x = minX;
        while (x <= maxX) {
            // Empty cells are skipped, since the camera's background already shows there.
            const bool hidden = FogOfWar::At(x, y) != FogOfWar::kEmpty && !FogOfWar::Seen(x, y);
            int end = x + 1;
            while (hidden && end <= maxX && FogOfWar::At(end, y) != FogOfWar::kEmpty &&
                   !FogOfWar::Seen(end, y))
                ++end;
            if (hidden) {
                // Tiles are centred on whole coordinates, hence the half tile. Hidden tiles 3 to 6
                // leave `end` at 7 and give one quad from 2.5 to 6.5 tiles.
                const float x0 = (static_cast<float>(x) - 0.5f) * s,
                            x1 = (static_cast<float>(end) - 0.5f) * s;
                const float y0 = (static_cast<float>(y) - 0.5f) * s, y1 = (static_cast<float>(y) + 0.5f) * s;
                Quad(out, ScreenOf(*camera, x0, y0, x1, y1), dark);
            }
            x = end;
        }
    }
    // Markers are added after the darkness so that they draw over it, the hero's last.
    if (marks.portalOpen)
        Marker(out, *camera, marks.portalAt, kPortalMarker * s, MapView::kMarkerPixels * 2.0f, portal, 0.0f,
               art::ArtLibrary::Get().Find(art::keys::kPortal));
    if (marks.hero) Marker(out, *camera, marks.heroAt, kHeroMarker * s, MapView::kMarkerPixels, hero, 45.0f);
}
