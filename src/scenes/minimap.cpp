#include "scenes/minimap.h"

#include <algorithm>
#include <cmath>

#include "combat/character4d.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/fog_of_war.h"
#include "dungeon/portal_script.h"
#include "flow/character_controls.h"
#include "persistence/game_options.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/camera_follow_2d.h"
#include "scenes/hud_widgets.h"

namespace {

constexpr engine::Vector2 kMinimapAt{30.0f, -110.0f};  // under the hero's health, canvas units
constexpr float kStickCorner = 400.0f;  // the joystick's corner and a gap, from the bottom edge, canvas units
constexpr float kSmallestSide = 120.0f;
constexpr float kHeroDot = 0.9f;    // tiles
constexpr float kPortalDot = 1.6f;  // tiles

void Quad(std::vector<render::ScreenItem>& out, const engine::Rect& rect, engine::Color color,
          const engine::Rect& within) {
    const engine::Rect shown = ui::CanvasWalk::Intersect(rect, within);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    render::ScreenQuad quad;
    quad.rect = shown;
    quad.color = color;
    out.emplace_back(quad);
}

}  // namespace

namespace hud {

LevelMarks FindLevelMarks() {
    LevelMarks marks;
    // The dungeon is remembered once found: a search of every object of a
    // battle, several times a frame, was a good part of the frame.
    static engine::Ref<Dungeonizer> dungeon;
    if (!dungeon) dungeon = engine::SceneObject::FindComponent<Dungeonizer>();
    if (const Dungeonizer* d = dungeon.Get()) marks.tile = d->tileScaling > 0.0f ? d->tileScaling : 1.0f;
    const CharacterControls* controls = CharacterControls::instance.Get();
    if (const Character4D* hero = controls ? controls->Character.Get() : nullptr) {
        marks.hero = true;
        marks.heroAt = hero->transform().position().xy();
    }
    if (const PortalScript* portal = PortalScript::current.Get();
        portal && portal->object().isActiveInTree() && !portal->object().IsDestroyed()) {
        marks.portalOpen = true;
        marks.portalAt = portal->transform().position().xy();
    }
    return marks;
}

void BuildMinimap(engine::Transform& root) {
    auto& minimap = root.object().AddComponent<Minimap>();
    ui::Button& button = PlainButton(root, "MinimapButton", "",
                                     {kTopLeft, kMinimapAt, {Minimap::kSmallSide, Minimap::kSmallSide}},
                                     [] { Minimap::ToggleSize(); });
    // The button's own face is the see-through back; the picture draws over it.
    if (auto* face = button.GetComponent<ui::Image>()) face->color = engine::Color::clear();
    engine::SceneObject& drawn = engine::SceneObject::Create("MinimapPicture", &button.transform());
    ui::RectTransform& rt = ui::RectTransform::Of(drawn);
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {};
    auto& picture = drawn.AddComponent<MapPicture>();
    picture.catchesPointer = false;
    minimap.box = &button.object();
    minimap.picture = &picture;
}

}  // namespace hud

void MapPicture::Emit(const ui::DrawContext& context, std::vector<render::ScreenItem>& out) {
    const engine::Rect area = BoxOnScreen(rectTransform().rect(), context).rect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    Quad(out, area, back, area);
    const hud::LevelMarks marks = hud::FindLevelMarks();
    if (!marks.hero) return;
    const float px = area.height / std::max(1.0f, tilesAcross);  // pixels per tile
    const float cx = marks.heroAt.x / marks.tile;                // the middle, in tiles
    const float cy = marks.heroAt.y / marks.tile;
    const float midX = area.x + area.width * 0.5f;
    const float midY = area.y + area.height * 0.5f;
    const int halfX = static_cast<int>(std::ceil(area.width * 0.5f / px)) + 1;
    const int halfY = static_cast<int>(std::ceil(tilesAcross * 0.5f)) + 1;
    const int x0 = static_cast<int>(std::floor(cx)) - halfX, x1 = static_cast<int>(std::ceil(cx)) + halfX;
    const int y0 = static_cast<int>(std::floor(cy)) - halfY, y1 = static_cast<int>(std::ceil(cy)) + halfY;
    // Runs of one kind along each row: a few quads a row instead of one a tile.
    for (int y = y0; y <= y1; ++y) {
        const float top = midY - (static_cast<float>(y) + 0.5f - cy) * px;
        int x = x0;
        while (x <= x1) {
            const FogOfWar::Cell cell = FogOfWar::Seen(x, y) ? FogOfWar::At(x, y) : FogOfWar::kEmpty;
            int end = x + 1;
            while (end <= x1 && FogOfWar::Seen(end, y) && FogOfWar::At(end, y) == cell &&
                   cell != FogOfWar::kEmpty)
                ++end;
            if (cell != FogOfWar::kEmpty) {
                const float left = midX + (static_cast<float>(x) - 0.5f - cx) * px;
                Quad(out, {left, top, static_cast<float>(end - x) * px, px},
                     cell == FogOfWar::kFloor ? floor : wall, area);
            }
            x = end;
        }
    }
    if (marks.portalOpen) {
        const float s = kPortalDot * px;
        const float at_x = midX + (marks.portalAt.x / marks.tile - cx) * px;
        const float at_y = midY - (marks.portalAt.y / marks.tile - cy) * px;
        Quad(out, {at_x - s * 0.5f, at_y - s * 0.5f, s, s}, portal, area);
    }
    const float h = std::max(4.0f, kHeroDot * px);
    Quad(out, {midX - h * 0.5f, midY - h * 0.5f, h, h}, hero, area);
}

void Minimap::Tick() {
    const hud::LevelMarks marks = hud::FindLevelMarks();
    if (marks.hero)
        FogOfWar::See(static_cast<int>(std::lround(marks.heroAt.x / marks.tile)),
                      static_cast<int>(std::lround(marks.heroAt.y / marks.tile)));
    engine::SceneObject* shown = box.Get();
    if (!shown) return;
    const int size = GameOptions::Current().minimap;
    // The map view shows the level itself: the corner's copy steps aside.
    const bool on = size != GameOptions::kMinimapHidden && !CameraFollow2D::isLargeSize;
    if (shown->isActive() != on) shown->SetActive(on);
    if (!on) return;
    const bool large = size == GameOptions::kMinimapLarge;
    // Between the hero's health above and the joystick's corner below: on a
    // short canvas (a wide phone at a large interface scale) the map shrinks
    // to the room there is rather than lie over the stick.
    float side = large ? kLargeSide : kSmallSide;
    const engine::Transform* parent = shown->transform().parent();
    if (const auto* canvas = parent ? parent->object().GetComponent<ui::RectTransform>() : nullptr) {
        const float room = canvas->rect().height + kMinimapAt.y - kStickCorner;
        side = std::max(kSmallestSide, std::min(side, room));
    }
    if (auto* rt = shown->GetComponent<ui::RectTransform>(); rt && rt->sizeDelta.x != side)
        rt->sizeDelta = {side, side};
    if (auto* p = picture.Get()) p->tilesAcross = large ? kLargeTiles : kSmallTiles;
}

void Minimap::ToggleSize() {
    GameOptions options = GameOptions::Current();
    if (options.minimap == GameOptions::kMinimapHidden) return;
    options.minimap = options.minimap == GameOptions::kMinimapLarge ? GameOptions::kMinimapSmall
                                                                    : GameOptions::kMinimapLarge;
    GameOptions::Apply(options);
}
