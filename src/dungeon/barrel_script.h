#pragma once
/// `BarrelScript`: a barrel of the level. The hero breaks it by walking into
/// it: sometimes a little gold (and maybe rune-upgrade stones), otherwise now
/// and then a goblin that was hiding inside, though never once the level's
/// enemies are all dead.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class BarrelScript : public engine::Component {
public:
    static constexpr int kAnchors = 2;        ///< floating-text anchors
    static constexpr int kAmbushChance = 25;  ///< percent: a goblin jumps out of a barrel without gold

    std::array<engine::Ref<engine::SceneObject>, kAnchors>
        hitPoint;         ///< floating-text anchors 0 (gold), 1 (stones)
    int gold = 0;         ///< gold inside, 1 to 3
    int chanceGold = 28;  ///< percent: the barrel holds its gold
    int amount = 0;       ///< rune-upgrade stones that may come with the gold, 2 to 5
    bool isOpen = false;  ///< broken already

    /// Fills the barrel.
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Breaks the barrel: its reward or an ambush. Nothing once broken.
    void Break();

private:
    /// The stones that come with the gold.
    void HitRuneUpg();
};
