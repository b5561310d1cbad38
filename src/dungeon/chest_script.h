#pragma once
/// `ChestScript`: a chest of the level. Ordinary chests are scattered by the
/// dungeon; the reward chest drops onto the hero when the level is cleared and
/// lands where the hero stood.
///
/// So far it carries what placing a chest decides and the reward chest's
/// fall; opening it and its rewards are added here with the rest of the
/// level props.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class ChestScript : public engine::Component {
public:
    static constexpr float kFallSpeed = 14.0f;     ///< the reward chest's drop, world units per second
    static constexpr float kLandingDepth = -2.0f;  ///< where it lands: in front of the floor

    bool finalChest = false;  ///< the level-end reward chest
    bool isGrounded = false;  ///< the chest stands at the landing height
    /// Where the reward chest lands: the hero's position when it was placed, world units.
    static inline engine::Vector3 finalChestCoord;

    /// A reward chest falls towards its landing point; every chest notes whether it stands at its height.
    void Tick() override;

    static void ResetClassState() { finalChestCoord = {}; }
};
