#pragma once
/// `AttackButtons`: the battle's attack panel: the basic attack button and
/// the four skill slots. Each slot fills like a clock while its skill cools
/// down and shows the seconds left; a button is usable only when full. The
/// basic attack fires again and again while its button is held. Slots above
/// the hero's level show the lock; each slot shows its skill's icon; and the
/// slots glow while the skill panel asks which one to fill. The hub's skill
/// panel carries a strip of its own (`isSlotPicker`) to pick the slot from.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Character4D;
namespace ui {
class Image;
class Text;
}  // namespace ui

class AttackButtons : public engine::Component {
public:
    static constexpr int kSlots = 4;  ///< skill slots 1 to 4
    static constexpr float kLockedAlpha = 0.35f;
    static constexpr float kDimmedAlpha = 0.25f;  ///< the basic attack's parts while the slots glow

    static inline engine::Ref<AttackButtons> instance;         ///< the scene's panel
    engine::Ref<ui::Image> defaultAttackBG;                    ///< the basic attack button
    std::array<engine::Ref<ui::Image>, kSlots> specialAttack;  ///< the buttons of slots 1 to 4
    /// Seconds each slot takes to fill (set to the skill's cooldown when it is used).
    static inline std::array<float, kSlots> fillButton{1.0f, 1.0f, 1.0f, 1.0f};
    /// Seconds of cooldown each slot shows (slot n is entry n - 1); set by the skills.
    static inline std::array<float, kSlots> timerCD{};
    std::array<engine::Ref<ui::Text>, kSlots> textCD;           ///< countdown labels
    std::array<engine::Ref<ui::Image>, kSlots> BGLerp;          ///< glow backgrounds
    std::array<engine::Ref<ui::Image>, kSlots + 1> imageSkill;  ///< icons: 0 basic attack, 1 to 4 slots
    engine::Ref<Character4D> Character;                         ///< the hero
    static inline bool isLerpBG = false;                        ///< the slots are glowing
    static inline std::array<int, kSlots> lvlOpen{0, 2, 4, 5};  ///< hero level each slot needs
    /// The skill panel's copy of the strip: its slots are picked, not fought
    /// with. There an unlocked slot, empty or not, glows and takes a tap while
    /// the panel waits for one, and nothing fills or counts down.
    bool isSlotPicker = false;

    void OnCreate() override;      ///< `instance`; glows hidden
    void OnFirstFrame() override;  ///< the hero, a full basic button, lock colours
    void Tick() override;          ///< fills, labels, usability, the held basic attack
    void LateTick() override;      ///< GetIcon

    /// 1 starts the slots' glow, 0 stops it.
    void LerpBG(int id);
    /// Lock colours and sprites from the hero level.
    void SetColorSkillButton();
    /// Each slot shows its skill's icon, or nothing (and cannot be pressed).
    void GetIcon();

    /// Whether slot `slot` (0 to 3) is above the hero's level.
    static bool IsLocked(int slot);

    static void ResetClassState() {
        instance = nullptr;
        fillButton = {1.0f, 1.0f, 1.0f, 1.0f};
        timerCD = {};
        isLerpBG = false;
        lvlOpen = {0, 2, 4, 5};
    }

private:
    /// The glow's colour now: white to red and back every two seconds.
    static engine::Color GlowColour();
};
