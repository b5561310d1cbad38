#include "scenes/dungeon_templates.h"

#include <cmath>

#include <algorithm>
#include <array>
#include <memory>

#include "combat/character4d.h"
#include "dungeon/anim_env.h"
#include "dungeon/barrel_script.h"
#include "dungeon/chest_script.h"
#include "dungeon/coin_script.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/env_script.h"
#include "dungeon/goblin_choose.h"
#include "dungeon/goblin_spawn.h"
#include "dungeon/level_printout.h"
#include "dungeon/level_seed.h"
#include "dungeon/portal_script.h"
#include "dungeon/wall_script.h"
#include "flow/game_class_state.h"
#include "flow/game_manager.h"
#include "platform/art/art_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/enemy_looks.h"
#include "scenes/combat_templates.h"

namespace {

using engine::SceneObject;

/// A door's trigger stays inside its own tile, so it opens only what stands on
/// that tile and never the wall runs beside it.
constexpr float kDoorTriggerSize = 0.8f;  // world units
constexpr float kPropTriggerSize = 0.8f;  // world units
// Where the props' floating texts rise from, in their own units: above them and to either side.
constexpr engine::Vector3 kTextHigh{0.0f, 0.9f, 0.0f};
constexpr engine::Vector3 kTextLeft{-0.45f, 0.6f, 0.0f};
constexpr engine::Vector3 kTextRight{0.45f, 0.6f, 0.0f};
constexpr float kGlowBehind = 0.05f;     // a chest's glow, just behind it
constexpr float kEffectInFront = -0.5f;  // an opening sparkle, in front of what it comes from
constexpr float kTierGrowth = 0.04f;     // each tier stands this much taller
constexpr float kBossSize = 1.7f;        // bosses tower over their level

/// A sprite found in the art library the first time a template is built, then shared by every copy.
class SharedSprite {
public:
    explicit SharedSprite(std::string key) : m_key(std::move(key)) {}
    const art::Sprite* Get() {
        if (!m_sprite) m_sprite = render::SpriteLookup::Find(m_key);
        return m_sprite;
    }

private:
    std::string m_key;
    const art::Sprite* m_sprite = nullptr;
};

render::SpriteView& AddSprite(SceneObject& root, const std::shared_ptr<SharedSprite>& sprite) {
    auto& renderer = root.AddComponent<render::SpriteView>();
    renderer.sprite = sprite->Get();
    return renderer;
}

enum class TileRole { Floor, Wall, CorridorWall, Corner };

/// The wall art is drawn as a north wall: its lit front face at the bottom,
/// towards the room. The builder turns east and west room walls by 90 and 270
/// degrees, which would point that face out of the room; mirroring the picture
/// before the turn brings it back inside. Corridor walls turn the other way
/// round and need nothing.
class RoomWallFacing : public engine::Component {
public:
    void OnFirstFrame() override {
        float turn = std::fmod(std::fabs(transform().rotation()), 180.0f);
        if (std::fabs(turn - 90.0f) > 1.0f) return;
        if (auto* sprite = GetComponent<render::SpriteView>()) sprite->flipY = true;
    }
};

void RegisterTile(const std::string& path, std::string key, TileRole role) {
    auto sprite = std::make_shared<SharedSprite>(std::move(key));
    engine::Templates::Register(path, [sprite, role](SceneObject& root) {
        AddSprite(root, sprite);
        switch (role) {
            case TileRole::Floor:
                root.tag = "Floor";
                root.AddComponent<WallScript>();
                break;
            case TileRole::Wall:
                root.tag = "Wall";
                root.AddComponent<engine::BoxCollider>();
                root.AddComponent<WallScript>();
                root.AddComponent<RoomWallFacing>();
                break;
            case TileRole::CorridorWall:
                root.tag = "Corridor";
                root.AddComponent<engine::BoxCollider>();
                root.AddComponent<WallScript>();
                break;
            case TileRole::Corner:
                root.tag = "Corner";
                root.AddComponent<engine::BoxCollider>();
                root.AddComponent<WallScript>();
                break;
        }
    });
}

std::string SetFolder(int set) {
    return std::string(kTilesFolder) + "/" + std::string(art::keys::TileSetName(set));
}

void RegisterTileSets() {
    namespace keys = art::keys;
    for (int set = 0; set < keys::kTileSets; ++set) {
        const TileSetTemplates paths = TileSetPaths(set);
        RegisterTile(paths.floor, keys::TileFloor(set), TileRole::Floor);
        RegisterTile(paths.corridorFloor, keys::TileFloorCorridor(set), TileRole::Floor);
        RegisterTile(paths.wall, keys::TileWall(set), TileRole::Wall);
        RegisterTile(paths.corridorWall, keys::TileWallCorridor(set), TileRole::CorridorWall);
        RegisterTile(paths.corner, keys::TileCorner(set), TileRole::Corner);
        for (int n = 0; n < keys::kFloorAltVariants; ++n)
            RegisterTile(FloorAltPath(set, n), keys::TileFloorAlt(set, n), TileRole::Floor);
        for (int n = 0; n < keys::kFloorExtras; ++n)
            RegisterTile(ExtraFloorPath(set, n), keys::TileFloorExtra(set, n), TileRole::Floor);
    }
}

void RegisterDoorAndEntrance() {
    auto door = std::make_shared<SharedSprite>(std::string(art::keys::kDoor));
    engine::Templates::Register(kDoorTemplate, [door](SceneObject& root) {
        root.tag = "Door";
        AddSprite(root, door);
        // A body of its own lets the door's trigger hear the walls, which have none.
        root.AddComponent<engine::Body>();
        auto& trigger =
            root.AddComponent<engine::BoxCollider>(engine::Vector2{kDoorTriggerSize, kDoorTriggerSize});
        trigger.isTrigger = true;
        root.AddComponent<WallScript>();
    });
    auto entrance = std::make_shared<SharedSprite>(std::string(art::keys::kEntrance));
    engine::Templates::Register(kEntranceTemplate,
                                [entrance](SceneObject& root) { AddSprite(root, entrance); });
}

/// A point on a prop where its floating texts rise from, in its own units.
engine::Ref<SceneObject> TextAnchor(SceneObject& root, const char* name, engine::Vector3 at) {
    SceneObject& point = SceneObject::Create(name, &root.transform());
    point.transform().localPosition = at;
    return engine::Ref<SceneObject>(point);
}

/// An art animation on a child just in front of its parent, so it is not lost behind the prop's own picture.
render::SpriteAnimator& AnimatedChild(SceneObject& root, const char* name, std::string_view base,
                                      float depthOffset) {
    SceneObject& child = SceneObject::Create(name, &root.transform());
    child.transform().localPosition = {0.0f, 0.0f, depthOffset};
    child.AddComponent<render::SpriteView>();
    auto& anim = child.AddComponent<render::SpriteAnimator>();
    anim.AddClip(render::SpriteClip::FromArt("Play", base));
    return anim;
}

/// A picture that plays once where something happened and then destroys itself.
void RegisterOneShotEffect(const char* path, std::string_view base) {
    std::string key(base);
    engine::Templates::Register(path, [key](SceneObject& root) {
        auto& anim = AnimatedChild(root, "Sprite", key, kEffectInFront);
        engine::Ref<SceneObject> self(root);
        anim.AddEndEvent("Play", [self] {
            if (self) engine::Destroy(self.Get());
        });
    });
}

/// A prop the hero will touch: its picture and a trigger.
SceneObject& PropBase(SceneObject& root, const std::shared_ptr<SharedSprite>& sprite) {
    AddSprite(root, sprite);
    auto& trigger =
        root.AddComponent<engine::BoxCollider>(engine::Vector2{kPropTriggerSize, kPropTriggerSize});
    trigger.isTrigger = true;
    return root;
}

/// Breaks when the hero walks into it: its idle look, the one-shot `breakBase`,
/// and gone at the end of it.
void AddBreakAnimation(SceneObject& root, std::string_view idleKey, bool idleAnimated,
                       std::string_view breakBase) {
    auto& anim = root.AddComponent<render::SpriteAnimator>();
    anim.AddClip(idleAnimated ? render::SpriteClip::FromArt("Idle", idleKey)
                              : render::SpriteClip::Still("Idle", std::string(idleKey)));
    anim.AddClip(render::SpriteClip::FromArt(std::string(AnimEnv::kPlayTrigger), breakBase));
    auto& prop = root.AddComponent<AnimEnv>();
    engine::Ref<AnimEnv> handle(prop);
    anim.AddEndEvent(AnimEnv::kPlayTrigger, [handle] {
        if (handle) handle->Death();
    });
}

void RegisterChest() {
    namespace keys = art::keys;
    auto closed = std::make_shared<SharedSprite>(std::string(keys::kChestClosed));
    auto open = std::make_shared<SharedSprite>(std::string(keys::kChestOpen));
    engine::Templates::Register(kChestTemplate, [closed, open](SceneObject& root) {
        PropBase(root, closed);
        // The glows sit just behind the chest, so the chest stands in its light.
        const auto glow = [&root](const char* name, std::string_view base) {
            return engine::Ref<SceneObject>(AnimatedChild(root, name, base, kGlowBehind).object());
        };
        engine::Ref<SceneObject> effect = glow("Glow", keys::kChestGlow);
        engine::Ref<SceneObject> effectFinal = glow("GlowFinal", keys::kChestGlowFinal);
        auto& chest = root.AddComponent<ChestScript>();
        chest.impactEffect = kChestOpenEffectTemplate;
        chest.openChest = open->Get();
        chest.effect = effect;
        chest.effectFinal = effectFinal;
        chest.point = {TextAnchor(root, "Point0", kTextHigh), TextAnchor(root, "Point1", kTextLeft),
                       TextAnchor(root, "Point2", kTextRight)};
    });
}

void RegisterProps() {
    namespace keys = art::keys;
    RegisterOneShotEffect(kChestOpenEffectTemplate, keys::kChestOpenEffect);
    RegisterOneShotEffect(kCoinPickupEffectTemplate, keys::kCoinPickupEffect);
    RegisterChest();

    auto barrel = std::make_shared<SharedSprite>(std::string(keys::kBarrel));
    engine::Templates::Register(kBarrelTemplate, [barrel](SceneObject& root) {
        PropBase(root, barrel);
        AddBreakAnimation(root, keys::kBarrel, false, keys::kBarrelBreak);
        auto& script = root.AddComponent<BarrelScript>();
        script.hitPoint = {TextAnchor(root, "HitPoint0", kTextLeft),
                           TextAnchor(root, "HitPoint1", kTextRight)};
    });

    auto crystal = std::make_shared<SharedSprite>(std::string(keys::kCrystal));
    engine::Templates::Register(kCrystalTemplate, [crystal](SceneObject& root) {
        PropBase(root, crystal);
        AddBreakAnimation(root, keys::kCrystal, true, keys::kCrystalBreak);
    });

    auto coin = std::make_shared<SharedSprite>(std::string(keys::kCoin));
    engine::Templates::Register(kCoinTemplate, [coin](SceneObject& root) {
        PropBase(root, coin);
        root.AddComponent<render::SpriteAnimator>().AddClip(render::SpriteClip::FromArt("Idle", keys::kCoin));
        auto& script = root.AddComponent<CoinScript>();
        script.impact = kCoinPickupEffectTemplate;
        script.hitPoint = TextAnchor(root, "HitPoint", kTextHigh);
    });

    auto portal = std::make_shared<SharedSprite>(std::string(keys::kPortal));
    engine::Templates::Register(kPortalTemplate, [portal](SceneObject& root) {
        PropBase(root, portal);
        root.AddComponent<render::SpriteAnimator>().AddClip(
            render::SpriteClip::FromArt("Idle", keys::kPortal));
        root.AddComponent<PortalScript>();  // tells the exit button the hero is in it
    });

    engine::Templates::Register(kDecorationTemplate, [](SceneObject& root) {
        root.AddComponent<render::SpriteView>();
        auto& decoration = root.AddComponent<EnvScript>();
        for (int n = 0; n < keys::kDecorations; ++n)
            decoration.sprites.push_back(render::SpriteLookup::Find(keys::Deco(n)));
    });
    engine::Templates::Register(kGoblinGroupTemplate,
                                [](SceneObject& root) { root.AddComponent<GoblinSpawn>(); });
}

// ---- enemies ------------------------------------------------------------

/// One enemy class: ten templates, one per tier, at consecutive indices.
struct EnemyKind {
    const char* name;
    int firstIndex;
    ClassChar cls;
    SubClassChar sub;
    rig::EnemyKind outfit;  ///< how the rig dresses it
    float size;             ///< tier 0's size
    bool boss;
};

constexpr EnemyKind kEnemyKinds[] = {
    {"Archer", 15, ClassChar::Archer, SubClassChar::Archer, rig::EnemyKind::Archer, 1.0f, false},
    {"Assasin", 25, ClassChar::Warrior, SubClassChar::Assasin, rig::EnemyKind::Assasin, 0.95f, false},
    {"Boss", 35, ClassChar::Warrior, SubClassChar::Warrior, rig::EnemyKind::Boss, kBossSize, true},
    {"Healer", 45, ClassChar::Warrior, SubClassChar::Heal, rig::EnemyKind::Heal, 1.0f, false},
    {"Mage", 55, ClassChar::Mage, SubClassChar::Mage, rig::EnemyKind::Mage, 1.0f, false},
    {"MageSmart", 65, ClassChar::Mage, SubClassChar::MageSmart, rig::EnemyKind::MageSmart, 1.0f, false},
    {"Necromant", 75, ClassChar::Warrior, SubClassChar::Necromant, rig::EnemyKind::Necromant, 1.0f, false},
    {"Phantom", 85, ClassChar::Mage, SubClassChar::Phantom, rig::EnemyKind::Phantom, 1.0f, false},
    {"Rare", 95, ClassChar::Warrior, SubClassChar::Rare, rig::EnemyKind::Rare, 1.2f, false},
    {"Tank", 105, ClassChar::Warrior, SubClassChar::Tank, rig::EnemyKind::Tank, 1.15f, false},
    {"Warrior", 115, ClassChar::Warrior, SubClassChar::Warrior, rig::EnemyKind::Warrior, 1.0f, false},
};
constexpr int kUndeadIndex = 125;
constexpr int kWildEnemies = 15;  // indices 0 to 14: a mixed band only the uniform pick reaches

struct EnemyEntry {
    std::string path;
    ClassChar cls = ClassChar::Warrior;
    SubClassChar sub = SubClassChar::Warrior;
    bool undead = false;
    rig::EnemyKind outfit = rig::EnemyKind::Warrior;
    int tier = 0;
    float size = 1.0f;  ///< scale of the whole figure
};

/// What each of the 126 enemy templates is, by index. The tier shows in the
/// outfit's trims and gear, and each tier stands a little taller.
std::array<EnemyEntry, kEnemyTemplates> EnemyEntries() {
    std::array<EnemyEntry, kEnemyTemplates> entries;
    for (const EnemyKind& kind : kEnemyKinds) {
        for (int tier = 0; tier < GoblinChoose::kTiers; ++tier) {
            EnemyEntry& entry = entries[static_cast<std::size_t>(kind.firstIndex + tier)];
            entry.path = std::string(kEnemiesFolder) + "/" + kind.name + std::to_string(tier);
            entry.cls = kind.cls;
            entry.sub = kind.sub;
            entry.outfit = kind.outfit;
            entry.tier = tier;
            entry.size = kind.boss ? kind.size : kind.size * (1.0f + kTierGrowth * static_cast<float>(tier));
        }
    }
    // The wild band: warriors, archers and mages of the first five tiers.
    for (int i = 0; i < kWildEnemies; ++i) {
        static constexpr ClassChar kClasses[] = {ClassChar::Warrior, ClassChar::Archer, ClassChar::Mage};
        static constexpr SubClassChar kSubs[] = {SubClassChar::Warrior, SubClassChar::Archer,
                                                 SubClassChar::Mage};
        static constexpr rig::EnemyKind kOutfits[] = {rig::EnemyKind::Warrior, rig::EnemyKind::Archer,
                                                      rig::EnemyKind::Mage};
        EnemyEntry& entry = entries[static_cast<std::size_t>(i)];
        entry.path = std::string(kEnemiesFolder) + "/Wild" + std::to_string(i);
        entry.cls = kClasses[i % 3];
        entry.sub = kSubs[i % 3];
        entry.outfit = kOutfits[i % 3];
        entry.tier = i / 3;
        entry.size = 1.0f + kTierGrowth * static_cast<float>(entry.tier);
    }
    EnemyEntry& undead = entries[kUndeadIndex];
    undead.path = std::string(kEnemiesFolder) + "/Undead";
    undead.undead = true;
    undead.outfit = rig::EnemyKind::Undead;
    return entries;
}

const std::array<EnemyEntry, kEnemyTemplates>& Entries() {
    static const std::array<EnemyEntry, kEnemyTemplates> entries = EnemyEntries();
    return entries;
}

/// The mage bolt (enemy spell slot) each caster throws: plain mages change
/// colour every few tiers, the smart mages and phantoms have their own.
int BoltOf(const EnemyEntry& entry) {
    static constexpr int kMageBolts[] = {0, 1, 2, 3};
    constexpr int kTiersPerBolt = 3;
    switch (entry.sub) {
        case SubClassChar::MageSmart:
            return 6;
        case SubClassChar::Phantom:
            return 7;
        default:
            return kMageBolts[std::min(entry.tier / kTiersPerBolt, 3)];
    }
}

/// A point on the enemy, in its own (scaled) units.
void AddPoint(SceneObject& root, const char* name, engine::Vector3 at, engine::Ref<SceneObject>* out) {
    SceneObject& point = SceneObject::Create(name, &root.transform());
    point.transform().localPosition = at;
    if (out) *out = point;
}

void BuildEnemy(SceneObject& root, const EnemyEntry& entry, const rig::Loadout& look) {
    namespace p = combat_points;
    root.tag = "Enemy";
    root.transform().localScale = {entry.size, entry.size, 1.0f};
    auto& enemy = root.AddComponent<Character4D>();
    enemy.curClass = entry.cls;
    enemy.curSubClass = entry.sub;
    enemy.isRare = entry.sub == SubClassChar::Rare;
    enemy.isUndead = entry.undead;
    enemy.isRange = entry.cls == ClassChar::Mage || entry.cls == ClassChar::Archer;
    enemy.HPBar = kEnemyHealthBarTemplate;
    if (entry.cls == ClassChar::Archer) enemy.Arrow = kEnemyArrowTemplate;
    if (entry.cls == ClassChar::Mage) enemy.idEffect = BoltOf(entry);
    rig::Dress(enemy, look);
    enemy.SetDirection(engine::Vector2::down());
    root.AddComponent<rig::AnimationManager>();

    // Its body first: the combatant switches its own (first) collider off when it dies.
    root.AddComponent<engine::Body>();
    root.AddComponent<engine::CircleCollider>(p::kBodyRadius, p::kBodyCentre);
    root.AddComponent<engine::CircleCollider>(p::kContactRadius, p::kContactCentre).isTrigger = true;

    AddPoint(root, "HeadPoint", p::kHead, &enemy.headPoint);
    // Shot origins for facing left, right, up and down, in that order.
    const std::pair<const char*, engine::Vector3> hits[] = {{"HitPointLeft", p::kShotLeft},
                                                            {"HitPointRight", p::kShotRight},
                                                            {"HitPointUp", p::kShotUp},
                                                            {"HitPointDown", p::kShotDown}};
    for (const auto& [name, at] : hits) {
        engine::Ref<SceneObject> point;
        AddPoint(root, name, at, &point);
        enemy.hitPointEnemy.push_back(point);
    }
}

void RegisterEnemies() {
    for (const EnemyEntry& entry : Entries()) {
        // The outfit is worked out once per template, not once per enemy of a level.
        const rig::Loadout look = rig::EnemyLoadout(entry.outfit, entry.tier);
        engine::Templates::Register(entry.path,
                                    [entry, look](SceneObject& root) { BuildEnemy(root, entry, look); });
    }
}

}  // namespace

TileSetTemplates TileSetPaths(int set) {
    const std::string folder = SetFolder(set);
    return {folder + "/Floor", folder + "/CorridorFloor", folder + "/Wall", folder + "/CorridorWall",
            folder + "/Corner"};
}

std::string ExtraFloorPath(int set, int n) {
    return SetFolder(set) + "/FloorExtra" + std::to_string(n);
}

std::string FloorAltPath(int set, int n) {
    return SetFolder(set) + "/FloorAlt" + std::to_string(n);
}

std::string EnemyPath(int index) {
    if (index < 0 || index >= kEnemyTemplates) return {};
    return Entries()[static_cast<std::size_t>(index)].path;
}

void RegisterDungeonTemplates() {
    RegisterTileSets();
    RegisterDoorAndEntrance();
    RegisterProps();
    RegisterEnemies();
}

DungeonizerStarter& AddDungeonObjects() {
    SceneObject& dungeonObject = engine::CreateFrom(
        [](SceneObject& root) {
            auto& builder = root.AddComponent<Dungeonizer>();
            builder.generate_on_load = false;  // the starter builds each level
            builder.doorPrefab = kDoorTemplate;
            builder.startPrefab = kEntranceTemplate;
        },
        "Dungeonizer");
    SceneObject& chooserObject = engine::CreateFrom(
        [](SceneObject& root) {
            auto& chooser = root.AddComponent<GoblinChoose>();
            for (int i = 0; i < kEnemyTemplates; ++i) chooser.goblinPrefab.push_back(EnemyPath(i));
        },
        "GoblinChoose");
    SceneObject& portalPoint = engine::CreateFrom(nullptr, "PortalPoint");

    SceneObject& starterObject = engine::CreateFrom(
        [&](SceneObject& root) {
            auto& s = root.AddComponent<DungeonizerStarter>();
            s.dungeonizer = dungeonObject.GetComponent<Dungeonizer>();
            s._goblinChoose = chooserObject;
            s.portalPoint = portalPoint;
            s.chest = kChestTemplate;
            s.portal = kPortalTemplate;
            s.crystal = kCrystalTemplate;
            s.animBarrel = kBarrelTemplate;
            s.coin = kCoinTemplate;
            s.goblinObj = kGoblinGroupTemplate;
            // Tile sets 6 to 11 are drawn by the art's sets 0 to 5.
            const TileSetTemplates sandstone = TileSetPaths(0), ice = TileSetPaths(1),
                                   crypt = TileSetPaths(2), timber = TileSetPaths(3), lava = TileSetPaths(4),
                                   ruins = TileSetPaths(5);
            s.wall = sandstone.wall;
            s.wall1 = sandstone.corridorWall;
            s.corner = sandstone.corner;
            s.tile = sandstone.corridorFloor;
            s.tile1 = FloorAltPath(0, 1);
            s.wallBlue = ice.wall;
            s.wall1Blue = ice.corridorWall;
            s.cornerBlue = ice.corner;
            s.tileBlue = ice.corridorFloor;
            s.tile1Blue = FloorAltPath(1, 1);
            s.wallStone = crypt.wall;
            s.wall1Stone = crypt.corridorWall;
            s.cornerStone = crypt.corner;
            s.tileStone = crypt.corridorFloor;
            s.tile1Stone = FloorAltPath(2, 1);
            s.wallWood = timber.wall;
            s.cornerWood = timber.corner;
            s.wallDirt = lava.corridorWall;
            s.wallGreen = ruins.wall;
            s.wall1Green = ruins.corridorWall;
            s.cornerGreen = ruins.corner;
            s.tileGreen = ruins.corridorFloor;
            s.tile1Green = FloorAltPath(5, 1);
            s.floor001 = FloorAltPath(0, 0);
            s.floor002 = sandstone.floor;
            s.floor003 = crypt.floor;
            s.floor004 = ice.floor;
            s.floor005 = timber.floor;
            s.floor006 = lava.floor;
            s.floor007 = ruins.floor;
            for (int n = 0; n < art::keys::kFloorExtras; ++n) s.floorExtra.push_back(ExtraFloorPath(0, n));
            for (int set = 0; set < DungeonizerStarter::kTileSets; ++set) {
                for (int n = 0; n < art::keys::kFloorExtras; ++n)
                    s.floorExtraBySet[static_cast<std::size_t>(set)].push_back(ExtraFloorPath(set, n));
            }
        },
        "DungeonizerStarter");
    return *starterObject.GetComponent<DungeonizerStarter>();
}

int RunDungeonCommand(int level, std::uint32_t seed, bool arena, std::ostream& out) {
    if (level < 1) {
        out << "delve dungeon: the level must be 1 or more (got " << level << ")\n";
        return 2;
    }
    engine::EngineConfig config;
    config.scriptedClock = true;
    config.seed = seed;
    engine::Engine::Init(config);
    ResetGameClassState();
    GameManager::lvlGeneral = level;
    GameManager::arena = arena;
    // The seed is the level's own: the printout is the level `--seed-level L:S` plays.
    LevelSeed::replay = LevelSeed::Entry{level, seed};
    RegisterDungeonTemplates();
    DungeonizerStarter& starter = AddDungeonObjects();
    starter.DungeonStarter();
    out << "level " << level << "  seed " << seed << (arena ? "  arena" : "") << "  tile set "
        << starter.curTileSet << "\n\n";
    PrintBuiltLevel(out, *starter.dungeonizer, starter);
    engine::Engine::Shutdown();
    return 0;
}
