#pragma once
/// `ChestScript`: a chest of the level. Ordinary chests are scattered by the
/// dungeon and open when the hero walks into them: a potion, spare parts and
/// rune-upgrade stones by the rolls made when the chest was placed. The reward
/// chest drops onto the hero when the level is cleared, lands where the hero
/// stood and opens only once it has landed: the level-end item, maybe a rune
/// and a handful of rune-upgrade stones.
///
/// A chest opens once. Its rewards go to the run's pending totals and show as
/// floating texts over its three anchors.

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine
namespace render {
class SpriteView;
}

class ChestScript : public engine::Component {
public:
    static constexpr float kFallSpeed = 14.0f;     ///< the reward chest's drop, world units per second
    static constexpr float kLandingDepth = -2.0f;  ///< where it lands: in front of the floor
    static constexpr float kDepth = -2.9f;       ///< an ordinary chest stands in front of the floor and walls
    static constexpr float kImpactTurn = -2.0f;  ///< the opening effect's tilt, degrees about the view axis
    static constexpr int kAnchors = 3;           ///< floating-text anchors
    static constexpr std::string_view kPotion = "HealthPotion";  ///< the potion's item name

    std::string impactEffect;                ///< template of the opening effect; empty for none
    const art::Sprite* openChest = nullptr;  ///< the open-chest picture
    bool isOpen = false;                     ///< opened already
    std::array<engine::Ref<engine::SceneObject>, kAnchors> point;  ///< floating-text anchors 0, 1, 2
    engine::Ref<engine::SceneObject> effect;                       ///< glow of an ordinary chest
    engine::Ref<engine::SceneObject> effectFinal;                  ///< glow of the reward chest
    bool finalChest = false;                                       ///< the level-end reward chest
    bool isGrounded = false;                                       ///< the chest stands at the landing height
    /// Where the reward chest lands: the hero's position when it was placed, world units.
    static inline engine::Vector3 finalChestCoord;
    int lvlArmor = 1;                         ///< the level the chest was placed on
    int chance = 0;                           ///< 1 to 100: a potion at 30 or less
    int chanceRune = 0;                       ///< 1 to 100: the reward chest's rune at 23 or less
    int curRuneChance = 0;                    ///< 1 to 100: which rune
    int chanceParts = 0;                      ///< 1 to 100: spare parts at 40 or less, stones at 31 or more
    engine::Ref<render::SpriteView> _sprite;  ///< the chest's picture

    /// Takes the picture, rolls the chest's chances and sets its depth and glow.
    void OnCreate() override;
    /// The starter marks the reward chest after creating it; its glow follows here.
    void OnFirstFrame() override;
    /// A reward chest falls towards its landing point; every chest notes whether it stands at its height.
    void Tick() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// A hero standing on the reward chest while it lands opens it on landing.
    void OnTriggerStay(engine::Collider& other) override;

    /// Opens the chest and hands out its rewards; nothing when it is open, or a
    /// reward chest that has not landed yet.
    void ChestOpen();

    static void ResetClassState() { finalChestCoord = {}; }

private:
    void OpenOrdinary();
    void OpenReward();
    /// Spare parts, and maybe a few rune-upgrade stones with them.
    void HitsParts();
    /// The reward's name under its slot icon.
    void HitsArmorName();
    void AddRuneUpgrade(int amount, int anchor);
    void ShowOpen();
    /// The opening effect and sound, once the rewards are given.
    void Impact();
    void ShowGlow();
    /// A floating text over anchor `anchor` (over the chest when it is missing),
    /// with `iconKey`'s picture in place of the kind's icon when given.
    void Say(int anchor, std::string_view text, engine::Color color, float seconds, std::string_view kind,
             std::string_view iconKey = {});
};
