#include "scenes/battle_hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "flow/game_manager.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/jst_pos.h"
#include "presentation/ui_script.h"
#include "scenes/hit_layer.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/tutorial_layer.h"

namespace {

using engine::Vector2;

// The joystick, drawn at one and a half times its art (whole screen pixels per art pixel).
constexpr float kStickScale = 1.5f;
constexpr float kBaseSize = 224.0f * kStickScale;
constexpr float kKnobSize = 96.0f * kStickScale;
constexpr float kTravel = 96.0f;  // canvas units the knob may go from the centre

// Sector triggers: circles a little inside the rim, one per direction. At the
// rim the knob is in one sector within 11 degrees of its direction and in both
// neighbours over the 23 degrees between them; within 30% of its travel from
// the centre it is in none.
constexpr float kSectorDistance = 0.85f * kTravel;
constexpr float kKnobTriggerRadius = 8.0f;
constexpr float kSectorRadius = 0.56f * kTravel - kKnobTriggerRadius;

constexpr float kCameraLead = 1.5f;  // world units ahead of the hero

// The level's caption and progress bar lie over the battlefield: the caption on
// a dark plate, so gold letters read on pale sandstone and ice, and the bar
// see-through, so an enemy walking under it still shows.
constexpr float kCaptionSize = 44.0f;  // canvas units
constexpr float kCaptionHeight = 58.0f;
constexpr float kPlatePadding = 36.0f;  // canvas units either side of the caption
constexpr float kPlateMinWidth = 260.0f;
constexpr float kPlateHeight = 62.0f;
constexpr float kPlateAlpha = 0.72f;
constexpr float kBarBackAlpha = 0.55f;
constexpr float kBarFillAlpha = 0.85f;

struct Sector {
    const char* tag;
    float degrees;  // counter-clockwise from the right
};
constexpr std::array<Sector, 8> kSectors{{{"Right", 0},
                                          {"UpRight", 45},
                                          {"Up", 90},
                                          {"UpLeft", 135},
                                          {"Left", 180},
                                          {"DownLeft", 225},
                                          {"Down", 270},
                                          {"DownRight", 315}}};

engine::SceneObject& BuildJoystick(engine::Transform& root) {
    namespace k = art::keys;
    ui::Image& base = hud::Picture(root, "Joystick", k::kJoystickBase,
                                   {hud::kBottomLeft, {60.0f, 50.0f}, {kBaseSize, kBaseSize}});
    base.catchesPointer = true;
    auto& stick = base.object().AddComponent<ui::Joystick>();
    stick.radius = kTravel;

    for (const Sector& s : kSectors) {
        const float a = s.degrees * engine::math::Deg2Rad;
        ui::RectTransform& box = hud::Box(
            base.transform(), std::string("Sector") + s.tag,
            {hud::kCenter, {std::cos(a) * kSectorDistance, std::sin(a) * kSectorDistance}, {1.0f, 1.0f}});
        box.object().tag = s.tag;
        box.object().AddComponent<engine::CircleCollider>(kSectorRadius).isTrigger = true;
    }

    std::array<engine::Ref<engine::SceneObject>, 4> highlights;
    for (int n = 0; n < 4; ++n) {
        ui::Image& glow = hud::Picture(base.transform(), "Highlight" + std::to_string(n),
                                       k::JoystickHighlight(n), {hud::kCenter, {}, {kBaseSize, kBaseSize}});
        glow.object().SetActive(false);
        highlights[static_cast<std::size_t>(n)] = &glow.object();
    }

    ui::Image& knob =
        hud::Picture(base.transform(), "Knob", k::kJoystickKnob, {hud::kCenter, {}, {kKnobSize, kKnobSize}});
    stick.knob = &knob.rectTransform();
    knob.object().AddComponent<engine::Body>();
    knob.object().AddComponent<engine::CircleCollider>(kKnobTriggerRadius).isTrigger = true;
    auto& sectors = knob.object().AddComponent<JstPos>();
    sectors.backDirection = highlights;
    return base.object();
}

engine::SceneObject& BuildProgress(engine::Transform& root) {
    namespace k = art::keys;
    ui::RectTransform& group = hud::Box(root, "LevelProgress", {hud::kTop, {0.0f, -24.0f}, {660.0f, 128.0f}});
    const std::string caption = GameManager::arena ? "Arena Level " + std::to_string(GameManager::curLvlArena)
                                                   : "Level " + std::to_string(GameManager::lvlGeneral);
    ui::Image& plate = hud::Picture(group.transform(), "LevelPlate", k::Panel("banner"),
                                    {hud::kTop, {}, {kPlateMinWidth, kPlateHeight}}, true);
    plate.color.a = kPlateAlpha;
    ui::Text& level =
        hud::Label(group.transform(), "LevelCaption", caption, kCaptionSize,
                   {hud::kTop, {0.0f, -(kPlateHeight - kCaptionHeight) * 0.5f}, {640.0f, kCaptionHeight}},
                   ui::TextAlign::MiddleCenter, hud::kTextGold);
    level.bold = true;
    // The caption is written once, as the battle starts: the plate fits it then.
    plate.rectTransform().sizeDelta.x =
        std::max(kPlateMinWidth, level.preferredWidth() + 2.0f * kPlatePadding);
    ui::Image& back = hud::Picture(group.transform(), "ProgressBack", k::kSliderBack,
                                   {hud::kBottom, {0.0f, 8.0f}, {600.0f, 48.0f}}, true);
    back.color.a = kBarBackAlpha;
    ui::Image& fill = hud::Picture(back.transform(), "ProgressFill", k::kSliderFill, {}, false);
    fill.color.a = kBarFillAlpha;
    ui::RectTransform& fillBox = fill.rectTransform();
    fillBox.anchorMin = {0.0f, 0.0f};
    fillBox.anchorMax = {1.0f, 1.0f};
    fillBox.sizeDelta = {-8.0f, -8.0f};
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    hud::Label(back.transform(), "ProgressPercent", "0%", 34.0f,
               {hud::kCenter, {0.0f, 1.0f}, {200.0f, 46.0f}})
        .bold = true;
    return group.object();
}

engine::SceneObject& BuildMenu(engine::Transform& root) {
    namespace k = art::keys;
    // Room for the potion and exit buttons beside the map button.
    ui::RectTransform& group =
        hud::Box(root, "BattleMenu", {hud::kTopRight, {-30.0f, -30.0f}, {420.0f, 124.0f}});
    hud::MenuButton map = hud::IconButton(
        group.transform(), "MapButton", k::MenuIcon("map"), "", {hud::kRight, {}, {120.0f, 120.0f}},
        [] {
            if (auto* follow = CameraFollow2D::_internal.Get()) follow->SetSize();
        },
        k::Button("round"));
    map.button->object().AddComponent<KeyShortcut>(input::Key::M);
    return group.object();
}

void FollowTheHero() {
    engine::SceneObject* camera = engine::SceneObject::FindWithTag("MainCamera");
    if (!camera || camera->GetComponent<CameraFollow2D>()) return;
    auto& follow = camera->AddComponent<CameraFollow2D>();
    follow.offset = {kCameraLead, 0.0f};
}

}  // namespace

void BuildBattleHud() {
    hud::EnsureSoundManager();
    hud::AddSpriteCollector();
    FollowTheHero();
    hud::BuildHitLayer();

    ui::Canvas& canvas = hud::MakeCanvas("BattleHud", hud::kHudLayer);
    engine::Transform& root = canvas.transform();
    hud::BuildAlertLayer();

    engine::SceneObject& joystick = BuildJoystick(root);
    canvas.object().AddComponent<JoystickActive>().Joystick = &joystick;
    ui::RectTransform& attacks =
        hud::Box(root, "AttackButtons", {hud::kBottomRight, {-40.0f, 40.0f}, {560.0f, 460.0f}});
    engine::SceneObject& menu = BuildMenu(root);
    engine::SceneObject& progress = BuildProgress(root);

    hud::BuildTutorial({
        &hud::StageFrame(joystick.transform()),
        &hud::StageFrame(attacks.transform()),
        &hud::StageFrame(menu.transform()),
        &hud::StageFrame(progress.transform()),
    });
}
