#include "scenes/flow_scenes.h"

#include <string>

#include "combat/active_spell_manager.h"
#include "combat/spell_effects.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer_starter.h"
#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "flow/game_manager.h"
#include "flow/load_manager.h"
#include "flow/panel_select_diff.h"
#include "items/item_list.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps_loader.h"
#include "persistence/time_manager.h"
#include "platform/art/art_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/input/actions.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ads_views.h"
#include "scenes/bag_panel.h"
#include "scenes/battle_hud.h"
#include "scenes/combat_templates.h"
#include "scenes/craft_panels.h"
#include "scenes/dungeon_templates.h"
#include "scenes/equip_panel.h"
#include "scenes/hub_layout.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/item_small_panels.h"
#include "scenes/quests_panel.h"
#include "scenes/scene_controls.h"
#include "scenes/service_overlays.h"
#include "scenes/shop_panel.h"
#include "scenes/skills_panel_view.h"

namespace {

/// Shortcuts between the hub and a battle: in the hub Confirm (Enter, the
/// pad's A) opens the level panel, and fights from it when it is open, unless
/// the focus frame shows (Confirm taps the framed button then). A battle's own
/// actions (Back asks whether to leave, Map, Exit) belong to its HUD.
class FlowKeys : public engine::Component {
public:
    explicit FlowKeys(bool inBattle) : m_inBattle(inBattle) {}

    void Tick() override {
        if (m_inBattle || !input::Actions::Pressed(input::Action::Confirm) || ui::FocusShown()) return;
        PanelSelectDiff* levels = PanelSelectDiff::instance.Get();
        if (!levels) return;
        if (levels->IsOpen()) {
            levels->Fight();
        } else {
            levels->OpenPanel();
        }
    }

private:
    bool m_inBattle;
};

/// The loading screen's bar: fills over the screen's minimum showing time,
/// in real seconds, so it moves even while the game is paused.
class LoadingBar : public engine::Component {
public:
    engine::Ref<ui::Image> fill;
    float seconds = 2.0f;

    void OnFirstFrame() override { m_start = engine::Time::realtimeSinceStartupAsDouble(); }
    void Tick() override {
        if (!fill) return;
        double shown = engine::Time::realtimeSinceStartupAsDouble() - m_start;
        fill->fillAmount = engine::math::Clamp01(static_cast<float>(shown / seconds));
    }

private:
    double m_start = 0.0;
};

/// Builds the level once the battle scene is awake, then brings the hero in
/// at the middle of the start room and points the camera there (the camera's
/// follower takes over from the next frame).
class BattleStart : public engine::Component {
public:
    void OnFirstFrame() override {
        if (auto* starter = DungeonizerStarter::instance.Get()) starter->DungeonStarter();
        if (!Dungeon::startRoom) {
            engine::Log::Error("battle: the level has no start room; the hero cannot enter");
            return;
        }
        const engine::Vector3 centre{static_cast<float>(Dungeon::startRoom->centerX()),
                                     static_cast<float>(Dungeon::startRoom->centerY()), 0.0f};
        engine::CreateFrom(kHeroTemplate, centre);
        if (auto* camera = render::Camera::main())
            camera->transform().localPosition = {centre.x, centre.y, kCameraDepth};
    }

private:
    static constexpr float kCameraDepth = -10.0f;
};

/// The skill manager of the hub (which dresses and upgrades) and of a battle
/// (which fights), with the effects its skills and the enemies' spells make.
void AddSkillManager() {
    auto& skills = engine::SceneObject::Create("ActiveSpellManager").AddComponent<ActiveSpellManager>();
    skills.Spell = HeroSpellPaths();
    skills.SpellEnemy = EnemySpellPaths();
}

/// The pieces every playable scene has: the wallet, the run's pending rewards,
/// the loot rolls and the game manager.
void AddGameManagers() {
    engine::SceneObject& managers = engine::SceneObject::Create("GameManager");
    managers.AddComponent<GameManager>().playerPrefab = kHeroTemplate;
    managers.AddComponent<Currency>();
    managers.AddComponent<ItemList>();
    managers.AddComponent<ProbabilityArmor>();
    managers.AddComponent<AdsManager>();
    managers.AddComponent<AdsOnScene>();
}

/// The equipment panel with its item info, then the bag that it runs beside.
void AddItemPanels(bool inHub) {
    InventoryShop& shop = BuildEquipPanel(inHub);
    BuildBagPanel(shop, inHub);
    hud::BuildDisassembleQuestion(shop);
}

/// A full-screen canvas with a dark backdrop, a title and a line under it.
void AddTitleCanvas(const std::string& title, const std::string& subtitle) {
    engine::SceneObject& root = engine::SceneObject::Create("TitleCanvas");
    root.AddComponent<ui::Canvas>();
    engine::SceneObject& back = engine::SceneObject::Create("Background", &root.transform());
    ui::RectTransform::Of(back).Stretch();
    auto& image = back.AddComponent<ui::Image>();
    image.SetSprite(art::keys::Background(0));
    image.cover = true;  // the hall keeps its shape on any window, cropped at the edges

    auto addText = [&](const char* name, const std::string& text, float size, float y) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &root.transform());
        auto& rect = ui::RectTransform::Of(object);
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = {1400, size * 1.6f};
        rect.anchoredPosition = {0, y};
        hud::Caption(object, size).text = text;
    };
    addText("Title", title, 120.0f, 120.0f);
    addText("Subtitle", subtitle, 44.0f, -40.0f);
}

}  // namespace

render::Camera& MakeCamera(engine::Vector3 at, float size) {
    engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.transform().localPosition = at;
    auto& camera = object.AddComponent<render::Camera>();
    camera.orthographicSize = size;
    return camera;
}

void BuildInitScene() {
    MakeCamera({0, 0, -10}, 5.0f);
    AddTitleCanvas("DELVE", "Opening your save...");
    hud::EnsureSoundManager();  // before the loader: the store reads its developer switch at first use
    engine::SceneObject& keeper = engine::SceneObject::Create("TimeManager");
    auto& time = keeper.AddComponent<TimeManager>();
    engine::SceneObject& loaderObject = engine::SceneObject::Create("GameGPSLoader");
    auto& loader = loaderObject.AddComponent<GameGPSLoader>();
    loader.cloudSaves = true;
    loader._TimeManager = time;
    engine::Ref<GameGPSLoader> ref(loader);
    loader.complete = {[ref] {
        if (ref) ref->OnComplete();
    }};
}

void BuildLoadingScene() {
    MakeCamera({0, 0, -10}, 3.0f);
    AddTitleCanvas("", "Loading...");
    auto& manager = engine::SceneObject::Create("LoadManager").AddComponent<LoadManager>();

    engine::SceneObject* canvas = engine::SceneObject::Find("TitleCanvas");
    engine::SceneObject& back = engine::SceneObject::Create("LoadingBar", &canvas->transform());
    auto& backRect = ui::RectTransform::Of(back);
    backRect.anchorMin = backRect.anchorMax = {0.5f, 0.5f};
    backRect.sizeDelta = {720, 44};
    backRect.anchoredPosition = {0, -130};
    auto& backImage = back.AddComponent<ui::Image>();
    backImage.SetSprite(art::keys::kSliderBack);
    backImage.type = ui::Image::Type::Sliced;
    engine::SceneObject& fillObject = engine::SceneObject::Create("Fill", &back.transform());
    auto& fillRect = ui::RectTransform::Of(fillObject);
    fillRect.Stretch();
    fillRect.sizeDelta = {-8, -8};
    auto& fill = fillObject.AddComponent<ui::Image>();
    fill.SetSprite(art::keys::kSliderFill);
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    auto& bar = back.AddComponent<LoadingBar>();
    bar.fill = fill;
    bar.seconds = manager.minimumShowSeconds;
}

void BuildHubScene() {
    MakeCamera({0, 0, -10}, 5.0f);
    AddGameManagers();
    AddSkillManager();
    engine::SceneObject::Create("Flow").AddComponent<FlowKeys>(false);
    hud::AddSceneControls(false);
    BuildHubLayout();
    AddItemPanels(true);
    hud::BuildItemSmallPanels();
    hud::BuildCraftPanels();
    hud::BuildSkillsPanel();
    hud::BuildShopPanel();
    hud::BuildQuestsPanel();
    hud::BuildAdOffers(true);
    hud::BuildServiceOverlays();
}

void BuildBattleScene() {
    MakeCamera({0, 0, -10}, 6.0f);
    AddGameManagers();
    AddSkillManager();
    engine::SceneObject::Create("SpellEffects").AddComponent<SpellEffects>().Spell = HitEffectPaths();
    AddDungeonObjects();
    engine::SceneObject::Create("BattleStart").AddComponent<BattleStart>();
    engine::SceneObject::Create("Flow").AddComponent<FlowKeys>(true);
    hud::AddSceneControls(true);
    BuildBattleHud();
    AddItemPanels(false);
    hud::BuildAdOffers(false);
    hud::BuildServiceOverlays();
}
