#pragma once
/// `Dungeonizer`: owns a battle level's dungeon in the scene. A build runs the
/// layout generator and turns every map tile into a scene object made from a
/// template (floors, walls, corners, corridors), places the start object and
/// the exit object (the boss, in the flat mode the game uses), scatters the
/// spawn options over the shuffled spawn points and puts a door on every door
/// tile. Everything it makes is a child of its own object, so clearing the
/// dungeon is deleting those children.
///
/// Why the order of things matters: a level is replayed from its seed, so the
/// builder's Random draws come in a fixed order after the layout's: the
/// shuffle of the spawn points, then per option its count and (ground-plane
/// mode only) each placed object's turn. Enemy groups draw their enemy when
/// they wake.
///
/// Two modes: flat (the game's), where the grid lies on the screen plane and
/// turns are about the view axis; and ground-plane (`makeIt3d`), where grid y
/// becomes depth, objects stand at a height and turns are about the vertical
/// axis. The 2D engine keeps either turn in the object's one rotation.

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/spawn_records.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

class Dungeonizer : public engine::Component {
public:
    /// The layout generator, as the builder knows it.
    using Dungeon = ::Dungeon;

    std::string startPrefab;                        ///< placed in the start room
    std::string exitPrefab;                         ///< placed in the goal room; the boss in the flat mode
    std::vector<SpawnList> spawnedObjectLocations;  ///< kept for scene data; builds use their own list
    std::string floorPrefab;                        ///< room floor; corridor floor when none is set
    std::string wallPrefab;                 ///< room wall; corridor wall and corner when those are unset
    std::string doorPrefab;                 ///< door; no doors when unset
    std::string corridorFloorPrefab;        ///< corridor floor
    std::string corridorWallPrefab;         ///< corridor wall
    std::string cornerPrefab;               ///< room corner
    bool cornerRotation = false;            ///< turn corners by their kind
    int maximumRoomCount = 10;              ///< rooms to place; also the highest valid spawnRoom
    int minimumRoomMargin = 0;              ///< fixed part of the gap between a room and its parent, tiles
    int roomMargin = 3;                     ///< the random part of the gap is 0 to roomMargin - 2, tiles
    bool generate_on_load = true;           ///< build when the component wakes
    int minRoomSize = 5;                    ///< lower bound of a room side draw (included), tiles
    int maxRoomSize = 10;                   ///< upper bound of a room side draw (excluded), tiles
    float tileScaling = 1.0f;               ///< world size of one tile, world units
    std::vector<SpawnOption> spawnOptions;  ///< what to scatter, in this order
    std::vector<CustomRoom> customRooms;    ///< per-room template overrides
    bool makeIt3d = false;                  ///< lay the grid on the ground plane

    /// With generate_on_load: fresh count ranges for the first three options, then a build.
    void OnCreate() override;

    /// Builds the dungeon. Callers clear the previous one first.
    void Generate();
    /// Deletes every child, last to first: at the end of the frame, or with
    /// `immediate` at once (the children leave the dungeon and stop at once and
    /// are freed at the end of the frame).
    void ClearOldDungeon(bool immediate = false);

    /// World position of a grid cell at a height (height is depth in the flat mode).
    engine::Vector3 GridToWorld(int x, int y, float height = 0.0f) const;
    /// The world rectangle the last layout covers, tile edges included (flat mode):
    /// what the map view frames when zoomed out. Empty before a build.
    engine::Rect WorldBounds() const;

private:
    const std::string& FloorFor(const MapTile& tile) const;
    const std::string& WallFor(const MapTile& tile) const;
    const std::string& CornerFor(const MapTile& tile) const;
    const CustomRoom* CustomFor(const std::shared_ptr<Room>& room) const;
    engine::SceneObject* Place(const std::string& path, engine::Vector3 position, float degrees);
    void BuildTiles();
    void PlaceStartAndExit();
    std::vector<SpawnList> CollectSpawnPoints() const;
    void Scatter(std::vector<SpawnList>& points);
    void PlaceDoors(std::vector<SpawnList>& points);
};
