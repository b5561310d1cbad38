#include "scenes/flow_scenes.h"

#include "scenes/battle_hud.h"
#include "scenes/hub_layout.h"

#include <string>

#include "dungeon/dungeon.h"
#include "platform/art/art_keys.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

/// Moves on to another scene after a few real seconds, the way the start-up
/// and loading screens hand over.
class SceneAdvance : public engine::Component {
public:
    SceneAdvance(std::string target, float seconds) : m_target(std::move(target)), m_seconds(seconds) {}
    void Start() override { StartRoutine("Advance", Advance()); }

private:
    engine::Routine Advance() {
        auto loading = engine::SceneManager::LoadSceneAsync(m_target);
        if (!loading) co_return;
        loading->allowSceneActivation = false;
        co_await engine::WaitForSecondsRealtime(m_seconds);
        loading->allowSceneActivation = true;
    }
    std::string m_target;
    float m_seconds;
};

/// Keys that move between the hub and a battle while the real menus are built.
class FlowKeys : public engine::Component {
public:
    explicit FlowKeys(bool inBattle) : m_inBattle(inBattle) {}
    static inline std::string nextScene = "Hub";  ///< where the loading screen goes

    void Update() override {
        using input::Input;
        using input::Key;
        if (!m_inBattle && (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space))) Go("SampleScene");
        if (m_inBattle && Input::GetKeyDown(Key::Escape)) Go("Hub");
        if (m_inBattle && Input::GetKeyDown(Key::M)) {
            auto* camera = render::Camera::main();
            if (camera) camera->orthographicSize = camera->orthographicSize > 10.0f ? 6.0f : 21.0f;
        }
    }

private:
    void Go(const char* scene) {
        nextScene = scene;
        engine::SceneManager::LoadScene("Loading");
    }
    bool m_inBattle;
};

render::Camera& MakeCamera(engine::Vector3 at, float size) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.transform().localPosition = at;
    auto& camera = object.AddComponent<render::Camera>();
    camera.orthographicSize = size;
    return camera;
}

void AddSprite(engine::Transform* parent, const std::string& key, engine::Vector3 at, const char* name = "Tile") {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.transform().localPosition = at;
    object.AddComponent<render::SpriteRenderer>().SetSprite(key);
}

std::string TileKey(const MapTile& tile, int set) {
    namespace k = art::keys;
    switch (tile.type) {
        case TileKind::Floor: return k::TileFloor(set);
        case TileKind::Corridor: return tile.isDoor ? std::string(k::kDoor) : k::TileFloorCorridor(set);
        case TileKind::CornerSW:
        case TileKind::CornerNW:
        case TileKind::CornerNE:
        case TileKind::CornerSE: return k::TileCorner(set);
        default: return tile.isWall() ? k::TileWall(set) : k::TileWallCorridor(set);
    }
}

}  // namespace

void BuildInitScene() {
    MakeCamera({0, 0, -10}, 5.0f);
    engine::GameObject::Create("Startup").AddComponent<SceneAdvance>("Loading", 0.25f);
}

void BuildLoadingScene() {
    MakeCamera({0, 0, -10}, 3.0f);
    AddSprite(nullptr, std::string(art::keys::kPortal), {0, 0, 0}, "Spinner");
    engine::GameObject::Create("LoadManager").AddComponent<SceneAdvance>(FlowKeys::nextScene, 2.0f);
}

void BuildHubScene() {
    MakeCamera({0, 0, -10}, 5.0f);
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    for (int x = -12; x <= 12; ++x) {
        for (int y = -7; y <= 7; ++y) {
            bool edge = y == 7;
            AddSprite(&ground.transform(), edge ? art::keys::TileWall(3) : art::keys::TileFloor(3),
                      {static_cast<float>(x), static_cast<float>(y), edge ? 0.5f : 1.0f});
        }
    }
    AddSprite(&ground.transform(), std::string(art::keys::kPortal), {0, 1, 0}, "Portal");
    engine::GameObject::Create("Flow").AddComponent<FlowKeys>(false);
    BuildHubLayout();
}

void BuildBattleScene() {
    Dungeon dungeon;
    dungeon.min_size = 12;
    dungeon.max_size = 14;
    dungeon.roomMargin = 6;
    dungeon.minimumRoomMargin = 6;
    dungeon.maximumRoomCount = 6;
    dungeon.Generate();
    const int set = 0;
    engine::GameObject& root = engine::GameObject::Create("Dungeonizer");
    for (const MapTile& tile : Dungeon::map) {
        float depth = tile.type == TileKind::Floor || tile.type == TileKind::Corridor ? 1.0f : 0.5f;
        AddSprite(&root.transform(), TileKey(tile, set),
                  {static_cast<float>(tile.x), static_cast<float>(tile.y), depth});
    }
    const auto& start = *Dungeon::startRoom;
    MakeCamera({static_cast<float>(start.centerX()), static_cast<float>(start.centerY()), -10}, 6.0f);
    engine::GameObject::Create("Flow").AddComponent<FlowKeys>(true);
    BuildBattleHud();
}
