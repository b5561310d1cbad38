/*
 * Fills the engine's template registry with bare objects that carry just a tag and a component or
 * two, then builds scene objects whose fields name those templates. The two halves meet through
 * the path strings alone: Register files a setup function under each path, and MakeBuilder and
 * MakeStarter store the same paths in the components they create. MakeStarter calls MakeBuilder
 * itself, so one call yields the whole set: builder, enemy chooser, portal point and starter.
 */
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

// The setup function keeps its own copies of the tag and the flag, because it runs after this call
// has returned and the caller's string is gone.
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

std::string starter::Floor(int n) {
    return "S/Floor" + std::to_string(n);
}

std::string starter::Extra(int n) {
    return "S/Extra" + std::to_string(n);
}

void Register() {
    // The flag follows the kind of tile, not the word wall: floors, corners and the door get a
    // WallScript, while plain and corridor walls go without.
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
    // Sets no tag, unlike kEnemy below, so a search for "Enemy" does not find the exit's combatant
    // through this template.
    engine::Templates::Register(kExit, [](SceneObject& root) { root.AddComponent<Character4D>(); });
    engine::Templates::Register(kEnemy, [](SceneObject& root) {
        root.tag = "Enemy";
        root.AddComponent<Character4D>();
    });
    namespace s = starter;
    // Both bounds are included, giving S/Floor2 to S/Floor7. The extras below count from zero and
    // stop before kExtras, giving S/Extra0 to S/Extra4.
    for (int n = s::kFirstFloor; n <= s::kLastFloor; ++n) Tagged(s::Floor(n), "Floor", true);
    for (int n = 0; n < s::kExtras; ++n) Tagged(s::Extra(n), "Floor", true);
    // The list holds pointers, so no path is copied into it. The constants live at namespace scope
    // and outlast the loop.
    for (const std::string* path :
         {&s::kWall, &s::kWall1, &s::kWallBlue, &s::kWall1Blue, &s::kWallStone, &s::kWall1Stone,
          &s::kWallWood, &s::kWallDirt, &s::kWallGreen, &s::kWall1Green})
        Tagged(*path, "Wall", false);
    for (const std::string* path :
         {&s::kCorner, &s::kCornerBlue, &s::kCornerStone, &s::kCornerWood, &s::kCornerGreen})
        Tagged(*path, "Corner", true);
    for (const std::string* path : {&s::kBarrel, &s::kCrystal, &s::kCoin, &s::kPortal})
        Tagged(*path, "Untagged", false);
    engine::Templates::Register(s::kChest, [](SceneObject& root) { root.AddComponent<ChestScript>(); });
    engine::Templates::Register(s::kGoblinGroup, [](SceneObject& root) { root.AddComponent<GoblinSpawn>(); });
    // Indices 0 to 125, so the last path is E/125. MakeStarter fills the chooser with the same
    // count, and the two must change together or the chooser names paths that were not registered
    // here.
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
            // Appended in order, so position i of the list holds "E/i" and a spawned enemy's path
            // tells which index was chosen.
            for (int i = 0; i < 126; ++i) chooser.goblinPrefab.push_back(EnemyAt(i));
        },
        "GoblinChoose");
    SceneObject& portalPoint = engine::CreateFrom([](SceneObject&) {}, "PortalPoint");
    // The setup captures the locals by reference and the component is fetched right after, so this
    // relies on CreateFrom running the setup before it returns.
    SceneObject& starterObject = engine::CreateFrom(
        [&](SceneObject& root) {
            auto& s = root.AddComponent<DungeonizerStarter>();
            s.dungeonizer = builder;
            s._goblinChoose = chooserObject;
            s.portalPoint = portalPoint;
            namespace t = starter;
            s.chest = t::kChest;
            s.portal = t::kPortal;
            s.crystal = t::kCrystal;
            s.animBarrel = t::kBarrel;
            s.coin = t::kCoin;
            s.goblinObj = t::kGoblinGroup;
            s.wall = t::kWall;
            s.wall1 = t::kWall1;
            s.corner = t::kCorner;
            s.wallBlue = t::kWallBlue;
            s.wall1Blue = t::kWall1Blue;
            s.cornerBlue = t::kCornerBlue;
            s.wallStone = t::kWallStone;
            s.wall1Stone = t::kWall1Stone;
            s.cornerStone = t::kCornerStone;
            s.wallWood = t::kWallWood;
            s.cornerWood = t::kCornerWood;
            s.wallDirt = t::kWallDirt;
            s.wallGreen = t::kWallGreen;
            s.wall1Green = t::kWall1Green;
            s.cornerGreen = t::kCornerGreen;
            s.floor002 = t::Floor(2);
            s.floor003 = t::Floor(3);
            s.floor004 = t::Floor(4);
            s.floor005 = t::Floor(5);
            s.floor006 = t::Floor(6);
            s.floor007 = t::Floor(7);
            for (int n = 0; n < t::kExtras; ++n) s.floorExtra.push_back(t::Extra(n));
        },
        "DungeonizerStarter");
    return *starterObject.GetComponent<DungeonizerStarter>();
}

}  // namespace probe
