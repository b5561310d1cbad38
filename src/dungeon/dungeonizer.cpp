/*
 * Builds a level by letting the layout generator fill the static Dungeon data, then reading that
 * data in several passes that create scene objects. Generate runs the passes: tiles first, then
 * the start and exit objects, then a list of free floor and door points that is shuffled once and
 * shared by the scatter and door passes. A point taken by one spawn option is flagged in that
 * list, so later options pass over it. Objects are made through Place, which parents them to this
 * component's object, and that is how ClearOldDungeon finds them again.
 */
#include "dungeon/dungeonizer.h"

#include <algorithm>
#include <cmath>

#include "combat/character4d.h"
#include "dungeon/fog_of_war.h"
#include "dungeon/wall_script.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"

namespace {

/// When the component builds on waking, its first three options get these count ranges.
constexpr int kLoadMinLow = 3, kLoadMinHigh = 8;
// Random::Range leaves out its upper bound for integers, so the low count is 3 to 7 and the high
// count 8 to 11. The two ranges do not overlap, which keeps the minimum below the maximum.
constexpr int kLoadMaxLow = 8, kLoadMaxHigh = 12;
constexpr int kOptionsRefreshedOnLoad = 3;

/// An angle in degrees brought into [0, 360).
float Normalized(int degrees) {
    // The remainder keeps the sign of its left operand in C++: -90 stays -90 here and becomes 270
    // on the next line, while 450 becomes 90.
    int a = degrees % 360;
    return static_cast<float>(a < 0 ? a + 360 : a);
}

bool IsCorridorWall(int type) {
    return type == TileKind::CorridorWallN || type == TileKind::CorridorWallE ||
           type == TileKind::CorridorWallS || type == TileKind::CorridorWallW;
}

// Relies on the corner kinds being numbered in one unbroken run from CornerSW to CornerSE.
bool IsCorner(int type) {
    return type >= TileKind::CornerSW && type <= TileKind::CornerSE;
}

/// The turn of a ground-plane object standing by a wall, so it faces into the room.
float WallLocationTurn(const std::string& location) {
    if (location == "s") return 270.0f;
    if (location == "n") return 90.0f;
    if (location == "e") return 180.0f;
    return 0.0f;  // "w"
}

}  // namespace

void Dungeonizer::OnCreate() {
    if (!generate_on_load) return;
    if (spawnOptions.size() > 1) engine::Log::Info("Dungeonizer: {}", spawnOptions[1].spawnTemplate);
    // A component with fewer than three options refreshes the ones it has.
    const std::size_t refreshed = std::min<std::size_t>(spawnOptions.size(), kOptionsRefreshedOnLoad);
    for (std::size_t i = 0; i < refreshed; ++i) {
        spawnOptions[i].minSpawnCount = engine::Random::Range(kLoadMinLow, kLoadMinHigh);
        spawnOptions[i].maxSpawnCount = engine::Random::Range(kLoadMaxLow, kLoadMaxHigh);
    }
    // The old children are listed before Generate adds new ones, so only the previous dungeon is
    // deleted even though both may hang under this object until the frame ends.
    ClearOldDungeon(false);
    Generate();
}

engine::Vector3 Dungeonizer::GridToWorld(int x, int y, float height) const {
    const float s = tileScaling;
    // With a scale of 2, cell (3, 4) at height 1 becomes (6, 1, 8) on the ground plane and (6, 8,
    // 1) in the flat mode.
    if (makeIt3d) return {s * static_cast<float>(x), height, s * static_cast<float>(y)};
    return {s * static_cast<float>(x), s * static_cast<float>(y), height};
}

engine::Rect Dungeonizer::WorldBounds() const {
    if (Dungeon::map.empty()) return {};
    int minX = Dungeon::map.front().x, maxX = minX, minY = Dungeon::map.front().y, maxY = minY;
    for (const MapTile& t : Dungeon::map) {
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y);
        maxY = std::max(maxY, t.y);
    }
    // Tiles are centred on their grid point.
    const float s = tileScaling;
    // The half tile moves the corner from the first tile's centre to its outer edge, and the +1
    // counts both end tiles: columns 0 to 9 at scale 1 start at -0.5 and are 10 wide.
    return {s * (static_cast<float>(minX) - 0.5f), s * (static_cast<float>(minY) - 0.5f),
            s * static_cast<float>(maxX - minX + 1), s * static_cast<float>(maxY - minY + 1)};
}

void Dungeonizer::ClearOldDungeon(bool immediate) {
    auto& children = transform().children();
    // Copied: taking children out of the dungeon changes the list being read.
    std::vector<engine::SceneObject*> old(children.begin(), children.end());
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        engine::SceneObject* child = *it;
        // Deletion is deferred, so an immediate clear first switches the child off and detaches
        // it; otherwise it would still run and count as part of the dungeon for the rest of the
        // frame.
        if (immediate) {
            child->SetActive(false);
            child->transform().SetParent(nullptr);
        }
        engine::Destroy(child);
    }
}

// Finds the override entry for a room by its id; the first match wins. Tiles without a room, and
// rooms without an entry, give nullptr, which the template lookups read as "use the component's
// own". The pointer leads into customRooms, so it must not be kept across a change to that list.
const CustomRoom* Dungeonizer::CustomFor(const std::shared_ptr<Room>& room) const {
    if (!room) return nullptr;
    for (const auto& custom : customRooms) {
        if (custom.roomId == room->room_id) return &custom;
    }
    return nullptr;
}

// An entry that leaves a template unset keeps the component's own. The paths
// come back by reference: the level asks once per tile, thousands of times.
const std::string& Dungeonizer::FloorFor(const MapTile& tile) const {
    const CustomRoom* custom = CustomFor(tile.room);
    // Both results are existing strings, not temporaries, so the returned reference stays good as
    // long as the override entry or this component does.
    return custom && !custom->floorPrefab.empty() ? custom->floorPrefab : floorPrefab;
}

const std::string& Dungeonizer::WallFor(const MapTile& tile) const {
    const CustomRoom* custom = CustomFor(tile.room);
    return custom && !custom->wallPrefab.empty() ? custom->wallPrefab : wallPrefab;
}

const std::string& Dungeonizer::CornerFor(const MapTile& tile) const {
    const CustomRoom* custom = CustomFor(tile.room);
    return custom ? custom->cornerPrefab : cornerPrefab;
}

engine::SceneObject* Dungeonizer::Place(const std::string& path, engine::Vector3 position, float degrees) {
    // An unset template simply places nothing, so callers need no check of their own, but they
    // must expect nullptr.
    if (path.empty()) return nullptr;
    engine::SceneObject* object = engine::CreateFrom(path, position, &transform());
    if (object && degrees != 0.0f) object->transform().SetRotation(degrees);
    return object;
}

void Dungeonizer::Generate() {
    FogOfWar::NewLevel();  // a new layout: nothing of it seen yet
    Dungeon generator;
    // BuildTiles counts floor tiles up from here, so the count has to restart with each layout.
    MapTile::numFloor = 0;
    generator.min_size = minRoomSize;
    generator.max_size = maxRoomSize;
    generator.roomMargin = roomMargin;
    generator.maximumRoomCount = maximumRoomCount;
    generator.minimumRoomMargin = minimumRoomMargin;
    // The result is left in Dungeon's static map, rooms, startRoom and goalRoom, which the passes
    // below read; none of them may run before this call.
    generator.Generate();

    BuildTiles();
    PlaceStartAndExit();
    std::vector<SpawnList> points = CollectSpawnPoints();
    // Shuffle: each point swaps with a later one (or itself).
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        // The upper bound is excluded, so j runs from i to count - 1 and is a valid index. Drawing
        // from i onward, not from 0, is what makes each order equally likely.
        int j = engine::Random::Range(i, count);
        std::swap(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)]);
    }
    Scatter(points);
    PlaceDoors(points);
}

void Dungeonizer::BuildTiles() {
    bool warnedNoWallScript = false;
    for (const MapTile& tile : Dungeon::map) {
        const engine::Vector3 at = GridToWorld(tile.x, tile.y);
        const int type = tile.type;
        if (type == TileKind::Floor) {
            engine::SceneObject* floor = Place(FloorFor(tile), at, 0.0f);
            // Counted even when no object could be made, so a floor's number is its place among
            // the floor tiles of the map, starting at 1, and the final value is the number of such
            // tiles.
            ++MapTile::numFloor;
            if (!floor) continue;
            if (auto* script = floor->GetComponent<WallScript>()) {
                script->num = MapTile::numFloor;
            } else if (!warnedNoWallScript) {
                // Reported once per build, since the same template would otherwise repeat the
                // message for each floor tile.
                engine::Log::Warning(
                    "Dungeonizer: floor template '{}' has no WallScript; the goal centre is not found",
                    FloorFor(tile));
                warnedNoWallScript = true;
            }
        } else if (tile.isWall() || (IsCorridorWall(type) && corridorWallPrefab.empty())) {
            // The turn comes straight from the numeric tile kind: a value of 5 gives 450 - 360 =
            // 90, and 3 gives -90, which Normalized turns into 270. Renumbering the kinds would
            // turn the walls.
            Place(WallFor(tile), at, Normalized(90 * type - 360));
        } else if (IsCorridorWall(type)) {
            // The flat mode turns by the same angle the other way round: a value of 5 gives 90 on
            // the ground plane but -90, so 270, in the flat mode.
            Place(corridorWallPrefab, at, Normalized(makeIt3d ? 90 * type - 360 : 360 - 90 * type));
        } else if (type == TileKind::Corridor) {
            // Corridor floors do not add to numFloor and get no number; only room floor does.
            Place(corridorFloorPrefab.empty() ? floorPrefab : corridorFloorPrefab, at, 0.0f);
        } else if (IsCorner(type)) {
            // An override entry's corner comes back even when it is empty. In that case the
            // component's own wall template fills the cell, unturned.
            const std::string& corner = CornerFor(tile);
            if (!corner.empty())
                Place(corner, at, cornerRotation ? Normalized(360 - 90 * type) : 0.0f);
            else
                Place(wallPrefab, at, 0.0f);
        }
    }
}

void Dungeonizer::PlaceStartAndExit() {
    const auto& goal = Dungeon::goalRoom;
    const auto& start = Dungeon::startRoom;
    if (!goal || !start) return;
    if (makeIt3d) {
        Place(exitPrefab, GridToWorld(goal->centerX(), goal->centerY()), 0.0f);
        Place(startPrefab, GridToWorld(start->centerX(), start->centerY()), 0.0f);
        return;
    }
    // The boss stands on the goal room's south-west floor tile.
    if (engine::SceneObject* exit = Place(exitPrefab, GridToWorld(goal->x, goal->y), 0.0f)) {
        if (auto* boss = exit->GetComponent<Character4D>())
            boss->isBoss = true;
        else
            engine::Log::Warning("Dungeonizer: exit template '{}' has no Character4D to make the boss",
                                 exitPrefab);
    }
    Place(startPrefab, GridToWorld(start->x, start->y), 0.0f);
}

std::vector<SpawnList> Dungeonizer::CollectSpawnPoints() const {
    std::vector<SpawnList> points;
    points.reserve(Dungeon::map.size() / 2);
    const auto& start = *Dungeon::startRoom;
    const auto& goal = *Dungeon::goalRoom;
    for (const MapTile& tile : Dungeon::map) {
        if (tile.type == TileKind::Floor) {
            // The centre tiles of the start and goal rooms are left out of the list, so no spawn
            // option can land on them.
            if (tile.x == start.centerX() && tile.y == start.centerY()) continue;
            if (tile.x == goal.centerX() && tile.y == goal.centerY()) continue;
            SpawnList point;
            point.x = tile.x;
            point.y = tile.y;
            point.byWall = tile.isEdge;
            point.wallLocation = tile.edgeLocation;
            point.byCorridor = tile.byCorridor;
            point.room = tile.room;
            // The middle point lies one tile beyond the centre on both axes, so a room centred on
            // (4, 7) has it at (5, 8). It is therefore a different tile from the centres skipped
            // above.
            point.inTheMiddle =
                tile.room && tile.x == tile.room->centerX() + 1 && tile.y == tile.room->centerY() + 1;
            points.push_back(std::move(point));
        } else if (tile.type == TileKind::Corridor && tile.isDoor) {
            SpawnList point;
            point.x = tile.x;
            point.y = tile.y;
            // Keeps Scatter off the door tile, leaving the point free for PlaceDoors.
            point.byCorridor = true;
            point.asDoor = tile.doorDirection;
            points.push_back(std::move(point));
        }
    }
    return points;
}

// Takes the options in list order, each claiming the first free points that fit it. Because the
// list is already shuffled, walking it from the front gives random positions, and an early option
// has first choice over a later one. Points beside a corridor are never used, whatever the option
// asks for.
void Dungeonizer::Scatter(std::vector<SpawnList>& points) {
    for (SpawnOption& option : spawnOptions) {
        // The upper bound is excluded: limits of 4 and 6 ask for 4 or 5 objects.
        const int n = engine::Random::Range(option.minSpawnCount, option.maxSpawnCount);
        // Points only ever get used, so the first free point that passes this
        // option's test never lies before the last one taken: the scan goes on
        // from there rather than from the first point each time.
        std::size_t cursor = 0;
        for (int placed = 0; placed < n; ++placed) {
            std::size_t found = points.size();
            for (std::size_t i = cursor; i < points.size(); ++i) {
                const SpawnList& p = points[i];
                if (p.spawnedObject || p.byCorridor) continue;
                // A room number above the room count is rewritten to 0, meaning no particular
                // room. This changes the stored option, so it also holds for later builds.
                if (option.spawnRoom > maximumRoomCount) option.spawnRoom = 0;
                bool passes;
                // The tests have a precedence: a chosen room, which may be narrowed to its wall
                // tiles, then by the wall, then in the middle. The middle flag has no effect when
                // either of the first two is set.
                if (option.spawnRoom != 0) {
                    passes =
                        p.room && p.room->room_id == option.spawnRoom && (!option.spawnByWall || p.byWall);
                } else if (option.spawnByWall) {
                    passes = p.byWall;
                } else if (option.spawmInTheMiddle) {
                    passes = p.inTheMiddle;
                } else {
                    passes = true;
                }
                if (passes) {
                    found = i;
                    break;
                }
            }
            if (found == points.size()) break;  // nothing left that fits; later objects would not fit either
            // Stays on the found point instead of moving past it, because the point is still free
            // if Place makes nothing; a used one is skipped by its flag.
            cursor = found;
            SpawnList& point = points[found];
            engine::Vector3 at;
            float turn = 0.0f;
            // Only this mode applies heightFix and a turn. Objects by a wall take their turn from
            // the wall without a draw; others draw 0 to 359 degrees if spawnRotated, or else 0 or
            // 90.
            if (makeIt3d) {
                at = GridToWorld(point.x, point.y, option.heightFix);
                if (point.byWall)
                    turn = WallLocationTurn(point.wallLocation);
                else if (option.spawnRotated)
                    turn = static_cast<float>(engine::Random::Range(0, 360));
                else
                    turn = 90.0f * static_cast<float>(engine::Random::Range(0, 2));
            } else {
                at = GridToWorld(point.x, point.y);
            }
            if (Place(option.spawnTemplate, at, turn)) point.spawnedObject = true;
        }
    }
}

void Dungeonizer::PlaceDoors(std::vector<SpawnList>& points) {
    if (doorPrefab.empty()) return;
    for (SpawnList& point : points) {
        if (point.asDoor <= 0) continue;
        // Direction 1 gives 0 degrees, 2 gives -90 and so 270, 3 gives 180, and 4 gives -270 and
        // so 90.
        if (Place(doorPrefab, GridToWorld(point.x, point.y), Normalized(90 - 90 * point.asDoor)))
            point.spawnedObject = true;
    }
}
