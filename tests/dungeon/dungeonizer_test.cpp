// The builder: tiles to objects with their turns, start and exit, spawn
// points and the scatter rules, doors, per-room overrides, clearing, the
// build on waking and the rebuild loop.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "combat/character4d.h"
#include "dungeon/dungeonizer.h"
#include "dungeon/dungeonizer_creator.h"
#include "dungeon/wall_script.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "probe_templates.h"
#include "testing/game_harness.h"

namespace {

using engine::SceneObject;
using Cell = std::pair<int, int>;

// The builders made here share the static Dungeon layout. Dungeon::map and Dungeon::rooms describe
// the latest Generate, so a test compares them with the builder that ran last.
class DungeonizerTest : public ::testing::Test {
protected:
    void SetUp() override { probe::Register(); }

    /// The battle levels' room settings.
    static Dungeonizer& BattleBuilder(int rooms) {
        // Returns a new builder that has not built anything yet. The tests set their options on it
        // and then call Generate themselves.
        Dungeonizer& d = probe::MakeBuilder();
        d.minRoomSize = 12;
        d.maxRoomSize = 14;
        d.roomMargin = 6;
        d.minimumRoomMargin = 6;
        d.maximumRoomCount = rooms;
        return d;
    }

    // The upper bound is exclusive when it is larger than the lower one, so Option(30, 31) asks
    // for exactly 30 objects. CountDrawsFollowTheirBounds covers the edge cases.
    static SpawnOption Option(int min, int max) {
        SpawnOption o;
        o.minSpawnCount = min;
        o.maxSpawnCount = max;
        o.spawnTemplate = probe::kThing;
        return o;
    }

    /// Children made from a template, by name.
    static std::vector<SceneObject*> Made(const Dungeonizer& d, const std::string& path) {
        std::vector<SceneObject*> out;
        const std::string name = path.substr(path.rfind('/') + 1);
        for (SceneObject* child : d.transform().children()) {
            if (child->name == name) out.push_back(child);
        }
        return out;
    }

    // Turns a world position back into a tile. In the ground plane the grid row lies on z instead
    // of y. With a scaling of 2, position 12 is tile 6; rounding absorbs small float errors that a
    // plain cast would cut down to the tile before.
    static Cell GridOf(const SceneObject& o, const Dungeonizer& d) {
        engine::Vector3 p = o.transform().position();
        float y = d.makeIt3d ? p.z : p.y;
        return {static_cast<int>(std::lround(p.x / d.tileScaling)),
                static_cast<int>(std::lround(y / d.tileScaling))};
    }

    delvetest::GameHarness harness;
};

TEST_F(DungeonizerTest, TilesTurnByKindAsTheRotationsTableSays) {
    struct Case {
        bool makeIt3d;
        bool corridorWallTemplate;
        std::map<int, float> angles;  // tile kind -> degrees
    };
    // The cases differ in kinds 109 and 1011 alone: they swap 90 and 270 degrees when the dungeon
    // is flat and a corridor wall template is set. Ground plane mode, or a missing template, gives
    // the other pair.
    const Case cases[] = {
        {false,
         true,
         {{8, 0},
          {9, 90},
          {10, 180},
          {11, 270},
          {108, 0},
          {109, 270},
          {1010, 180},
          {1011, 90},
          {4, 0},
          {5, 270},
          {6, 180},
          {7, 90}}},
        {true,
         true,
         {{8, 0},
          {9, 90},
          {10, 180},
          {11, 270},
          {108, 0},
          {109, 90},
          {1010, 180},
          {1011, 270},
          {4, 0},
          {5, 270},
          {6, 180},
          {7, 90}}},
        {false,
         false,
         {{8, 0},
          {9, 90},
          {10, 180},
          {11, 270},
          {108, 0},
          {109, 90},
          {1010, 180},
          {1011, 270},
          {4, 0},
          {5, 270},
          {6, 180},
          {7, 90}}},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(7);
        Dungeonizer& d = BattleBuilder(8);
        d.makeIt3d = c.makeIt3d;
        d.cornerRotation = true;
        if (!c.corridorWallTemplate) d.corridorWallPrefab.clear();
        d.Generate();
        // One object per tile, made in map order, so child i is tile i.
        const auto& children = d.transform().children();
        // There can be more children than tiles, because start, exit and doors are made after
        // them. The check also keeps the index in the loop within range.
        ASSERT_GE(children.size(), Dungeon::map.size());
        std::set<int> seen;
        for (std::size_t i = 0; i < Dungeon::map.size(); ++i) {
            const MapTile& tile = Dungeon::map[i];
            auto it = c.angles.find(tile.type);
            const float rotation = children[i]->transform().rotation();
            // Kinds missing from the table, such as floors, must not be turned at all.
            if (it == c.angles.end()) {
                EXPECT_EQ(rotation, 0.0f) << "kind " << tile.type;
                continue;
            }
            seen.insert(tile.type);
            // Brings negative turns into the range from 0 to 360 before comparing, so -90 is read
            // as 270.
            EXPECT_NEAR(std::fmod(rotation + 360.0f, 360.0f), it->second, 1e-3)
                << "kind " << tile.type << (c.makeIt3d ? " ground plane" : " flat");
            // Tiles with a WallScript take their depth by tag, which in the ground plane is the grid row.
            if (!c.makeIt3d || !children[i]->GetComponent<WallScript>()) {
                EXPECT_EQ(GridOf(*children[i], d), (Cell{tile.x, tile.y}));
            }
        }
        EXPECT_EQ(seen.size(), c.angles.size());  // every kind came up
        d.ClearOldDungeon(true);
    }
}

TEST_F(DungeonizerTest, FloorsAreNumberedInMapOrderAndTheBossStandsInTheGoalRoom) {
    engine::Random::InitState(21);
    Dungeonizer& d = BattleBuilder(5);
    d.Generate();
    int expected = 0;
    const auto& children = d.transform().children();
    for (std::size_t i = 0; i < Dungeon::map.size(); ++i) {
        auto* script = children[i]->GetComponent<WallScript>();
        if (Dungeon::map[i].type == TileKind::Floor) {
            ASSERT_TRUE(script);
            // Numbering starts at 1, so the 0 checked below on other tiles with a WallScript means
            // "not a floor" and cannot be mistaken for the first floor.
            EXPECT_EQ(script->num, ++expected);
        } else if (script) {
            EXPECT_EQ(script->num, 0);
        }
    }
    EXPECT_EQ(MapTile::numFloor, expected);
    // Five rooms of 13 by 13 give 845. Corridor tiles take no number.
    EXPECT_EQ(expected, 5 * 169);

    auto exits = Made(d, probe::kExit);
    auto starts = Made(d, probe::kStart);
    ASSERT_EQ(exits.size(), 1u);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(exits[0]->transform().position(),
              engine::Vector3(Dungeon::goalRoom->x, Dungeon::goalRoom->y, 0));
    EXPECT_EQ(starts[0]->transform().position(),
              engine::Vector3(Dungeon::startRoom->x, Dungeon::startRoom->y, 0));
    EXPECT_TRUE(exits[0]->GetComponent<Character4D>()->isBoss);

    // The map view frames every tile, edge to edge.
    const engine::Rect bounds = d.WorldBounds();
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& t : Dungeon::map) {
        // A tile's position is its centre, so it reaches half a unit to each side. That is also
        // why the width is one more than the distance between the outermost centres: tiles from -1
        // to 13 are 15 wide.
        EXPECT_TRUE(bounds.Contains({t.x - 0.5f, t.y - 0.5f}) && bounds.Contains({t.x + 0.5f, t.y + 0.5f}));
        minX = std::min(minX, static_cast<float>(t.x));
        maxX = std::max(maxX, static_cast<float>(t.x));
    }
    EXPECT_FLOAT_EQ(bounds.width, maxX - minX + 1.0f);
}

TEST_F(DungeonizerTest, GroundPlaneModePutsStartAndExitOnTheCentresWithoutABoss) {
    engine::Random::InitState(22);
    Dungeonizer& d = BattleBuilder(3);
    d.makeIt3d = true;
    // A scaling other than 1 shows that the centres are multiplied: a room at 0 with 13 tiles has
    // its centre at 6 and its marker at 12.
    d.tileScaling = 2.0f;
    d.Generate();
    auto exit = Made(d, probe::kExit).at(0);
    auto start = Made(d, probe::kStart).at(0);
    const auto& g = *Dungeon::goalRoom;
    const auto& s = *Dungeon::startRoom;
    EXPECT_EQ(exit->transform().position(), engine::Vector3(2.0f * g.centerX(), 0, 2.0f * g.centerY()));
    EXPECT_EQ(start->transform().position(), engine::Vector3(2.0f * s.centerX(), 0, 2.0f * s.centerY()));
    EXPECT_FALSE(exit->GetComponent<Character4D>()->isBoss);
}

TEST_F(DungeonizerTest, CountDrawsFollowTheirBounds) {
    struct Case {
        int min, max, placed;
    };
    // The lower bound is included and the upper one is not, so 4..5 gives 4 and 0..1 gives 0.
    // Equal bounds give that number itself. From -3..0 the draw is negative, and nothing is
    // placed.
    const Case cases[] = {{4, 4, 4}, {4, 5, 4}, {0, 0, 0}, {-3, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        engine::Random::InitState(3);
        Dungeonizer& d = BattleBuilder(3);
        d.spawnOptions = {Option(c.min, c.max)};
        d.Generate();
        EXPECT_EQ(Made(d, probe::kThing).size(), static_cast<std::size_t>(c.placed))
            << c.min << ".." << c.max;
        d.ClearOldDungeon(true);
    }
}

TEST_F(DungeonizerTest, ScatterNeverUsesDoorsFloorsInsideDoorsOrTheStartAndGoalCentres) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        Dungeonizer& d = BattleBuilder(6);
        d.spawnOptions = {Option(100000, 100001)};  // more than there is room for
        d.Generate();
        // Sorts the walkable cells by whether scatter may use them: doors and floors marked
        // byCorridor are forbidden, the other floors are free.
        std::set<Cell> forbidden, free;
        for (const auto& t : Dungeon::map) {
            if (t.type == TileKind::Corridor && t.isDoor) forbidden.insert({t.x, t.y});
            if (t.type != TileKind::Floor) continue;
            if (t.byCorridor)
                forbidden.insert({t.x, t.y});
            else
                free.insert({t.x, t.y});
        }
        // The two centres are ordinary floors, so the pass above has put them among the free
        // cells. They must be moved over after it, not before.
        for (const auto* room : {Dungeon::startRoom.get(), Dungeon::goalRoom.get()}) {
            free.erase({room->centerX(), room->centerY()});
            forbidden.insert({room->centerX(), room->centerY()});
        }
        ASSERT_GE(forbidden.size(),
                  2u + 2u * 5u);  // two centres, and a door and its inside floor at both ends
        std::set<Cell> used;
        for (SceneObject* thing : Made(d, probe::kThing)) {
            Cell at = GridOf(*thing, d);
            EXPECT_FALSE(forbidden.count(at)) << at.first << "," << at.second << " seed " << seed;
            EXPECT_TRUE(used.insert(at).second) << "two objects on one point";
        }
        // Comparing the whole sets works in both directions: nothing stands outside the free
        // floors, and none of them stayed empty although more objects were asked for than fit.
        EXPECT_EQ(used, free);  // every other floor got exactly one
        d.ClearOldDungeon(true);
    }
}

TEST_F(DungeonizerTest, RoomAndPlaceRulesPickTheirPoints) {
    const int rooms = 4;
    struct Case {
        const char* what;
        int spawnRoom;
        bool byWall;
        bool middle;
        // Generate may rewrite the option's room number, so the value is checked again after the
        // build.
        int expectSpawnRoomAfter;
    };
    // With four rooms the ids run from 0 to 3, and 0 in an option stands for any room. Id 4 passes
    // as a number but matches no room, so nothing is placed; id 5 is above the count and is set
    // back to 0.
    const Case cases[] = {
        {"room 2 by the wall", 2, true, false, 2},
        {"room 3 anywhere", 3, false, false, 3},
        {"by the wall anywhere", 0, true, false, 0},
        {"beside the centres", 0, false, true, 0},
        {"room id equal to the count: none", rooms, false, false, rooms},
        {"room id above the count: any room", rooms + 1, false, false, 0},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(11);
        Dungeonizer& d = BattleBuilder(rooms);
        SpawnOption o = Option(30, 31);
        o.spawnRoom = c.spawnRoom;
        o.spawnByWall = c.byWall;
        o.spawmInTheMiddle = c.middle;
        d.spawnOptions = {o};
        d.Generate();
        EXPECT_EQ(d.spawnOptions[0].spawnRoom, c.expectSpawnRoomAfter) << c.what;
        std::map<Cell, const MapTile*> floors;
        for (const auto& t : Dungeon::map)
            if (t.type == TileKind::Floor) floors[{t.x, t.y}] = &t;
        auto things = Made(d, probe::kThing);
        if (c.spawnRoom == rooms) {
            EXPECT_TRUE(things.empty()) << c.what;
        } else if (c.middle) {
            // Only one point beside each centre qualifies, so the 30 objects asked for shrink to
            // 4, one per room.
            EXPECT_EQ(things.size(), static_cast<std::size_t>(rooms)) << c.what;  // one beside each centre
        } else {
            EXPECT_EQ(things.size(), 30u) << c.what;
        }
        for (SceneObject* thing : things) {
            // The lookup throws when an object stands on a cell that is not a floor, so it also
            // checks that scatter keeps to room floors.
            const MapTile* tile = floors.at(GridOf(*thing, d));
            // Room 0 is left out because in an option it means any room, and ids from the count
            // upwards name no room.
            if (c.spawnRoom > 0 && c.spawnRoom < rooms) {
                EXPECT_EQ(tile->room->room_id, c.spawnRoom) << c.what;
            }
            if (c.byWall) {
                EXPECT_TRUE(tile->isEdge) << c.what;
            }
            if (c.middle) {
                // The place beside the centre is one tile further on both axes, so the centre
                // itself stays clear.
                EXPECT_EQ(tile->x, tile->room->centerX() + 1);
                EXPECT_EQ(tile->y, tile->room->centerY() + 1);
            }
        }
        d.ClearOldDungeon(true);
    }
}

TEST_F(DungeonizerTest, EveryDoorTileGetsADoorTurnedByItsDirection) {
    engine::Random::InitState(5);
    Dungeonizer& d = BattleBuilder(7);
    d.Generate();
    std::map<Cell, int> doorTiles;
    for (const auto& t : Dungeon::map)
        if (t.isDoor) doorTiles[{t.x, t.y}] = t.doorDirection;
    auto doors = Made(d, probe::kDoor);
    EXPECT_EQ(doors.size(), doorTiles.size());
    // Seven rooms are joined by six corridors, each with a door at both ends, which makes 12.
    EXPECT_EQ(doors.size(), 2u * 6u);
    // Degrees for each door direction: 1 to 4 step backwards by a quarter turn, starting from 0.
    const std::map<int, float> turn{{1, 0.0f}, {2, 270.0f}, {3, 180.0f}, {4, 90.0f}};
    for (SceneObject* door : doors) {
        Cell at = GridOf(*door, d);
        // Must come before doorTiles[at] is read, because operator[] would add a missing cell with
        // direction 0 instead of failing.
        ASSERT_TRUE(doorTiles.count(at));
        EXPECT_NEAR(door->transform().rotation(), turn.at(doorTiles[at]), 1e-3);
        EXPECT_FLOAT_EQ(door->transform().position().z, WallScript::kDoorDepth);  // the door's WallScript
    }
    // The same builder is cleared and used again without a door template. The layout still has
    // door tiles, but no objects are made for them.
    d.ClearOldDungeon(true);
    d.doorPrefab.clear();
    d.Generate();
    EXPECT_TRUE(Made(d, probe::kDoor).empty());
}

TEST_F(DungeonizerTest, CustomRoomsReplaceTheTemplatesOfTheirRoom) {
    engine::Random::InitState(9);
    Dungeonizer& d = BattleBuilder(3);
    // An entry replaces templates for one room id. Corner and other templates are left unset on
    // purpose of the check below on what room 1 uses instead.
    CustomRoom custom;
    custom.roomId = 1;
    custom.floorPrefab = probe::kFloorB;
    custom.wallPrefab = probe::kWallB;
    d.customRooms = {custom};
    d.cornerRotation = true;
    d.Generate();
    const auto& children = d.transform().children();
    for (std::size_t i = 0; i < Dungeon::map.size(); ++i) {
        const MapTile& t = Dungeon::map[i];
        // The pointer is tested first because corridor tiles belong to no room.
        const bool inRoom1 = t.room && t.room->room_id == 1;
        const std::string& name = children[i]->name;
        if (t.type == TileKind::Floor) {
            EXPECT_EQ(name, inRoom1 ? "FloorB" : "Floor");
        }
        if (t.isWall()) {
            EXPECT_EQ(name, inRoom1 ? "WallB" : "Wall");
        }
        // Relies on the corner kinds having consecutive values from CornerSW to CornerSE.
        if (t.type >= TileKind::CornerSW && t.type <= TileKind::CornerSE) {
            // The entry sets no corner: room 1 falls back to the plain wall, unturned.
            EXPECT_EQ(name, inRoom1 ? "Wall" : "Corner");
            if (inRoom1) {
                EXPECT_EQ(children[i]->transform().rotation(), 0.0f);
            }
        }
    }
}

TEST_F(DungeonizerTest, ClearingDeletesTheWholeDungeonNowOrAtTheEndOfTheFrame) {
    engine::Random::InitState(4);
    Dungeonizer& d = BattleBuilder(2);
    d.Generate();
    const std::size_t built = d.transform().children().size();
    // Two rooms with their wall rings are about 450 tiles, so the counts below are not compared on
    // an empty dungeon.
    ASSERT_GT(built, 400u);
    // The usual case: the next dungeon is built while the old one still stands.
    d.ClearOldDungeon(false);
    d.Generate();
    std::size_t doorTiles = 0;
    for (const auto& t : Dungeon::map) doorTiles += t.isDoor;
    // One object for each tile, the start, the exit and a door for each door tile. Dungeon::map
    // already describes the second dungeon here.
    const std::size_t fresh = Dungeon::map.size() + 2 + doorTiles;
    EXPECT_EQ(d.transform().children().size(), built + fresh);
    harness.StepFrames(1);
    EXPECT_EQ(d.transform().children().size(), fresh);
    d.ClearOldDungeon(true);
    // With true the children are gone at once, without a frame in between. The frame after it then
    // shows that no tile object is left anywhere in the scene.
    EXPECT_EQ(d.transform().children().size(), 0u);
    harness.StepFrames(1);
    EXPECT_TRUE(SceneObject::FindComponents<WallScript>().empty());
}

TEST_F(DungeonizerTest, BuildingOnWakingRefreshesTheFirstOptionsEvenWithFewerThanThree) {
    engine::Random::InitState(8);
    // The build happens while the object is created, so the seed is set before and the templates
    // and options are filled in by the function passed in. No call to Generate follows.
    SceneObject& object = engine::CreateFrom(
        [](SceneObject& root) {
            auto& d = root.AddComponent<Dungeonizer>();
            d.floorPrefab = probe::kFloor;
            d.wallPrefab = probe::kWall;
            d.maximumRoomCount = 3;
            SpawnOption o;
            o.spawnTemplate = probe::kThing;
            // Two options, one fewer than the refresh is made for, so it has to stop at the end of
            // the list.
            d.spawnOptions = {o, o};
        },
        "Dungeonizer");
    auto& d = *object.GetComponent<Dungeonizer>();
    ASSERT_EQ(Dungeon::rooms.size(), 3u);
    int placed = 0;
    for (const SpawnOption& o : d.spawnOptions) {
        // The refreshed bounds are 3 to 7 and 8 to 11. The ranges do not overlap, so the lower
        // bound stays below the upper one.
        EXPECT_GE(o.minSpawnCount, 3);
        EXPECT_LT(o.minSpawnCount, 8);
        EXPECT_GE(o.maxSpawnCount, 8);
        EXPECT_LT(o.maxSpawnCount, 12);
        placed += o.minSpawnCount;
    }
    // Both options use the same template, so their objects cannot be told apart by name. The total
    // is compared with the sum of the lower bounds.
    EXPECT_GE(static_cast<int>(Made(d, probe::kThing).size()), placed);
    // Rooms of 5 to 9 tiles; without corridor templates corridors use the floor and walls the wall.
    EXPECT_EQ(Made(d, probe::kCorridorFloor).size(), 0u);
    EXPECT_TRUE(Made(d, probe::kCorner).empty());
}

TEST_F(DungeonizerTest, GroundPlaneScatterTurnsByWallSideOrDraw) {
    engine::Random::InitState(13);
    Dungeonizer& d = BattleBuilder(3);
    d.makeIt3d = true;
    // Options are handled in list order, so the index shows which rule made an object: 0 to 19 by
    // the wall, 20 to 59 rotated, 60 to 99 plain. The loop below depends on this order and on the
    // exact counts.
    SpawnOption byWall = Option(20, 21);
    byWall.spawnByWall = true;
    byWall.heightFix = 0.5f;
    SpawnOption rotated = Option(40, 41);
    rotated.spawnRotated = true;
    SpawnOption plain = Option(40, 41);
    d.spawnOptions = {byWall, rotated, plain};
    d.Generate();
    auto things = Made(d, probe::kThing);
    ASSERT_EQ(things.size(), 100u);
    // The turn for each wall side. The edge letter of the tile decides it, whichever rule placed
    // the object.
    const std::map<std::string, float> side{{"s", 270.0f}, {"n", 90.0f}, {"e", 180.0f}, {"w", 0.0f}};
    std::map<Cell, const MapTile*> floors;
    for (const auto& t : Dungeon::map)
        if (t.type == TileKind::Floor) floors[{t.x, t.y}] = &t;
    std::set<float> rotatedAngles;
    for (std::size_t i = 0; i < things.size(); ++i) {
        const MapTile* tile = floors.at(GridOf(*things[i], d));
        const float a = things[i]->transform().rotation();
        if (i < 20) {
            EXPECT_FLOAT_EQ(things[i]->transform().position().y, 0.5f);
            EXPECT_NEAR(a, side.at(tile->edgeLocation), 1e-3);
        } else if (tile->isEdge) {
            EXPECT_NEAR(a, side.at(tile->edgeLocation), 1e-3);  // the wall side wins over any draw
        } else if (i < 60) {
            rotatedAngles.insert(a);
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        } else {
            // Away from the walls a plain object is either unturned or turned by a quarter, while
            // a rotated one can take any angle below 360.
            EXPECT_TRUE(a == 0.0f || std::fabs(a - 90.0f) < 1e-3) << a;
        }
    }
    // Guards against a rule that gives the same few angles over and over; up to 40 objects can add
    // an angle here.
    EXPECT_GT(rotatedAngles.size(), 10u);
}

TEST_F(DungeonizerTest, TheCreatorRebuildsADifferentLayoutEveryThreeTenthsOfASecond) {
    Dungeonizer& d = BattleBuilder(4);
    SceneObject& creator = engine::CreateFrom(
        [&](SceneObject& root) { root.AddComponent<DungeonizerCreator>().dungeonizer = d.object(); },
        "Creator");
    (void)creator;
    std::set<std::vector<std::pair<int, int>>> layouts;
    int builds = 0;
    // Holding the first room keeps it alive, so a new room cannot get the same address. A changed
    // pointer therefore means a new build.
    std::shared_ptr<Room> last;
    for (int frame = 0; frame < 75; ++frame) {  // 1.25 s
        harness.StepFrames(1);
        if (!Dungeon::rooms.empty() && Dungeon::rooms.front() != last) {
            last = Dungeon::rooms.front();
            ++builds;
            // The room corners in order of creation serve as the layout's fingerprint, and the set
            // keeps only the distinct ones.
            std::vector<std::pair<int, int>> corners;
            for (const auto& r : Dungeon::rooms) corners.push_back({r->x, r->y});
            layouts.insert(corners);
        }
    }
    // 1.25 seconds hold four full intervals of 0.3. The fifth build is allowed for a first one
    // made at the very start.
    EXPECT_GE(builds, 4);
    EXPECT_LE(builds, 5);
    EXPECT_GE(layouts.size(), 3u);
    // Only the newest dungeon stands once the frame has ended.
    EXPECT_EQ(d.transform().children().size(), Dungeon::map.size() + 2 + Made(d, probe::kDoor).size());
}

}  // namespace
