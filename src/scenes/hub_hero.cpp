#include "scenes/hub_hero.h"

#include <algorithm>
#include <cmath>

#include "combat/character4d.h"
#include "items/inventory.h"
#include "platform/art/sprite.h"
#include "platform/engine/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/enemy_looks.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/combat_templates.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace {

// Far below the hub camera's view, so the world pass culls the figure; the
// portrait draws it.
constexpr engine::Vector3 kOffStage{0.0f, -100.0f, 0.0f};
// Where the hero stands in the hall: in front of the portal, above the item
// popup, between the equipment panel and the bag (canvas units).
constexpr engine::Vector2 kStageSize{300.0f, 420.0f};
constexpr engine::Vector2 kStageAt{0.0f,
                                   -310.0f};  // from the canvas's centre to the feet, on the hearth's floor
// Behind the hub's buttons while the bag is closed; over the bag's backdrop while it is open.
constexpr int kBehindHud = hud::kHudLayer - 1;
constexpr int kOverBackdrop = hud::kPanelLayer + 1;

/// Moves the hero's canvas in front of the bag's backdrop while the bag is open.
class HubHeroLayer : public engine::Component {
public:
    engine::Ref<ui::Canvas> canvas;
    engine::Ref<ui::RectTransform> stage;

    void LateTick() override {
        ui::Canvas* c = canvas.Get();
        if (!c) return;
        StandOnTheDock();
        const int want = Inventory::_Active ? kOverBackdrop : kBehindHud;
        if (c->drawOrder == want) return;
        c->drawOrder = want;
        // A canvas takes its place among the others when it is switched on.
        c->object().SetActive(false);
        c->object().SetActive(true);
    }

private:
    /// A large interface size grows the hub's buttons further than the hero's
    /// stage, and the dock under him would rise over his legs: he steps up onto
    /// it instead. In the bag he stands where the equipment panel expects him.
    void StandOnTheDock() {
        ui::RectTransform* box = stage.Get();
        if (!box) return;
        float lift = 0.0f;
        if (!Inventory::_Active) {
            if (!m_dock) m_dock = engine::SceneObject::Find(kDockButton);
            ui::Canvas* c = canvas.Get();
            if (engine::SceneObject* dock = m_dock.Get(); dock && dock->isActive() && c) {
                const float dockTop = ui::RectTransform::Of(*dock).screenRect().y;  // pixels, y down
                const engine::Rect at = box->screenRect();
                const float feet = at.y + at.height + m_lift * c->scaleFactor();  // where they stand unlifted
                lift = std::max(0.0f, feet - dockTop) / c->scaleFactor();
            }
        }
        if (std::fabs(lift - m_lift) < kLiftGive) return;
        box->anchoredPosition.y += lift - m_lift;
        m_lift = lift;
    }

    static constexpr const char* kDockButton = "Shop";  // the dock's buttons share one top edge
    static constexpr float kLiftGive = 0.5f;            // canvas units: no creeping by rounding
    engine::Ref<engine::SceneObject> m_dock;
    float m_lift = 0.0f;  // canvas units the stage stands above its place
};

struct Placed {
    float z;
    int drawOrder;
    std::size_t index;
    render::ScreenQuad quad;
};

}  // namespace

void RigPortrait::Emit(const ui::DrawContext& context, std::vector<render::ScreenItem>& out) {
    engine::SceneObject* root = figure.Get();
    if (!root || !root->isActiveInTree() || figureHeight <= 0.0f) return;
    const ui::ScreenBox box = BoxOnScreen(rectTransform().rect(), context);
    if (box.size.y <= 0.0f) return;
    const float perUnit = box.size.y / figureHeight;  // screen pixels per world unit
    const engine::Vector2 feet{box.center.x, box.center.y + box.size.y * 0.5f};
    const engine::Vector3 origin = root->transform().position();
    const engine::Color tint = drawnColor();

    std::vector<Placed> placed;
    const auto views = root->GetComponentsInChildren<render::SpriteView>();
    placed.reserve(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        const render::SpriteView& view = *views[i];
        const art::Sprite* sprite = view.sprite;
        if (!sprite || !view.isRunning() || sprite->pixelsPerUnit <= 0.0f) continue;
        const engine::Transform& t = view.transform();
        const engine::Vector3 at = t.position() - origin;
        const engine::Vector3 scale = t.worldScale();
        const float width = sprite->pixels.width / sprite->pixelsPerUnit * std::fabs(scale.x);
        const float height = sprite->pixels.height / sprite->pixelsPerUnit * std::fabs(scale.y);
        if (!(width > 0.0f && height > 0.0f)) continue;
        // As the world pass draws it: mirrored about the pivot, turned about it.
        const bool mirrorX = view.flipX != (scale.x < 0.0f);
        const bool mirrorY = view.flipY != (scale.y < 0.0f);
        const float pivotX = mirrorX ? 1.0f - sprite->pivotX : sprite->pivotX;
        const float pivotY = mirrorY ? 1.0f - sprite->pivotY : sprite->pivotY;
        const engine::Vector2 fromPivot{(0.5f - pivotX) * width, (0.5f - pivotY) * height};
        const float angle = t.rotation();
        const engine::Vector2 turned = engine::Vector2::Rotate(fromPivot, angle);
        const engine::Vector2 centre{at.x + turned.x, at.y + turned.y};

        render::ScreenQuad quad;
        quad.sprite = sprite;
        quad.rect = {feet.x + centre.x * perUnit - width * perUnit * 0.5f,
                     feet.y - centre.y * perUnit - height * perUnit * 0.5f, width * perUnit,
                     height * perUnit};
        quad.color = view.color * tint;
        quad.rotation = -angle;  // world angles turn counter-clockwise, screen ones clockwise
        quad.flipX = mirrorX;
        quad.flipY = mirrorY;
        quad.clip = context.clip;
        quad.clipRect = context.clipRect;
        placed.push_back({at.z, view.drawOrder, i, quad});
    }
    // Far to near, as the world is drawn.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.drawOrder < b.drawOrder;
    });
    for (const Placed& p : placed) out.emplace_back(p.quad);
}

Character4D& BuildHubHero() {
    engine::SceneObject& root = engine::SceneObject::Create("HubHero");
    root.tag = "Player";
    root.transform().localPosition = kOffStage;
    auto& hero = root.AddComponent<Character4D>();
    hero.isPlayer = true;
    hero.curClass = ClassChar::Warrior;
    // Alive: the equipment panel hides its popup while the hero has no health.
    hero.curHealth = hero.StartHealth;
    rig::Dress(hero, HeroLook());
    hero.SetDirection(engine::Vector2::down());
    hero.AnimationManager = root.AddComponent<rig::AnimationManager>();

    ui::Canvas& canvas = hud::MakeCanvas("HubHeroCanvas", kBehindHud, false);
    ui::RectTransform& stage =
        hud::Box(canvas.transform(), "HubHeroStage",
                 {hud::kCenter, {kStageAt.x, kStageAt.y + kStageSize.y * 0.5f}, kStageSize});
    auto& portrait = stage.object().AddComponent<RigPortrait>();
    portrait.figure = root;
    portrait.catchesPointer = false;
    auto& layer = root.AddComponent<HubHeroLayer>();
    layer.canvas = canvas;
    layer.stage = &stage;
    return hero;
}
