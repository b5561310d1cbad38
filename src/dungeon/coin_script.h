#pragma once
/// `CoinScript`: a coin lying in the level. The hero picks it up by walking
/// over it: a fractional amount of gold for the run, shown rounded.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class CoinScript : public engine::Component {
public:
    static constexpr float kDepth = -4.0f;       ///< in front of the floor, the chests and the characters
    static constexpr float kImpactTurn = -2.1f;  ///< the pick-up effect's tilt, degrees about the view axis

    std::string impact;                         ///< template of the pick-up effect; empty for none
    float amount = 0.0f;                        ///< gold, 1 to 4
    engine::Ref<engine::SceneObject> hitPoint;  ///< where its text rises from

    /// Sets the depth and the amount.
    void OnCreate() override;
    /// Picks the coin up once: the coin goes away with it.
    void OnTriggerEnter(engine::Collider& other) override;

    /// The coin's text: the amount rounded to a whole number ("+3" for 2.6).
    static std::string AmountText(float amount);
};
