#include "probe_templates.h"

#include "combat/character4d.h"
#include "dungeon/chest_script.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "dungeon/goblin_spawn.h"
#include "dungeon/wall_script.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"

namespace probe {

namespace {
using engine::SceneObject;

void Tagged(const std::string& path, std::string tag, bool wallScript) {
    engine::Templates::Register(path, [tag, wallScript](SceneObject& root) {
        root.tag = tag;
        if (wallScript) root.AddComponent<WallScript>();
    });
}
}  // namespace

std::string EnemyAt(int index) {
    return "E/" + std::to_string(index);
}

void Register() {
    Tagged(kFloor, "Floor", true);
    Tagged(kFloorB, "Floor", true);
    Tagged(kCorridorFloor, "Floor", true);
    Tagged(kWall, "Wall", false);
    Tagged(kWallB, "Wall", false);
    Tagged(kCorridorWall, "Corridor", false);
    Tagged(kCorner, "Corner", true);
    Tagged(kDoor, "Door", true);
    Tagged(kStart, "Untagged", false);
    Tagged(kThing, "Untagged", false);
    engine::Templates::Register(kExit, [](SceneObject& root) { root.AddComponent<Character4D>(); });
    engine::Templates::Register(kEnemy, [](SceneObject& root) {
        root.tag = "Enemy";
        root.AddComponent<Character4D>();
    });
    for (const char* name : {"Floor2", "Floor3", "Floor4", "Floor5", "Floor6", "Floor7", "Extra0", "Extra1",
                             "Extra2", "Extra3", "Extra4"})
        Tagged(std::string("S/") + name, "Floor", true);
    for (const char* name : {"Wall", "Wall1", "WallBlue", "Wall1Blue", "WallStone", "Wall1Stone", "WallWood",
                             "WallDirt", "WallGreen", "Wall1Green"})
        Tagged(std::string("S/") + name, "Wall", false);
    for (const char* name : {"Corner", "CornerBlue", "CornerStone", "CornerWood", "CornerGreen"})
        Tagged(std::string("S/") + name, "Corner", true);
    for (const char* name : {"Barrel", "Crystal", "Coin", "Portal"})
        Tagged(std::string("S/") + name, "Untagged", false);
    engine::Templates::Register("S/Chest", [](SceneObject& root) { root.AddComponent<ChestScript>(); });
    engine::Templates::Register("S/GoblinGroup", [](SceneObject& root) { root.AddComponent<GoblinSpawn>(); });
    for (int i = 0; i < 126; ++i) {
        engine::Templates::Register(EnemyAt(i), [](SceneObject& root) {
            root.tag = "Enemy";
            root.AddComponent<Character4D>();
        });
    }
}

Dungeonizer& MakeBuilder() {
    SceneObject& object = engine::CreateFrom(
        [](SceneObject& root) {
            auto& d = root.AddComponent<Dungeonizer>();
            d.generate_on_load = false;
            d.floorPrefab = kFloor;
            d.corridorFloorPrefab = kCorridorFloor;
            d.wallPrefab = kWall;
            d.corridorWallPrefab = kCorridorWall;
            d.cornerPrefab = kCorner;
            d.doorPrefab = kDoor;
            d.startPrefab = kStart;
            d.exitPrefab = kExit;
        },
        "Dungeonizer");
    return *object.GetComponent<Dungeonizer>();
}

DungeonizerStarter& MakeStarter() {
    Dungeonizer& builder = MakeBuilder();
    builder.exitPrefab.clear();  // the starter picks the boss
    SceneObject& chooserObject = engine::CreateFrom(
        [](SceneObject& root) {
            auto& chooser = root.AddComponent<GoblinChoose>();
            for (int i = 0; i < 126; ++i) chooser.goblinPrefab.push_back(EnemyAt(i));
        },
        "GoblinChoose");
    SceneObject& portalPoint = engine::CreateFrom([](SceneObject&) {}, "PortalPoint");
    SceneObject& starterObject = engine::CreateFrom(
        [&](SceneObject& root) {
            auto& s = root.AddComponent<DungeonizerStarter>();
            s.dungeonizer = builder;
            s._goblinChoose = chooserObject;
            s.portalPoint = portalPoint;
            s.chest = "S/Chest";
            s.portal = "S/Portal";
            s.crystal = "S/Crystal";
            s.animBarrel = "S/Barrel";
            s.coin = "S/Coin";
            s.goblinObj = "S/GoblinGroup";
            s.wall = "S/Wall";
            s.wall1 = "S/Wall1";
            s.corner = "S/Corner";
            s.wallBlue = "S/WallBlue";
            s.wall1Blue = "S/Wall1Blue";
            s.cornerBlue = "S/CornerBlue";
            s.wallStone = "S/WallStone";
            s.wall1Stone = "S/Wall1Stone";
            s.cornerStone = "S/CornerStone";
            s.wallWood = "S/WallWood";
            s.cornerWood = "S/CornerWood";
            s.wallDirt = "S/WallDirt";
            s.wallGreen = "S/WallGreen";
            s.wall1Green = "S/Wall1Green";
            s.cornerGreen = "S/CornerGreen";
            s.floor002 = "S/Floor2";
            s.floor003 = "S/Floor3";
            s.floor004 = "S/Floor4";
            s.floor005 = "S/Floor5";
            s.floor006 = "S/Floor6";
            s.floor007 = "S/Floor7";
            for (int n = 0; n < 5; ++n) s.floorExtra.push_back("S/Extra" + std::to_string(n));
        },
        "DungeonizerStarter");
    return *starterObject.GetComponent<DungeonizerStarter>();
}

}  // namespace probe
