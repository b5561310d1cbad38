#pragma once
/// `DungeonizerStarter`: sets up each battle level before its dungeon is
/// built (tile set, extra floors, room count and spacing, the boss and the
/// scatter rules for chests, barrels, crystals, coins and enemy groups), then
/// has the Dungeonizer clear and build. During play it keeps the portal
/// marker on the goal room's centre, places the exit portal and the reward
/// chest when the level is cleared, and spawns enemies on request (a barrel's
/// ambush).
///
/// Tile sets are numbered 6 to 11: 6 the default sandstone, 7 blue ice, 8
/// stone crypt, 9 timber, 10 dirt over lava (never on the first ten levels),
/// 11 green ruins.
///
/// It appends to the builder's option list, so it runs once per scene.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Dungeonizer;
class GoblinChoose;

class DungeonizerStarter : public engine::Component {
public:
    static inline constexpr int kFirstTileSet = 6;  ///< tile sets are 6 to 11
    static inline constexpr int kTileSets = 6;
    static inline constexpr int kDirtTileSet = 10;           ///< kept off the first ten levels
    static inline constexpr float kPortalDepth = -3.0f;      ///< world units, in front of the tiles
    static inline constexpr float kRewardChestDrop = 10.0f;  ///< world units above the hero

    engine::Ref<Dungeonizer> dungeonizer;                    ///< the level's builder
    static inline engine::Ref<DungeonizerStarter> instance;  ///< the starter of the current scene
    std::string chest;                                       ///< scattered chests and the reward chest
    engine::Ref<engine::SceneObject> _goblinChoose;          ///< carries the GoblinChoose
    engine::Ref<engine::SceneObject> portalPoint;            ///< follows the goal room's centre
    std::string portal;                                      ///< the exit portal
    std::string crystal;
    std::string animBarrel;
    std::string coin;
    std::string snow;       ///< unused decoration
    std::string goblinObj;  ///< enemy group (carries GoblinSpawn)
    // The tile sets' templates. The tile* ones are kept as scene data but unused.
    std::string wallBlue, wall1Blue, cornerBlue, tileBlue, tile1Blue;
    std::string wall, wall1, corner, tile, tile1;
    std::string wallStone, wall1Stone, cornerStone, tileStone, tile1Stone;
    std::string wallWood, cornerWood, wallDirt;
    std::string wallGreen, cornerGreen, tileGreen, tile1Green, wall1Green;
    std::string floor001, floor002, floor003, floor004, floor005, floor006, floor007;
    /// Extra floors of levels above 10; later entries become available at higher levels.
    std::vector<std::string> floorExtra;
    /// Extra floors drawn in a tile set's own colours, by tile set (6 first); where a set
    /// has some, they stand in for floorExtra on its levels.
    std::array<std::vector<std::string>, kTileSets> floorExtraBySet;
    engine::Ref<GoblinChoose> goblinChoose;  ///< taken from _goblinChoose when first needed

    int curTileSet = 0;  ///< tile set of the last build (6 to 11); 0 before one

    void OnCreate() override;
    /// Keeps the portal marker on the goal room's centre.
    void Tick() override;

    /// Configures the Dungeonizer for the current level and builds it.
    void DungeonStarter();
    /// The exit portal over the portal marker.
    void SetPortal();
    /// The reward chest, dropped from above onto the hero.
    void SpawnChest();
    /// One enemy of the current level that arrives during the fight; it does not count for the level.
    engine::SceneObject* SpawnGoblin(engine::Vector3 pos);

    /// The level's enemy chooser, or nullptr.
    GoblinChoose* GoblinChooser();

    static void ResetClassState() { instance = nullptr; }

private:
    void ChooseTileSet(Dungeonizer& builder);
    void ChooseExtraFloors(Dungeonizer& builder);
};
