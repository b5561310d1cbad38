// The level set-up: tile sets, extra floors, room counts, the scatter rules
// of battle and arena levels, the boss, the goal centre and the portal, the
// reward chest, later spawns, and a property run over levels 1 to 300.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "combat/character4d.h"
#include "dungeon/chest_script.h"
#include "dungeon/dungeon_class_state.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_starter.h"
#include "dungeon/goblin_choose.h"
#include "dungeon/wall_script.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "probe_templates.h"
#include "testing/game_harness.h"

namespace {

using engine::SceneObject;
using Cell = std::pair<int, int>;

// One harness scene serves all builds of a test. BuildLevel replaces the previous level with a new
// one, so a starter reference from an earlier call must not be used after the next call.
class DungeonizerStarterTest : public ::testing::Test {
protected:
    void SetUp() override { probe::Register(); }

    /// Builds a level in a fresh scene of its own, as the battle scene does once per level.
    /// Without `objects` the starter has no tile, prop or group templates, so
    /// only the level's set-up and layout are made (extra floors excepted).
    DungeonizerStarter& BuildLevel(int level, std::uint32_t seed, bool arena = false, bool objects = true) {
        // Level, arena flag and seed are set before the starter is made and run, since the build
        // depends on all three. A failing case can be repeated from its level and seed.
        GameManager::lvlGeneral = level;
        GameManager::arena = arena;
        engine::Random::InitState(seed);
        // The old dungeon is cleared through its builder, so this has to come before the builder's
        // object is destroyed below. On the first call there is no starter and the saved pointers
        // are null.
        if (m_starter) m_starter->dungeonizer->ClearOldDungeon(true);
        for (auto* object : {m_starterObject, m_others[0], m_others[1], m_others[2]})
            if (object) engine::Destroy(object);
        // Lets a frame pass between destroying the old objects and making the new ones, so that
        // scene-wide searches in the tests do not meet leftovers of the previous level.
        harness.StepFrames(1);
        DungeonizerStarter& starter = probe::MakeStarter();
        m_starter = &starter;
        m_starterObject = &starter.object();
        // Remembers the objects that stand beside the starter rather than under it, so the next
        // call can destroy them as well.
        m_others = {&starter.dungeonizer->object(), &*starter._goblinChoose, &*starter.portalPoint};
        // The paths must be emptied after MakeStarter has filled them and before DungeonStarter
        // reads them. A side effect the extra floor test relies on: a tile set's own floor then
        // leaves floorPrefab empty.
        if (!objects) {
            for (std::string* path :
                 {&starter.chest,      &starter.animBarrel,  &starter.crystal,    &starter.coin,
                  &starter.goblinObj,  &starter.wall,        &starter.wall1,      &starter.corner,
                  &starter.wallBlue,   &starter.wall1Blue,   &starter.cornerBlue, &starter.wallStone,
                  &starter.wall1Stone, &starter.cornerStone, &starter.wallWood,   &starter.cornerWood,
                  &starter.wallDirt,   &starter.wallGreen,   &starter.wall1Green, &starter.cornerGreen,
                  &starter.floor002,   &starter.floor003,    &starter.floor004,   &starter.floor005,
                  &starter.floor006,   &starter.floor007})
                path->clear();
            starter.dungeonizer->doorPrefab.clear();
            starter.dungeonizer->startPrefab.clear();
        }
        starter.DungeonStarter();
        return starter;
    }

    // Made objects are named after the last part of their template path, so a path "A/Chest"
    // counts children called "Chest". A path without a slash is used whole, as npos + 1 is 0.
    // Grandchildren are not counted.
    static int Count(const Dungeonizer& d, const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        int n = 0;
        for (SceneObject* child : d.transform().children()) n += child->name == name;
        return n;
    }

    delvetest::GameHarness harness;
    DungeonizerStarter* m_starter = nullptr;
    SceneObject* m_starterObject = nullptr;
    std::array<SceneObject*, 3> m_others{};
};

TEST_F(DungeonizerStarterTest, DirtTileSetNeverComesUpToLevelTen) {
    std::set<int> early, late;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        // Odd seeds build level 10 and even ones level 1, so both ends of the range without the
        // dirt set are drawn from. Level 11, the first beyond it, is built with the same seeds.
        early.insert(BuildLevel(seed % 2 ? 10 : 1, seed, false, false).curTileSet);
        late.insert(BuildLevel(11, seed, false, false).curTileSet);
    }
    // Set 10 is the dirt set. Comparing whole sets also proves that the other five did come up and
    // that no unknown number appeared.
    EXPECT_EQ(early, (std::set<int>{6, 7, 8, 9, 11}));
    EXPECT_EQ(late, (std::set<int>{6, 7, 8, 9, 10, 11}));
}

TEST_F(DungeonizerStarterTest, TileSetsSetTheirFiveTemplates) {
    namespace t = probe::starter;
    struct Set {
        int t;
        std::string floor, corridorWall, wall, corner;
    };
    // The entries must stay in order from 6 to 11 without a gap, because the test finds its row
    // with curTileSet - 6.
    const Set sets[] = {
        {6, t::Floor(2), t::kWall1, t::kWall, t::kCorner},
        {7, t::Floor(4), t::kWall1Blue, t::kWallBlue, t::kCornerBlue},
        {8, t::Floor(3), t::kWall1Stone, t::kWallStone, t::kCornerStone},
        {9, t::Floor(5), t::kWall1, t::kWallWood, t::kCornerWood},
        {10, t::Floor(6), t::kWallDirt, t::kWall, t::kCorner},
        {11, t::Floor(7), t::kWall1Green, t::kWallGreen, t::kCornerGreen},
    };
    std::set<int> seen;
    // Stops as soon as all six sets have been checked. Level 30 is above 10, so the dirt set can
    // be drawn as well.
    for (std::uint32_t seed = 1; seed <= 60 && seen.size() < 6; ++seed) {
        DungeonizerStarter& s = BuildLevel(30, seed);
        const Dungeonizer& d = *s.dungeonizer;
        // An extra floor replaces the tile set's own floor, so such a build says nothing about the
        // floor column and is passed over.
        if (d.floorPrefab != d.corridorFloorPrefab || d.floorPrefab.find("Extra") != std::string::npos)
            continue;
        const Set& set = sets[s.curTileSet - 6];
        EXPECT_EQ(d.floorPrefab, set.floor);
        EXPECT_EQ(d.corridorWallPrefab, set.corridorWall);
        EXPECT_EQ(d.wallPrefab, set.wall);
        EXPECT_EQ(d.cornerPrefab, set.corner);
        seen.insert(s.curTileSet);
    }
    // Without this check a set that was not drawn within 60 seeds would go untested unnoticed.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(DungeonizerStarterTest, ExtraFloorsComeMoreOftenOnMultiplesOfThirteen) {
    auto extraShare = [&](int level) {
        int extra = 0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            const Dungeonizer& d = *BuildLevel(level, seed, false, false).dungeonizer;
            if (d.floorPrefab.empty()) continue;  // the tile set's own floor
            ++extra;
            if (level < 20) {  // tier 0: only the first
                EXPECT_EQ(d.floorPrefab, probe::starter::Extra(0));
                EXPECT_EQ(d.corridorFloorPrefab, probe::starter::Extra(0));
            }
        }
        return extra / 300.0;
    };
    // Of 300 builds about 110 should have an extra floor on a multiple of 13, and 86 to 134 are
    // accepted. On level 14 about 33 are expected and 18 to 47 accepted. The seeds are fixed, so
    // the result does not vary between runs.
    EXPECT_NEAR(extraShare(13), 11.0 / 30.0, 0.08);
    EXPECT_NEAR(extraShare(14), 11.0 / 101.0, 0.05);
    EXPECT_NEAR(extraShare(52), 11.0 / 30.0, 0.08);
    // An exact comparison is fine here, since no extra floors gives 0 / 300.0, which is exactly
    // zero.
    EXPECT_EQ(extraShare(10), 0.0);
}

TEST_F(DungeonizerStarterTest, BattleLevelsScatterByTheirRoomCount) {
    struct Case {
        int level;
        int minRooms, maxRooms;
        bool tutorialDone;
    };
    // The levels sit at the edges of the room count bands: 1 to 4, 5 to 10, 11 to 20, and 21
    // upwards. Level 1 runs with the tutorial battle still open, which adds one enemy.
    const Case cases[] = {{1, 3, 4, false}, {4, 3, 4, true},  {5, 4, 6, true},   {10, 4, 6, true},
                          {11, 6, 8, true}, {20, 6, 8, true}, {21, 7, 11, true}, {250, 7, 11, true}};
    for (const Case& k : cases) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            // Set on each pass before the build, because the flag is static and changes the number
            // of enemies.
            Tutorial::isOverTutBattle = k.tutorialDone;
            DungeonizerStarter& s = BuildLevel(k.level, seed * 31);
            const Dungeonizer& d = *s.dungeonizer;
            const int c = static_cast<int>(Dungeon::rooms.size());
            ASSERT_GE(c, k.minRooms);
            ASSERT_LE(c, k.maxRooms);
            // The builder's limit equals the rooms actually made, so the layout did not stop short
            // of the number asked for.
            EXPECT_EQ(d.maximumRoomCount, c);
            EXPECT_EQ(d.minimumRoomMargin, 6);
            EXPECT_EQ(d.roomMargin, 6);
            ASSERT_EQ(d.spawnOptions.size(), 5u);
            const auto& o = d.spawnOptions;
            EXPECT_EQ(o[0].spawnTemplate, probe::starter::kChest);
            // The scatter bounds grow with the room count c. With 4 rooms the chests get 4 and 6,
            // barrels 4 and 8, crystals 4 and 12, coins 5 and 8.
            EXPECT_EQ((std::pair{o[0].minSpawnCount, o[0].maxSpawnCount}), (std::pair{c, c + 2}));
            EXPECT_EQ(o[1].spawnTemplate, probe::starter::kBarrel);
            EXPECT_EQ((std::pair{o[1].minSpawnCount, o[1].maxSpawnCount}), (std::pair{c, 2 * c}));
            EXPECT_EQ(o[2].spawnTemplate, probe::starter::kCrystal);
            EXPECT_EQ((std::pair{o[2].minSpawnCount, o[2].maxSpawnCount}), (std::pair{c, 3 * c}));
            EXPECT_EQ(o[3].spawnTemplate, probe::starter::kCoin);
            EXPECT_EQ((std::pair{o[3].minSpawnCount, o[3].maxSpawnCount}), (std::pair{c + 1, c + 4}));
            EXPECT_TRUE(o[4].isEnemy);
            const int e = o[4].minSpawnCount;
            // The enemy number is already drawn by the starter. Equal bounds make the builder
            // place exactly that many, which the group count below confirms.
            EXPECT_EQ(o[4].maxSpawnCount, e);
            // The enemy rule changes after level 5, the room rule already at level 5. With 4 rooms
            // the low levels get 12 to 19 enemies, or 13 to 20 during the tutorial; with 6 rooms a
            // later level gets 30 to 35.
            if (k.level <= 5) {
                const int extra = k.tutorialDone ? 0 : 1;
                EXPECT_GE(e, 3 * c + extra);
                EXPECT_LT(e, 5 * c + extra);
            } else {
                EXPECT_GE(e, 5 * c);
                EXPECT_LT(e, 6 * c);
            }
            EXPECT_EQ(Count(d, probe::starter::kGoblinGroup), e);
            EXPECT_GE(Count(d, probe::starter::kChest), c);
            // The upper bound of a scatter rule is exclusive: bounds of c and c + 2 give c or c +
            // 1 chests, and coins come to c + 1 up to c + 3.
            EXPECT_LT(Count(d, probe::starter::kChest), c + 2);
            EXPECT_GE(Count(d, probe::starter::kCoin), c + 1);
            EXPECT_LT(Count(d, probe::starter::kCoin), c + 4);
            // Every group holds one enemy of the level.
            for (SceneObject* child : d.transform().children()) {
                if (child->name == "GoblinGroup") {
                    ASSERT_EQ(child->transform().childCount(), 1);
                }
            }
        }
    }
}

TEST_F(DungeonizerStarterTest, ArenaStagesHaveTwoRoomsWithOnlyCrystalsAndEnemies) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // The same level is built as a battle level first, so the shared layout holds its larger
        // number of rooms when the arena stage is built, and the two rooms below must come from
        // the arena rule.
        DungeonizerStarter& s = BuildLevel(3 * static_cast<int>(seed) + 1, seed);
        (void)s;
        DungeonizerStarter& arena = BuildLevel(3 * static_cast<int>(seed) + 1, seed, true);
        const Dungeonizer& d = *arena.dungeonizer;
        EXPECT_EQ(Dungeon::rooms.size(), 2u);
        ASSERT_EQ(d.spawnOptions.size(), 2u);
        EXPECT_EQ(d.spawnOptions[0].spawnTemplate, probe::starter::kCrystal);
        EXPECT_EQ(d.spawnOptions[1].spawnTemplate, probe::starter::kGoblinGroup);
        // The three counts cannot be negative, so a sum of zero means that none of these objects
        // was placed.
        EXPECT_EQ(Count(d, probe::starter::kChest) + Count(d, probe::starter::kBarrel) +
                      Count(d, probe::starter::kCoin),
                  0);
        EXPECT_GE(Count(d, probe::starter::kCrystal), 2);
        EXPECT_GE(Count(d, probe::starter::kGoblinGroup), 6);
    }
}

TEST_F(DungeonizerStarterTest, TheBossOfTheLevelStandsInTheGoalRoom) {
    for (int level : {1, 11, 95, 111}) {
        DungeonizerStarter& s = BuildLevel(level, 4);
        // A tier spans ten levels and the tiers repeat after a hundred: level 1 gives 0, 11 gives
        // 1, 95 gives 9, and 111 gives 11 % 10, again 1.
        const int tier = ((level - 1) / 10) % 10;
        EXPECT_EQ(s.dungeonizer->exitPrefab, probe::EnemyAt(35 + tier));
        int bosses = 0;
        for (SceneObject* child : s.dungeonizer->transform().children()) {
            // Ordinary enemies hang below their groups, so a boss is looked for among the
            // builder's direct children, where the exit object is made.
            auto* c = child->GetComponent<Character4D>();
            if (!c || !c->isBoss) continue;
            ++bosses;
            // In the flat mode the boss stands at the room's x and y, which is its first tile and
            // not its centre.
            EXPECT_EQ(child->transform().position(),
                      engine::Vector3(Dungeon::goalRoom->x, Dungeon::goalRoom->y, 0));
        }
        EXPECT_EQ(bosses, 1);
    }
}

TEST_F(DungeonizerStarterTest, TheCentreFinderAndThePortalFollowTheLastRoom) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        DungeonizerStarter& s = BuildLevel(12, seed);
        harness.StepFrames(1);  // the tiles start, then the starter's marker follows
        const auto& goal = *Dungeon::goalRoom;
        // The odd side matters: 13 tiles have a middle tile, 6 steps from the first, so the centre
        // can be compared as whole numbers.
        ASSERT_EQ(goal.w, 13);
        EXPECT_EQ(WallScript::posCenter.x, static_cast<float>(goal.centerX()));
        EXPECT_EQ(WallScript::posCenter.y, static_cast<float>(goal.centerY()));
        EXPECT_EQ(s.portalPoint->transform().position().xy(), WallScript::posCenter.xy());
        s.SetPortal();
        SceneObject* portal = SceneObject::Find("Portal");
        ASSERT_TRUE(portal);
        EXPECT_EQ(portal->transform().position(),
                  engine::Vector3(WallScript::posCenter.x, WallScript::posCenter.y,
                                  DungeonizerStarter::kPortalDepth));
        // Removes the portal before the next seed, so that Find("Portal") does not return this one
        // again.
        engine::Destroy(portal);
    }
}

TEST_F(DungeonizerStarterTest, TheRewardChestDropsOntoTheHero) {
    DungeonizerStarter& s = BuildLevel(3, 2);
    auto rewardChests = [] {
        std::vector<ChestScript*> out;
        for (ChestScript* chest : SceneObject::FindComponents<ChestScript>())
            if (chest->finalChest) out.push_back(chest);
        return out;
    };
    s.SpawnChest();  // no hero: nothing
    EXPECT_TRUE(rewardChests().empty());

    // The hero is made only now, so the earlier call shows the case without one. The tag and the
    // Character4D mark this object as the hero.
    SceneObject& hero = engine::CreateFrom(
        [](SceneObject& root) {
            root.tag = "Player";
            root.AddComponent<Character4D>();
        },
        "Hero", {3.0f, 4.0f, -1.0f});
    (void)hero;
    s.SpawnChest();
    EXPECT_EQ(ChestScript::finalChestCoord, engine::Vector3(3.0f, 4.0f, -1.0f));
    auto reward = rewardChests();
    ASSERT_EQ(reward.size(), 1u);
    // Every chest stands in front of the floor from the start; the drop keeps its x and y.
    EXPECT_EQ(reward[0]->transform().position(), engine::Vector3(3.0f, 14.0f, ChestScript::kDepth));

    // It falls 14 units a second and lands in front of the floor where the hero stood.
    harness.StepSeconds(0.5);
    // The chest starts 10 units above the hero, at y 14. After half a second it has fallen 7 units
    // to about y 7; after a full second it would have fallen 14, so it has landed and is held at y
    // 4.
    EXPECT_FALSE(reward[0]->isGrounded);
    EXPECT_GT(reward[0]->transform().position().y, 4.0f);
    harness.StepSeconds(0.5);
    EXPECT_TRUE(reward[0]->isGrounded);
    EXPECT_EQ(reward[0]->transform().position(), engine::Vector3(3.0f, 4.0f, ChestScript::kLandingDepth));
}

TEST_F(DungeonizerStarterTest, LaterSpawnsAreOfTheLevelAndDoNotCount) {
    DungeonizerStarter& s = BuildLevel(1, 6);
    SceneObject* made = s.SpawnGoblin({5.0f, 6.0f, 0.0f});  // no battle controller yet: nobody to tell
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "115");  // level 1: the first warrior
    EXPECT_EQ(made->transform().position(), engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_TRUE(made->GetComponent<Character4D>()->isSpawn);

    // With the battle's controller, a later spawn joins its list of every enemy.
    auto& controls = SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
    SceneObject* next = s.SpawnGoblin({6.0f, 6.0f, 0.0f});
    ASSERT_TRUE(next);
    // The first spawn was made before the controller existed and is not added afterwards, so the
    // list holds just the second one.
    ASSERT_EQ(controls.AllChars.size(), 1u);
    EXPECT_EQ(controls.AllChars[0].Get(), next->GetComponent<Character4D>());
    EXPECT_TRUE(controls.AllChars[0]->isSpawn);
    // The enemies the dungeon placed are not later spawns.
    for (SceneObject* child : s.dungeonizer->transform().children()) {
        if (child->name != "GoblinGroup") continue;
        EXPECT_FALSE(child->transform().GetChild(0)->object().GetComponent<Character4D>()->isSpawn);
    }
}

/// Every room reachable from the start room over floors, corridors and doors;
/// no floor outside a room and no room wall under a corridor; the goal is the
/// last room; every level's build ends.
TEST_F(DungeonizerStarterTest, PropertyEveryLevelIsConnectedAndWellFormed) {
    for (int level = 1; level <= 300; ++level) {
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            // Every seventh level is built as an arena stage, so both kinds of layout go through
            // the same checks.
            const bool arena = level % 7 == 0;
            DungeonizerStarter& s =
                BuildLevel(level, seed * 7919u + static_cast<std::uint32_t>(level), arena, false);
            const int rooms = static_cast<int>(Dungeon::rooms.size());
            ASSERT_EQ(rooms, s.dungeonizer->maximumRoomCount) << "level " << level;
            ASSERT_EQ(Dungeon::goalRoom, Dungeon::rooms.back());
            std::set<Cell> walkable;
            for (const auto& t : Dungeon::map) {
                if (t.type == TileKind::Floor) {
                    ASSERT_TRUE(t.room);
                    ASSERT_TRUE(t.x >= t.room->x && t.x < t.room->x + t.room->w && t.y >= t.room->y &&
                                t.y < t.room->y + t.room->h);
                    walkable.insert({t.x, t.y});
                } else if (t.type == TileKind::Corridor) {
                    // A corridor tile has no room pointer, which is how code can tell it from a
                    // room's floor.
                    ASSERT_FALSE(t.room);
                    walkable.insert({t.x, t.y});
                }
            }
            for (const auto& room : Dungeon::rooms) ASSERT_TRUE(room->w == 13 && room->h == 13);
            // No room wall is left standing where a corridor runs.
            for (const auto& t : Dungeon::map) {
                // Needs a second pass over the map: a wall can be listed before the corridor tile
                // on the same cell, so the walkable set has to be complete first.
                if (t.isWall() && walkable.count({t.x, t.y}))
                    FAIL() << "wall under a corridor, level " << level;
            }
            std::set<Cell> seen{{Dungeon::startRoom->centerX(), Dungeon::startRoom->centerY()}};
            std::queue<Cell> open;
            open.push(*seen.begin());
            while (!open.empty()) {
                auto [x, y] = open.front();
                open.pop();
                for (Cell n : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}})
                    if (walkable.count(n) && seen.insert(n).second) open.push(n);
            }
            // Stricter than reaching the room centres: the fill must cover every floor and
            // corridor cell, so a loose piece of corridor fails too.
            ASSERT_EQ(seen, walkable) << "level " << level << " seed " << seed;
        }
    }
}

}  // namespace
