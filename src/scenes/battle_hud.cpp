#include "scenes/battle_hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "dungeon/supply_obj.h"
#include "economy/ask_for_ads.h"
#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/input/actions.h"
#include "platform/physics/body.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/camera.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/prompt_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/jst_pos.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "scenes/battle_panels.h"
#include "scenes/hit_layer.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/pause_panel.h"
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

// The battle menu: a row of round buttons in the upper-right corner, small
// enough to leave the level caption its room on a 5:4 window.
constexpr int kMenuButtons = 4;
constexpr float kMenuButtonSize = 100.0f;  // canvas units
constexpr float kMenuGap = 12.0f;
constexpr float kHintSize = 22.0f;   // the key printed on a button
constexpr float kCountSize = 30.0f;  // potions left
constexpr float kRestSize = 44.0f;   // seconds until the next potion

// The attack panel, canvas units from its lower-right corner. The basic
// attack sits in the corner under the thumb; the slots follow an arc around
// it, far enough apart that no two touch.
constexpr Vector2 kAttackArea{560.0f, 460.0f};
constexpr float kBasicSize = 260.0f;
constexpr Vector2 kBasicAt{-20.0f, 20.0f};  // the basic attack's lower-right corner
constexpr Vector2 kBasicCentre{kBasicAt.x - kBasicSize * 0.5f, kBasicAt.y + kBasicSize * 0.5f};
constexpr float kSlotSize = 124.0f;
constexpr float kSlotRadius = 245.0f;  // from the basic attack's centre to a slot's
constexpr std::array<float, 4> kSlotDegrees{195.0f, 150.0f, 108.0f, 70.0f};  // slots 1 to 4
constexpr float kGlowScale = 1.3f;                                           // the glow reaches past its slot
constexpr float kIconShare = 0.62f;                                          // of a button's side
constexpr float kCountdownSize = 52.0f;
constexpr float kBasicMiddle = 0.8f;  // of the basic attack's side: its dark middle
constexpr float kBasicFrame = 0.6f;   // the icon's frame
constexpr float kBasicIcon = 0.5f;    // the icon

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

engine::SceneObject& BuildProgress(engine::Transform& root, CharacterControls& controls) {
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
    ui::Text& percent = hud::Label(back.transform(), "ProgressPercent", "0%", 34.0f,
                                   {hud::kCenter, {0.0f, 1.0f}, {200.0f, 46.0f}});
    percent.bold = true;
    controls.sliderEnemyCount = &fill;
    controls.textPercent = &percent;
    controls.textLvl = &level;
    return group.object();
}

/// A small hint in the lower-right corner of a button: the key or pad button
/// that presses it, following the device used last.
void KeyHint(engine::Transform& button, input::Action action, float buttonSize) {
    ui::Text& hint = hud::Label(
        button, "KeyHint", input::Actions::Prompt(action), kHintSize,
        {hud::kBottomRight, {-buttonSize * 0.08f, buttonSize * 0.04f}, {kHintSize * 2.4f, kHintSize * 1.2f}},
        ui::TextAlign::LowerRight, hud::kTextGold);
    hint.wrapping = false;
    hint.object().AddComponent<ui::PromptText>().action = action;
}

/// A round menu button with its icon and key hint.
hud::MenuButton MenuButton(engine::Transform& group, const std::string& name, std::string_view icon,
                           int fromRight, input::Action key, std::function<void()> onClick,
                           std::string_view face = "round") {
    namespace k = art::keys;
    const float x = -static_cast<float>(fromRight) * (kMenuButtonSize + kMenuGap);
    hud::MenuButton parts =
        hud::IconButton(group, name, icon, "", {hud::kRight, {x, 0.0f}, {kMenuButtonSize, kMenuButtonSize}},
                        std::move(onClick), k::Button(face));
    KeyHint(parts.button->transform(), key, kMenuButtonSize);
    return parts;
}

struct Menu {
    engine::SceneObject* group = nullptr;
    engine::SceneObject* potion = nullptr;
    engine::SceneObject* exit = nullptr;
    std::array<engine::SceneObject*, 2> exitIcons{};
    engine::SceneObject* leave = nullptr;       // ordinary levels
    engine::SceneObject* leaveArena = nullptr;  // the arena
};

/// The battle menu at the top right, right to left: leave, map, exit, potion;
/// the bag under the potion, so the row leaves the level caption its room.
Menu BuildMenu(engine::Transform& root, CharacterControls& controls) {
    namespace k = art::keys;
    Menu menu;
    const float width = kMenuButtons * kMenuButtonSize + (kMenuButtons - 1) * kMenuGap;
    ui::RectTransform& group =
        hud::Box(root, "BattleMenu", {hud::kTopRight, {-30.0f, -30.0f}, {width, kMenuButtonSize + 4.0f}});
    menu.group = &group.object();
    engine::Ref<CharacterControls> ref(controls);

    // Two leave buttons in one place, one shown: the arena's pays out what it won.
    auto leave = [ref] {
        SoundManager::_PlaySound(Sound::selectMenu);
        if (ref) ref->OpenExitPanel();
    };
    menu.leave = &MenuButton(group.transform(), "LeaveButton", k::kClose, 0, input::Action::Back, leave)
                      .button->object();
    menu.leaveArena =
        &MenuButton(group.transform(), "LeaveButton", k::kClose, 0, input::Action::Back, leave, "blue")
             .button->object();

    hud::MenuButton map =
        MenuButton(group.transform(), "MapButton", k::MenuIcon("map"), 1, input::Action::Map, [] {
            if (auto* follow = CameraFollow2D::_internal.Get()) follow->SetSize();
        });
    map.button->object().AddComponent<KeyShortcut>(input::Action::Map);

    // The exit: a door inside the portal, the portal itself (go there) outside it.
    hud::MenuButton exit = MenuButton(
        group.transform(), "ExitButton", k::MenuIcon("exit"), 2, input::Action::Exit,
        [ref] {
            if (ref) ref->OpenPanelWin();
        },
        "round_glow");
    menu.exit = &exit.button->object();
    menu.exitIcons[0] = &exit.icon->object();
    ui::Image& walk = hud::Picture(exit.button->transform(), "PortalIcon", k::kPortal,
                                   {hud::kCenter, {}, exit.icon->rectTransform().sizeDelta});
    walk.preserveAspect = true;
    menu.exitIcons[1] = &walk.object();
    exit.icon->object().SetActive(false);  // outside the portal until it says otherwise

    hud::MenuButton potion =
        MenuButton(group.transform(), "PotionButton", k::kPotion, 3, input::Action::Potion, nullptr);
    menu.potion = &potion.button->object();
    auto& supply = potion.button->object().AddComponent<SupplyObj>();
    supply.healthPotionObj = potion.button;
    supply.HPImage = potion.icon;
    supply.HpCountText = &hud::Label(potion.button->transform(), "PotionCount", "", kCountSize,
                                     {hud::kTopRight, {-6.0f, -2.0f}, {60.0f, kCountSize * 1.2f}},
                                     ui::TextAlign::UpperRight, hud::kTextGold);
    supply.timerText = &hud::Label(potion.button->transform(), "PotionRest", "", kRestSize,
                                   {hud::kCenter, {}, {kMenuButtonSize, kMenuButtonSize}});
    supply.timerText->bold = true;
    engine::Ref<SupplyObj> drink(supply);
    potion.button->onClick.Bind([drink] {
        if (drink) drink->SupplyHP();
    });

    // The bag answers its key (I) itself, so the button carries only the hint.
    hud::MenuButton bag =
        MenuButton(group.transform(), "BagButton", k::MenuIcon("bag"), 3, input::Action::Bag, [] {
            if (Inventory* open = Inventory::_internal.Get()) open->Toggle();
        });
    bag.button->GetComponent<ui::Image>()->rectTransform().anchoredPosition.y = -(kMenuButtonSize + kMenuGap);
    return menu;
}

/// One skill slot around the basic attack: the glow behind it, the dark
/// disc its clock face fills over, the face (the button), the icon, the
/// seconds left and the key hint.
struct Slot {
    engine::SceneObject* box = nullptr;
    ui::Image* glow = nullptr;
    ui::Image* face = nullptr;
    ui::Image* icon = nullptr;
    ui::Text* countdown = nullptr;
};

Slot BuildSlot(engine::Transform& panel, int n, Vector2 at, float size) {
    namespace k = art::keys;
    Slot slot;
    const std::string number = std::to_string(n);
    ui::RectTransform& box = hud::Box(panel, "SkillSlot" + number, {hud::kBottomRight, at, {size, size}});
    slot.box = &box.object();
    slot.glow = &hud::Picture(box.transform(), "Glow" + number, k::Button("round_glow"),
                              {hud::kCenter, {}, {size * kGlowScale, size * kGlowScale}});
    hud::Picture(box.transform(), "Cooldown" + number, k::kCooldown, {hud::kCenter, {}, {size, size}});
    ui::Button& button = hud::PlainButton(
        box.transform(), "SkillButton" + number, k::Button("round"), {hud::kCenter, {}, {size, size}},
        [n] {
            if (auto* skills = ActiveSpellManager::instance.Get()) skills->StartAnim(n);
        },
        false);
    slot.face = button.GetComponent<ui::Image>();
    slot.face->type = ui::Image::Type::Filled;
    slot.face->fillMethod = ui::Image::FillMethod::Radial360;
    slot.icon = &hud::Picture(button.transform(), "SkillIcon" + number, k::Skill(0),
                              {hud::kCenter, {}, {size * kIconShare, size * kIconShare}});
    slot.icon->preserveAspect = true;
    slot.countdown = &hud::Label(button.transform(), "SkillTimer" + number, "", kCountdownSize,
                                 {hud::kCenter, {}, {size, size}});
    slot.countdown->bold = true;
    slot.countdown->wrapping = false;
    KeyHint(button.transform(), static_cast<input::Action>(static_cast<int>(input::Action::Skill1) + n - 1),
            size);
    return slot;
}

/// The attack panel in the lower-right corner: the basic attack large in the
/// corner, the four skill slots on an arc around it, slot 1 nearest the thumb.
engine::SceneObject& BuildAttackPanel(engine::Transform& root) {
    namespace k = art::keys;
    ui::RectTransform& panel =
        hud::Box(root, "AttackButtons", {hud::kBottomRight, {-40.0f, 40.0f}, kAttackArea});
    auto& buttons = panel.object().AddComponent<AttackButtons>();

    ui::RectTransform& basicBox =
        hud::Box(panel.transform(), "AttackSlot0", {hud::kBottomRight, kBasicAt, {kBasicSize, kBasicSize}});
    hud::Picture(basicBox.transform(), "Cooldown0", k::kCooldown,
                 {hud::kCenter, {}, {kBasicSize, kBasicSize}});
    ui::Button& basic = hud::PlainButton(
        basicBox.transform(), "AttackButton0", k::Button("attack"),
        {hud::kCenter, {}, {kBasicSize, kBasicSize}},
        [] {
            if (auto* skills = ActiveSpellManager::instance.Get()) skills->StartAnim(0);
        },
        false);
    basic.onPress.Bind([] {
        if (auto* skills = ActiveSpellManager::instance.Get()) skills->PointerDown();
    });
    basic.onRelease.Bind([] {
        if (auto* skills = ActiveSpellManager::instance.Get()) skills->PointerUp();
    });
    ui::Image& face = *basic.GetComponent<ui::Image>();
    face.type = ui::Image::Type::Filled;
    face.fillMethod = ui::Image::FillMethod::Radial360;
    buttons.defaultAttackBG = &face;
    // The parts that dim while the skill panel asks for a slot, drawn opaque
    // because that is what they return to: the dark middle (the face's fill
    // shows as the ring around it), the icon's frame and the icon.
    hud::Picture(basic.transform(), "BG", k::kCooldown,
                 {hud::kCenter, {}, {kBasicSize * kBasicMiddle, kBasicSize * kBasicMiddle}});
    hud::Picture(basic.transform(), "Image1", k::Panel("slot"),
                 {hud::kCenter, {}, {kBasicSize * kBasicFrame, kBasicSize * kBasicFrame}}, true);
    ui::Image& icon = hud::Picture(basic.transform(), "Image", k::AttackIcon(0),
                                   {hud::kCenter, {}, {kBasicSize * kBasicIcon, kBasicSize * kBasicIcon}});
    icon.preserveAspect = true;
    buttons.imageSkill[0] = &icon;
    KeyHint(basic.transform(), input::Action::Attack, kBasicSize);

    for (int n = 1; n <= AttackButtons::kSlots; ++n) {
        const float a = kSlotDegrees[static_cast<std::size_t>(n - 1)] * engine::math::Deg2Rad;
        const Vector2 centre{kBasicCentre.x + std::cos(a) * kSlotRadius,
                             kBasicCentre.y + std::sin(a) * kSlotRadius};
        // Pinned by their lower-right corners, like the panel.
        const Vector2 at{centre.x + kSlotSize * 0.5f, centre.y - kSlotSize * 0.5f};
        Slot slot = BuildSlot(panel.transform(), n, at, kSlotSize);
        const auto i = static_cast<std::size_t>(n - 1);
        buttons.specialAttack[i] = slot.face;
        buttons.BGLerp[i] = slot.glow;
        buttons.textCD[i] = slot.countdown;
        buttons.imageSkill[i + 1] = slot.icon;
        slot.glow->object().SetActive(false);
    }
    return panel.object();
}

/// The battle's actions that are not a button's shortcut: Attack (Space, the
/// pad's A) holds the basic attack, Skill1 to Skill4 press the skill slots,
/// Potion drinks, Exit is the exit button and Back (Esc, the pad's B) or
/// Pause (Esc, Start) steps back: out of the pause's screens, or it closes the
/// top panel, or with none open it pauses. While an end panel is open or the
/// battle is paused only those answer: the battle behind it waits.
class BattleKeys : public engine::Component {
public:
    engine::Ref<CharacterControls> controls;
    engine::Ref<ui::Button> potion;
    engine::Ref<ui::Button> exit;

    void Tick() override {
        using input::Action;
        using input::Actions;
        CharacterControls* owner = controls.Get();
        ActiveSpellManager* skills = ActiveSpellManager::instance.Get();
        if (Actions::Released(Action::Attack) && skills) skills->PointerUp();
        // An open bag is the top panel: it closes on Back by itself.
        const bool back = Actions::Pressed(Action::Back) || Actions::Pressed(Action::Pause);
        if (back && owner && !Inventory::_Active) {
            BattlePause* pause = BattlePause::instance.Get();
            if (!pause || !pause->Back()) owner->CloseTopPanel();
            return;
        }
        if (owner && PanelOpen(*owner)) return;
        if (Actions::Pressed(Action::Attack) && skills) skills->PointerDown();
        constexpr std::array<Action, AttackButtons::kSlots> slots{Action::Skill1, Action::Skill2,
                                                                  Action::Skill3, Action::Skill4};
        AttackButtons* panel = AttackButtons::instance.Get();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!Actions::Pressed(slots[i]) || !panel) continue;
            ui::Image* face = panel->specialAttack[i].Get();
            if (auto* button = face ? face->GetComponent<ui::Button>() : nullptr) button->Click();
        }
        if (Actions::Pressed(Action::Potion) && potion) potion->Click();
        if (Actions::Pressed(Action::Exit) && exit) exit->Click();
    }

private:
    static bool PanelOpen(const CharacterControls& c) {
        for (const engine::Ref<engine::SceneObject>& panel :
             {c.PanelWin, c.PanelNextStage, c.PanelLose, c.exitPanel, c.PanelItemsRec}) {
            if (panel && panel->isActive()) return true;
        }
        if (const BattlePause* pause = BattlePause::instance.Get(); pause && pause->HoldsTime()) return true;
        // The video's confirmation and the video itself take the keys too.
        if (const AskForAds* ask = AskForAds::instance.Get(); ask && ask->IsOpen()) return true;
        return services::AdService::Current().Playing() != nullptr;
    }
};

void FollowTheHero() {
    engine::SceneObject* camera = engine::SceneObject::FindWithTag("MainCamera");
    if (!camera || camera->GetComponent<CameraFollow2D>()) return;
    auto& follow = camera->AddComponent<CameraFollow2D>();
    follow.offset = {kCameraLead, 0.0f};
}

}  // namespace

void BuildBattleHud() {
    GameOptions::Current();  // the player's interface scale, text size and palette before the first layout
    hud::EnsureSoundManager();
    hud::AddSpriteCollector();
    FollowTheHero();
    hud::BuildHitLayer();

    ui::Canvas& canvas = hud::MakeCanvas("BattleHud", hud::kHudLayer);
    canvas.smallestSize = hud::kBattleHudSmallestCanvas;  // its controls sit at the edges: it grows further
    engine::Transform& root = canvas.transform();
    hud::BuildAlertLayer();

    // The controller first: the menu's and the panels' buttons call it.
    auto& controls = engine::SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();

    engine::SceneObject& joystick = BuildJoystick(root);
    canvas.object().AddComponent<JoystickActive>().Joystick = &joystick;
    engine::SceneObject& attacks = BuildAttackPanel(root);
    Menu menu = BuildMenu(root, controls);
    engine::SceneObject& progress = BuildProgress(root, controls);

    controls.buttonExit = menu.exit;
    controls.buttonExitIcon = {menu.exitIcons[0], menu.exitIcons[1]};
    controls.healthPotionButton = menu.potion;
    controls.btnExitNormal = menu.leave;
    controls.btnExitArena = menu.leaveArena;
    hud::BuildBattlePanels(controls);
    hud::BuildPausePanel(controls);

    auto& keys = canvas.object().AddComponent<BattleKeys>();
    keys.controls = controls;
    keys.potion = menu.potion->GetComponent<ui::Button>();
    keys.exit = menu.exit->GetComponent<ui::Button>();

    hud::BuildTutorial({
        &hud::StageFrame(joystick.transform()),
        &hud::StageFrame(attacks.transform()),
        &hud::StageFrame(menu.group->transform()),
        &hud::StageFrame(progress.transform()),
    });
}
