#pragma once
/// `ChestScript`: a chest of the level. Ordinary chests are scattered by the
/// dungeon; the reward chest drops onto the hero when the level is cleared and
/// lands where the hero stood.
///
/// So far it carries what placing a chest decides; opening it and its
/// rewards are added here with the rest of the level props.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class ChestScript : public engine::Component {
public:
    bool finalChest = false;  ///< the level-end reward chest
    /// Where the reward chest lands: the hero's position when it was placed, world units.
    static inline engine::Vector3 finalChestCoord;

    static void ResetClassState() { finalChestCoord = {}; }
};
