#pragma once
/// `WallScript`: the behaviour of floor, wall, corner and door tiles.
///
/// - Depth by tag when the tile wakes: walls just behind the characters
///   standing before them, corners just behind the walls, floors behind
///   everything, doors in front of the walls they open. (Sprites are ordered
///   by depth first, and a character keeps within a few hundredths of its own
///   depth of 0, so a wall at 0 would cut through the heads of those below it.)
/// - The goal-room centre finder: floors are numbered in map order, room by
///   room, column by column, so in a 13 by 13 last room floor number
///   `numFloor` - 84 is its 85th floor, the middle tile. That tile publishes
///   its position as `posCenter`, which the portal marker follows. Tiles check
///   when the scene starts, after the builder has numbered every floor.
/// - A door whose trigger touches a wall ("Wall") or corridor wall
///   ("Corridor") switches off that wall's box collider and its own, opening
///   a passage that a crossing corridor may have walled up.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class Collider;
}

class WallScript : public engine::Component {
public:
    static inline constexpr float kWallDepth = 0.2f;     ///< world units, behind the characters at about 0
    static inline constexpr float kCornerDepth = 0.33f;  ///< world units, behind the walls
    static inline constexpr float kFloorDepth = 1.0f;    ///< world units, behind everything
    static inline constexpr float kDoorDepth = -2.62f;   ///< world units, in front of walls
    /// Floors counted back from the last one to the centre of a 13 by 13 last room.
    static inline constexpr int kCentreFromLast = 84;

    int num = 0;  ///< sequence number of a floor tile (1 for the first floor); 0 for other tiles
    /// The goal room's centre in world units; keeps its last value across levels.
    static inline engine::Vector3 posCenter;
    engine::Collider* _coll = nullptr;  ///< the tile's own collider (doors: their trigger); set when it wakes

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void ResetClassState() { posCenter = {}; }

private:
    void OpenPassage(engine::Collider& other);
};
